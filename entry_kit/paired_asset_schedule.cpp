#include "paired_asset_schedule.h"

#include <array>

#include "qv_error.h"
#include "column_sums.h"

namespace qv {
namespace {

using S = AdjustmentSwitches;
using C = NonCurrentAssetsParent::Cell;

struct Kind {
  const char* caption;
  const char* gross;
  const char* provision;
  const char* net;
  int16_t S::* switch_value;
  std::array<int, 3> aus_rows;  // gross, provision, net
  std::array<int, 3> us_rows;
  C opener_cell;
};

constexpr Kind kKinds[] = {
    {"INTANGIBLES/GOODWILL", "Tot. Intang/Goodwill", "less Prov. for Amort.", "Net Intang./Goodwill",
     &S::Prov_Amort, {30, 31, 33}, {34, 35, 36}, C::NetIntang},
    {"DEFERRED EXPENDITURE & CHARGES", "Def'd Expd. && Chrges", "less Accum. Amort.", "Net Def'd. Exp. && Chrges",
     &S::AccumAmort_DE, {36, 37, 39}, {38, 39, 40}, C::DefExp},
    {"PATENTS & TRADE MARKS", "Patents and Trd. Marks", "less Accum. Amort.", "Net Patents and Trd Marks",
     &S::AccumAmort_P, {42, 43, 45}, {42, 43, 44}, C::Patent},
    {"RECEIVABLES", "Receivables", "less Prov. for D.Debt", "Net Receivables", &S::ProvDDebt_R, {48, 49, 51},
     {46, 47, 48}, C::Recv},
    {"INVESTMENTS", "Investments", "less Prov. for Diminution", "Net Investments", &S::Prov_Dim, {54, 55, 57},
     {50, 51, 52}, C::Invst},
};

int16_t checked_kind(int16_t form_name) {
  if (form_name < 1 || form_name > 5) qv::raise(kSubscript);
  return form_name;
}

const Kind& kind_of(int16_t form_name) { return kKinds[checked_kind(form_name) - 1]; }

std::vector<GridRow> paired_asset_rows(const Kind& k) {
  auto amount = [&](const char* name, const char* caption, int i, CellKind kind, bool bold) {
    return GridRow{.name = name, .caption = caption, .kind = kind, .bold = bold, .aus_row = k.aus_rows[i],
                   .us_row = k.us_rows[i], .store = StoreForm::Int32};
  };
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading},
      amount("TotIntang", k.gross, 0, CellKind::Entry, false),
      amount("ProvAmort", k.provision, 1, CellKind::Entry, false),
      amount("NetIntang", k.net, 2, CellKind::Computed, true),
  };
}

}  // namespace

frmIntang::frmIntang(AppState& state, NonCurrentAssetsParent& parent, QWidget* over)
    : BalanceSheetSchedule(state, paired_asset_rows(kind_of(state.company.FormName)), CloseSequence::Guarded, over),
      FormName_(state.company.FormName),
      parent_(parent) {
  setObjectName("frmIntang");
  const Kind& k = kind_of(FormName_);
  setWindowTitle(k.caption);
  chkProvAmort_ = add_switch_box("chkProvAmort", state.engine.Switches.*(k.switch_value), kProvAmort);
  Load();
}

void frmIntang::Calc_Intang_Details(int col) {
  YearColumnGrid& g = grid();
  g.set_amount(kNetIntang, col, Net_Then_Lines(g.amount(kTotIntang, col), g.amount(kProvAmort, col), {}).Net);
  state().company.DataChanged = 1;
}

void frmIntang::Update_TNCA(int col) {
  push_subtotal(parent_, kind_of(FormName_).opener_cell, C::TNCA, col - 1, grid().amount(kNetIntang, col - 1));
}

}  // namespace qv
