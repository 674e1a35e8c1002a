/*
 * Loads the statutory P&L rows of one company or subsidiary into the period columns of the engine
 * tables, and hands the other statement loads and the saves to the library's record functions. For
 * the P&L, the country code picks a set of field maps, a reader runs the query, field positions
 * are looked up once, and each row then passes through the record step and the section readers.
 * The record step comes first and owns its table rows; the section maps leave those rows out, so
 * no cell is filled from two maps. The country used to look up the positions and the CurrCountry
 * used to load a row have to name the same layout.
 */
#include "statement_tables.h"

#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "adjustments_record.h"
#include "aus_rows.h"
#include "balance_sheet_record.h"
#include "cost_of_capital_record.h"
#include "country_code.h"
#include "database.h"
#include "error_messages.h"
#include "label_rows.h"
#include "line_labels.h"
#include "number_format.h"
#include "period_records.h"
#include "profit_loss_maps.h"
#include "prompter.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "shared_connections.h"
#include "statement_item.h"
#include "store_session.h"
#include "us_rows.h"

namespace qv {
namespace {

using profit_loss::Layout;
using profit_loss::RowField;
using profit_loss::Section;

constexpr int16_t kReadPLCode = 9;  // "read Statutory Profit & Loss"

using LoadMap = std::vector<RowField>;

// The fields each step of a row's load copies, as the row maps of the P&L
// store give them: every item row is read once, from the field the store
// writes first (so Aut_Costs and NetExtItems_A, which repeat a cell, are not
// read). The record step takes the store's own record fields (AUS also
// Tot_Sales); each section reader the rest of its section.
class LoadMaps {
 public:
  // Builds the head map first and the section maps second, because the section loop drops the rows
  // the head has already claimed. The test against the read-back map compares row and field
  // together, so a field name that occurs under two rows is kept just for the pairing listed
  // there.
  explicit LoadMaps(Layout layout) {
    std::set<std::pair<int, std::string_view>> read;
    for (const RowField& f : profit_loss::read_back_map(layout)) read.emplace(f.row, f.field);
    auto is_read = [&](const RowField& f) { return read.count({f.row, f.field}) != 0; };

    std::set<int> head_rows;
    for (const RowField& f : profit_loss::section_map(Section::Record, layout))
      if (is_read(f)) add(head_, f, head_rows);
    // Added without the is_read test, and before the section loop, so that a section map that also
    // holds this row does not load it again.
    if (layout == Layout::Aus) add(head_, kTotalSalesAus, head_rows);

    for (Section s : profit_loss::sections(layout)) {
      // The record section is already in head_, so its slot in sections_ stays empty.
      if (s == Section::Record) continue;
      for (const RowField& f : profit_loss::section_map(s, layout))
        if (is_read(f) && head_rows.count(f.row) == 0) sections_[static_cast<size_t>(s)].push_back(f);
    }
  }

  const LoadMap& head() const { return head_; }
  const LoadMap& section(Section s) const { return sections_[static_cast<size_t>(s)]; }

 private:
  static constexpr RowField kTotalSalesAus{aus::pl::Tot_Sales, "Tot_Sales"};

  static void add(LoadMap& map, const RowField& f, std::set<int>& rows) {
    map.push_back(f);
    rows.insert(f.row);
  }

