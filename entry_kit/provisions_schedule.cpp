#include "provisions_schedule.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "adjustment_commands.h"
#include "allocation_choice_dialog.h"
#include "column_sums.h"

namespace qv {
namespace {

using S = AdjustmentSwitches;

struct Line {
  const char* name;
  const char* caption;
  int top;
  int bs_row;
};

std::vector<GridRow> provisions_rows(const char* heading, const Line (&lines)[6], int heading_top) {
  std::vector<GridRow> out{{.name = "Year", .caption = heading, .kind = CellKind::Heading, .top = heading_top}};
  for (int i = 0; i < 6; ++i) {
    const Line& l = lines[i];
    const bool total = i == 5;
    out.push_back({.name = l.name, .caption = l.caption, .kind = total ? CellKind::Computed : CellKind::Entry,
                   .bold = total, .aus_row = l.bs_row, .us_row = l.bs_row, .store = StoreForm::Double,
                   .top = l.top});
  }
  return out;
}

ProvisionsSchedule::Layout current_layout() {
  constexpr Line kLines[6] = {
      {"ProvDiv", "Prov. for Dividend", 585, 100},       {"ProvIncTax", "Prov. for Income Tax", 900, 101},
      {"DeffTax", "Prov. Deferred Income Tax", 1215, 102}, {"ProvEmplEnt", "Prov. Employee Entitlement", 1530, 103},
      {"OthProvs", "Other Provisions", 1845, 104},       {"TOF", "TOTAL PROVISIONS", 2340, 106},
  };
  return {"frmOthFund",
          "CURRENT LIABILITIES - Provisions",
          provisions_rows("YEAR", kLines, 90),
          "cmdProvIncTax",
          frmOthFund::kProvIncTax,
          "Click to specify allocation in Value Balance Sheet",
          {{"chkOthProv", &S::Prov_Oth_CL, frmOthFund::kOthProvs},
           {"chkProvEmpEnt", &S::Prov_Empl_CL, frmOthFund::kProvEmplEnt}}};
}

ProvisionsSchedule::Layout non_current_layout() {
  constexpr Line kLines[6] = {
      {"ProvDiv", "Prov. for Dividend", 585, 125},          {"ProvEmpEnt", "Prov. Employee Entitlement", 945, 126},
      {"OthProv", "Other Provisions", 1305, 127},           {"ProvIncTax", "Provision for Income Tax", 1665, 128},
      {"ProvDefTax", "Provision for Deferred Tax", 2025, 129}, {"TotProv", "TOTAL PROVISIONS", 2520, 131},
  };
  return {"frmProvision",
          "NCL - Provisions",
          provisions_rows("Year", kLines, 90),
          "Command2",
          frmProvision::kProvIncTax,
          "",
          {{"chkProvEmpEnt", &S::Prov_Empl_NCL, frmProvision::kProvEmpEnt},
           {"chkOthProv", &S::Prov_Oth_NCL, frmProvision::kOthProv}}};
}

}  // namespace

ProvisionsSchedule::ProvisionsSchedule(AppState& state, Layout layout, SectionEnabling& section, QWidget* over)
    : BalanceSheetSchedule(state, std::move(layout.rows), CloseSequence::Plain, over) {
  if (layout.disables_section) section_disabled_.emplace(section);
  setObjectName(layout.object_name);
  setWindowTitle(layout.title);
  YearColumnGrid& g = grid();
  if (layout.first_column_left > 0) g.set_first_column_left(layout.first_column_left);
  if (layout.caption_width > 0) g.set_caption_width(layout.caption_width);
  button_ = new QPushButton("...", &g);
  button_->setObjectName(layout.button_name);
  QFont f = button_->font();
  f.setBold(true);
  button_->setFont(f);
  if (*layout.button_tip) button_->setToolTip(layout.button_tip);
  button_->setAutoDefault(false);
  connect(button_, &QPushButton::clicked, this, [this] { Allocation_Click(); });
  g.add_trailing_control(button_);
  for (const Box& b : layout.boxes) boxes_.push_back(add_switch_box(b.name, state.engine.Switches.*(b.value), b.row));
  Load();
  // Between the row's label and its first cell.
  const QLineEdit* cell = g.cell(layout.button_row, 0);
  const int size = cell->height();
  button_->setGeometry(g.caption(layout.button_row)->geometry().right() + 2, cell->y(), size, size);
  button_->setEnabled(!is_true(Is_Adjustment_Locked(state.company)));
}

void ProvisionsSchedule::Calc_Total(int col) {
  YearColumnGrid& g = grid();
  std::vector<int32_t> lines;
  for (int r = 1; r < total_row(); ++r) lines.push_back(g.amount(r, col));
  g.set_amount(total_row(), col, Sum_Lines(lines));
}

void ProvisionsSchedule::Allocation_Click() {
  state().company.AllocType = 0;
  IncTaxStatus choice(state(), this);
  if (show_allocation_) {
    show_allocation_(choice);
  } else {
    choice.exec();
  }
}

void ProvisionsSchedule::done(int result) {
  section_disabled_.reset();
  BalanceSheetSchedule::done(result);
}

frmOthFund::frmOthFund(AppState& state, CurrentLiabilitiesParent& parent, QWidget* over)
    : ProvisionsSchedule(state, current_layout(), parent, over), parent_(parent) {}

void frmOthFund::Update_TCL(int col) {
  using C = CurrentLiabilitiesParent::Cell;
  push_subtotal(parent_, C::TotOF, C::TCL, col - 1, grid().amount(kTOF, col - 1));
}

frmProvision::frmProvision(AppState& state, NonCurrentLiabilitiesParent& parent, QWidget* over)
    : ProvisionsSchedule(state, non_current_layout(), parent, over), parent_(parent) {}

void frmProvision::Update_NCL(int col) {
  using C = NonCurrentLiabilitiesParent::Cell;
  push_subtotal(parent_, C::TotProv, C::TNCL, col - 1, grid().amount(kTotProv, col - 1));
}

}  // namespace qv
