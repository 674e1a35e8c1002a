// The open company deleted: what is left of it is what a freshly started
// program has, with the working database and the country kept.

#include "delete_companies.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "main_window_view.h"
#include "reset_all_tables.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

// The current-company values that tell whether a company is open, with the
// kind of each cell (a 16-bit 0 is not a 32-bit one).
std::string company_left(const CompanyState& c) {
  std::ostringstream out;
  auto cell = [&](const Cell& v) { out << static_cast<int>(v.kind()) << ':' << v.text() << ':' << v.number() << '|'; };
  out << c.CurrComName << '|' << c.CurrSubName << '|' << c.NumYrs << '|' << c.LastPeriodYear << '|'
      << c.LastPeriodMonths << '|' << c.CurrYearEndMonth << '|' << c.FileChanged << '|' << c.DataChanged << '|'
      << c.ErrorFlag << '|';
  cell(c.CurrStartYear);
  cell(c.CurrEndYear);
  const ValuationResults& r = c.ValResults;
  out << r.tgprice.has_value() << r.vfg.has_value() << r.vfgpercent.has_value() << r.MVA.has_value()
      << r.shown_texts.size() << r.basis.has_value();
  return out.str();
}

std::unique_ptr<AppState> started(const std::string& country) {
  auto s = std::make_unique<AppState>();
  s->company.CurrCountry = country;
  s->company.CurrDB = "/data/work.mdb";
  RecordingMainWindowView view;
  Initialisation(*s, test_writes(*s), view);  // what the main window does when it loads
  return s;
}

TEST(DeleteCompanies, DeletingTheOpenCompanyLeavesTheStateOfAFreshStart) {
  for (const char* country : {"AUS", "US"}) {
    SCOPED_TRACE(country);
    const std::unique_ptr<AppState> fresh = started(country);
    std::unique_ptr<AppState> s = started(country);
    CompanyState& c = s->company;
    c.CurrComName = "Acme";
    c.CurrSubName = "Acme West";
    c.NumYrs = 5;
    c.LastPeriodYear = 2021;
    c.LastPeriodMonths = 12;
    c.CurrYearEndMonth = 6;
    c.CurrStartYear = Cell("Jun - 2017");
    c.CurrEndYear = Cell("Jun - 2021");
    c.FileChanged = 1;
    c.DataChanged = 1;
    c.ErrorFlag = kTrue;
    c.ValResults.tgprice = 8;
    c.ValResults.shown_texts = {"8.00", "1,000", "", "", "", "", "3", ""};
    c.ValResults.basis = TargetResultBasis{1000, 3, 1};

    Initialise_CurrCom_Details(*s, test_writes(*s));

    EXPECT_EQ(company_left(c), company_left(fresh->company));
    EXPECT_EQ(c.CurrStartYear, Cell(int16_t{0}));
    EXPECT_EQ(c.CurrEndYear, Cell(int16_t{0}));
    EXPECT_EQ(c.CurrCountry, country);
    EXPECT_EQ(c.CurrDB, "/data/work.mdb");
  }
}

}  // namespace
}  // namespace qv
