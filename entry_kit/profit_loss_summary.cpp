/*
 * Builds the summary grid from a layout and keeps the automatic expenses in step with the
 * operating profit. Keys and focus changes in the grid come back through its hooks to the heading
 * cells, to the layout's recomputation or to Command2_Click. A derived expense goes both into its
 * grid cell and into the edit that summary_edit() returns, and the strip is then coloured from the
 * document. The constructor loads nothing because the layout's virtual functions cannot be reached
 * until the derived class is being constructed.
 */
#include "profit_loss_summary.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "busy_cursor.h"
#include "company_document.h"
#include "cost_record.h"
#include "document_edit.h"
#include "info_dialog.h"
#include "pl_info_texts.h"
#include "recalc_driver.h"
#include "screen_scroll_area.h"

namespace qv {
namespace {

constexpr int kProfitLossStripHeight = 375;  // twips
constexpr int kProfitLossInfoSize = 280;     // twips

}  // namespace

ProfitLossSummary::ProfitLossSummary(AppState& state, MainWindowView& view, Layout layout,
                                     std::function<void(const std::string& text)> show_info, QWidget* parent)
    : QWidget(parent),
      state_(state),
      show_info_(std::move(show_info)),
      expenses_row_(layout.expenses_row) {
  setObjectName(layout.form_name);
  setWindowTitle("Statutory Profit & Loss");
  // The rows are moved out of layout here; the lines below may read its other members but no
  // longer layout.rows.
  grid_ = new YearColumnGrid(state, std::move(layout.rows));
  grid_->set_first_column_left(layout.first_column_left);
  grid_->set_caption_width(layout.caption_width);
  headings_ = std::make_unique<PeriodHeadingCells>(state, view, *grid_, layout.year_row, layout.month_row);
  // The hooks use headings_, so they are set only once it exists.
  grid_->set_hooks({.recompute_column = [this](int col) { recompute_column(col); },
                    .own_key = [this](int r, int c, QKeyEvent& e) { return headings_->own_key(r, c, e); },
                    .own_leave = [this](int r, int c) { return headings_->own_leave(r, c); },
                    .enter = [this] { Command2_Click(); }});

  // The strip behind the expenses button shows whether the expenses agree.
  lblOpProfBckgrnd_ = new QLabel(grid_);
  lblOpProfBckgrnd_->setObjectName("lblOpProfBckgrnd");
  lblOpProfBckgrnd_->setAutoFillBackground(true);
  lblOpProfBckgrnd_->setGeometry(0, twips_to_pixels(*grid_, layout.strip_top),
                                 twips_to_pixels(*grid_, layout.strip_width),
                                 twips_to_pixels(*grid_, kProfitLossStripHeight));
  // Puts the strip beneath its siblings in the grid, so that it does not cover the button and
  // cells in front of it.
  lblOpProfBckgrnd_->lower();

  for (size_t i = 0; i < layout.button_rows.size(); ++i) {
    QPushButton* b = grid_->button(layout.button_rows[i]);
    // The index is the button's place in button_rows, not its grid row: with button_rows {3, 5},
    // cmdBttn_1 stands on row 5 and its click calls cmdBttn_Click(1).
    const int index = static_cast<int>(i);
    b->setObjectName(QString("cmdBttn_%1").arg(index));
    b->setAutoDefault(false);
    cmdBttn_.push_back(b);
    connect(b, &QPushButton::clicked, this, [this, index] { cmdBttn_Click(index); });
  }

  auto info_button = [this, &layout](const char* name, int top) {
    auto* b = new QToolButton(grid_);
    b->setObjectName(name);
    b->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    b->setGeometry(twips_to_pixels(*grid_, layout.info_left), twips_to_pixels(*grid_, top),
                   twips_to_pixels(*grid_, kProfitLossInfoSize), twips_to_pixels(*grid_, kProfitLossInfoSize));
    grid_->add_trailing_control(b);
    return b;
  };
  bttnCostInfo_ = info_button("bttnCostInfo", layout.cost_info_top);
  bttnOpProf_ = info_button("bttnOpProf", layout.op_info_top);
  connect(bttnCostInfo_, &QToolButton::clicked, this, [this] { bttnCostInfo_Click(); });
  connect(bttnOpProf_, &QToolButton::clicked, this, [this] { bttnOpProf_Click(); });

  Fill_With_Scroll_Area(*this, grid_);
}

// The members, headings_ among them, are destroyed before the QWidget base deletes its child
// widgets, so a hook left in place could reach heading cells that are gone.
ProfitLossSummary::~ProfitLossSummary() { grid_->set_hooks({}); }

// The edit does the subtraction and returns the result as Automatic: sales of 1000 and an
// operating profit of 300 put 700 in the expenses cell. The cell and the column's mark change only
// after the move has returned.
void ProfitLossSummary::Calc_AutoCost_Details(int i) {
  // The move follows the operating profit: a store of the screen's own
  // lines writes it, not that of a schedule sharing its edit.
  const OperatingFigures figures = operating_figures(i);
  const int16_t follows[] = {figures.operating_item};
  const int32_t automatic =
      summary_edit()
          .move_cost_record(grid_->period(i), Operating_Profit_Change(figures.sales, figures.operating_profit), follows)
          .Automatic;
  grid_->set_amount(expenses_row_, i, automatic);
  expenses_set_.insert(i);
  Colour_Cost_Strip();
  state_.company.DataChanged = 1;
}

void ProfitLossSummary::Colour_Cost_Strip() { Set_Cost_Strip(company_document(state_).shown_expenses_differ()); }

// The Window colour is painted only because the constructor turned on autoFillBackground for this
// label.
void ProfitLossSummary::Set_Cost_Strip(bool green) {
  QPalette p = lblOpProfBckgrnd_->palette();
  p.setColor(QPalette::Window, bgr_colour(green ? kColourGreen : kColourGrey));
  lblOpProfBckgrnd_->setPalette(p);
}

void ProfitLossSummary::Command2_Click() {
  HourglassGuard hourglass;
  for (int i = 0; i < grid_->n(); ++i) {
    // Each column has its own guard, so one that is refused does not keep the later ones from
    // being worked out. The totals come second, when the new automatic expenses are already in the
    // grid.
    grid_->run_guarded([&] {
      Calc_AutoCost_Details(i);
      Calc_Column_Totals(i);
    });
  }
}

void ProfitLossSummary::show_info(const std::string& text) {
  if (show_info_) {
    show_info_(text);
  } else {
    Show_Info(text, this);
  }
}

void ProfitLossSummary::bttnCostInfo_Click() { show_info(Cost_Info_Text()); }

void ProfitLossSummary::bttnOpProf_Click() { show_info(OpProf_Info_Text()); }

}  // namespace qv
