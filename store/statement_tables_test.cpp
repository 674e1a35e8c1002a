/*
 * Runs the StatPL loader and the last-period look-ups against a working database and checks the
 * tables they fill in memory. The StatPLLoading fixture inserts rows, then calls load() for the
 * whole run or load_record() for a single row, and the tests compare StatPLArr, its side tables
 * and its labels with what was stored. Two field-to-row lists give the expected places in the
 * Australian and US layouts. Table contents outlive a load, so tests fill a column with a marker
 * first when they need to know which cells were written.
 */
#include "statement_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "number_format.h"
#include "open_company_fixture.h"
#include "profit_loss_maps.h"
#include "quarvel_gen_func.h"
#include "statement_table_test_support.h"
#include "store_session.h"
#include "working_db_schema.h"

namespace qv {
namespace {

// One expected placement. The field name is also the key into the map that insert_full_row
// returns, so a name that StatPL does not have makes values.at throw.
struct FieldRow {
  const char* field;
  int row;
};

// Where each field of a stored row lands, by layout (rows 1 and 2, the
// heading and months, are checked apart).
// clang-format off
const std::vector<FieldRow> kAusMap = {
    {"Sales", 3}, {"Tot_Sales", 15}, {"V_Costs", 43}, {"F_Costs", 45}, {"Tot_Costs", 62}, {"Prof_BTax", 64},
    {"Tax", 65}, {"OpProfAT_B", 67}, {"OpProfAT_A", 74}, {"MinorityInt_PL", 76}, {"Net_Prof", 78},
    {"Ret_Prof_BYr", 79}, {"Trans_Fr_Res", 84}, {"OrdDiv", 86}, {"PrefDiv", 87}, {"Trans_To_Res", 88},
    {"Av_Approp", 90}, {"Ret_Prof_EYr", 92},
    {"OthInc", 5}, {"CapInc", 6}, {"IntRecv", 7}, {"ProfAsset", 8}, {"FEGains", 9}, {"RevalIncr", 10},
    {"OthIncAdj", 11}, {"Tot_OthInc", 13},
    {"VCS", 19}, {"FCS", 20}, {"DepCOS", 21}, {"COGS", 23},
    {"ODInt", 26}, {"STInt", 27}, {"LTInt", 28}, {"Tot_Int", 30}, {"CapInt", 31}, {"Net_Int", 33},
    {"OthLoss", 36}, {"OthGains", 38}, {"NonOpInc", 39}, {"NonOpCost", 41},
    {"DepExpense", 48}, {"OthExpense", 49}, {"Gr_Abn_NR_Loss", 50}, {"LossAsset", 51}, {"FE_Losses_PL", 52},
    {"Rev_Decr_PL", 53}, {"RD_WO", 54}, {"Oth_Proj_WO", 55}, {"WOFurExp", 56}, {"Oth_Costs", 58},
    {"Tax_Abn_NR_Loss", 60},
    {"Ext_Prof", 69}, {"Ext_Tax", 70}, {"NetExtItems_B", 72}};

// Aut_Costs and Dif_Costs are absent because they go to CostRec_Arr and not to a row of StatPLArr.
// Any row the loader fills that is not listed here fails the marker check in
// EveryFieldLandsInItsRow.
const std::vector<FieldRow> kUsMap = {
    {"Tot_Costs", 120}, {"OperIncome", 122}, {"IncContOperBT", 151}, {"Tax", 152}, {"IncContOperAT", 154},
    {"IncBefExtrItem", 183}, {"NetIncome", 203}, {"PrefStockDiv", 204}, {"MinorityInt_PL", 205},
    {"NetIncCommonSH", 207},
    {"Sales1", 5}, {"Sales2", 6}, {"Sales3", 7}, {"Sales4", 8}, {"Sales5", 9}, {"Sales6", 10}, {"Sales7", 11},
    {"Sales8", 12}, {"Sales9", 13}, {"Sales10", 14}, {"Tot_Sales", 16},
    {"SellGenAdmin_VarExp", 36}, {"SellGenAdmin_FixExp", 37}, {"TotSellGenAdmin", 39},
    {"OthTax_V", 42}, {"ESOPCompExp_V", 43}, {"VarExp1", 44}, {"VarExp2", 45}, {"VarExp3", 46}, {"VarExp4", 47},
    {"OthVarExp", 48}, {"TotVarExp", 50},
    {"OthTax_F", 53}, {"ESOPCompExp_F", 54}, {"FixExp1", 55}, {"FixExp2", 56}, {"FixExp3", 57}, {"FixExp4", 58},
    {"OthFixExp", 59}, {"DepExpense", 60}, {"TotFixExp", 62},
    {"ServiceCost_PR", 65}, {"ProjBenObligInt", 66}, {"UnrecPriorSerCostAmort", 67}, {"UnrecGainsAmort", 68},
    {"UnrecPriorNetObligAmort", 69}, {"TotPenRetCosts", 71}, {"PlanAssetRet", 72}, {"NetPenRetCosts", 74},
    {"ServiceCost_DC", 77}, {"Interest_DC", 78}, {"TotDefCompCost", 80},
    {"UnrealLoss_SecTrad", 104}, {"UnrealLoss_PPE", 105}, {"UnrealLoss_Invest", 106}, {"TotUnrealLoss", 108},
    {"RealLoss_PPE", 111}, {"RealLoss_SecTrad", 112}, {"RealLoss_OthCA", 113}, {"RealLoss_Invest", 114},
    {"TotRealLoss", 116}, {"TotUnrealRealLoss", 118},
    {"GrossIncome", 158}, {"TaxGrossInc", 159}, {"NetGrossIncome", 160}, {"GrossGainSaleDiscOper", 162},
    {"TaxGrossGainSaleDiscOper", 163}, {"NetGainSaleDiscOper", 164}, {"TotOthIncDiscontOper", 166},
    {"GrossLoss", 169}, {"TaxBen", 170}, {"NetLoss", 171}, {"GrossLossSaleDiscOper", 173},
    {"TaxBenLossSaleDiscOper", 174}, {"NetLossSaleDiscOper", 175}, {"TerminBenefit", 177},
    {"TotOthExpDiscOper", 179}, {"NetOthIncDiscOper", 181},
    {"Income_CumEffect", 197}, {"VarExp_CumEffect", 198}, {"FixExp_CumEffect", 199}, {"Net_CumEffect", 201},
    {"OthInc", 126}, {"CapInc", 127}, {"FEGains", 128}, {"OthIncAdj", 129}, {"RealGain_PPE", 130},
    {"UnrealGain_SecTrad", 131}, {"RealGain_SecTrad", 132}, {"RealGain_OthCA", 133}, {"RealGain_Inv", 134},
    {"Tot_OthInc", 136},
    {"FCS", 20}, {"DepCOS", 21}, {"Costs1", 22}, {"Costs2", 23}, {"Costs3", 24}, {"Costs4", 25}, {"Costs5", 26},
    {"Costs6", 27}, {"Costs7", 28}, {"Costs8", 29}, {"Costs9", 30}, {"Costs10", 31}, {"TotCOS", 33},
    {"ODInt", 139}, {"STInt", 140}, {"LTInt", 141}, {"Tot_Int", 143}, {"CapInt", 144}, {"Net_Int", 146},
    {"IntRecv", 147}, {"NetIntPaid", 149},
    {"OthLoss", 95}, {"OthGains", 97}, {"NonOpInc", 98}, {"NonOpCost", 100},
    {"RestructCost", 84}, {"OthExpense", 85}, {"FE_Losses_PL", 86}, {"Rev_Decr_PL", 87}, {"RD_WO", 88},
    {"Oth_Proj_WO", 89}, {"WOFurExp", 90}, {"TotOthExpContOper", 92},
    {"Ext_Income", 186}, {"Ext_IncTax", 187}, {"NetExtItems_B", 188}, {"OthExtInc", 190}, {"TaxOthExtInc", 191},
    {"NetOthExtInc", 192}, {"TotNetOthExtInc", 194}};
// clang-format on

constexpr int32_t kLoadingCom = 4;
// A text that no stored amount equals: a cell that still holds it after a load was not written.
const Cell kMarker("unread");

// Opens a US company for each test; a test of another layout calls open_company again with its own
// country.
class StatPLLoading : public testing::OpenCompanyTest {
 protected:
  StatPLLoading() { open_company("US", 3); }

