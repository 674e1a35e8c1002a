/*
 * Tests the look-up of company and subsidiary codes by name and country, and the writing of the
 * year-end month, on a small database built anew for each test. The look-up test runs each name
 * through the company calls and the subsidiary calls alike, so one table of cases shows where
 * their rules differ. The year-end test reads back both tables after each call to see exactly
 * which rows were written.
 */
#include <gtest/gtest.h>

#include "database.h"
#include "quarvel_dbase.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "recording_notifier.h"
#include "test_dir.h"

namespace {

using qv::Cell;
using qv::Database;

// The rows are chosen to collide: equal names in different countries, a repeated company name, a
// subsidiary in another country than its company, and one without a company. Codes 70000 and 40000
// do not fit in 16 bits, so a code narrowed on the way would not come back unchanged.
class CompanyCodesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qv::QuarvelDBase().Create_Database(path_);
    Database db = Database::open(path_);
    const std::vector<std::tuple<int32_t, const char*, const char*>> companies = {
        {1, "ACME LTD", "AUS"},    {2, "ACME LTD", "US"},  {3, "US ONLY", "US"},
        {4, "O'Neil Ltd", "AUS"},  {5, "ACME LTD", "AUS"},  // a second row of the same name: the first counts
        {70000, "BIG CODE", "AUS"}};
    for (const auto& [code, name, country] : companies)
      db.execute("INSERT INTO Companies (CCode, CName, Country) VALUES (?, ?, ?)",
                 {Cell(code), Cell(name), Cell(country)});
    const std::vector<std::tuple<int32_t, int32_t, const char*, const char*>> subsidiaries = {
        {1, 1, "WIDGETS", "US"},  // a US subsidiary under an Australian company
        {2, 2, "GADGETS", "US"}, {1, 3, "Gadgets", "AUS"},        {99, 4, "ORPHAN", "US"},  // its company is gone
        {2, 5, "FIVE", "US"},    {70000, 40000, "BIG SUB", "AUS"}};
    for (const auto& [company, code, name, country] : subsidiaries)
      db.execute("INSERT INTO Subsidiaries (CCode, SCode, SName, Country) VALUES (?, ?, ?, ?)",
                 {Cell(company), Cell(code), Cell(name), Cell(country)});
  }

  // Must stay ahead of path_, whose initializer calls it; members are initialized in the order
  // they are declared.
  qv::testing::TestDir dir_;
  std::string path_ = dir_.file("work.mdb");
  qv::QuarvelGenFunc gen_;
};

