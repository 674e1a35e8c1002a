/*
 * Moves the analyst's line and group names between TabLabel rows and the engine's label lists. A
 * loader starts from a full list of defaults, lets Read_Label_Set lay the stored fields over it,
 * writes the result into the rows given by a label set and then derives the captions that quote
 * those names. The cost, variable and fixed loaders share load_indented_set; sales, extraordinary
 * items and groups have steps of their own. Loading lets database errors through to the caller,
 * while saving turns them into a message.
 */
#include "label_rows.h"

#include <array>
#include <span>

#include "company_rows.h"
#include "country_code.h"
#include "database.h"
#include "error_messages.h"
#include "group_labels.h"
#include "line_labels.h"
#include "number_format.h"
#include "profit_loss_maps.h"
#include "qv_error.h"
#include "us_rows.h"

namespace qv {
namespace {

constexpr const char* kGroupType = "GRP";

std::vector<std::string> default_group_labels() { return {"CVA", "SWC", "SVC", "SVA", "Ecn.V"}; }

using profit_loss::LabelSet;

// The US line-name sets in the order of the library's label sets: SAL, COS,
// VAR, FIX, with the text their default names are numbered after.
enum UsSet { kSales, kCosts, kVariable, kFixed };
// Indexed by UsSet, so the order here has to match the enum's.
constexpr std::array<const char*, 4> kDefaultStems{"Sale", "Cost", "Var.Expense", "Fix.Expense"};

// The enum value is itself the index into the library's sets; reordering either side would pair a
// set with another one's rows and type.
const LabelSet& us_set(UsSet set) { return profit_loss::us_labels()[set]; }

// The names of a US set: the stored ones, or the defaults for a company code
// of 0 or less.
std::vector<std::string> us_names(AppState& state, UsSet set, int32_t CCode, int32_t SCode) {
  const LabelSet& s = us_set(set);
  std::vector<std::string> names;
  // Built before the code is checked because the list serves twice: as the answer for a code of 0
  // or less, and as the fallback whose length tells Read_Label_Set how many fields to read.
  for (int k = 1; k <= s.count; ++k) names.push_back(kDefaultStems[set] + std::to_string(k));
  if (CCode <= 0) return names;
  return Read_Label_Set(state.company.CurrDB, CCode, SCode, s.type, std::move(names));
}

// Puts the names into the set's rows of StatPL_Labels as they are.
void put_names(AppState& state, UsSet set, const std::vector<std::string>& names) {
  const LabelSet& s = us_set(set);
  // Names count from 0 and rows from s.first, so for sales, which start at row 5, the third name
  // goes to row 7. The list must hold at least s.count names.
  for (int k = 0; k < s.count; ++k) state.engine.StatPL_Labels(s.first + k) = names[static_cast<size_t>(k)];
}

struct FixedCaption {
  int16_t row;
  const char* text;
};
using UpdateOperation = void (*)(AppState&, std::string, int16_t);

// The cost, variable and fixed sets: the names, the set's fixed captions,
// then each name through its update operation (the set's first name is list
// position first_position).
void load_indented_set(AppState& state, UsSet set, int32_t CCode, int32_t SCode, std::span<const FixedCaption> fixed,
                       UpdateOperation update, int16_t first_position) {
  // The names go in first because the loop at the end reads them back from the table.
  put_names(state, set, us_names(state, set, CCode, SCode));
  TextTable& labels = state.engine.StatPL_Labels;
  for (const FixedCaption& f : fixed) labels(f.row) = f.text;
  const LabelSet& s = us_set(set);
  // The update takes its text by value, so it can rewrite the very row the text came from: "Cost2"
  // in row 23 goes in with position 11 and comes back indented.
  for (int k = 0; k < s.count; ++k) update(state, labels(s.first + k), static_cast<int16_t>(first_position + k));
}

}  // namespace

std::vector<std::string> Read_Label_Set(const std::string& CurrDB, int32_t CCode, int32_t SCode,
                                        std::string_view type, std::vector<std::string> defaults) {
  // The lambda changes defaults through its reference capture, so leaving it early keeps whatever
  // has not been overwritten.
  load_naming_table("TabLabel", [&] {
    Database db = Database::open(CurrDB);
    // Should the codes have several rows of the type, the rowid order makes the first one written
    // count.
    RecordSet row = db.snapshot("SELECT * FROM TabLabel WHERE CCode = ? AND SCode = ? AND LType = ? ORDER BY rowid",
                                {Cell(CCode), Cell(SCode), Cell(std::string(type))});
    if (row.record_count() == 0) return;
    row.move_first();
    for (size_t k = 0; k < defaults.size(); ++k) {
      // Fields count from 1 and the list from 0: five defaults read Label1 to Label5.
      const Cell stored = row.field("Label" + std::to_string(k + 1));
      if (!stored.is_null()) defaults[k] = cell_text(stored);
    }
  });
  return defaults;
}

void Load_SAL_Labels(AppState& state, int32_t CCode, int32_t SCode) {
  put_names(state, kSales, us_names(state, kSales, CCode, SCode));
  EngineState& e = state.engine;
  e.StatPL_Labels(us::pl::Tot_Sales) = "*Total Sales";
  // Both audit captions quote the first sales name, so they have to come after put_names.
  e.Audit_Labels(1) = "Statutory " + e.StatPL_Labels(us::pl::Sales1);
  e.Audit_Labels(8) = "*VBA " + e.StatPL_Labels(us::pl::Sales1);
  const LabelSet& sales = us_set(kSales);
  // The copies lie 28 rows further down: row 5 goes to 33 and row 14 to 42.
  for (int row = sales.first; row < sales.first + sales.count; ++row) e.VBAPL_Labels(row + 28) = e.StatPL_Labels(row);
}

void Load_COS_Labels(AppState& state, int32_t CCode, int32_t SCode) {
  static constexpr FixedCaption kCaptions[] = {
      {us::pl::CostOfSalesLabel, "Cost of Sales"},
      {us::pl::FCS, "Fixed Cost of Sales"},
      {us::pl::DepCOS, "Depreciation COS"},
      {us::pl::TotCOS, "Total Cost of Sales"}};
  load_indented_set(state, kCosts, CCode, SCode, kCaptions, Update_COS_Labels, 10);
}

void Load_VAR_Labels(AppState& state, int32_t CCode, int32_t SCode) {
  static constexpr FixedCaption kCaptions[] = {{us::pl::VarExpLabel, "Variable Expenses"},
                                               {us::pl::OthTax_V, "Other Taxes & Duties"},
                                               {us::pl::ESOPCompExp_V, "Stat.ESOP Comp.Expense"},
                                               {us::pl::OthVarExp, "Other Variable Expenses"},
                                               {us::pl::TotVarExp, "Total Variable Expenses"}};
  load_indented_set(state, kVariable, CCode, SCode, kCaptions, Update_VarExp_Labels, 20);
}

void Load_FIX_Labels(AppState& state, int32_t CCode, int32_t SCode) {
  static constexpr FixedCaption kCaptions[] = {{us::pl::FixExpLabel, "Fixed Expenses"},
                                               {us::pl::OthTax_F, "Other Taxes & Duties"},
                                               {us::pl::ESOPCompExp_F, "Stat.ESOP Comp.Expense"},
                                               {us::pl::OthFixExp, "Other Fixed Expenses"},
                                               {us::pl::DepExpense, "Dep.& Amort. Expense"},
                                               {us::pl::TotFixExp, "Total Fixed Expenses"}};
  load_indented_set(state, kFixed, CCode, SCode, kCaptions, Update_FixExp_Labels, 24);
}

void Load_EXT_Labels(AppState& state, int32_t CCode, int32_t SCode) {
  // The country decides the row, the stored type and the default together, so a name always lands
  // in the layout of the company that is open.
  const bool aus = is_aus_any_case(state.company.CurrCountry);
  const LabelSet& set = profit_loss::extraordinary_labels(aus ? profit_loss::Layout::Aus : profit_loss::Layout::Us);
  const std::vector<std::string> name =
      Read_Label_Set(state.company.CurrDB, CCode, SCode, set.type, {aus ? "Extraord.Items" : "Extraord.Income"});
  TextTable& labels = state.engine.StatPL_Labels;
  // One default was passed and the length never changes, so the list has exactly one entry, with
  // or without a stored row.
  labels(set.first) = name.front();
  Update_ExtraordItems_Labels(state, labels(set.first));
}

void Load_GRP_Labels(AppState& state, int32_t CCode, int32_t SCode) {
  std::vector<std::string> names = default_group_labels();
  if (CCode > 0) names = Read_Label_Set(state.company.CurrDB, CCode, SCode, kGroupType, std::move(names));
  // Relies on the default list being at least kGroupLabels long, since reading stored names does
  // not lengthen it.
  for (int i = 1; i <= kGroupLabels; ++i) state.engine.GRP_Labels(i) = names[static_cast<size_t>(i - 1)];
}

void Save_GRP_Labels(AppState& state, Database& db, int32_t CCode, int32_t SCode) {
  try {
    Transaction t(db);
    RecordSet row = db.dynaset("TabLabel", "WHERE CCode = ? AND SCode = ? AND LType = ? ORDER BY rowid",
                               {Cell(CCode), Cell(SCode), Cell(kGroupType)});
    // Noted before the row is edited or added, because only a new row needs its type; an existing
    // one was found by it.
    const bool added = row.record_count() == 0;
    edit_or_add_company_row(row, CCode, SCode);
    if (added) row.set_field("LType", Cell(kGroupType));
    for (int i = 1; i <= kGroupLabels; ++i)
      row.set_field("Label" + std::to_string(i), Cell(profit_loss::stored_label(state.engine.GRP_Labels(i))));
    row.update();
    // An error before this point skips the commit, so the labels are stored together or not at
    // all.
    t.commit();
  } catch (const QvError&) {
    // Only QvError ends here; an exception of another type still reaches the caller.
    Show_Error_Message(state.company, update_code::Labels);
  }
}

}  // namespace qv