  // A StatPL row of the company: every amount field a distinct value
  // (1000 + its position), then the given fields.
  std::map<std::string, int32_t> insert_full_row(int16_t period, const testing::FieldValues& extra = {}) {
    std::map<std::string, int32_t> values;
    testing::FieldValues fields = {{"CCode", Cell(kLoadingCom)}, {"SCode", Cell(int32_t{0})},
                                   {"PeriodNum", Cell(period)}, {"YearNum", Cell("Jun - 2021")},
                                   {"Month", Cell(int16_t{12})}};
    int k = 0;
    for (const std::string& f : working_db::field_names("StatPL")) {
      // Counted before the skip, so a value tells the field's position in the whole list: the
      // field in position 12 holds 1012. Distinct values let a test see two swapped fields, which
      // equal amounts would hide.
      ++k;
      if (f == "CCode" || f == "SCode" || f == "PeriodNum" || f == "YearNum" || f == "Month") continue;
      values[f] = 1000 + k;
      fields.emplace_back(f, Cell(int32_t{1000 + k}));
    }
    // Extra fields go into the stored row but not into the returned map.
    for (const auto& e : extra) fields.push_back(e);
    insert("StatPL", fields);
    return values;
  }

  // The heading is built from the period, "P4" for period 4, so a test can tell from row 1 which
  // stored row reached a column. Fields not named here or in extra are left out of the insert.
  void insert_row(int32_t ccode, int16_t period, const testing::FieldValues& extra) {
    testing::FieldValues fields = {{"CCode", Cell(ccode)}, {"SCode", Cell(int32_t{0})}, {"PeriodNum", Cell(period)},
                                   {"YearNum", Cell("P" + std::to_string(period))}};
    for (const auto& e : extra) fields.push_back(e);
    insert("StatPL", fields);
  }