TEST_F(CompanyCodesTest, CodesAreFoundByNameAndCountry) {
  struct Case {
    std::string name, country;
    int32_t com_code;
    qv::VbBool company_exists;
    int32_t sub_com_code, sub_code;
    qv::VbBool subsidiary_exists;
  };
  // Names with quotes are matched as plain text, because they are passed as bound parameters.
  // ORPHAN gives codes 0 and 0, since the subsidiary look-up joins to Companies and company 99 has
  // no row there. GADGETS exists in two countries, and the country decides between codes 2/2 and
  // 1/3.
  const std::vector<Case> cases = {
      {"acme ltd", "AUS", 1, qv::kTrue, 0, 0, qv::kFalse},
      {"Acme Ltd", "us", 2, qv::kTrue, 0, 0, qv::kFalse},
      {"US ONLY", "AUS", 0, qv::kFalse, 0, 0, qv::kFalse},
      {"US ONLY", "US", 3, qv::kTrue, 0, 0, qv::kFalse},
      {"o'neil ltd", "AUS", 4, qv::kTrue, 0, 0, qv::kFalse},
      {"x' OR ''='", "AUS", 0, qv::kFalse, 0, 0, qv::kFalse},
      {"ACME LTD' --", "AUS", 0, qv::kFalse, 0, 0, qv::kFalse},
      {"BIG CODE", "AUS", 70000, qv::kTrue, 0, 0, qv::kFalse},
      {"widgets", "US", 0, qv::kFalse, 1, 1, qv::kFalse},  // found, but its company is Australian
      {"GADGETS", "US", 0, qv::kFalse, 2, 2, qv::kTrue},
      {"gadgets", "AUS", 0, qv::kFalse, 1, 3, qv::kTrue},
      {"WIDGETS", "AUS", 0, qv::kFalse, 0, 0, qv::kFalse},
      {"ORPHAN", "US", 0, qv::kFalse, 0, 0, qv::kFalse},
      {"BIG SUB", "AUS", 0, qv::kFalse, 70000, 40000, qv::kTrue},
      {"", "AUS", 0, qv::kFalse, 0, 0, qv::kFalse},
  };
  qv::testing::RecordingNotifier boxes;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " / " + c.country);
    EXPECT_EQ(gen_.GetComCode(path_, c.name, c.country), c.com_code);
    EXPECT_EQ(gen_.IsCompanyExist(path_, c.name, c.country), c.company_exists);
    // Starting from -7, a code no row has, shows that a failed look-up sets both results to 0
    // rather than leaving them as they were.
    int32_t com = -7, sub = -7;
    gen_.GetSubCode(path_, c.name, c.country, com, sub);
    EXPECT_EQ(com, c.sub_com_code);
    EXPECT_EQ(sub, c.sub_code);
    EXPECT_EQ(gen_.IsSubsidiaryExist(path_, c.name, c.country), c.subsidiary_exists);
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CompanyCodesTest, EmptyNamesAreNotLookedUpWhileOtherNamesNeedTheFile) {
  const std::string missing = dir_.file("missing.mdb");
  // The two existence calls answer an empty name before opening the database, so the missing file
  // goes unnoticed. The code look-ups open it first and raise an error even for an empty name.
  EXPECT_EQ(gen_.IsCompanyExist(missing, "", "AUS"), qv::kFalse);
  EXPECT_EQ(gen_.IsSubsidiaryExist(missing, "", "AUS"), qv::kFalse);
  EXPECT_THROW(gen_.IsCompanyExist(missing, "ACME LTD", "AUS"), qv::QvError);
  EXPECT_THROW(gen_.GetComCode(missing, "", "AUS"), qv::QvError);
  int32_t com = 0, sub = 0;
  EXPECT_THROW(gen_.GetSubCode(missing, "", "AUS", com, sub), qv::QvError);
}

TEST_F(CompanyCodesTest, YearEndIsWrittenOnTheOneRowTheCodesName) {
  struct Case {
    int32_t com_code, sub_code;
    int16_t year_end;
    std::vector<std::string> written;  // "table code=month" of every row holding a year-end month
  };
  // With a subsidiary code of 0 the company row is written; otherwise both codes must match one
  // subsidiary row, so 1/5 writes nothing. A month of 0 is stored as a value like the others, and
  // codes that match no row are passed over without an error.
  const std::vector<Case> cases = {
      {2, 0, 6, {"Companies 2=6"}},
      {2, 5, 3, {"Subsidiaries 5=3"}},
      {1, 5, 4, {}},  // subsidiary 5 belongs to company 2
      {2, 0, 0, {"Companies 2=0"}},
      {99, 0, 7, {}},
      {0, 0, 7, {}},
      {70000, 40000, 12, {"Subsidiaries 40000=12"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.com_code) + "/" + std::to_string(c.sub_code));
    {
      // Clearing both tables makes each case see only its own write. The inner block ends this
      // connection before the call under test opens the file.
      Database db = Database::open(path_);
      db.execute("UPDATE Companies SET YearEnd = NULL");
      db.execute("UPDATE Subsidiaries SET YearEnd = NULL");
    }
    gen_.Update_YearEnd_Details(path_, c.com_code, c.sub_code, c.year_end);
    std::vector<std::string> written;
    Database db = Database::open(path_);
    // A union takes its column names from the first SELECT, so `code` holds SCode for the
    // subsidiary rows. Testing for NULL rather than 0 keeps the case that writes month 0 visible.
    for (auto rs = db.snapshot("SELECT 'Companies' AS t, CCode AS code, YearEnd FROM Companies WHERE YearEnd IS NOT "
                               "NULL UNION ALL SELECT 'Subsidiaries', SCode, YearEnd FROM Subsidiaries WHERE YearEnd "
                               "IS NOT NULL");
         !rs.eof(); rs.move_next())
      written.push_back(rs.field("t").text() + " " + std::to_string(static_cast<int>(rs.field("code").number())) + "=" +
                        std::to_string(static_cast<int>(rs.field("YearEnd").number())));
    // The whole list is compared, so a write to a second row or to the other table fails the case
    // as well as a missing one.
    EXPECT_EQ(written, c.written);
  }
}

}  // namespace
