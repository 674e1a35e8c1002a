#include "line_labels.h"

#include <array>
#include <span>

#include "company_rows.h"
#include "country_code.h"
#include "database.h"
#include "number_format.h"
#include "open_screens.h"
#include "profit_loss_maps.h"
#include "qv_error.h"
#include "text_case.h"
#include "us_rows.h"

namespace qv {
namespace {

using profit_loss::LabelSet;

const std::string kIndent = "  ";

// The US line-name sets in the order of the library's label sets: SAL, COS,
// VAR, FIX, with the text their default names are numbered after.
enum UsSet { kSales, kCosts, kVariable, kFixed };
constexpr std::array<const char*, 4> kDefaultStems{"Sale", "Cost", "Var.Expense", "Fix.Expense"};

const LabelSet& us_set(UsSet set) { return profit_loss::us_labels()[set]; }

// The names of a US set: the stored ones, or the defaults for a company code
// of 0 or less.
std::vector<std::string> us_names(AppState& state, UsSet set, int32_t CCode, int32_t SCode) {
  const LabelSet& s = us_set(set);
  std::vector<std::string> names;
  for (int k = 1; k <= s.count; ++k) names.push_back(kDefaultStems[set] + std::to_string(k));
  if (CCode <= 0) return names;
  return Read_Label_Set(state.company.CurrDB, CCode, SCode, s.type, std::move(names));
}

// Puts the names into the set's rows of StatPL_Labels as they are.
void put_names(AppState& state, UsSet set, const std::vector<std::string>& names) {
  const LabelSet& s = us_set(set);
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
  put_names(state, set, us_names(state, set, CCode, SCode));
  TextTable& labels = state.engine.StatPL_Labels;
  for (const FixedCaption& f : fixed) labels(f.row) = f.text;
  const LabelSet& s = us_set(set);
  for (int k = 0; k < s.count; ++k) update(state, labels(s.first + k), static_cast<int16_t>(first_position + k));
}

void require_position(int16_t position, int16_t first, int16_t last, const char* operation) {
  if (position < first || position > last)
    raise(kInvalidCall, std::string(operation) + ": position " + std::to_string(position) + " is not " +
                            std::to_string(first) + " to " + std::to_string(last) + ".");
}

// One caption built from the extraordinary-items name.
enum class ExtList { StatPL, Audit, VBAPL };
enum class ExtForm {
  Name,       // prefix + name + suffix
  UpperName,  // prefix + the name in capitals
  Fixed,      // prefix alone
};
struct ExtCaption {
  ExtList list;
  int16_t row;
  const char* prefix;
  const char* suffix = "";
  ExtForm form = ExtForm::Name;
};

using enum ExtList;

// clang-format off
constexpr ExtCaption kExtCaptionsAus[] = {
    {StatPL, 67, "Op.Prof.AT&Before "}, {StatPL, 68, ""}, {StatPL, 72, "*Net "}, {StatPL, 74, "Op.Prof.AT & "},
    {Audit, 96, ""}, {Audit, 97, "SAC P&L "}, {Audit, 98, "P&L ", "(Adj)"}, {Audit, 100, "*VBA P&L "},
    {Audit, 102, "SAC Inc.Tax "}, {Audit, 103, "Inc.Tax ", "(Adj)"}, {Audit, 105, "*  VBA Inc.Tax "},
    {Audit, 159, "", " (Net)"}, {Audit, 181, ""}, {Audit, 182, "  Open.Accum."}, {Audit, 183, "  Stat. Net "},
    {VBAPL, 25, "Prof(Loss) "}, {VBAPL, 26, "Inc.Tax "}, {VBAPL, 28, "Prof(Loss) ", "-A.Tax"},
    {VBAPL, 31, "Op.Prof(Loss)-A.Tax", "", ExtForm::Fixed}};

constexpr ExtCaption kExtCaptionsUs[] = {
    {StatPL, 185, "*NET "}, {StatPL, 186, ""}, {StatPL, 187, "Tax on "}, {StatPL, 188, "*Net "},
    {StatPL, 190, "Other "}, {StatPL, 191, "Tax on Oth. "}, {StatPL, 192, "*Net Other "},
    {Audit, 204, "*", "", ExtForm::UpperName}, {Audit, 205, "Stat. "}, {Audit, 206, "A/B Inc.(Loss) on "},
    {Audit, 207, "*VBA "}, {Audit, 209, "Stat.Tax on "}, {Audit, 210, "A/B Tax on "}, {Audit, 211, "*VBA Tax on "},
    {Audit, 213, "Stat. Other "}, {Audit, 214, "A/B Inc.(Loss) on Oth."}, {Audit, 215, "*VBA Other "},
    {Audit, 217, "Stat.Tax on Other "}, {Audit, 218, "A/B Tax on Oth."}, {Audit, 219, "*VBA Tax on Other "},
    {Audit, 255, "A/B Net Inc.(Loss) on "}, {Audit, 256, "A/B Net Inc.(Loss) on Oth."},
    {Audit, 309, " ", "", ExtForm::Fixed}, {Audit, 506, "A/B Net Profit on "},
    {Audit, 507, "A/B Net Profit on Oth."},
    {VBAPL, 21, "Net "}, {VBAPL, 23, "Oper. & ", " AT"}};
// clang-format on

TextTable& list_of(EngineState& e, ExtList list) {
  switch (list) {
    case StatPL: return e.StatPL_Labels;
    case Audit: return e.Audit_Labels;
    case VBAPL: break;
  }
  return e.VBAPL_Labels;
}

std::string caption_of(const ExtCaption& c, const std::string& name) {
  switch (c.form) {
    case ExtForm::Fixed: return c.prefix;
    case ExtForm::UpperName: return c.prefix + upper_case(name);
    case ExtForm::Name: break;
  }
  return c.prefix + name + c.suffix;
}

}  // namespace

std::vector<std::string> Read_Label_Set(const std::string& CurrDB, int32_t CCode, int32_t SCode,
                                        std::string_view type, std::vector<std::string> defaults) {
  load_naming_table("TabLabel", [&] {
    Database db = Database::open(CurrDB);
    RecordSet row = db.snapshot("SELECT * FROM TabLabel WHERE CCode = ? AND SCode = ? AND LType = ? ORDER BY rowid",
                                {Cell(CCode), Cell(SCode), Cell(std::string(type))});
    if (row.record_count() == 0) return;
    row.move_first();
    for (size_t k = 0; k < defaults.size(); ++k) {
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
  e.Audit_Labels(1) = "Statutory " + e.StatPL_Labels(us::pl::Sales1);
  e.Audit_Labels(8) = "*VBA " + e.StatPL_Labels(us::pl::Sales1);
  const LabelSet& sales = us_set(kSales);
  for (int row = sales.first; row < sales.first + sales.count; ++row) e.VBAPL_Labels(row + 28) = e.StatPL_Labels(row);
}

void Load_COS_Labels(AppState& state, int32_t CCode, int32_t SCode) {
  static constexpr FixedCaption kCaptions[] = {
      {19, "Cost of Sales"}, {20, "Fixed Cost of Sales"}, {21, "Depreciation COS"}, {33, "Total Cost of Sales"}};
  load_indented_set(state, kCosts, CCode, SCode, kCaptions, Update_COS_Labels, 10);
}

void Load_VAR_Labels(AppState& state, int32_t CCode, int32_t SCode) {
  static constexpr FixedCaption kCaptions[] = {{41, "Variable Expenses"},
                                            {42, "Other Taxes & Duties"},
                                            {43, "Stat.ESOP Comp.Expense"},
                                            {48, "Other Variable Expenses"},
                                            {50, "Total Variable Expenses"}};
  load_indented_set(state, kVariable, CCode, SCode, kCaptions, Update_VarExp_Labels, 20);
}

void Load_FIX_Labels(AppState& state, int32_t CCode, int32_t SCode) {
  static constexpr FixedCaption kCaptions[] = {{52, "Fixed Expenses"},         {53, "Other Taxes & Duties"},
                                            {54, "Stat.ESOP Comp.Expense"}, {59, "Other Fixed Expenses"},
                                            {60, "Dep.& Amort. Expense"},   {62, "Total Fixed Expenses"}};
  load_indented_set(state, kFixed, CCode, SCode, kCaptions, Update_FixExp_Labels, 24);
}

void Load_EXT_Labels(AppState& state, int32_t CCode, int32_t SCode) {
  const bool aus = is_aus_any_case(state.company.CurrCountry);
  const LabelSet& set = profit_loss::extraordinary_labels(aus ? profit_loss::Layout::Aus : profit_loss::Layout::Us);
  const std::vector<std::string> name =
      Read_Label_Set(state.company.CurrDB, CCode, SCode, set.type, {aus ? "Extraord.Items" : "Extraord.Income"});
  TextTable& labels = state.engine.StatPL_Labels;
  labels(set.first) = name.front();
  Update_ExtraordItems_Labels(state, labels(set.first));
}

void Update_Sales_Labels(AppState& state, std::string name, int16_t position) {
  require_position(position, 0, 9, "Update_Sales_Labels");
  EngineState& e = state.engine;
  e.StatPL_Labels(position + 5) = kIndent + name;
  e.VBAPL_Labels(position + 33) = name;
  if (position == 0) {
    e.Audit_Labels(1) = "Statutory " + name;
    e.Audit_Labels(8) = "*VBA " + name;
  }
}

void Update_COS_Labels(AppState& state, std::string name, int16_t position) {
  require_position(position, 10, 19, "Update_COS_Labels");
  EngineState& e = state.engine;
  e.StatPL_Labels(position + 12) = kIndent + name;
  e.VBAPL_Labels(position + 44) = name;
  if (position == 10) {
    e.Audit_Labels(11) = "Statutory " + name;
    e.Audit_Labels(23) = "*VBA " + name;
  }
}

void Update_VarExp_Labels(AppState& state, std::string name, int16_t position) {
  require_position(position, 20, 23, "Update_VarExp_Labels");
  state.engine.StatPL_Labels(position + 24) = kIndent + name;
  state.engine.VBAPL_Labels(position + 52) = name;
}

void Update_FixExp_Labels(AppState& state, std::string name, int16_t position) {
  require_position(position, 24, 27, "Update_FixExp_Labels");
  state.engine.StatPL_Labels(position + 31) = kIndent + name;
  state.engine.VBAPL_Labels(position + 62) = name;
}

void Update_ExtraordItems_Labels(AppState& state, std::string name) {
  const bool aus = is_aus_any_case(state.company.CurrCountry);
  const std::span<const ExtCaption> captions =
      aus ? std::span<const ExtCaption>(kExtCaptionsAus) : std::span<const ExtCaption>(kExtCaptionsUs);
  for (const ExtCaption& c : captions) list_of(state.engine, c.list)(c.row) = caption_of(c, name);
  if (state.company.CurrScreenType == 1) open_screens().Update_StatPL_Buttons(state, "Net " + name);
}

}  // namespace qv
