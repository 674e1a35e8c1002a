#include "non_current_assets_section.h"

#include <QPushButton>

#include "adjustment_commands.h"
#include "aus_rows.h"
#include "depreciation_box.h"
#include "column_sums.h"

namespace qv {
namespace {

constexpr BalanceSchedule kSchedules[] = {
    BalanceSchedule::Intangibles, BalanceSchedule::DeferredExpenditure, BalanceSchedule::Patents,
    BalanceSchedule::Receivables, BalanceSchedule::Investments,         BalanceSchedule::OtherNonCurrentAssets};

std::vector<GridRow> non_current_assets_rows() {
  const auto computed = CellKind::Computed;
  const auto stored = StoreForm::Double;
  auto entry = [&](const char* name, const char* caption, int bs_row, int top) {
    return GridRow{.name = name, .caption = caption, .key_form = KeyForm::B, .aus_row = bs_row, .store = stored,
                   .top = top};
  };
  // A schedule's net amount: shown beside its button, stored by the schedule.
  auto fed = [&](const char* name, const char* caption, int bs_row, int top) {
    return GridRow{.name = name, .caption = caption, .caption_kind = CaptionKind::Button, .kind = computed,
                   .aus_row = bs_row, .top = top};
  };
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .top = 0},
      fed("NetIntang", "Intangibles/Goodwill", aus::bs::Net_Intang, 360),
      fed("DefExp", "Def'd Exp.and Chrges", aus::bs::Net_DefExp, 705),
      fed("Patent", "Patents and Trd. Mark", aus::bs::Net_Patents, 1045),
      fed("Recv", "Receivables", aus::bs::Net_Receivables, 1395),
      fed("Invst", "Investments", aus::bs::Net_Invst, 1745),
      entry("Inv", "Inv- Assoc. Co. Equity", aus::bs::Inv_Eqty, 2085),
      fed("OthNCA", "Other NCA's", aus::bs::TONCA, 2430),
      entry("PPE", "Property Plant && Equip.(Gross)", aus::bs::PPE, 2770),
      entry("ProvDep", "Less Prov. for Depreciation", aus::bs::ProvDep, 3120),
      {.name = "PPENet", .caption = "Property Plant && Equip.(Net)", .kind = computed, .aus_row = aus::bs::NetPPE,
       .store = stored, .top = 3465},
      entry("CapWIP", "Construction in progress", aus::bs::Cap_WIP, 3810),
      entry("OthDebt", "Other Debt", aus::bs::Oth_Dt_CA, 4150),
      entry("FutInc", "Future Inc.Tax Benefit", aus::bs::FITB, 4500),
      entry("OwingDebt", "Amt.Owing by rel. Co's-Debt", aus::bs::Owing_Debt, 4840),
      entry("OwingEqty", "Amt.Owing by rel. Co's-Eqty", aus::bs::Owing_Eqty, 5195),
      {.name = "TNCA", .caption = "TOTAL NCA", .kind = computed, .bold = true, .aus_row = aus::bs::TNCA,
       .store = stored,
       .top = 5530},
  };
}

}  // namespace

frmY1NCA::frmY1NCA(AppState& state, BalanceSummaryParent& summary)
    : BalanceSheetSection(state, non_current_assets_rows(), summary, kTNCA, SummaryCell::TNCA),
      GridSectionParent(grid(), this) {
  setObjectName("frmY1NCA");
  setWindowTitle("Non-Current Assets");
  const int fed_rows[] = {kNetIntang, kDefExp, kPatent, kRecv, kInvst, kOthNCA};
  for (int i = 0; i < 6; ++i) {
    QPushButton* b = grid().button(fed_rows[i]);
    b->setObjectName(QString("cmdBttn_%1").arg(i));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, i] { cmdBttn_Click(i); });
    cmdBttn_[static_cast<size_t>(i)] = b;
  }
  // The depreciation box decides its own tick and is kept apart from the
  // plain boxes.
  auto* provdep = new DecidingCheckBox(&grid());
  provdep->decide = [this] { chkProvDep_Press(); };
  provdep->setObjectName("chkProvDep");
  provdep->move(twips_to_pixels(grid(), 2160), twips_to_pixels(grid(), grid().row(kProvDep).top));
  grid().add_trailing_control(provdep);
  chkProvDep_ = provdep;
  chkConsIP_ = add_switch_box("chkConsIP", state.engine.Switches.ConsIP, kCapWIP);
  // Tab order after the boxes: the schedule buttons bottom up.
  for (int i = 5; i >= 0; --i) grid().add_trailing_control(cmdBttn(i));
  Load();
}

void frmY1NCA::display() {
  BalanceSheetSection::display();
  Display_NCA_Status();
}

void frmY1NCA::Display_NCA_Status() {
  const AdjustmentSwitches& s = state().engine.Switches;
  const bool locked = is_true(Is_Adjustment_Locked(state().company));
  chkProvDep_->setChecked(s.ProvDep != 0);
  chkConsIP_->setChecked(s.ConsIP != 0);
  chkProvDep_->setEnabled(!locked && state().engine.Asset_Recs[1].RollOver == 0);
  chkConsIP_->setEnabled(!locked);
}

void frmY1NCA::Calc_TNCA_Details(int i) {
  YearColumnGrid& g = grid();
  const ColumnTotals t = Net_Then_Lines(g.amount(kPPE, i), g.amount(kProvDep, i),
                                        g.amounts({kInv, kNetIntang, kOthNCA, kCapWIP, kOthDebt, kFutInc, kDefExp,
                                                   kPatent, kRecv, kInvst, kOwingDebt, kOwingEqty},
                                                  i));
  g.set_amount(kPPENet, i, t.Net);
  g.set_amount(kTNCA, i, t.Total);
  state().company.DataChanged = 1;
}

void frmY1NCA::cmdBttn_Click(int index) {
  if (index < 0 || index > 5) return;
  Open_Schedule(kSchedules[index]);
}

void frmY1NCA::chkProvDep_Press() {
  switch (Press_Depreciation_Box(state(), state().engine.Switches.ProvDep != 0)) {
    case DepreciationPress::SwitchedOff: chkProvDep_->setChecked(false); break;
    case DepreciationPress::SwitchedOn: {
      // The switch-on also turned the balance-sheet group on (ConsIP among
      // them): both boxes follow, so Close does not store the old tick back.
      const AdjustmentSwitches& s = state().engine.Switches;
      chkProvDep_->setChecked(s.ProvDep != 0);
      chkConsIP_->setChecked(s.ConsIP != 0);
      break;
    }
    case DepreciationPress::Kept: break;
  }
}

void frmY1NCA::finish_close() { state().engine.Switches.ProvDep = chkProvDep_->isChecked() ? 1 : 0; }

}  // namespace qv
