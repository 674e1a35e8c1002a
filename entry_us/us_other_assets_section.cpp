#include "us_other_assets_section.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "adjustment_commands.h"
#include "depreciation_box.h"
#include "column_sums.h"
#include "us_rows.h"
#include "us_section_geometry.h"

namespace qv {
namespace {

constexpr BalanceSchedule kSchedules[] = {
    BalanceSchedule::Intangibles, BalanceSchedule::DeferredExpenditure, BalanceSchedule::Patents,
    BalanceSchedule::Receivables, BalanceSchedule::Investments,         BalanceSchedule::OtherNonCurrentAssets};

std::vector<GridRow> us_other_assets_rows() {
  const auto computed = CellKind::Computed;
  const auto stored = StoreForm::Double;
  // Keys mark nothing: the recomputation of the column does.
  auto entry = [&](const char* name, const char* caption, int bs_row) {
    return GridRow{.name = name, .caption = caption, .key_form = KeyForm::B, .us_row = bs_row, .store = stored};
  };
  // A schedule's amount beside its button.
  auto fed = [&](const char* name, const char* caption, int bs_row, StoreForm store = StoreForm::None) {
    return GridRow{.name = name, .caption = caption, .caption_kind = CaptionKind::Button, .kind = computed,
                   .us_row = bs_row, .store = store};
  };
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading},
      fed("NetIntang", "Intangibles/Goodwill", us::bs::Net_Intang),
      fed("DefExp", "Deferred Expenditure", us::bs::Net_DefExp),
      fed("Patent", "Patents && Trade Marks", us::bs::Net_Patents),
      fed("Recv", "Receivables(Oth.Loans)", us::bs::Net_Receivables),
      fed("Invst", "Investments", us::bs::Net_Invst),
      entry("Inv", "Inv- Assoc. Co. Equity", us::bs::Inv_Eqty),
      fed("OthNCA", "Other Assets", us::bs::TONCA),
      fed("PrepaidPen", "PrepaidPension(Ret.Cost)", us::bs::PrepaidRetCost, stored),
      entry("PPE", "Property Plant && Equip.(Gross)", us::bs::PPE),
      entry("ProvDep", "Less Prov. for Depreciation", us::bs::ProvDep),
      {.name = "PPENet", .caption = "Property Plant && Equip.(Net)", .kind = computed, .us_row = us::bs::NetPPE,
       .store = stored},
      entry("CapWIP", "Construction-in-progress", us::bs::Cap_WIP),
      entry("OthDebt", "Other Loans-Debt", us::bs::Oth_Dt_CA),
      entry("DefIncTax", "Deferred IncomeTaxes", us::bs::DefdIncTax_OA),
      entry("OthDefDebit", "Other Deferred Debits", us::bs::OthDefDebit_OA),
      entry("OwingDebt", "Assoc. Co. Loans - Debt", us::bs::Owing_Debt),
      entry("OwingEqty", "Assoc. Co. Loans - Equity", us::bs::Owing_Eqty),
      entry("UnearnInc", "Unearned Income", us::bs::UnearnInc_OA),
      {.name = "TNCA", .caption = "TOTAL OTHER ASSETS", .kind = computed, .bold = true, .us_row = us::bs::TOA,
       .store = stored},
  };
}

}  // namespace

