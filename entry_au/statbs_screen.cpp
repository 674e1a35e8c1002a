#include "statbs_screen.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "balance_sheet_totals.h"
#include "busy_cursor.h"
#include "current_assets_section.h"
#include "current_liabilities_section.h"
#include "equity_section.h"
#include "non_current_assets_section.h"
#include "non_current_liabilities_section.h"
#include "number_format.h"
#include "recalc_driver.h"
#include "retained_profits.h"

namespace qv {
namespace {

constexpr int kPLHeading = 1, kPLMonths = 2;
// BSArr rows of the Australian layout.
constexpr int kBSTCA = 27, kBSTNCA = 82, kBSTA = 84, kBSTCL = 112, kBSTNCL = 136, kBSTL = 138, kBSNetAssets = 140,
              kBSTSE = 155, kBSDiff = 157;
// The period whose difference the roll-over step works out again.
constexpr int kLastPeriod = 24;

}  // namespace

std::vector<GridRow> StatBSFrm::rows() {
  const auto computed = CellKind::Computed;
  const auto button = CaptionKind::Button;
  const auto nav = KeyForm::NavigationOnly;
  return {
      {.name = "Year", .caption = "Year", .kind = CellKind::Heading, .key_form = nav, .top = 90},
      {.name = "Month", .caption = "No. Months", .kind = CellKind::MonthsHeading, .key_form = nav, .top = 450},
      {.name = "TCA", .caption = "Total Curr. &Assets", .caption_kind = button, .kind = computed, .key_form = nav,
       .aus_row = kBSTCA, .top = 990},
      {.name = "TNCA", .caption = "Total &Non-Curr. A", .caption_kind = button, .kind = computed, .key_form = nav,
       .aus_row = kBSTNCA, .top = 1350},
      {.name = "TA", .caption = "TOTAL  ASSETS", .kind = computed, .key_form = nav, .bold = true, .aus_row = kBSTA,
       .top = 1800},
      {.name = "TCL", .caption = "Total Curr. &Liabs", .caption_kind = button, .kind = computed, .key_form = nav,
       .aus_row = kBSTCL, .top = 2220},
      {.name = "TNCL", .caption = "Tot. Non-&Curr. L", .caption_kind = button, .kind = computed, .key_form = nav,
       .aus_row = kBSTNCL, .top = 2595},
      {.name = "TL", .caption = "TOTAL LIABILITIES", .kind = computed, .key_form = nav, .bold = true,
       .aus_row = kBSTL, .top = 3015},
      {.name = "NetAssets", .caption = "TOTAL  NET ASSETS", .kind = computed, .key_form = nav, .bold = true,
       .aus_row = kBSNetAssets, .top = 3465},
      {.name = "TSE", .caption = "Tot.S/H E&quity", .caption_kind = button, .kind = computed, .key_form = nav,
       .bold = true, .aus_row = kBSTSE, .top = 3900},
      {.name = "Diff", .caption = "Difference (TNA - T.Eqty)", .kind = computed, .key_form = nav,
       .aus_row = kBSDiff, .top = 4365},
  };
}

StatBSFrm::StatBSFrm(AppState& state, StatBSLinks links, QWidget* parent)
    : StatBSFrm(state, {"StatBSFrm", rows(), 2385, 1755, {4, 0, 1, 2, 3}, false}, std::move(links), parent) {
  Form_Load();
}

StatBSFrm::StatBSFrm(AppState& state, Layout layout, StatBSLinks links, QWidget* parent)
    : QWidget(parent), state_(state), links_(std::move(links)), us_(layout.us) {
  setObjectName(layout.form_name);
  setWindowTitle("Statutory Balance Sheet");
  grid_ = new YearColumnGrid(state, std::move(layout.rows));
  grid_->set_first_column_left(layout.first_column_left);
  grid_->set_caption_width(layout.caption_width);
  // Enter does nothing here.
  grid_->set_hooks({.enter = [] {}});

  const char* button_rows[] = {"TCA", "TNCA", "TCL", "TNCL", "TSE"};
  for (int i = 0; i < 5; ++i) {
    QPushButton* b = grid_->button(grid_->row_of(button_rows[i]));
    b->setObjectName(QString("CmdBttn_%1").arg(i));
    b->setAutoDefault(false);
    if (i == 4) {
      QFont f = b->font();
      f.setBold(true);
      b->setFont(f);
    }
    CmdBttn_[static_cast<size_t>(i)] = b;
    connect(b, &QPushButton::clicked, this, [this, i] { cmdBttn_Click(i); });
  }
  for (int i : layout.buttons_in_tab_order) grid_->add_trailing_control(CmdBttn(i));

  auto* scroll = new QScrollArea(this);
  scroll->setWidget(grid_);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(scroll);
}

void StatBSFrm::Form_Load() {
  state_.company.CurrScreenType = 2;
  grid_->Display_TextBoxes();
  Roll_Over_Step();
  Display_Details();
}

int StatBSFrm::bs_item(int row) const { return us_ ? grid_->row(row).us_row : grid_->row(row).aus_row; }

void StatBSFrm::Roll_Over_Step() {
  CompanyState& c = state_.company;
  if (c.RolledOver != kTrue) return;
  Update_RetProf_Details(state_, 1);
  Update_BS_Differences(state_, kLastPeriod);
  c.RolledOver = kFalse;
}

void StatBSFrm::Display_Details() {
  const EngineState& e = state_.engine;
  YearColumnGrid& g = *grid_;
  for (int i = 0; i < g.n(); ++i) {
    const int p = g.period(i);
    g.set_text(kYear, i, QString::fromStdString(cell_text(e.StatPLArr(kPLHeading, p))));
    g.set_text(kMonth, i, QString::fromStdString(cell_text(e.StatPLArr(kPLMonths, p))));
    for (int r = kTCA; r <= kDiff; ++r) g.set_amount(r, i, cell_leading_number(e.BSArr(bs_item(r), p)));
  }
  g.Reset_Navigation_Bounds();
}

void StatBSFrm::Calc_BS_Totals() {
  YearColumnGrid& g = *grid_;
  Table& bs = state_.engine.BSArr;
  for (int i = 0; i < g.n(); ++i) {
    const int p = g.period(i);
    // A column whose figures do not fit 32 bits beeps and is left as it was.
    g.run_guarded([&] {
      auto at = [&](int row) { return cell_to_int32(bs(row, p)); };
      const BSSummaryTotals t = AU_BS_Totals(
          {.TCA = at(kBSTCA), .TNCA = at(kBSTNCA), .TCL = at(kBSTCL), .TNCL = at(kBSTNCL), .TSE = at(kBSTSE)});
      bs(kBSTA, p) = Cell(t.TA);
      bs(kBSTL, p) = Cell(t.TL);
      bs(kBSNetAssets, p) = Cell(t.NetAssets);
      bs(kBSDiff, p) = Cell(t.Diff);
      g.set_text(kTA, i, QString::number(t.TA));
      g.set_text(kTL, i, QString::number(t.TL));
      g.set_text(kNetAssets, i, QString::number(t.NetAssets));
      g.set_text(kDiff, i, QString::number(t.Diff));
    });
  }
}

void StatBSFrm::CommittHandler() {
  HourglassGuard hourglass;
  YearColumnGrid& g = *grid_;
  Table& bs = state_.engine.BSArr;
  const int derived[] = {g.row_of("TA"), g.row_of("TL"), g.row_of("NetAssets"), g.row_of("Diff")};
  for (int i = 0; i < g.n(); ++i) {
    const int p = g.period(i);
    for (int r : derived) bs(bs_item(r), p) = Cell(static_cast<double>(g.amount(r, i)));
  }
  Run_At_Command_Boundary([this] {
    if (links_.recalculate) {
      links_.recalculate(state_);
    } else {
      Run_Recalculation_Chain(state_);
    }
  });
  state_.company.DataChanged = 0;
  state_.company.FileChanged = 1;
}

void StatBSFrm::Form_QueryUnload() {
  HourglassGuard hourglass;
  if (state_.company.DataChanged == 1) CommittHandler();
  state_.company.FormUnloaded = kTrue;
}

void StatBSFrm::cmdBttn_Click(int index) {
  if (Show_Section(index)) Calc_BS_Totals();
}

bool StatBSFrm::Show_Section(int index) {
  if (links_.open_section) {
    links_.open_section(index);
    return true;
  }
  switch (index) {
    case 0: frmY1CA(state_, *this).exec(); break;
    case 1: frmY1NCA(state_, *this).exec(); break;
    case 2: frmY1CL(state_, *this).exec(); break;
    case 3: frmY1NCL(state_, *this).exec(); break;
    case 4: frmY1SE(state_, *this).exec(); break;
    default: return false;
  }
  return true;
}

void StatBSFrm::Show_Balance_Total(int16_t item, int16_t column, const std::string& text) {
  for (int r = kTCA; r <= kDiff; ++r) {
    if (bs_item(r) != item) continue;
    if (grid_->cell(r, column)) grid_->set_text(r, column, QString::fromStdString(text));
    return;
  }
}

}  // namespace qv
