#include "extraordinary_items_schedule.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "aus_rows.h"
#include "int16.h"
#include "text_case.h"
#include "au_pl_totals.h"

namespace qv {
namespace {

std::vector<GridRow> extraordinary_items_rows() {
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .top = 90},
      {.name = "Month", .caption = "No. Months", .kind = CellKind::MonthsHeading, .top = 450},
      {.name = "ProfExt", .caption = "Profit (Loss) ", .key_form = KeyForm::B, .top = 1005, .height = 330},
      {.name = "IncTax", .caption = "Income Tax", .key_form = KeyForm::B, .top = 1410, .height = 330},
      {.name = "ProfAT", .caption = "Net Extraordinary Items", .kind = CellKind::Computed, .bold = true,
       .top = 1815},
  };
}

}  // namespace

Y1ExtItems::Y1ExtItems(AppState& state, StatPLParent& parent)
    : YearColumnDialog(state, extraordinary_items_rows(), CloseSequence::Plain, parent.widget()), parent_(parent) {
  setObjectName("Y1ExtItems");
  setWindowTitle("EXTRAORDINARY ITEMS");
  Frame1_ = new QGroupBox("Display Net Extraordinary Items.. ", &grid());
  Frame1_->setObjectName("Frame1");
  Frame1_->setGeometry(twips_to_pixels(grid(), 75), twips_to_pixels(grid(), 2175), twips_to_pixels(grid(), 3750),
                       twips_to_pixels(grid(), 1185));
  optBefore_ = new QRadioButton("Before Operating Profit After-Income-Tax", Frame1_);
  optBefore_->setObjectName("optBefore");
  optAfter_ = new QRadioButton("After Operating Profit After-Income-Tax", Frame1_);
  optAfter_->setObjectName("optAfter");
  auto* layout = new QVBoxLayout(Frame1_);
  layout->addWidget(optBefore_);
  layout->addWidget(optAfter_);
  for (QRadioButton* b : {optBefore_, optAfter_}) {
    grid().add_trailing_control(b);
    // The choice takes effect at Close; pressing either marks the screen edited.
    connect(b, &QRadioButton::clicked, this, [this] { this->state().company.DataChanged = 1; });
  }
  Load();
}

void Y1ExtItems::display() {
  Display_Extraord_Details();
  Display_Extraord_Labels();
}

void Y1ExtItems::Display_Extraord_Details() {
  const Table& pl = state().engine.StatPLArr;
  YearColumnGrid& g = grid();
  for (int c = 0; c < g.n(); ++c) {
    const int p = g.period(c);
    g.set_text(kYear, c, parent_.grid().text(StatPLParent::kYear, c));
    g.set_text(kMonth, c, parent_.grid().text(StatPLParent::kMonth, c));
    g.set_amount(kProfExt, c, cell_leading_number(pl(aus::pl::Ext_Prof, p)));
    g.set_amount(kIncTax, c, cell_leading_number(pl(aus::pl::Ext_Tax, p)));
    g.set_amount(kProfAT, c, cell_leading_number(pl(aus::pl::NetExtItems_B, p)));
  }
  g.Reset_Navigation_Bounds();
  const bool before = state().engine.Switches.Disp_Before != 0;
  optBefore_->setChecked(before);
  optAfter_->setChecked(!before);
}

void Y1ExtItems::Display_Extraord_Labels() {
  const std::string label(trim_blanks(state().engine.StatPL_Labels(aus::pl::ExtItemsLabel)));
  setWindowTitle(QString::fromStdString(label));
  grid().label(kProfAT)->setText(QString::fromStdString("Net " + label));
  Frame1_->setTitle(QString::fromStdString("Display Net " + label));
}

void Y1ExtItems::Calc_ProfAT(int col) {
  grid().set_amount(kProfAT, col, After_Tax(grid().amount(kProfExt, col), grid().amount(kIncTax, col)));
  state().company.DataChanged = 1;
}

void Y1ExtItems::store_column(int col, int16_t period) {
  Table& pl = state().engine.StatPLArr;
  pl(aus::pl::Ext_Prof, period) = Cell(static_cast<double>(grid().amount(kProfExt, col)));
  pl(aus::pl::Ext_Tax, period) = Cell(static_cast<double>(grid().amount(kIncTax, col)));
  pl(aus::pl::NetExtItems_B, period) = Cell(static_cast<double>(grid().amount(kProfAT, col)));
}

void Y1ExtItems::Update_OpProf_Details(int col, int16_t period) {
  YearColumnGrid& g = parent_.grid();
  const int i = col - 1;
  grid().run_guarded([&] {
    const int32_t ext = grid().amount(kProfAT, i);
    const AUPLTotals t = AU_PL_Totals({.OpProf = g.amount(StatPLParent::kOpProf, i),
                                       .IncTax = cell_to_int32(state().engine.StatPLArr(aus::pl::Tax, period)),
                                       .NetExtItems = ext,
                                       .EqtyInt = g.amount(StatPLParent::kEqtyInt, i)});
    const int32_t opat = t.OpProfAT, both = t.OpExtProfAT, net = t.NetProfAT;
    if (optBefore_->isChecked()) {
      g.set_amount(StatPLParent::kExtItemBT, i, ext);
      g.set_amount(StatPLParent::kOpProfAT, i, both);
      g.set_text(StatPLParent::kExtItem, i, "0");
      g.set_text(StatPLParent::kOpExtprofAT, i, "0");
    } else {
      g.set_text(StatPLParent::kExtItemBT, i, "0");
      g.set_amount(StatPLParent::kOpProfAT, i, opat);
      g.set_amount(StatPLParent::kExtItem, i, ext);
      g.set_amount(StatPLParent::kOpExtprofAT, i, both);
    }
    g.set_amount(StatPLParent::kNetProfAT, i, net);
  });
}

void Y1ExtItems::finish_close() {
  const bool before = optBefore_->isChecked();
  state().engine.Switches.Disp_Before = before ? 1 : 0;
  parent_.lblOpProf()->setText(before ? "Op.Prof.&Ext.Item AT" : "Op.Profit AT");
}

}  // namespace qv
