/*
 * Tests how Update_StatPL_Details saves a profit and loss table: period rows in StatPL, caption
 * rows in TabLabel, and the period count in Companies or Subsidiaries. The fixture builds a table
 * whose amounts encode their own row and column, saves it through gen_ and reads the file back, so
 * a value taken from the wrong cell shows up. Cases in a loop share one database file, so loops
 * that need a fresh start delete the rows at the end of each pass. Failure cases compare snapshots
 * of the four tables from before and after, because a save has to be all or nothing.
 */
#include <gtest/gtest.h>

#include <set>

#include "number_format.h"
#include "period_record_fixture.h"
#include "profit_loss_maps.h"
#include "qv_error.h"
#include "test_errors.h"

namespace {

using qv::Cell;
using qv::Table;
using qv::TextTable;
using qv::period_records::RowField;
using qv::profit_loss::Layout;
using qv::testing::distinct;
using qv::testing::error_of;
using qv::testing::marked_table;
using qv::testing::StoredRow;

constexpr const char* kPL = "StatPL";

int profit_loss_rows_of(Layout layout) {
  return layout == Layout::Aus ? qv::profit_loss::kRowsAus : qv::profit_loss::kRowsUs;
}

class ProfitLossRecordTest : public qv::testing::PeriodRecordTest {
 protected:
  // A P&L of the layout's size: headings and months in rows 1 and 2, a
  // distinct amount in every read row of columns 1..cols, and marker text,
  // which no store could convert, everywhere else.
  static Table filled_pl(Layout layout, int cols) {
    // The markers cover the whole table, so they have to go in before the headings and amounts
    // that overwrite them.
    Table t = marked_table(profit_loss_rows_of(layout));
    // Headings are copied for all kCols columns even when cols is smaller. A column past cols
    // therefore looks like a real period by its heading and differs only in its amounts.
    const Table header = stat_pl();
    for (int c = 1; c <= kCols; ++c) {
      t(1, c) = header(1, c);
      t(2, c) = header(2, c);
    }
    for (const RowField& f : qv::profit_loss::read_back_map(layout))
      for (int c = 1; c <= cols; ++c) t(f.row, c) = distinct(f.row, c);
    return t;
  }

  // Captions "Caption 1", "Caption 2", ... for every item row.
  static TextTable captions(int rows) {
    TextTable t(rows);
    for (int i = 1; i <= rows; ++i) t(i) = "Caption " + std::to_string(i);
    return t;
  }

  // The argument order differs from Update_StatPL_Details, which takes disp_before ahead of
  // country and periods. There are as many captions as the table has rows, so a test that needs
  // fewer, or its own wording, calls gen_ directly.
  void store(int32_t ccode, int32_t scode, Table& pl, const std::string& country, int16_t periods,
             int16_t disp_before = 0) {
    TextTable labels = captions(pl.rows());
    gen_.Update_StatPL_Details(path_, ccode, scode, pl, labels, disp_before, country, periods);
  }

  void insert_label(const std::string& type, const std::map<std::string, Cell>& fields, int32_t ccode = kUs,
                    int32_t scode = 0) {
    std::string cols = "CCode, SCode, LType", marks = "?, ?, ?";
    std::vector<Cell> params = {Cell(ccode), Cell(scode), Cell(type)};
    // Column names are joined into the SQL text because only values can be bound as parameters.
    // Each pass adds a name, a mark and a value together, which keeps the three lists equal in
    // length and order: Label1 and Label5 give five of each.
    for (const auto& [name, value] : fields) {
      cols += ", " + name;
      marks += ", ?";
      params.push_back(value);
    }
    qv::Database::open(path_).execute("INSERT INTO TabLabel (" + cols + ") VALUES (" + marks + ")", params);
  }

  // The owner's label rows by type.
  std::map<std::string, StoredRow> labels(int32_t ccode, int32_t scode) const {
    // Rows are keyed by LType, so if an owner had two rows of one type, the later one read would
    // replace the first. The rowid is selected as well, which lets a test tell an edited row from
    // one deleted and added again.
    std::map<std::string, StoredRow> out;
    for (StoredRow& r : query("SELECT rowid AS qv_rowid, * FROM TabLabel WHERE CCode = ? AND SCode = ?",
                              {Cell(ccode), Cell(scode)}))
      out[r["LType"].text()] = r;
    return out;
  }

