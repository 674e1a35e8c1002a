/*
 * Runs one small schedule whose captions, section and extra controls are picked by CurrScrn. The
 * constructor chooses the section, builds the controls of the use, sets the captions and then
 * loads; the overrides of the base dialog show, work out and store the columns. Figures pass
 * through the ShownSection, with grid rows and section lines matched by position. The check box
 * and the option buttons work on engine switches instead, apart from the figures.
 */
#include "three_line_schedule.h"

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "adjustment_commands.h"
#include "aus_rows.h"
#include "country_code.h"
#include "depreciation_box.h"
#include "pl_info_texts.h"
#include "prompter.h"
#include "company_document.h"
#include "section_binding.h"
#include "statement_item.h"
#include "aus_pl_sections.h"
#include "us_balance_sections.h"
#include "us_pl_sections.h"
#include "us_rows.h"

namespace qv {

namespace ap = aus::pl;
namespace up = us::pl;
namespace ub = us::bs;

namespace {

// The section of lines 1-3 and the total, by use (use 1 by layout).
ShownSection three_line_section(int16_t use, std::string_view country) {
  // Only use 1 depends on the country. Any use but 0, 1 and 2 takes the cumulative effect section.
  switch (use) {
    case 0: return {Statement::ProfitLoss, ap::kCostOfGoodsSold, ap::kItems};
    case 1:
      if (is_aus_exact(country)) return {Statement::ProfitLoss, ap::kNonOperatingExpenses, ap::kItems};
      return {Statement::ProfitLoss, up::kNonOperatingExpenses, up::kItems};
    case 2: return {Statement::BalanceSheet, ub::kOtherNonCurrentAssets, ub::kItems};
    default: return {Statement::ProfitLoss, up::kCumulativeEffect, up::kItems};
  }
}

// The window title and the captions of rows kVCOS to kTotCOGS for one use. The heading has no
// entry, so lines[0] belongs to row 1.
struct UseCaptions {
  const char* window;
  const char* lines[4];
};
constexpr UseCaptions kCaptions[] = {
    {"Cost of Goods Sold",
     {"Variable Cost of Sales", "Fixed Cost of Sales", "Depreciation && Amort.Exp.", "Total Cost of Goods Sold"}},
    {"Non-Operating Expenses",
     {"Other Losses", "Less   Other Gains", "       Non Oper. Income(Loss)", "Net Tot.Non Oper.Expense"}},
    {"Other Non-Current Assets", {"Inventories", "Prepayments", "Other Investments", "Total Other NCA"}},
    {"Non-Operating Expenses",
     {"Income", "Expense - Variable", "Expense - Fixed", "Net Accum.Effect on Prior Years Of Acc. Change"}},
};

// Names, kinds and tops serve every use. The line captions stay empty here, and
// Set_Schedule_Captions fills them once the grid has its labels.
std::vector<GridRow> three_line_rows() {
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .top = 60},
      {.name = "VCOS", .caption = "", .top = 480},
      {.name = "FCOS", .caption = "", .top = 840},
      {.name = "DepAmort", .caption = "", .top = 1200},
      {.name = "TotCOGS", .caption = "", .kind = CellKind::Computed, .bold = true, .top = 1665},
  };
}

}  // namespace

frmCOGS::frmCOGS(AppState& state, int16_t CurrScrn, YearColumnGrid& parent, DocumentEdit* window_edit)
    : YearColumnDialog(state, three_line_rows(), CloseSequence::Plain, &parent),
      CurrScrn_(CurrScrn),
      parent_(parent),
      section_(three_line_section(CurrScrn, state.company.CurrCountry)) {
  // The shared edit has to be in place before the section is first shown, because that is when a
  // section without one makes its own.
  if (window_edit) section_.share(*window_edit);
  setObjectName("frmCOGS");
  if (CurrScrn_ == 0) {
    auto* box = new DecidingCheckBox(&grid());
    // The press is handed to chkDepExp_Press, which sets the box from the outcome of the question
    // asked.
    box->decide = [this] { chkDepExp_Press(); };
    chkDepExp_ = box;
    chkDepExp_->setObjectName("chkDepExp");
    chkDepExp_->move(twips_to_pixels(grid(), 2180), twips_to_pixels(grid(), 1280));
    Command2_ = new QToolButton(&grid());
    Command2_->setObjectName("Command2");
    Command2_->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    Command2_->setGeometry(twips_to_pixels(grid(), 1880), twips_to_pixels(grid(), 1210),
                           twips_to_pixels(grid(), 285), twips_to_pixels(grid(), 300));
    connect(Command2_, &QToolButton::clicked, this, [this] { Command2_Click(); });
    grid().add_trailing_control(chkDepExp_);
    grid().add_trailing_control(Command2_);
  } else if (CurrScrn_ == 3) {
    Frame1_ = new QGroupBox("Allocate Net Cum.Eff.on Prior Yrs of Acc.Ch. to", &grid());
    Frame1_->setObjectName("Frame1");
    Frame1_->setGeometry(0, twips_to_pixels(grid(), 2250), twips_to_pixels(grid(), 3795),
                         twips_to_pixels(grid(), 1185));
    // Both buttons have the group box as parent, which makes them exclusive: checking one clears
    // the other.
    optEbit_ = new QRadioButton("Include in E.B.I.T", Frame1_);
    optEbit_->setObjectName("Option1_0");
    optNonOp_ = new QRadioButton("Include in Non Operating Expenses", Frame1_);
    optNonOp_->setObjectName("Option1_1");
    auto* layout = new QVBoxLayout(Frame1_);
    layout->addWidget(optEbit_);
    layout->addWidget(optNonOp_);
    grid().add_trailing_control(optEbit_);
    grid().add_trailing_control(optNonOp_);
  }
  Set_Schedule_Captions();
  Load();
  // This uses the box or the option buttons of its use without testing for null, so they must have
  // been made above.
  Display_Schedule_Status();
}

