#include "us_provisions_schedules.h"

#include <QLineEdit>
#include <QPushButton>

#include "us_balance_section.h"
#include "us_section_geometry.h"

namespace qv {
namespace {

using S = AdjustmentSwitches;

struct Line {
  const char* name;
  const char* caption;
  int bs_row;
  int top;
};

// The heading, the typed lines and, last, their total.

std::vector<GridRow> us_provisions_rows(std::initializer_list<Line> lines, uint32_t heading_colour) {
  std::vector<GridRow> out{
      {.name = "Year", .caption = "Year", .kind = CellKind::Heading, .top = 90, .back_colour = heading_colour}};
  size_t i = 0;
  for (const Line& l : lines) {
    const bool total = ++i == lines.size();
    out.push_back({.name = l.name, .caption = l.caption, .kind = total ? CellKind::Computed : CellKind::Entry,
                   .bold = total, .us_row = l.bs_row, .store = StoreForm::Double, .top = l.top});
  }
  return out;
}

ProvisionsSchedule::Layout current_layout() {
  using F = frmOthFund_US;
  return {.object_name = "frmOthFund_US",
          .title = "CURRENT LIABILITIES - Provision",
          .rows = us_provisions_rows({{"ProvDiv", "Dividends Payable", 98, 585},
                                      {"AccPrefDiv", "Accrued Preferred Dividends", 99, 900},
                                      {"ProvIncTax", "Accrued Income Tax", 100, 1215},
                                      {"DeffTax", "Deferred Income Tax", 101, 1530},
                                      {"PostEmpBen", "Post Employment Benefit", 102, 1845},
                                      {"ProvEmplEnt", "Other Employee Obligations", 103, 2160},
                                      {"OthProvs", "Oth.contingencies&&Provisions", 104, 2475},
                                      {"WarrProv", "Warranty Provision", 105, 2790},
                                      {"ProvCostSaleRet", "Prov. Cost of Sales Returns", 106, 3105},
                                      {"AccCPRS", "Accrued Cost Proc.Ret.Sales", 107, 3420},
                                      {"TOF", "Total Provisions", 109, 3780}},
                                     kColourDarkBlue),
          .button_name = "cmdProvIncTax",
          .button_row = F::kProvIncTax,
          .button_tip = "Click to specify allocation in Value Balance Sheet",
          .boxes = {{"chkBox_0", &S::PostEmpBen_CL, F::kPostEmpBen},
                    {"chkBox_1", &S::Prov_Empl_CL, F::kProvEmplEnt},
                    {"chkBox_2", &S::Prov_Oth_CL, F::kOthProvs},
                    {"chkBox_3", &S::WarrantyProv, F::kWarrProv},
                    {"chkBox_4", &S::ProvCOSRet, F::kProvCostSaleRet},
                    {"chkBox_5", &S::AccruedCOPRet, F::kAccCPRS}},
          .disables_section = false,
          .first_column_left = kSectionFirstColumnLeft,
          .caption_width = kSectionCaptionWidth};
}

ProvisionsSchedule::Layout other_layout() {
  using F = frmProvision_US;
  return {.object_name = "frmProvision_US",
          .title = "PROVISIONS - Other Liabilities",
          .rows = us_provisions_rows({{"DivPayable", "Dividends Payable", 130, 585},
                                      {"AccPrefDiv", "Accrued Preferred Dividends", 131, 945},
                                      {"PostEmpBen", "Post Employment Benefit", 132, 1305},
                                      {"ProvEmpEnt", "Other Employee Obligations", 133, 1665},
                                      {"OthProv", "Oth. Contingencies && Prov.", 134, 2025},
                                      {"ProvIncTax", "Accrued Inc.Tax(Tax Prov)", 135, 2385},
                                      {"ProvDefTax", "Deferred Income Tax", 136, 2745},
                                      {"TotProv", "Total Provision", 138, 3150}},
                                     0),
          .button_name = "Command2",
          .button_row = F::kProvIncTax,
          .button_tip = "",
          .boxes = {{"chkPostEmpBen", &S::PostEmpBen_NCL, F::kPostEmpBen},
                    {"chkProvEmpEnt", &S::Prov_Empl_NCL, F::kProvEmpEnt},
                    {"chkOthProv", &S::Prov_Oth_NCL, F::kOthProv}},
          .disables_section = false,
          .first_column_left = kSectionFirstColumnLeft,
          .caption_width = kSectionCaptionWidth};
}

}  // namespace

frmOthFund_US::frmOthFund_US(AppState& state, CurrentLiabilitiesParent& parent, QWidget* over)
    : ProvisionsSchedule(state, current_layout(), parent, over), parent_(parent) {
  Bind_Help_Key(*this, state.company, 48);
  // The default button: Enter anywhere works every column out. It stands
  // under the first heading cell.
  YearColumnGrid& g = grid();
  command1_ = new QPushButton("Command1", &g);
  command1_->setObjectName("Command1");
  command1_->setFocusPolicy(Qt::NoFocus);
  command1_->setDefault(true);
  const QLineEdit* year = g.cell(kYear, 0);
  command1_->setGeometry(year->x(), year->y(), twips_to_pixels(g, 195), twips_to_pixels(g, 195));
  command1_->lower();
  connect(command1_, &QPushButton::clicked, this, [this] { grid().press_default(); });
}

void frmOthFund_US::Update_TCL(int col) {
  using C = CurrentLiabilitiesParent::Cell;
  push_subtotal(parent_, C::TotOF, C::TCL, col - 1, grid().amount(kTOF, col - 1));
}

frmProvision_US::frmProvision_US(AppState& state, NonCurrentLiabilitiesParent& parent, QWidget* over)
    : ProvisionsSchedule(state, other_layout(), parent, over), parent_(parent) {
  Bind_Help_Key(*this, state.company, 49);
}

void frmProvision_US::Update_NCL(int col) {
  using C = NonCurrentLiabilitiesParent::Cell;
  push_subtotal(parent_, C::TotProv, C::TNCL, col - 1, grid().amount(kTotProv, col - 1));
}

}  // namespace qv