  // An scode of 0 means the company itself, whose count sits in Companies; any other scode is
  // looked up in Subsidiaries by SCode alone. at(0) throws when there is no such row, so a missing
  // owner cannot pass for an empty count.
  Cell periods_of(int32_t ccode, int32_t scode) const {
    return scode == 0
               ? query("SELECT rowid AS qv_rowid, Periods FROM Companies WHERE CCode = ?", {Cell(ccode)}).at(0)["Periods"]
               : query("SELECT rowid AS qv_rowid, Periods FROM Subsidiaries WHERE SCode = ?", {Cell(scode)})
                     .at(0)["Periods"];
  }

  // Everything a save may write.
  struct Snapshot {
    std::vector<StoredRow> pl, labels, companies, subsidiaries;
  };
  // Reads the tables whole, not just one owner's rows, so a write to the wrong company or
  // subsidiary also counts as a change.
  Snapshot snapshot() const {
    return {all_rows(kPL), all_rows("TabLabel"), all_rows("Companies"), all_rows("Subsidiaries")};
  }
  static void expect_same(const Snapshot& a, const Snapshot& b) {
    expect_same_rows(a.pl, b.pl, "StatPL");
    expect_same_rows(a.labels, b.labels, "TabLabel");
    expect_same_rows(a.companies, b.companies, "Companies");
    expect_same_rows(a.subsidiaries, b.subsidiaries, "Subsidiaries");
  }
};

TEST_F(ProfitLossRecordTest, EveryMappedFieldIsStoredFromItsRowWithTheRepeatsAndConstants) {
  struct Case {
    const char* country;
    Layout layout, other;
    int32_t ccode;
  };
  const Case cases[] = {{"AUS", Layout::Aus, Layout::Us, kAus}, {"US", Layout::Us, Layout::Aus, kUs}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    Table pl = filled_pl(c.layout, 2);
    store(c.ccode, 0, pl, c.country, 2);
    const auto stored = rows(kPL, c.ccode, 0);
    // Asserted rather than expected, since the loop below indexes stored by k - 1.
    ASSERT_EQ(stored.size(), 2u);
    // A field may belong to both layouts and then holds an amount here. Collecting this layout's
    // names lets the last loop skip those.
    std::set<std::string> own;
    for (const std::string& f : qv::profit_loss::stored_fields(c.layout)) own.insert(f);
    for (int k = 1; k <= 2; ++k) {
      const StoredRow& r = stored[k - 1];
      for (const RowField& f : qv::profit_loss::stored_map(c.layout))
        EXPECT_EQ(r[f.field], distinct(f.row, k)) << f.field << " period " << k;
      EXPECT_EQ(r["Aut_Costs"], r["Tot_Costs"]);
      EXPECT_EQ(r["Dif_Costs"], Cell(int32_t{0}));
      EXPECT_EQ(r["NetExtItems_A"], r["NetExtItems_B"]);
      EXPECT_TRUE(r["TaxRate"].is_null());
      // Fields of the other layout only stay empty on added rows.
      for (const std::string& f : qv::profit_loss::stored_fields(c.other))
        if (!own.count(f)) {
          EXPECT_TRUE(r[f].is_null()) << f;
        }
    }
    if (c.layout == Layout::Aus) {
      // Row 64 less row 65 in column 2: 64002 - 65002 = -1000. store passes a Disp_Before of 0 by
      // default, which is why a difference is expected and not 0.
      EXPECT_EQ(stored[1]["OpProfAT_B"], Cell(static_cast<int32_t>(64 * 1000 + 2 - (65 * 1000 + 2))));
    }
  }
}

// OpProfAT_B takes the difference of rows 64 and 65 only when Disp_Before is 0 and the layout is
// Australian. Both 1 and -1 must store 0, so what counts is being nonzero, not one particular
// value.
TEST_F(ProfitLossRecordTest, OperatingProfitAfterTaxFollowsDispBeforeInTheAustralianLayoutOnly) {
  struct Case {
    const char* country;
    int16_t disp_before;
    Cell profit, tax, stored;
    int error;
  };
  const Cell kNotWritten = Cell::null();
  // In the aus case 1000.5 less the text 300 is stored as 700, the half going to the even number.
  // -2147483647 less 10 is -2147483657, below the int32_t minimum of -2147483648, hence kOverflow.
  // With Disp_Before 1 the same two cells must store 0 without an error.
  const Case cases[] = {
      {"AUS", 1, Cell(int32_t{1000}), Cell(int32_t{300}), Cell(int32_t{0}), 0},
      {"AUS", -1, Cell(int32_t{1000}), Cell(int32_t{300}), Cell(int32_t{0}), 0},
      {"AUS", 0, Cell(int32_t{1000}), Cell(int32_t{300}), Cell(int32_t{700}), 0},
      {"aus", 0, Cell(1000.5), Cell("300"), Cell(int32_t{700}), 0},
      {"AUS", 0, Cell(int32_t{-2147483647}), Cell(int32_t{10}), Cell(), qv::kOverflow},
      {"AUS", 1, Cell(int32_t{-2147483647}), Cell(int32_t{10}), Cell(int32_t{0}), 0},
      {"US", 0, Cell(int32_t{1000}), Cell(int32_t{300}), kNotWritten, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " Disp_Before " + std::to_string(c.disp_before));
    const Layout layout = qv::profit_loss::map_layout(c.country);
    const int32_t ccode = layout == Layout::Aus ? kAus : kUs;
    Table pl = filled_pl(layout, 1);
    // The profit and tax of the case go in only for the Australian layout. For US the two cells
    // hold plain numbers, and OpProfAT_B has to stay null all the same.
    if (layout == Layout::Us) {
      pl(64, 1) = Cell(int32_t{5});  // US rows 64 and 65 are pension items
      pl(65, 1) = Cell(int32_t{6});
    } else {
      pl(64, 1) = c.profit;
      pl(65, 1) = c.tax;
    }
    EXPECT_EQ(error_of([&] { store(ccode, 0, pl, c.country, 1, c.disp_before); }), c.error);
    const auto stored = rows(kPL, ccode, 0);
    if (c.error == 0) {
      ASSERT_EQ(stored.size(), 1u);
      EXPECT_EQ(stored[0]["OpProfAT_B"], c.stored);
    } else {
      EXPECT_TRUE(stored.empty());
    }
    // A leftover row would be edited by the next case of the same owner, and would break the check
    // that a failed save leaves no row.
    qv::Database::open(path_).execute("DELETE FROM StatPL");
  }
}

TEST_F(ProfitLossRecordTest, AmountsAreWholeNumbersHalfToEven) {
  struct Case {
    Cell cell, stored;
    int error;
  };
  // 12.5 and 13.5 both lie halfway and go to their even neighbours, 12 and 14. Text with a
  // thousands comma converts and an empty Cell counts as 0, but a null cell is an error of its
  // own. 3e9 is above the int32_t maximum of 2147483647.
  const Case cases[] = {
      {Cell(12.5), Cell(int32_t{12}), 0},     {Cell(13.5), Cell(int32_t{14}), 0},
      {Cell("1,500"), Cell(int32_t{1500}), 0}, {Cell(), Cell(int32_t{0}), 0},
      {Cell("________"), Cell(), qv::kTypeMismatch}, {Cell::null(), Cell(), qv::kInvalidUseOfNull},
      {Cell(3e9), Cell(), qv::kOverflow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(qv::cell_text(c.cell));
    Table pl = filled_pl(Layout::Us, 1);
    pl(188, 1) = c.cell;  // NetExtItems_B and NetExtItems_A
    EXPECT_EQ(error_of([&] { store(kUs, 0, pl, "US", 1); }), c.error);
    const auto stored = rows(kPL, kUs, 0);
    if (c.error == 0) {
      EXPECT_EQ(stored.at(0)["NetExtItems_B"], c.stored);
      EXPECT_EQ(stored.at(0)["NetExtItems_A"], c.stored);
    } else {
      // One cell that cannot be converted must stop the whole row, not just its own field.
      EXPECT_TRUE(stored.empty());
    }
    qv::Database::open(path_).execute("DELETE FROM StatPL");
  }
}

TEST_F(ProfitLossRecordTest, RowsAreReconciledAndThePeriodCountWritten) {
  struct Case {
    int32_t ccode, scode;
    int stored;
    int16_t periods;
  };
  // With five rows and three periods, the first three rows keep their rowid and two go. With one
  // row and four periods, the first is edited and three are added. With zero periods no row is
  // left.
  const Case cases[] = {{kUs, 0, 5, 3}, {kUs, kSub, 5, 3}, {kUs, kSub, 1, 4}, {kUs, 0, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.scode) + ": " + std::to_string(c.stored) + " rows, " +
                 std::to_string(c.periods) + " periods");
    std::vector<long long> ids;
    // Rows go in by rising period number, so ids[k - 1] is the rowid of period k.
    for (int p = 1; p <= c.stored; ++p) ids.push_back(insert_row(kPL, c.ccode, c.scode, Cell(int32_t{p})));
    Table pl = filled_pl(Layout::Us, c.periods);
    store(c.ccode, c.scode, pl, "US", c.periods);
    const auto after = rows(kPL, c.ccode, c.scode);
    ASSERT_EQ(static_cast<int>(after.size()), c.periods);
    for (int k = 1; k <= c.periods; ++k) {
      EXPECT_EQ(after[k - 1]["PeriodNum"], Cell(int32_t{k}));
      EXPECT_EQ(after[k - 1]["YearNum"], Cell(std::to_string(2000 + k)));
      EXPECT_EQ(after[k - 1]["Sales1"], distinct(5, k));
      if (k <= c.stored) {
        EXPECT_EQ(after[k - 1].rowid, ids[k - 1]) << "edited in place";
      }
    }
    EXPECT_EQ(periods_of(c.ccode, c.scode), Cell(int32_t{c.periods}));
    qv::Database::open(path_).execute("DELETE FROM StatPL");
  }
  // The company's count is not the subsidiary's.
  EXPECT_EQ(periods_of(kUs, 0), Cell(int32_t{0}));
  // The 4 comes from the third case. The company's save with 0 periods ran after it and must have
  // left the subsidiary's count alone.
  EXPECT_EQ(periods_of(kUs, kSub), Cell(int32_t{4}));
}

TEST_F(ProfitLossRecordTest, LabelRowsPerCountryCode) {
  struct Case {
    const char* country;
    int32_t ccode;
    int rows;
    std::string ext_caption;
    bool us_sets;
  };
  // Only the exact code US gets the four further label sets. The codes us and UK save the EXT row
  // alone, still with caption 186 of the US layout. Letter case is thus ignored when the layout is
  // chosen but not when the label sets are.
  const Case cases[] = {
      {"AUS", kAus, 96, "Caption 68", false}, {"aus", kAus, 96, "Caption 68", false},
      {"US", kUs, 208, "Caption 186", true},  {"us", kUs, 208, "Caption 186", false},
      {"UK", kUs, 208, "Caption 186", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    Table pl = filled_pl(qv::profit_loss::map_layout(c.country), 1);
    // A save needs an owner row whose country matches the code passed, so the company's row has to
    // say UK for this case. The end of the loop puts US back.
    if (std::string(c.country) == "UK") qv::Database::open(path_).execute("UPDATE Companies SET Country = 'UK' WHERE CCode = 12");
    store(c.ccode, 0, pl, c.country, 1);
    const auto saved = labels(c.ccode, 0);
    ASSERT_EQ(saved.size(), c.us_sets ? 5u : 1u);
    const StoredRow& ext = saved.at("EXT");
    EXPECT_EQ(ext["Label1"], Cell(c.ext_caption));
    for (int k = 2; k <= 10; ++k) EXPECT_TRUE(ext["Label" + std::to_string(k)].is_null()) << k;
    if (c.us_sets) {
      struct Set {
        const char* type;
        int first, count;
      };
      // Each set starts at caption number first and runs for count entries. VAR covers captions 44
      // to 47, so its Label2 is Caption 45 and its Label5 to Label10 stay null.
      for (const Set& s : {Set{"SAL", 5, 10}, Set{"COS", 22, 10}, Set{"VAR", 44, 4}, Set{"FIX", 55, 4}}) {
        const StoredRow& r = saved.at(s.type);
        for (int k = 1; k <= 10; ++k) {
          const Cell label = r["Label" + std::to_string(k)];
          if (k <= s.count)
            EXPECT_EQ(label, Cell("Caption " + std::to_string(s.first + k - 1))) << s.type << " " << k;
          else
            EXPECT_TRUE(label.is_null()) << s.type << " " << k;
        }
      }
    }
    // The US case leaves five label rows. Without this delete the us case, which has the same
    // owner, would find them and miss its count of one.
    qv::Database::open(path_).execute("DELETE FROM TabLabel");
    qv::Database::open(path_).execute("DELETE FROM StatPL");
    qv::Database::open(path_).execute("UPDATE Companies SET Country = 'US' WHERE CCode = 12");
  }
}

TEST_F(ProfitLossRecordTest, LabelsAreTrimmedOfSpacesAndCutToFifteenCharacters) {
  struct Case {
    std::string caption, label;
  };
  // Trimming comes before the cut and is not repeated after it, so "Sales of goods " keeps the
  // space that falls on its 15th character. The 15 characters kept of the Überschuß caption take
  // 18 bytes in UTF-8, which a cut by bytes would get wrong.
  const Case cases[] = {
      {" Sales of goods and services 1", "Sales of goods "},  // 30 characters, one leading space
      {"   Hardware   ", "Hardware"},
      {"Exactly fifteen", "Exactly fifteen"},
      {"Sixteen letters!", "Sixteen letters"},
      {"Überschuß über Ärger", "Überschuß über "},  // characters, not bytes
      {"\tTabbed", "\tTabbed"},                         // spaces only are trimmed
      {"     ", ""},
  };
  ASSERT_EQ(cases[0].caption.size(), 30u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    Table pl = filled_pl(Layout::Us, 1);
    TextTable captions_table = captions(208);
    captions_table(5) = c.caption;
    // Called directly because store would make its own captions. Caption 5 is the first of the SAL
    // set and so lands in Label1; each pass after the first edits the same row.
    gen_.Update_StatPL_Details(path_, kUs, 0, pl, captions_table, 0, "US", 1);
    EXPECT_EQ(labels(kUs, 0).at("SAL")["Label1"], Cell(c.label));
  }
}

TEST_F(ProfitLossRecordTest, ASecondSaveEditsTheLabelRowsAndLeavesOtherFieldsAndTypes) {
  // A VAR row holding a fifth label, and a graph label row of the program core.
  insert_label("VAR", {{"Label1", Cell("old")}, {"Label5", Cell("kept")}});
  insert_label("GRP", {{"Label1", Cell("Series")}});
  Table pl = filled_pl(Layout::Us, 1);
  store(kUs, 0, pl, "US", 1);
  const auto first = labels(kUs, 0);
  // Six is the five types of a US save plus GRP. VAR adds no row, because the one already there is
  // edited.
  ASSERT_EQ(first.size(), 6u);

  TextTable renamed = captions(208);
  renamed(44) = "Freight";
  gen_.Update_StatPL_Details(path_, kUs, 0, pl, renamed, 0, "US", 1);
  const auto second = labels(kUs, 0);
  ASSERT_EQ(second.size(), 6u);
  for (const auto& [type, row] : first) EXPECT_EQ(second.at(type).rowid, row.rowid) << type;
  EXPECT_EQ(second.at("VAR")["Label1"], Cell("Freight"));
  // A save fills only four VAR labels, so Label5 lies outside what it may write.
  EXPECT_EQ(second.at("VAR")["Label5"], Cell("kept"));
  EXPECT_EQ(second.at("GRP").fields, first.at("GRP").fields);
}

TEST_F(ProfitLossRecordTest, AMissingCompanyOrSubsidiaryRowFailsTheSaveAndWritesNothing) {
  struct Case {
    const char* name;
    int32_t ccode, scode;
    const char* country;
    const char* stored_country;  // the subsidiary's country in the file
  };
  // The owner is matched on code and country together. The first two cases name an owner whose
  // country differs from the code passed, the last two an owner that does not exist, and all four
  // must fail in the same way.
  const Case cases[] = {
      {"subsidiary under another country code", kUs, kSub, "US", "AUS"},
      {"company under another country code", kAus, 0, "US", "US"},
      {"no such company", 99, 0, "US", "US"},
      {"no such subsidiary", kUs, 98, "US", "US"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Sets the country of every subsidiary, so each case starts from its own value whatever the
    // case before it left.
    qv::Database::open(path_).execute("UPDATE Subsidiaries SET Country = ?", {Cell(c.stored_country)});
    // The old period row and the old label hold values that a save would replace, so a write that
    // was not undone shows up in the snapshots.
    insert_row(kPL, c.ccode, c.scode, Cell(int32_t{1}), all_values(kPL, Cell(int32_t{9})));
    insert_label("EXT", {{"Label1", Cell("old")}}, c.ccode, c.scode);
    const Snapshot before = snapshot();
    Table pl = filled_pl(Layout::Us, 2);
    // A try block is used here because the message is checked as well as the error number.
    try {
      store(c.ccode, c.scode, pl, c.country, 2);
      ADD_FAILURE() << "no error";
    } catch (const qv::QvError& e) {
      EXPECT_EQ(e.number(), qv::kEngine);
      EXPECT_STREQ(e.what(), "Error occurred in updating period number.");
    }
    expect_same(snapshot(), before);
    EXPECT_TRUE(boxes_.shown.empty());
    qv::Database::open(path_).execute("DELETE FROM StatPL");
    qv::Database::open(path_).execute("DELETE FROM TabLabel");
  }
}

TEST_F(ProfitLossRecordTest, TheSaveAddsAFieldTheFilesTableLacksOnlyWithTheRestOfTheSave) {
  const RowField taken = qv::profit_loss::read_back_map(Layout::Us).back();
  const std::string field = qv::working_db::find_table(kPL)->find_field(taken.field)->name;
  const std::string type = column_type(kPL, field);
  // If the column had no type to begin with, the comparison after the second save would hold even
  // with the column still absent.
  ASSERT_FALSE(type.empty());
  drop_column(kPL, field);
  Table pl = filled_pl(Layout::Us, 2);

  // No such company: the save fails after the rows are written, and keeps
  // neither them nor the column.
  const Snapshot before = snapshot();
  EXPECT_EQ(error_of([&] { store(99, 0, pl, "US", 2); }), qv::kEngine);
  expect_same(snapshot(), before);
  EXPECT_EQ(column_type(kPL, field), "");

  store(kUs, 0, pl, "US", 2);
  EXPECT_EQ(column_type(kPL, field), type);
  // Index 1 is the second period, so the column added during the save must be filled in later rows
  // too, not just in the first.
  EXPECT_EQ(rows(kPL, kUs, 0).at(1)[field], distinct(taken.row, 2));
}

TEST_F(ProfitLossRecordTest, ThePeriodCountMatchesTheCountryCodeWithoutLetterCase) {
  Table pl = filled_pl(Layout::Us, 2);
  // The code us is enough to find the owner's row and write its count, although the label test
  // shows it is not enough to get the US label sets.
  store(kUs, kSub, pl, "us", 2);
  EXPECT_EQ(periods_of(kUs, kSub), Cell(int32_t{2}));
}

TEST_F(ProfitLossRecordTest, TablesTooSmallFailWithSubscriptErrorAndWriteNothing) {
  struct Case {
    const char* name;
    int pl_rows, label_entries;
    const char* country;
    int error;
  };
  // 185 and 67 are each one short of the caption the EXT row needs, 186 for US and 68 for
  // Australia. The first case has captions enough, which leaves its 96-row table as the cause of
  // the error.
  const Case cases[] = {
      {"an Australian P&L stored under US", 96, 208, "US", qv::kSubscript},
      {"too few captions for the US labels", 208, 185, "US", qv::kSubscript},
      {"too few captions for the Australian label", 96, 67, "AUS", qv::kSubscript},
      {"the Australian sizes", 96, 96, "AUS", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t ccode = std::string(c.country) == "US" ? kUs : kAus;
    insert_row(kPL, ccode, 0, Cell(int32_t{1}), all_values(kPL, Cell(int32_t{9})));
    const Snapshot before = snapshot();
    // The layout follows the table's own size and not the country code passed, which is what makes
    // the first case a mismatch.
    Table pl = filled_pl(c.pl_rows == qv::profit_loss::kRowsAus ? Layout::Aus : Layout::Us, 1);
    TextTable labels_table = captions(c.label_entries);
    EXPECT_EQ(error_of([&] { gen_.Update_StatPL_Details(path_, ccode, 0, pl, labels_table, 0, c.country, 1); }),
              c.error);
    if (c.error != 0) expect_same(snapshot(), before);
    qv::Database::open(path_).execute("DELETE FROM StatPL");
    qv::Database::open(path_).execute("DELETE FROM TabLabel");
  }
}

}  // namespace
