/*
 * Sets up one dialog for five kinds of asset, using the FormName found in the company state. That
 * number selects the caption, the switch and the lines, and the country selects which layout's
 * lines are used. All lookups go through checked_kind, so a bad number raises before a table is
 * indexed.
 */
#include "paired_asset_schedule.h"

#include "aus_balance_sections.h"
#include "country_code.h"
#include "qv_error.h"

namespace qv {
namespace {

using S = AdjustmentSwitches;

struct PairedAssetKind {
  const char* caption;
  // Names a switch without an object; the constructor applies it to the switches of the state it
  // was given.
  int16_t S::* switch_value;
};

// In FormName order, starting at 1: kind 3 reads entry 2, patents and trade marks. The
// kPairedAssets tables are indexed the same way, so the orders must match.
constexpr PairedAssetKind kPairedAssetKinds[] = {
    {"INTANGIBLES/GOODWILL", &S::Prov_Amort},
    {"DEFERRED EXPENDITURE & CHARGES", &S::AccumAmort_DE},
    {"PATENTS & TRADE MARKS", &S::AccumAmort_P},
    {"RECEIVABLES", &S::ProvDDebt_R},
    {"INVESTMENTS", &S::Prov_Dim},
};

int16_t checked_kind(int16_t form_name) {
  if (form_name < 1 || form_name > 5) qv::raise(kSubscript);
  return form_name;
}

const PairedAssetKind& paired_kind_of(int16_t form_name) { return kPairedAssetKinds[checked_kind(form_name) - 1]; }

// The kind's lines in the company's layout.
SectionLines paired_lines_of(const AppState& state) {
  const size_t kind = static_cast<size_t>(checked_kind(state.company.FormName) - 1);
  return is_aus_exact(state.company.CurrCountry) ? aus::bs::kPairedAssets[kind] : us::bs::kPairedAssets[kind];
}

std::vector<GridRow> paired_asset_rows(const AppState& state) {
  return Schedule_Grid_Rows(paired_lines_of(state), is_aus_exact(state.company.CurrCountry), "YEAR");
}

}  // namespace

// The base class arguments are worked out first, so a bad kind raises before any member is set.
// FormName_ keeps its own copy, so later changes to the state's FormName do not alter this
// dialog's kind.
frmIntang::frmIntang(AppState& state, QWidget* over)
    : SectionSchedule(state, paired_lines_of(state),
                      is_aus_exact(state.company.CurrCountry) ? SectionLines(aus::bs::kNonCurrentAssets)
                                                              : SectionLines(us::bs::kOtherAssets),
                      paired_asset_rows(state), CloseSequence::Guarded, over),
      FormName_(state.company.FormName) {
  setObjectName("frmIntang");
  const PairedAssetKind& k = paired_kind_of(FormName_);
  setWindowTitle(k.caption);
  chkProvAmort_ = add_switch_box("chkProvAmort", state.engine.Switches.*(k.switch_value), kProvAmort);
  Load();
}

void frmIntang::Calc_Intang_Details(int col) {
  work_out_column(col);
  // The guarded Close hands over the figures only while this is 1.
  state().company.DataChanged = 1;
}

}  // namespace qv
