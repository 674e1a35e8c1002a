/*
 * Puts a new line-item name into the captions derived from it in the statutory P&L, value-based
 * P&L and audit trail tables of the engine. Sales, cost and expense lines find their rows by
 * arithmetic on the dialog position, after a range check. The extraordinary-items name goes
 * through a table of rows and text patterns instead, one table for each layout, because its
 * captions follow no regular spacing.
 */
#include "line_labels.h"

#include <array>
#include <span>

#include "aus_rows.h"
#include "country_code.h"
#include "number_format.h"
#include "open_screens.h"
#include "profit_loss_maps.h"
#include "qv_error.h"
#include "text_case.h"
#include "us_rows.h"

namespace qv {
namespace {

const std::string kIndent = "  ";

// Called before the first write of an update, so a position out of range leaves the label tables
// as they were. Both ends of the range are allowed.
void require_position(int16_t position, int16_t first, int16_t last, const char* operation) {
  if (position < first || position > last)
    raise(kInvalidCall, std::string(operation) + ": position " + std::to_string(position) + " is not " +
                            std::to_string(first) + " to " + std::to_string(last) + ".");
}

// One caption built from the extraordinary-items name.
enum class ExtList { StatPL, Audit, VBAPL };
// Decides how much of an ExtCaption is used: the suffix counts only for Name, and the name itself
// is ignored for Fixed.
enum class ExtForm {
  Name,       // prefix + name + suffix
  UpperName,  // prefix + the name in capitals
  Fixed,      // prefix alone
};
// One row to fill and the pattern for its text. The defaults let a table entry give just list, row
// and prefix when the name simply follows the prefix. With the name "Items", {Audit, 98, "P&L ",
// "(Adj)"} puts "P&L Items(Adj)" in audit row 98.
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
    {StatPL, aus::pl::OpProfAT_B, "Op.Prof.AT&Before "}, {StatPL, aus::pl::ExtItemsLabel, ""},
    {StatPL, aus::pl::NetExtItems_B, "*Net "}, {StatPL, aus::pl::OpProfAT_A, "Op.Prof.AT & "},
    {Audit, 96, ""}, {Audit, 97, "SAC P&L "}, {Audit, 98, "P&L ", "(Adj)"}, {Audit, 100, "*VBA P&L "},
    {Audit, 102, "SAC Inc.Tax "}, {Audit, 103, "Inc.Tax ", "(Adj)"}, {Audit, 105, "*  VBA Inc.Tax "},
    {Audit, 159, "", " (Net)"}, {Audit, 181, ""}, {Audit, 182, "  Open.Accum."}, {Audit, 183, "  Stat. Net "},
    {VBAPL, 25, "Prof(Loss) "}, {VBAPL, 26, "Inc.Tax "}, {VBAPL, 28, "Prof(Loss) ", "-A.Tax"},
    {VBAPL, 31, "Op.Prof(Loss)-A.Tax", "", ExtForm::Fixed}};

// Blanks in these texts are part of the caption, since nothing is added between prefix, name and
// suffix. Entries that end in "Oth." therefore run straight into the name, and row 309 becomes a
// single blank whatever the name is.
constexpr ExtCaption kExtCaptionsUs[] = {
    {StatPL, us::pl::ExtItemsLabel, "*NET "}, {StatPL, us::pl::Ext_Income, ""}, {StatPL, us::pl::Ext_IncTax, "Tax on "},
    {StatPL, us::pl::NetExtItems_B, "*Net "}, {StatPL, us::pl::OthExtInc, "Other "},
    {StatPL, us::pl::TaxOthExtInc, "Tax on Oth. "}, {StatPL, us::pl::NetOthExtInc, "*Net Other "},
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
  // Returns a reference, so the caller's assignment changes the engine's own table. VBAPL leaves
  // the switch and takes the final return, which gives the function a result on every path.
  switch (list) {
    case StatPL: return e.StatPL_Labels;
    case Audit: return e.Audit_Labels;
    case VBAPL: break;
  }
  return e.VBAPL_Labels;
}

// Builds the text without touching the tables. An empty name is accepted and leaves the prefix and
// suffix alone.
std::string caption_of(const ExtCaption& c, const std::string& name) {
  switch (c.form) {
    case ExtForm::Fixed: return c.prefix;
    case ExtForm::UpperName: return c.prefix + upper_case(name);
    case ExtForm::Name: break;
  }
  return c.prefix + name + c.suffix;
}

// Line `line` (from 0) of a group named in the P&L at `statpl_row` and in
// the value-based P&L at `vbapl_row`; the group's first line also names the
// audit trail's statutory and value-based rows.
void name_group_line(EngineState& e, const std::string& name, int line, int statpl_row, int vbapl_row,
                     int audit_statutory, int audit_value_based) {
  // `name` is a reference, so it must not refer to a label written here: the later captions would
  // pick up the added indent. The update functions pass their own copy.
  e.StatPL_Labels(statpl_row) = kIndent + name;
  e.VBAPL_Labels(vbapl_row) = name;
  if (line == 0) {
    e.Audit_Labels(audit_statutory) = "Statutory " + name;
    e.Audit_Labels(audit_value_based) = "*VBA " + name;
  }
}

}  // namespace

void Update_Sales_Labels(AppState& state, std::string name, int16_t position) {
  require_position(position, 0, 9, "Update_Sales_Labels");
  // Positions start at 0, so the position is also the line number. Position 3 fills value-based
  // row 36 and leaves the audit trail alone.
  name_group_line(state.engine, name, position, us::pl::Sales1 + position, position + 33, 1, 8);
}

void Update_COS_Labels(AppState& state, std::string name, int16_t position) {
  require_position(position, 10, 19, "Update_COS_Labels");
  name_group_line(state.engine, name, position - 10, us::pl::Costs1 + position - 10, position + 44, 11, 23);
}

void Update_VarExp_Labels(AppState& state, std::string name, int16_t position) {
  require_position(position, 20, 23, "Update_VarExp_Labels");
  // Expense names have no audit captions, so the shared helper is not used. Position 22 is the
  // third variable line and value-based row 74.
  state.engine.StatPL_Labels(us::pl::VarExp1 + position - 20) = kIndent + name;
  state.engine.VBAPL_Labels(position + 52) = name;
}

void Update_FixExp_Labels(AppState& state, std::string name, int16_t position) {
  require_position(position, 24, 27, "Update_FixExp_Labels");
  // Positions 24 to 27 fill value-based rows 86 to 89.
  state.engine.StatPL_Labels(us::pl::FixExp1 + position - 24) = kIndent + name;
  state.engine.VBAPL_Labels(position + 62) = name;
}

void Update_ExtraordItems_Labels(AppState& state, std::string name) {
  const bool aus = is_aus_any_case(state.company.CurrCountry);
  // The two tables differ in length, and a span lets one loop serve both.
  const std::span<const ExtCaption> captions =
      aus ? std::span<const ExtCaption>(kExtCaptionsAus) : std::span<const ExtCaption>(kExtCaptionsUs);
  for (const ExtCaption& c : captions) list_of(state.engine, c.list)(c.row) = caption_of(c, name);
  if (state.company.CurrScreenType == ScreenCode::StatPL) open_screens().Update_StatPL_Buttons(state, "Net " + name);
}

}  // namespace qv