  LoadMap head_;
  // Indexed by the Section value. The size rests on OthCost being the highest enumerator; a
  // section placed after it would index past the end, here and in StatPLRow::Columns.
  std::array<LoadMap, static_cast<size_t>(Section::OthCost) + 1> sections_;
};

const LoadMaps& maps_for(const std::string& country) {
  // Both layouts are built on the first call and live until the program ends, which lets Columns
  // keep plain pointers into them. A code other than AUS gets the US maps.
  static const LoadMaps aus(Layout::Aus), us(Layout::Us);
  return is_aus_any_case(country) ? aus : us;
}

// The single fields a row's load reads besides its maps, in the order of
// StatPLRow::Columns::single.
enum Single : size_t {
  kYearNum,
  kMonth,
  kNetProf,
  kRetProfBYr,
  kOpProfAT,
  kTotCosts,
  kAutCosts,
  kDifCostsField,
  kNetIncCommonSH,
  kRDWO,
  kOthProjWO,
  kWOFurExp,
  kSingles
};
// The initialisers must follow the order of Single, as the enumerators index the positions found
// from this array. The row number is 0 throughout because the code that reads such a field chooses
// its target cell itself.
constexpr std::array<RowField, kSingles> kSingleFields{{{0, "YearNum"},
                                                        {0, "Month"},
                                                        {0, "Net_Prof"},
                                                        {0, "Ret_Prof_BYr"},
                                                        {0, profit_loss::kOpProfitAT},
                                                        {0, "Tot_Costs"},
                                                        {0, "Aut_Costs"},
                                                        {0, profit_loss::kDifCosts},
                                                        {0, "NetIncCommonSH"},
                                                        {0, "RD_WO"},
                                                        {0, "Oth_Proj_WO"},
                                                        {0, "WOFurExp"}}};

}  // namespace

// The positions of the fields a row's load reads, found once for all the
// rows (-1: a field the file's table lacks).
struct StatPLRow::Columns {
  // Looks up the positions against the open query, so an instance belongs to the reader it was
  // built from and to one layout. Each position list is kept beside the map it came from, and
  // load_amounts is given the two together.
  Columns(const period_records::PeriodReader& reader, const std::string& country) {
    using period_records::MissingField;
    const LoadMaps& maps = maps_for(country);
    head_map = &maps.head();
    head = reader.columns(*head_map, MissingField::ReadEmpty);
    for (size_t s = 0; s < sections.size(); ++s) {
      // The maps are kept as pointers, not copies; they refer to the static maps of maps_for and
      // so stay valid after this constructor returns.
      section_maps[s] = &maps.section(static_cast<Section>(s));
      sections[s] = reader.columns(*section_maps[s], MissingField::ReadEmpty);
    }
    single = reader.columns(kSingleFields, MissingField::ReadEmpty);
  }
  static constexpr size_t kSections = static_cast<size_t>(Section::OthCost) + 1;
  const std::vector<RowField>* head_map = nullptr;  // the record step's fields
  std::vector<int> head;
  std::array<const std::vector<RowField>*, kSections> section_maps{};  // each section reader's fields
  std::array<std::vector<int>, kSections> sections;
  std::vector<int> single;  // by Single
};

namespace {

// A stored amount; a field holding no value reads 0, as does a field of the
// record that a file made before the field was added lacks.
Cell amount(const StatPLRow& row, Single field) {
  const int column = row.columns().single[field];
  return column < 0 ? Cell(int32_t{0}) : row.reader().amount(column);
}

int32_t whole_amount(const StatPLRow& row, Single field) { return cell_to_int32(amount(row, field)); }

// Adds two amounts in 64 bits, so that the sum of two 32-bit values cannot overflow, and returns
// an integer cell when it fits. For example 2,000,000,000 + 500,000,000 = 2,500,000,000 is above
// 2,147,483,647 and comes back as a double.
Cell sum_of(const Cell& a, const Cell& b) {
  const int64_t s = int64_t{cell_to_int32(a)} + cell_to_int32(b);
  if (s >= INT32_MIN && s <= INT32_MAX) return Cell(static_cast<int32_t>(s));
  return Cell(static_cast<double>(s));
}

// Copies one section by using the same index for the map and for its positions. A section whose
// map is empty in the row's layout has no fields to copy.
void load_section(Table& pl, const StatPLRow& row, int16_t n, Section s) {
  const auto k = static_cast<size_t>(s);
  row.reader().load_amounts(*row.columns().section_maps[k], row.columns().sections[k], pl, n);
}

// The record step: heading, months, the record's own amounts and the values
// that come with them.
void load_record_fields(AppState& state, const StatPLRowTables& into, const StatPLRow& row, int16_t n) {
  EngineState& e = state.engine;
  Table& pl = into.pl;
  const int year = row.columns().single[kYearNum];
  // The heading field is the one field here whose absence is an error; the other missing fields
  // read 0, so a table without Month gives 0 months.
  if (year < 0) raise_engine("Item not found in this collection: 'YearNum'.");
  // Read with value() and not through amount(), because the null has to stay visible: a 0 in its
  // place would overwrite the heading already in the column.
  Cell heading = row.reader().value(year);
  if (!heading.is_null()) pl(pl::Heading, n) = std::move(heading);
  pl(pl::Months, n) = Cell(cell_to_int16(amount(row, kMonth)));
  row.reader().load_amounts(*row.columns().head_map, row.columns().head, pl, n);

  if (is_aus_any_case(state.company.CurrCountry)) {
    // Taken from the P&L cell and not from the row, so this stands after the head fields have been
    // copied into column n.
    const int32_t costs = cell_to_int32(pl(aus::pl::Tot_Costs, n));
    into.costs[n] = {costs, costs, 0};
    constexpr int16_t row67 = profit_loss::kOpProfitATRow;
    // With the switch at 0 the row shows the stored amount, otherwise a single space in both
    // caption and cell. The caption is shared by the period columns and is set again with each
    // row; the switch does not change during the loop, so the result is the same each time.
    if (e.Switches.Disp_Before == 0) {
      e.StatPL_Labels(row67) = "Op.Prof.AT&Before ExtItems";
      pl(row67, n) = amount(row, kOpProfAT);
    } else {
      const std::string blank = " ";
      e.StatPL_Labels(row67) = blank;
      pl(row67, n) = Cell(blank);
    }
    // This cell is computed from two stored fields, so StatPL_Load_Rows has to mark its row
    // separately from the maps.
    pl(aus::pl::NetAndOpening, n) = sum_of(amount(row, kNetProf), amount(row, kRetProfBYr));
  } else {
    // The US branch takes the three cost figures straight from the row, so unlike the Australian
    // branch it does not depend on what the P&L cells hold.
    into.costs[n] = {whole_amount(row, kTotCosts), whole_amount(row, kAutCosts), whole_amount(row, kDifCostsField)};
    into.equity(us::ce::NetIncome, n) = amount(row, kNetIncCommonSH);
  }
}

// The amounts written off in the P&L that the capitalisation records take.
struct WriteOff {
  int16_t cap_row;
  Single field;
  CapExp_Record EngineState::*record;
};
const std::array<WriteOff, 3> kWriteOffs{{
    {1, kRDWO, &EngineState::CapExp_RESDEV},
    {8, kOthProjWO, &EngineState::CapExp_CAPEXP},
    {15, kWOFurExp, &EngineState::CapExp_FUREXP},
}};

// Opens the query, finds the positions and calls each(row, n) as the reader moves along. The
// single StatPLRow refers to the local reader and columns, so a callback must not keep it: it
// shows another record at the next step and dangles once this function returns. Whatever the
// callback throws passes out through here.
period_records::ColumnFill for_each_row(Database& db, const std::string& country, int32_t CCode, int32_t SCode,
                                        const std::function<void(const StatPLRow& row, int16_t n)>& each) {
  period_records::PeriodReader reader(db, "StatPL", {CCode, SCode});
  const StatPLRow::Columns columns(reader, country);
  const StatPLRow row(reader, columns);
  return reader.fill_columns(kPeriodCols, [&](int16_t n) { each(row, n); });
}

// The sections Load_StatPL_Record reads after the record's fields: the US
// ones in the US layout only.
constexpr Section kUsSections[] = {Section::Sales,          Section::SellGenAdmin, Section::VarExp,
                                   Section::FixExp,         Section::PenRet,       Section::DefComp,
                                   Section::UnrealRealLoss, Section::DiscontOper,  Section::NetAccumEff};
constexpr Section kSharedSections[] = {Section::OthInc,    Section::COGS,    Section::Interest,
                                       Section::NonOpCost, Section::OthCost, Section::ExtItems};

}  // namespace

// The section readers take an AppState to share one signature, but apart from Load_StatPL_OthCost
// they ignore it. The layout comes from the positions held by the row, not from CurrCountry.
void Load_StatPL_Sales(AppState&, Table& pl, const StatPLRow& row, int16_t n) {
  load_section(pl, row, n, Section::Sales);
}
void Load_StatPL_SellGenAdmin(AppState&, Table& pl, const StatPLRow& row, int16_t n) {
  load_section(pl, row, n, Section::SellGenAdmin);
}
void Load_StatPL_VarExp(AppState&, Table& pl, const StatPLRow& row, int16_t n) {
  load_section(pl, row, n, Section::VarExp);
}
void Load_StatPL_FixExp(AppState&, Table& pl, const StatPLRow& row, int16_t n) {
  load_section(pl, row, n, Section::FixExp);
}
void Load_StatPL_PenRet(AppState&, Table& pl, const StatPLRow& row, int16_t n) {
  load_section(pl, row, n, Section::PenRet);
}
void Load_StatPL_DefComp(AppState&, Table& pl, const StatPLRow& row, int16_t n) {
  load_section(pl, row, n, Section::DefComp);
}
void Load_StatPL_UnrealRealLoss(AppState&, Table& pl, const StatPLRow& row, int16_t n) {
  load_section(pl, row, n, Section::UnrealRealLoss);
}
void Load_StatPL_DiscontOper(AppState&, Table& pl, const StatPLRow& row, int16_t n) {
  load_section(pl, row, n, Section::DiscontOper);
}
void Load_StatPL_NetAccumEff(AppState&, Table& pl, const StatPLRow& row, int16_t n) {
  load_section(pl, row, n, Section::NetAccumEff);
}
void Load_StatPL_OthInc(AppState&, Table& pl, const StatPLRow& row, int16_t n) {
  load_section(pl, row, n, Section::OthInc);
}
void Load_StatPL_COGS(AppState&, Table& pl, const StatPLRow& row, int16_t n) {
  load_section(pl, row, n, Section::COGS);
}
void Load_StatPL_Interest(AppState&, Table& pl, const StatPLRow& row, int16_t n) {
  load_section(pl, row, n, Section::Interest);
}
void Load_StatPL_NonOpCost(AppState&, Table& pl, const StatPLRow& row, int16_t n) {
  load_section(pl, row, n, Section::NonOpCost);
}
void Load_StatPL_ExtItems(AppState&, Table& pl, const StatPLRow& row, int16_t n) {
  load_section(pl, row, n, Section::ExtItems);
}

// Fills its section and then copies the three write-offs, in both layouts. Each amount goes to
// Cap_Arr as the stored cell and to WO_CapExp as a 32-bit integer. These targets are in the engine
// state, not in the table passed as pl, so loading into another P&L table still changes them.
void Load_StatPL_OthCost(AppState& state, Table& pl, const StatPLRow& row, int16_t n) {
  load_section(pl, row, n, Section::OthCost);
  EngineState& e = state.engine;
  for (const WriteOff& w : kWriteOffs) {
    const Cell written_off = amount(row, w.field);
    e.Cap_Arr(w.cap_row, n) = written_off;
    (e.*w.record).WO_CapExp[n] = cell_to_int32(written_off);
  }
}

// Chooses the steps by CurrCountry, while the fields behind each step were chosen by the country
// the row was opened with. A caller that gets its row from For_Each_StatPL_Row should therefore
// pass CurrCountry there. There is no rollback: if a step throws, what the earlier steps wrote in
// column n stays.
void Load_StatPL_Record(AppState& state, const StatPLRowTables& into, const StatPLRow& row, int16_t n) {
  load_record_fields(state, into, row, n);
  if (!is_aus_any_case(state.company.CurrCountry)) {
    Load_StatPL_Sales(state, into.pl, row, n);
    Load_StatPL_SellGenAdmin(state, into.pl, row, n);
    Load_StatPL_VarExp(state, into.pl, row, n);
    Load_StatPL_FixExp(state, into.pl, row, n);
    Load_StatPL_PenRet(state, into.pl, row, n);
    Load_StatPL_DefComp(state, into.pl, row, n);
    Load_StatPL_UnrealRealLoss(state, into.pl, row, n);
    Load_StatPL_DiscontOper(state, into.pl, row, n);
    Load_StatPL_NetAccumEff(state, into.pl, row, n);
  }
  Load_StatPL_OthInc(state, into.pl, row, n);
  Load_StatPL_COGS(state, into.pl, row, n);
  Load_StatPL_Interest(state, into.pl, row, n);
  Load_StatPL_NonOpCost(state, into.pl, row, n);
  Load_StatPL_OthCost(state, into.pl, row, n);
  Load_StatPL_ExtItems(state, into.pl, row, n);
}

// Derives the answer from the same maps the load uses, without reading the database. The vector
// ends at the highest marked row, so a caller must take an index at or past size() as a row that
// is not written. The US equity cell is left out, as it belongs to another table.
std::vector<bool> StatPL_Load_Rows(const std::string& country) {
  std::vector<bool> rows;
  auto mark = [&](int row) {
    // Grows the vector on demand, so rows may be marked in any order and more than once; marking
    // row 67 in an empty vector gives 68 entries.
    if (static_cast<size_t>(row) >= rows.size()) rows.resize(static_cast<size_t>(row) + 1, false);
    rows[static_cast<size_t>(row)] = true;
  };
  auto mark_map = [&](const LoadMap& map) {
    for (const RowField& f : map) mark(f.row);
  };
  const LoadMaps& maps = maps_for(country);
  const bool aus = is_aus_any_case(country);
  mark(pl::Months);
  mark_map(maps.head());
  if (!aus)
    for (Section s : kUsSections) mark_map(maps.section(s));
  for (Section s : kSharedSections) mark_map(maps.section(s));
  // Both rows are filled by load_record_fields itself and so have to be added by hand. Row 67
  // counts as written whichever way Disp_Before stands, since the blank is written too.
  if (aus) {
    mark(profit_loss::kOpProfitATRow);
    mark(aus::pl::NetAndOpening);
  }
  return rows;
}

// Runs the rows first and the label sets second, inside one try block. A QvError from either part
// leads to message code 9, and columns already filled are not cleared. If the rows succeed and a
// label set fails, the full column count is still returned, so a caller has to look at ErrorFlag
// to tell the cases apart.
int16_t Load_StatPL_Details(AppState& state, const StatementWrites& tables, int32_t CCode, int32_t SCode) {
  CompanyState& company = state.company;
  const StatPLRowTables into{tables.pl, tables.costs, tables.equity};
  period_records::ColumnFill fill;
  try {
    // One connection for the rows and the label sets.
    SharedConnection connection(company.CurrDB);
    {
      // The inner block ends this handle before the labels are read, while the shared connection
      // stays in scope until the try block is left.
      Database db = Database::open(company.CurrDB);
      fill = for_each_row(db, company.CurrCountry, CCode, SCode, [&](const StatPLRow& row, int16_t n) {
        Load_StatPL_Record(state, into, row, n);
        // Set after the row has been loaded completely. If the third of five rows throws, the
        // assignment from for_each_row does not happen and fill.columns is still 2, although
        // column 3 may hold part of that row. On success the returned fill replaces this value.
        fill.columns = n;  // the columns whole so far, should a later row fail
      });
    }
    // Having no rows is reported but is not a failure: the labels are still loaded and ErrorFlag
    // ends false.
    if (!fill.any_row)
      message_box("Error. Statutory P&L Record not found.", MsgButtons::Ok, MsgIcon::Critical, "Quarvex");

    Load_EXT_Labels(state, CCode, SCode);
    // This test is narrower than the one for the layout. A code that is neither AUS nor US is
    // loaded with the US maps but gets just the Load_EXT_Labels set.
    if (is_us_any_case(company.CurrCountry)) {
      Load_SAL_Labels(state, CCode, SCode);
      Load_COS_Labels(state, CCode, SCode);
      Load_FIX_Labels(state, CCode, SCode);
      Load_VAR_Labels(state, CCode, SCode);
    }
  } catch (const QvError&) {
    Show_Error_Message(company, kReadPLCode);
    return fill.columns;
  }
  // Reached when nothing threw; it also clears a flag left by an earlier operation.
  company.ErrorFlag = kFalse;
  return fill.columns;
}

// Uses the session's own connection and leaves the engine tables to the callback. It shows no
// message, and errors reach the caller.
bool For_Each_StatPL_Row(StoreSession& session, const std::string& country, int32_t CCode, int32_t SCode,
                         const std::function<void(const StatPLRow& row, int16_t n)>& each) {
  return for_each_row(session.database(), country, CCode, SCode, each).any_row;
}

// Fills the balance sheet and equity tables lent through `tables`, not the engine's members by
// name, whereas the two loads below write straight into state.engine.
BalanceSheetFill Load_StatBSheet_Table(AppState& state, const StatementWrites& tables, int32_t CCode, int32_t SCode,
                                       int16_t NumCol) {
  const CompanyState& c = state.company;
  return Load_Balance_Sheet(c.CurrDB, CCode, SCode, tables.bs, tables.equity, c.CurrCountry, NumCol);
}

std::vector<bool> StatBSheet_Load_Rows(const std::string& country) { return Balance_Sheet_Load_Rows(country); }

int16_t Load_Adjustments_Table(AppState& state, int32_t CCode, int32_t SCode, int16_t NumCol) {
  const CompanyState& c = state.company;
  return Load_Adjustments(c.CurrDB, CCode, SCode, state.engine.AdjArr, c.CurrCountry, NumCol);
}

int16_t Load_CostOfEqty_Table(AppState& state, int32_t CCode, int32_t SCode, int16_t NumCol) {
  return Load_Cost_Of_Capital(state.company.CurrDB, CCode, SCode, state.engine.WACC_Arr, NumCol);
}

// Disp_Before is the caller's argument and is not read from e.Switches, which is what the load
// consults. A caller has to keep the two in step, or the next load will show row 67 by a different
// setting from the one passed here.
void Save_StatPL_Table(AppState& state, int32_t CCode, int32_t SCode, int16_t NumYrs, int16_t Disp_Before) {
  const CompanyState& c = state.company;
  const EngineState& e = state.engine;
  QuarvelGenFunc().Update_StatPL_Details(c.CurrDB, CCode, SCode, e.StatPLArr, e.StatPL_Labels, Disp_Before,
                                         c.CurrCountry, NumYrs);
}

// StatPLArr is handed over together with BSArr, so what the P&L table holds at this moment is part
// of the input. The same goes for the three saves below.
void Save_StatBSheet_Table(AppState& state, int32_t CCode, int32_t SCode, int16_t NumYrs) {
  const CompanyState& c = state.company;
  const EngineState& e = state.engine;
  QuarvelGenFunc().Update_StatBS_Details(c.CurrDB, CCode, SCode, e.BSArr, e.StatPLArr, c.CurrCountry, NumYrs);
}

void Save_ChangeSHEqty_Table(AppState& state, int32_t CCode, int32_t SCode, int16_t NumYrs) {
  const EngineState& e = state.engine;
  QuarvelGenFunc().Update_ChangeSHEqty_Details(state.company.CurrDB, CCode, SCode, e.StatPLArr, e.ChangeEqtyArr,
                                               NumYrs);
}

void Save_Adjustments_Table(AppState& state, int32_t CCode, int32_t SCode, int16_t NumYrs) {
  const CompanyState& c = state.company;
  const EngineState& e = state.engine;
  QuarvelGenFunc().Update_Adj_Details(c.CurrDB, CCode, SCode, e.AdjArr, e.StatPLArr, c.CurrCountry, NumYrs);
}

void Save_CostOfEqty_Table(AppState& state, int32_t CCode, int32_t SCode, int16_t NumYrs) {
  const EngineState& e = state.engine;
  QuarvelGenFunc().Update_WACC_Details(state.company.CurrDB, CCode, SCode, e.WACC_Arr, e.StatPLArr, NumYrs);
}

std::optional<StoredPeriodRow> Read_Last_StatPL_Period(const std::string& CurrDB, int32_t CCode, int32_t SCode) {
  Database db = Database::open(CurrDB);
  // Sorting by rowid after PeriodNum settles ties: with periods 1, 2, 2 at rowids 5, 6, 9, the
  // last row is the one with rowid 9.
  RecordSet rows =
      db.snapshot("SELECT YearNum, Month FROM StatPL WHERE CCode = ? And SCode = ? ORDER BY PeriodNum, rowid",
                  {Cell(CCode), Cell(SCode)});
  // Checked before move_last, so the cursor is moved only when there is a row to stand on.
  if (rows.record_count() == 0) return std::nullopt;
  rows.move_last();
  return StoredPeriodRow{rows.field("YearNum"), rows.field("Month")};
}

std::optional<std::string> Last_Stored_WACC_Heading(const std::string& CurrDB, int32_t CCode, int32_t SCode) {
  Database db = Database::open(CurrDB);
  // Sorts downwards and fetches one row, so the first record is already the latest period and no
  // move is needed.
  RecordSet rows = db.snapshot(
      "SELECT YearNum FROM CostOfEqty WHERE CCode = ? AND SCode = ? ORDER BY PeriodNum DESC LIMIT 1",
      {Cell(CCode), Cell(SCode)});
  if (rows.eof()) return std::nullopt;
  return cell_text(rows.field("YearNum"));
}

}  // namespace qv
