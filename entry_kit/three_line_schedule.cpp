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
#include "column_sums.h"
#include "company_document.h"
#include "pl_totals.h"
#include "section_binding.h"
#include "statement_item.h"
#include "aus_pl_sections.h"
#include "us_balance_sections.h"
#include "us_pl_sections.h"
#include "us_rows.h"
#include "year_column_binding.h"

namespace qv {

namespace ap = aus::pl;
namespace up = us::pl;
namespace ub = us::bs;

namespace {

// The statement rows of lines 1-3 and the total, by use (use 1 by layout).
constexpr int kCogsRows[] = {ap::VCS, ap::FCS, ap::DepCOS, ap::COGS};
constexpr int kNonOpAusRows[] = {ap::OthLoss, ap::OthGains, ap::NonOpInc, ap::NonOpCost};
constexpr int kNonOpUsRows[] = {up::OthLoss, up::OthGains, up::NonOpInc, up::NonOpCost};
constexpr int kOtherNcaRows[] = {ub::Invent, ub::Prepay, ub::Oth_Inv, ub::TONCA};
constexpr int kCumEffectRows[] = {up::Income_CumEffect, up::VarExp_CumEffect, up::FixExp_CumEffect, up::Net_CumEffect};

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

frmCOGS::frmCOGS(AppState& state, int16_t CurrScrn, YearColumnGrid& parent)
    : YearColumnDialog(state, three_line_rows(), CloseSequence::Plain, &parent), CurrScrn_(CurrScrn), parent_(parent) {
  setObjectName("frmCOGS");
  if (CurrScrn_ == 0) {
    auto* box = new DecidingCheckBox(&grid());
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
  if (CurrScrn_ == 0) {
    expense_section_.emplace(Statement::ProfitLoss, aus::pl::kCostOfGoodsSold, aus::pl::kItems);
  } else if (CurrScrn_ == 1) {
    if (is_aus_exact(state.company.CurrCountry)) {
      expense_section_.emplace(Statement::ProfitLoss, aus::pl::kNonOperatingExpenses, aus::pl::kItems);
    } else {
      expense_section_.emplace(Statement::ProfitLoss, us::pl::kNonOperatingExpenses, us::pl::kItems);
    }
  } else if (CurrScrn_ == 3) {
    expense_section_.emplace(Statement::ProfitLoss, us::pl::kCumulativeEffect, us::pl::kItems);
  }
  Set_Schedule_Captions();
  Load();
  Display_Schedule_Status();
}

void frmCOGS::Set_Schedule_Captions() {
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

Table& frmCOGS::table() { return CurrScrn_ == 2 ? state().engine.BSArr : state().engine.StatPLArr; }

const int* frmCOGS::rows_of_use() {
  switch (CurrScrn_) {
    case 0: return kCogsRows;
    case 1: return is_aus_exact(state().company.CurrCountry) ? kNonOpAusRows : kNonOpUsRows;
    case 2: return kOtherNcaRows;
    default: return kCumEffectRows;
  }
}

void frmCOGS::Display_Schedule_Details() {
  YearColumnGrid& g = grid();
  const int* rows = rows_of_use();
  for (int c = 0; c < g.n(); ++c) {
    const int p = g.period(c);
    g.set_text(kYear, c, QString::fromStdString(cell_text(state().engine.StatPLArr(pl::Heading, p))));
    // The stored total is shown as it stands.
    if (CurrScrn_ != 2 && !expense_section_)
      for (int r = kVCOS; r <= kTotCOGS; ++r) g.set_amount(r, c, cell_leading_number(table()(rows[r - 1], p)));
  }
  if (CurrScrn_ == 2) {
    // The other non-current assets show the document's lines as stored.
    if (!model_) {
      const BoundSection bound = Bind_Section_Grid(
          state(), g, Statement::BalanceSheet, us::bs::kOtherNonCurrentAssets, StatementItems(us::bs::kItems),
          [rows](int r) { return r >= kVCOS && r <= kTotCOGS ? rows[r - 1] : 0; }, this);
      model_ = bound.model;
      binding_ = bound.binding;
    }
    binding_->fill();
  }
  if (expense_section_) {
    // The cost of goods sold, the non-operating expenses and the cumulative
    // effect show the document's lines as stored.
    expense_section_->show(
        state(), g, [rows](int r) { return r >= kVCOS && r <= kTotCOGS ? rows[r - 1] : 0; }, this);
  }
  g.Reset_Navigation_Bounds();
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
    const bool ebit = state().engine.Switches.AccumEffAlloc == 0;
    optEbit_->setChecked(ebit);
    optNonOp_->setChecked(!ebit);
  }
}

void frmCOGS::Calc_TotCOGS(int col) {
  YearColumnGrid& g = grid();
  const bool sum = CurrScrn_ == 0 || CurrScrn_ == 2;
  g.set_amount(kTotCOGS, col,
               Three_Line_Total(g.amount(kVCOS, col), g.amount(kFCOS, col), g.amount(kDepAmort, col), !sum));
}

void frmCOGS::Save_Schedule_Details(int col, int16_t period) {
  const int i = col - 1;
  if (CurrScrn_ == 2) {
    // The typed figures to the document, which works out the total and the
    // other assets' total that counts it.
    binding_->commit(i);
    CompanyDocument& document = company_document(state());
    document.work_out(us::bs::kOtherNonCurrentAssets, period);
    document.work_out(us::bs::kOtherAssets, period);
    return;
  }
  const int* rows = rows_of_use();
  if (expense_section_) {
    // The typed figures to the document, which works out the total and the
    // P&L column (the P&L screen follows the document).
    expense_section_->store(state(), i, period);
    // The US expenses screen counts its own cells: its net non-operating
    // expenses show the total as the document holds it.
    if (CurrScrn_ == 1 && !is_aus_exact(state().company.CurrCountry))
      parent_.set_amount(parent_.row_of("NonOpCost"), i,
                         company_document(state()).whole_amount(Statement::ProfitLoss, rows[kTotCOGS - 1], period));
    return;
  }
}

void frmCOGS::finish_close() {
  // The allocation choice of use 3 is kept.
  if (CurrScrn_ == 3) state().engine.Switches.AccumEffAlloc = optNonOp_->isChecked() ? 1 : 0;
}

void frmCOGS::chkDepExp_Press() {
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