frmY1NCA_US::frmY1NCA_US(AppState& state, BalanceSummaryParent& summary)
    : UsBalanceSheetSection(state, us_other_assets_rows(), summary, kTNCA, SummaryCell::TNCA, SummaryCell::TCA, 31),
      GridSectionParent(grid(), this) {
  setObjectName("frmY1NCA_US");
  setWindowTitle("Other Assets");
  Bind_Help_Key(*this, state.company, 47);
  // Room for the long captions and the boxes beside them.
  grid().set_first_column_left(kSectionFirstColumnLeft);
  grid().set_caption_width(kSectionCaptionWidth);
  for (int r : {kPPENet, kTNCA}) {
    QFont f = grid().label(r)->font();
    f.setBold(true);
    grid().label(r)->setFont(f);
  }
  const int fed_rows[] = {kNetIntang, kDefExp, kPatent, kRecv, kInvst, kOthNCA, kPrepaidPen};
  for (int i = 0; i < 7; ++i) {
    QPushButton* b = grid().button(fed_rows[i]);
    b->setObjectName(QString("cmdBttn_%1").arg(i));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, i] { cmdBttn_Click(i); });
    cmdBttn_[static_cast<size_t>(i)] = b;
  }
  AdjustmentSwitches& s = state.engine.Switches;
  chkBox_[0] = add_switch_box("chkBox_0", s.PrepaidPension, kPrepaidPen);
  // The depreciation box decides its own tick and is kept apart from the
  // plain boxes.
  auto* provdep = new DecidingCheckBox(&grid());
  provdep->decide = [this] { chkProvDep_Press(); };
  provdep->setObjectName("chkBox_1");
  grid().add_trailing_control(provdep);
  chkBox_[1] = provdep;
  chkBox_[2] = add_switch_box("chkBox_2", s.ConsIP, kCapWIP);
  chkBox_[3] = add_switch_box("chkBox_3", s.OthDefDebit_NCA, kOthDefDebit);
  chkBox_[4] = add_switch_box("chkBox_4", s.UnearnInc_NCA, kUnearnInc);
  for (QPushButton* b : cmdBttn_) grid().add_trailing_control(b);
  Load();
}

void frmY1NCA_US::display() {
  // The depreciation box on its row, beside the other boxes.
  chkBox_[1]->move(chkBox_[0]->x(), grid().cell(kProvDep, 0)->y());
  UsBalanceSheetSection::display();
  Display_NCA_Status();
}

void frmY1NCA_US::Display_NCA_Status() {
  const AdjustmentSwitches& s = state().engine.Switches;
  const int16_t* switches[] = {&s.PrepaidPension, &s.ProvDep, &s.ConsIP, &s.OthDefDebit_NCA, &s.UnearnInc_NCA};
  for (size_t i = 0; i < chkBox_.size(); ++i) chkBox_[i]->setChecked(*switches[i] != 0);
  const bool locked = is_true(Is_Adjustment_Locked(state().company));
  for (QCheckBox* b : chkBox_) b->setEnabled(!locked);
  chkBox_[1]->setEnabled(!locked && state().engine.Asset_Recs[1].RollOver == 0);
}

void frmY1NCA_US::Calc_TNCA_Details(int i) {
  YearColumnGrid& g = grid();
  const int32_t net = Net_Then_Lines(g.amount(kPPE, i), g.amount(kProvDep, i), {}).Net;
  // The net stands fourth among the lines added.
  std::vector<int32_t> lines = g.amounts({kInv, kNetIntang, kOthNCA}, i);
  lines.push_back(net);
  for (int32_t v : g.amounts({kCapWIP, kOthDebt, kPrepaidPen, kDefIncTax, kOthDefDebit, kDefExp, kPatent, kRecv, kInvst,
                              kOwingDebt, kOwingEqty, kUnearnInc},
                             i))
    lines.push_back(v);
  g.set_amount(kPPENet, i, net);
  g.set_amount(kTNCA, i, Sum_Lines(lines));
  state().company.DataChanged = 1;
}

void frmY1NCA_US::cmdBttn_Click(int index) {
  if (index == 6) {
    Open_Pension_Schedule(1, *chkBox(0), kPrepaidPen, kTNCA);
    return;
  }
  if (index < 0 || index > 5) return;
  Open_Schedule(kSchedules[index]);
  // The other non-current assets rewrite their cell: every column counts it.
  if (index == 5) grid().Recompute_All_Columns();
}

void frmY1NCA_US::chkProvDep_Press() {
  switch (Press_Depreciation_Box(state(), state().engine.Switches.ProvDep != 0)) {
    case DepreciationPress::SwitchedOff: chkBox_[1]->setChecked(false); break;
    case DepreciationPress::SwitchedOn: {
      // The switch-on also turned the balance-sheet group on: every box
      // shows its switch, so Close does not store the old ticks back.
      Display_NCA_Status();
      chkBox_[1]->setChecked(true);
      break;
    }
    case DepreciationPress::Kept: break;
  }
  state().company.DataChanged = 1;
}

void frmY1NCA_US::finish_close() { state().engine.Switches.ProvDep = chkBox_[1]->isChecked() ? 1 : 0; }

}  // namespace qv