void frmCOGS::Set_Schedule_Captions() {
  // The clamp keeps a CurrScrn outside 0 to 3 from reading beyond the table; 7 would take the
  // captions of use 3.
  const UseCaptions& c = kCaptions[std::clamp<int>(CurrScrn_, 0, 3)];
  setWindowTitle(c.window);
  for (int r = kVCOS; r <= kTotCOGS; ++r) {
    QLabel* label = grid().label(r);
    label->setText(label_caption(c.lines[r - 1]));
    label->setWordWrap(r == kTotCOGS);
    if (r == kTotCOGS) {
      QFont f = label->font();
      f.setBold(true);
      label->setFont(f);
    }
  }
}

int frmCOGS::item_of_row(int row) const {
  return row >= kVCOS && row <= kTotCOGS ? section_.lines()[static_cast<size_t>(row - kVCOS)].item : 0;
}

// Searches the rows through item_of_row, so the two mappings cannot drift apart.
int frmCOGS::row_of_item(int16_t item) const {
  for (int r = kVCOS; r <= kTotCOGS; ++r)
    if (item_of_row(r) == item) return r;
  return -1;
}

void frmCOGS::Display_Schedule_Details() {
  YearColumnGrid& g = grid();
  // The period headings come from the P&L table for every use, also for the balance-sheet section
  // of use 2.
  for (int c = 0; c < g.n(); ++c)
    g.set_text(kYear, c, QString::fromStdString(cell_text(state().engine.StatPLArr(pl::Heading, g.period(c)))));
  // The lines show the document's figures as stored.
  section_.show(state(), g, [this](int r) { return item_of_row(r); }, this);
  g.Reset_Navigation_Bounds();
  // Only use 0 has the box. It can be pressed only while the adjustments are not locked and the
  // RollOver of Asset_Recs[1] is 0.
  if (chkDepExp_) {
    const EngineState& e = state().engine;
    chkDepExp_->setChecked(e.Switches.DepExp_COGS != 0);
    chkDepExp_->setEnabled(!is_true(Is_Adjustment_Locked(state().company)) && e.Asset_Recs[1].RollOver == 0);
  }
}

void frmCOGS::Display_Schedule_Status() {
  if (CurrScrn_ == 0) {
    chkDepExp_->setChecked(state().engine.Switches.DepExp_COGS != 0);
  } else if (CurrScrn_ == 3) {
    // A switch of 0 selects the first option and any other value the second. finish_close writes
    // the choice back as 0 or 1, so a 5 would come back as 1.
    const bool ebit = state().engine.Switches.AccumEffAlloc == 0;
    optEbit_->setChecked(ebit);
    optNonOp_->setChecked(!ebit);
  }
}

// Here `col` counts from 0, unlike in Save_Schedule_Details.
void frmCOGS::Calc_TotCOGS(int col) {
  section_.show_worked_out(grid(), col,
                           [this](int16_t item) { return row_of_item(item); });
}

void frmCOGS::Save_Schedule_Details(int col, int16_t period) {
  // store_column passes its column plus one, so this takes it back to the grid's count from 0: a
  // `col` of 3 is grid column 2.
  const int i = col - 1;
  // The typed figures to the document, which works out the total and what
  // counts it: the P&L column (the P&L screen follows the document) or the
  // other assets' total.
  section_.store(state(), i, period);
  // Runs after the store, so that the other assets' total counts the figures just committed.
  if (CurrScrn_ == 2) company_document(state()).work_out(us::bs::kOtherAssets, period);
  // The US expenses screen counts its own cells: its net non-operating
  // expenses show the total as the document holds it.
  if (CurrScrn_ == 1 && !is_aus_exact(state().company.CurrCountry))
    parent_.set_amount(parent_.row_of("NonOpCost"), i,
                       company_document(state()).whole_amount(Statement::ProfitLoss, up::NonOpCost, period));
}

void frmCOGS::finish_close() {
  // The allocation choice of use 3 is kept.
  if (CurrScrn_ == 3) state().engine.Switches.AccumEffAlloc = optNonOp_->isChecked() ? 1 : 0;
}

void frmCOGS::chkDepExp_Press() {
  // The box follows the answer instead of toggling by itself; Kept leaves both its check and what
  // it shows alone.
  switch (Press_Depreciation_Box(state(), state().engine.Switches.DepExp_COGS != 0)) {
    case DepreciationPress::SwitchedOff: chkDepExp_->setChecked(false); break;
    case DepreciationPress::SwitchedOn: chkDepExp_->setChecked(true); break;
    case DepreciationPress::Kept: break;
  }
}

void frmCOGS::Command2_Click() {
  message_box(Depreciation_Line_Info_Text(), MsgButtons::Ok, MsgIcon::Information, "");
}

}  // namespace qv