  // Must run before the load under test, and covers the full height of the table so that stray
  // writes show up in any row.
  void mark_column(int col) {
    for (int r = 1; r <= engine().StatPLArr.rows(); ++r) writable(engine().StatPLArr)(r, col) = kMarker;
  }

  // Loads with SCode 0, the code under which the two insert helpers store their rows.
  void load() { Load_StatPL_Details(state(), test_writes(state()), kLoadingCom, 0); }

  // Copies the company's first stored row into column n on its own.
  void load_record(int16_t n) {
    // The reader below works on this session's connection, so the session has to live until the
    // last row has been handled.
    StoreSession session(path(), StoreSession::Mode::Read);
    EngineState& e = state().engine;
    const StatPLRowTables into{writable(e.StatPLArr), writable(e.CostRec_Arr), writable(e.ChangeEqtyArr)};
    For_Each_StatPL_Row(session, company().CurrCountry, kLoadingCom, 0, [&](const StatPLRow& row, int16_t k) {
      // k is the rank of the row, n the column to fill; later rows are passed over. No labels are
      // loaded here, so a test sees the caption that the record itself sets.
      if (k == 1) Load_StatPL_Record(state(), into, row, n);
    });
  }
};

// Checks both directions: each listed field reaches its row, and each row that is not listed keeps
// the marker.
TEST_F(StatPLLoading, EveryFieldLandsInItsRow) {
  for (const char* country : {"AUS", "US"}) {
    SCOPED_TRACE(country);
    const bool aus = std::string(country) == "AUS";
    open_company(country, 1);
    // Empties the table so that column 1 can come only from the row inserted next, also on the
    // second pass of the loop.
    Database::open(path()).execute("DELETE FROM StatPL");
    const auto values = insert_full_row(1);
    mark_column(1);
    load();
    ASSERT_EQ(company().ErrorFlag, kFalse);
    const Table& pl = engine().StatPLArr;

    // Rows already accounted for. The heading and the months start the set because the field lists
    // leave them out.
    std::set<int> filled = {1, 2};
    for (const FieldRow& f : aus ? kAusMap : kUsMap) {
      EXPECT_EQ(pl(f.row, 1), Cell(values.at(f.field))) << f.field;
      filled.insert(f.row);
    }
    EXPECT_EQ(pl(1, 1), Cell("Jun - 2021"));
    EXPECT_EQ(pl(2, 1), Cell(int16_t{12}));
    if (aus) {
      // Row 81 is a sum and not a stored field, so it is missing from kAusMap and has to be added
      // to the set by hand.
      EXPECT_EQ(pl(81, 1), Cell(values.at("Net_Prof") + values.at("Ret_Prof_BYr")));
      filled.insert(81);
    }
    for (int r = 1; r <= pl.rows(); ++r)
      if (!filled.count(r)) {
        // A marker that is gone here means the loader wrote to a row outside its layout.
        EXPECT_EQ(pl(r, 1), kMarker) << "row " << r;
      }

    const CostRec& cost = engine().CostRec_Arr[1];
    const int32_t total = values.at("Tot_Costs");
    // The stored row gives Aut_Costs and Dif_Costs values of their own for both countries, so the
    // Australian result of the total twice and 0 shows that the two fields are not used there.
    const CostRec want =
        aus ? CostRec{total, total, 0} : CostRec{total, values.at("Aut_Costs"), values.at("Dif_Costs")};
    EXPECT_EQ(cost, want);
    // RD_WO, Oth_Proj_WO and WOFurExp each land in three places: their StatPLArr row, Cap_Arr and
    // a WO_CapExp element. The list above checked the first, these lines check the other two.
    EXPECT_EQ(engine().Cap_Arr(1, 1), Cell(values.at("RD_WO")));
    EXPECT_EQ(engine().Cap_Arr(8, 1), Cell(values.at("Oth_Proj_WO")));
    EXPECT_EQ(engine().Cap_Arr(15, 1), Cell(values.at("WOFurExp")));
    EXPECT_EQ(engine().CapExp_RESDEV.WO_CapExp[1], values.at("RD_WO"));
    EXPECT_EQ(engine().CapExp_CAPEXP.WO_CapExp[1], values.at("Oth_Proj_WO"));
    EXPECT_EQ(engine().CapExp_FUREXP.WO_CapExp[1], values.at("WOFurExp"));
    if (!aus) {
      EXPECT_EQ(engine().ChangeEqtyArr(15, 1), Cell(values.at("NetIncCommonSH")));
    }
  }
}

// Fills the tables in memory, stores them with Update_StatPL_Details, loads them back and
// compares, so the writer and the loader have to agree on the place of each field in
// read_back_map.
TEST_F(StatPLLoading, ARoundTripThroughTheLibraryStoreGivesTheSameCells) {
  for (const char* country : {"AUS", "US"}) {
    SCOPED_TRACE(country);
    const auto layout = profit_loss::map_layout(country);
    open_company(country, 3);
    EngineState& e = engine();
    for (int p = 1; p <= 3; ++p) {
      writable(e.StatPLArr)(2, p) = Cell(int16_t{12});
      // The value names its own cell: row 120 of period 3 holds 12003. A field that comes back in
      // the wrong row or period therefore cannot match by chance.
      for (const auto& f : profit_loss::read_back_map(layout))
        writable(e.StatPLArr)(f.row, p) = Cell(int32_t{f.row * 100 + p});
    }
    // One line from each group of US labels: by kUsMap, row 5 is Sales1, 23 is Costs2, 47 is
    // VarExp4 and 58 is FixExp4. The leading spaces are part of the expected caption.
    if (layout == profit_loss::Layout::Us) {
      e.StatPL_Labels(5) = "Widgets";
      e.StatPL_Labels(23) = "  Freight";
      e.StatPL_Labels(47) = "  Royalties";
      e.StatPL_Labels(58) = "  Rent";
    }
    // The label for extraordinary items is the one both layouts share, but it sits in a different
    // row in each.
    e.StatPL_Labels(layout == profit_loss::Layout::Aus ? 68 : 186) = "Windfall";
    // Taken before the company is opened again and loaded, as both work on the same engine tables.
    const Table stored = e.StatPLArr.table();
    const TextTable captions = e.StatPL_Labels;
    // Leaves one company in the file, with the code and country that the store call below is
    // given.
    Database::open(path()).execute("DELETE FROM Companies");
    insert("Companies", {{"CCode", Cell(kLoadingCom)}, {"CName", Cell("Round Trip")}, {"Country", Cell(country)}});
    QuarvelGenFunc().Update_StatPL_Details(path(), kLoadingCom, 0, writable(e.StatPLArr), e.StatPL_Labels, 0, country,
                                           3);

    open_company(country, 3);
    load();
    ASSERT_EQ(company().ErrorFlag, kFalse);
    for (int p = 1; p <= 3; ++p) {
      EXPECT_EQ(e.StatPLArr(1, p), stored(1, p));
      EXPECT_EQ(e.StatPLArr(2, p), stored(2, p));
      for (const auto& f : profit_loss::read_back_map(layout))
        EXPECT_EQ(e.StatPLArr(f.row, p), stored(f.row, p)) << f.field << " period " << p;
    }
    // The list joins the caption rows of both layouts. The size test keeps a row such as 186 from
    // being read in a shorter label table, and rows without a caption in this layout are passed
    // over.
    for (int row : {5, 23, 47, 58, 68, 186})
      if (row <= captions.size() && !captions(row).empty()) {
        EXPECT_EQ(e.StatPL_Labels(row), captions(row)) << row;
      }
  }
}

// Periods 4, 1 and 2 are inserted out of order and sort to 1, 2, 4. Period 4 is third, so it fills
// column 3 and its costs of 4 * 10 = 40 appear in row 120 there; no column is left free for the
// absent period 3.
TEST_F(StatPLLoading, ColumnsFollowTheRankOfTheRowsNotTheirPeriodNumber) {
  for (int16_t period : {4, 1, 2}) insert_row(kLoadingCom, period, {{"Tot_Costs", Cell(int32_t{period * 10})}});
  load();
  EXPECT_EQ(engine().StatPLArr(1, 1), Cell("P1"));
  EXPECT_EQ(engine().StatPLArr(1, 2), Cell("P2"));
  EXPECT_EQ(engine().StatPLArr(1, 3), Cell("P4"));
  EXPECT_EQ(engine().StatPLArr(120, 3), Cell(int32_t{40}));
  EXPECT_EQ(engine().CostRec_Arr[3].Detailed, 40);
}

// Rows go in from period 45 down to 1, so the one to drop is the first written. The loader must
// sort before it cuts: column 44 then holds period 44, with costs of 44 and RD_WO of 88. The extra
// row is ignored and does not count as an error.
TEST_F(StatPLLoading, OnlyTheFirstFortyFourRowsAreRead) {
  for (int16_t period = 45; period >= 1; --period)
    insert_row(kLoadingCom, period, {{"Tot_Costs", Cell(int32_t{period})}, {"RD_WO", Cell(int32_t{period * 2})}});
  load();
  EXPECT_EQ(company().ErrorFlag, kFalse);
  EXPECT_EQ(engine().StatPLArr(1, 44), Cell("P44"));
  EXPECT_EQ(engine().CostRec_Arr[44].Detailed, 44);
  EXPECT_EQ(engine().CapExp_RESDEV.WO_CapExp[44], 88);
  EXPECT_EQ(engine().Cap_Arr(1, 44), Cell(int32_t{88}));
}

// Company 1 fills five columns, then company 2 only three. Column 3 changes from 103 to 203, while
// columns 4 and 5 still show 104 and 105 from the first load.
TEST_F(StatPLLoading, ColumnsBeyondTheRowsKeepTheirContents) {
  for (int16_t period = 1; period <= 5; ++period) insert_row(1, period, {{"Tot_Costs", Cell(int32_t{100 + period})}});
  for (int16_t period = 1; period <= 3; ++period) insert_row(2, period, {{"Tot_Costs", Cell(int32_t{200 + period})}});
  Load_StatPL_Details(state(), test_writes(state()), 1, 0);
  Load_StatPL_Details(state(), test_writes(state()), 2, 0);
  EXPECT_EQ(engine().StatPLArr(120, 3), Cell(int32_t{203}));
  EXPECT_EQ(engine().StatPLArr(120, 4), Cell(int32_t{104}));
  EXPECT_EQ(engine().StatPLArr(120, 5), Cell(int32_t{105}));
}

// Loads the same stored row under both layouts: the US one takes the three fields as they are
// (500, 7, 9), the Australian one uses the total alone (500, 500, 0).
TEST_F(StatPLLoading, CostReconciliationByLayout) {
  insert_row(kLoadingCom, 1, {{"Tot_Costs", Cell(int32_t{500})}, {"Aut_Costs", Cell(int32_t{7})},
                              {"Dif_Costs", Cell(int32_t{9})}});
  load();
  EXPECT_EQ(engine().CostRec_Arr[1], (CostRec{500, 7, 9}));
  open_company("AUS", 1);
  load();
  EXPECT_EQ(engine().CostRec_Arr[1], (CostRec{500, 500, 0}));
}

// Uses load_record for the two switch settings, because a whole load goes on to the labels and
// replaces the caption that the record has set.
TEST_F(StatPLLoading, RowSixtySevenFollowsDispBefore) {
  open_company("AUS", 1);
  insert_row(kLoadingCom, 1, {{"OpProfAT_B", Cell(int32_t{77})}, {"Net_Prof", Cell(int32_t{5})}});
  engine().Switches.Disp_Before = 1;
  load_record(1);
  // With the switch on, a single space replaces both the caption and the stored 77.
  EXPECT_EQ(engine().StatPL_Labels(67), " ");
  EXPECT_EQ(engine().StatPLArr(67, 1), Cell(" "));
  EXPECT_EQ(engine().StatPLArr(81, 1), Cell(int32_t{5}));  // Ret_Prof_BYr holds no value: 0

  // The same row with the switch off: amount and caption return, so the blank of the earlier run
  // does not stay behind.
  engine().Switches.Disp_Before = 0;
  load_record(1);
  EXPECT_EQ(engine().StatPL_Labels(67), "Op.Prof.AT&Before ExtItems");
  EXPECT_EQ(engine().StatPLArr(67, 1), Cell(int32_t{77}));

  // After the whole load the extraordinary-items label builds the caption.
  load();
  EXPECT_EQ(engine().StatPL_Labels(67), "Op.Prof.AT&Before Extraord.Items");
}

TEST_F(StatPLLoading, NoRowsShowsTheMessageAndStillLoadsTheLabels) {
  // Set on purpose, so that the false value checked below proves that the load clears the flag
  // even when it finds no row.
  company().ErrorFlag = kTrue;
  load();
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Error. Statutory P&L Record not found.");
  EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Critical);
  EXPECT_EQ(prompter_.messages[0].title, "Quarvex");
  EXPECT_EQ(company().ErrorFlag, kFalse);
  // These two captions show that the label step still ran after the message.
  EXPECT_EQ(engine().StatPL_Labels(186), "Extraord.Income");
  EXPECT_EQ(engine().StatPL_Labels(5), "Sale1");
}

// A file made before the record had a field: the field reads empty, every
// other field lands in its row, and the load goes on to the labels.
TEST_F(StatPLLoading, AFieldTheFilesTableLacksReadsEmptyAndTheLoadGoesOn) {
  Database::open(path()).execute("DELETE FROM StatPL");
  const auto values = insert_full_row(1);
  // Stands outside the loop because both countries read the same file, and a second rename would
  // find no OthInc column. The amount is still in the table, but under a name the loader does not
  // ask for.
  Database::open(path()).execute("ALTER TABLE StatPL RENAME COLUMN OthInc TO Other");
  for (const char* country : {"AUS", "US"}) {
    SCOPED_TRACE(country);
    const bool aus = std::string(country) == "AUS";
    open_company(country, 1);
    mark_column(1);
    load();
    EXPECT_EQ(company().ErrorFlag, kFalse);
    EXPECT_TRUE(prompter_.messages.empty());
    for (const FieldRow& f : aus ? kAusMap : kUsMap) {
      // The expected 0 differs from the marker, so the cell of the lacking field has to be written
      // and not merely left alone.
      const Cell want = std::string(f.field) == "OthInc" ? Cell(int32_t{0}) : Cell(values.at(f.field));
      EXPECT_EQ(engine().StatPLArr(f.row, 1), want) << f.field;
    }
  }
  EXPECT_EQ(engine().StatPL_Labels(186), "Extraord.Income");
}

// The two choices use different tests: any country but AUS takes the US rows, while the sales
// labels are loaded for the US code only. UK therefore gets its amount in row 5 with an empty
// caption beside it.
TEST_F(StatPLLoading, AnotherCountryReadsTheUsRowsAndOnlyTheExtraordinaryLabel) {
  open_company("UK", 1);
  insert_row(kLoadingCom, 1, {{"Sales1", Cell(int32_t{11})}, {"NetIncCommonSH", Cell(int32_t{12})}});
  load();
  EXPECT_EQ(engine().StatPLArr(5, 1), Cell(int32_t{11}));
  EXPECT_EQ(engine().ChangeEqtyArr(15, 1), Cell(int32_t{12}));
  EXPECT_EQ(engine().StatPL_Labels(186), "Extraord.Income");
  EXPECT_EQ(engine().StatPL_Labels(5), "");
}

// Stores bare period rows for company 1; the heading and the months tell the tests which row was
// picked.
class LastPeriods : public testing::WorkingDbTest {
 protected:
  void add_period(const std::string& table, int32_t scode, int16_t period, const std::string& heading, int16_t months) {
    insert(table, {{"CCode", Cell(int32_t{1})},
                   {"SCode", Cell(scode)},
                   {"PeriodNum", Cell(period)},
                   {"YearNum", Cell(heading)},
                   {"Month", Cell(months)}});
  }
};

TEST_F(LastPeriods, TheLargestPeriodOfTheCodesIsLastOfEqualOnesTheLastWritten) {
  for (const std::string table : {"StatPL", "CostOfEqty"}) {
    // The largest period is written in the middle, so neither the first nor the last row written
    // is the right answer by accident.
    add_period(table, 0, 2, "Jun - 2002", 12);
    add_period(table, 0, 3, "Jun - 2003", 6);
    add_period(table, 0, 1, "Jun - 2001", 12);
    add_period(table, 5, 9, "Dec - 2009", 12);  // a subsidiary's rows stay its own
  }
  // Added to StatPL only. It ties with the earlier period 3 and wins as the later one written,
  // giving 9 months instead of 6, while CostOfEqty still answers "Jun - 2003".
  add_period("StatPL", 0, 3, "Dec - 2003", 9);

  const std::optional<StoredPeriodRow> pl = Read_Last_StatPL_Period(path(), 1, 0);
  ASSERT_TRUE(pl);
  EXPECT_EQ(cell_text(pl->YearNum), "Dec - 2003");
  EXPECT_EQ(cell_to_int32(pl->Month), 9);
  EXPECT_EQ(Last_Stored_WACC_Heading(path(), 1, 0), "Jun - 2003");
  EXPECT_EQ(Last_Stored_WACC_Heading(path(), 1, 5), "Dec - 2009");

  // Company 2 has no rows, and both look-ups answer with an empty optional.
  EXPECT_FALSE(Read_Last_StatPL_Period(path(), 2, 0));
  EXPECT_FALSE(Last_Stored_WACC_Heading(path(), 2, 0));
}

}  // namespace
}  // namespace qv
