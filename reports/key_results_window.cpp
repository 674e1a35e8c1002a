/*
 * Shows two graphed key results period by period in a modal dialog and starts the printouts chosen
 * on its second tab. A resize of the grid drives the first tab: the event filter sets row count
 * and column widths, then refills the cells from the company's tables, so no figures are kept
 * between layouts. The option buttons themselves hold the print choices; the click handlers clear,
 * enable or reject them, and printing reads them back to pick charts or tables.
 */
#include "key_results_window.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "busy_cursor.h"
#include "event_boundary.h"
#include "form_helpers.h"
#include "key_results_grid.h"
#include "key_results_printing.h"
#include "prompter.h"
#include "report_grid.h"

namespace qv {
namespace {

constexpr int kTwipsPerInch = 1440;
// What the grid's frame and vertical scroll bar take of its width, in twips.
constexpr int kGridFrameTwips = 50;
// Always deducted, because the vertical scroll bar is set to show at all times. At 96 dpi it comes
// to 17 pixels.
constexpr int kScrollBarTwips = 255;

const std::string kPrintTitle = "Print";

// Unchecks every button of an exclusive group.
void clear_group(QButtonGroup& group) {
  // An exclusive group does not let its checked button be unchecked, so the rule is lifted for the
  // loop. Unchecking this way sends no clicked signal, so the click handlers do not run.
  group.setExclusive(false);
  for (QAbstractButton* b : group.buttons()) b->setChecked(false);
  group.setExclusive(true);
}

// Disables "Cance&l Selection" while it lives.
class CancelOff {
 public:
  explicit CancelOff(QPushButton& cancel) : cancel_(cancel) { cancel_.setEnabled(false); }
  // Runs on failure as well, so an error in printing cannot leave the button disabled. It enables
  // the button whatever its state was before.
  ~CancelOff() { cancel_.setEnabled(true); }
  // A copy would enable the button as soon as it went out of scope, while printing was still going
  // on.
  CancelOff(const CancelOff&) = delete;
  CancelOff& operator=(const CancelOff&) = delete;

 private:
  QPushButton& cancel_;
};

}  // namespace

frmGraph::frmGraph(AppState& state, MainWindowView& view, const KeyResultsChoice& choice, KeyResultsSource& source,
                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      view_(view),
      choice_(choice),
      source_(source),
      tabs_(new QTabWidget(this)),
      grid_(new ReportGrid(tabs_)),
      graph_(new QRadioButton("Graph")),
      data_(new QRadioButton("Data")),
      types_(new QButtonGroup(this)),
      balances_(new QButtonGroup(this)),
      print_(new QPushButton("&Print")),
      cancel_(new QPushButton("Cance&l Selection")),
      close_(new QPushButton("&Close", this)) {
  setObjectName("frmGraph");
  setWindowTitle("Key Results Comparisons");
  setFont(QFont("Arial", 8));
  tabs_->setObjectName("SSTab1");

  // Tab "Data": the grid, its first row and column fixed.
  grid_->set_cols(3);
  grid_->set_scrolls_to_last_col(false);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Installed before the window is first shown, so the resize of the first layout already fills
  // the grid.
  grid_->installEventFilter(this);
  tabs_->addTab(grid_, "Data");

  // Tab "Print".
  auto* print_tab = new QWidget(tabs_);
  auto* type_frame = new QGroupBox("Type", print_tab);
  type_frame->setObjectName("Frame1");
  graph_->setObjectName("optGraph");
  data_->setObjectName("optData");
  auto* type_layout = new QVBoxLayout(type_frame);
  for (QRadioButton* b : {graph_, data_}) {
    types_->addButton(b);
    type_layout->addWidget(b);
  }
  type_layout->addStretch(1);
  auto* balance_frame = new QGroupBox("Balances", print_tab);
  balance_frame->setObjectName("Frame2");
  auto* balance_layout = new QVBoxLayout(balance_frame);
  static constexpr std::pair<const char*, const char*> kBalances[] = {{"optOpen", "Openning Balances"},
                                                                     {"optClose", "Closing Balances"},
                                                                     {"optAvg", "Average Balances"},
                                                                     {"optAll", "All"}};
  // The buttons take the ids 1 to 4 in the order of the list above, and these ids are the balance
  // numbers passed to printing. Reordering the list would print the wrong balance.
  int16_t type = kBalanceOpening;
  for (const auto& [name, caption] : kBalances) {
    auto* b = new QRadioButton(caption, balance_frame);
    b->setObjectName(name);
    balances_->addButton(b, type);
    balance_layout->addWidget(b);
    // The number is captured by value because it is raised for the next button right after.
    connect(b, &QRadioButton::clicked, this, [this, type] { Balance_Click(type); });
    ++type;
  }
  print_->setObjectName("cmdPrint");
  cancel_->setObjectName("cmdCancel");
  auto* print_buttons = new QHBoxLayout;
  print_buttons->addStretch(1);
  print_buttons->addWidget(print_);
  print_buttons->addWidget(cancel_);
  auto* frames = new QHBoxLayout;
  frames->addWidget(type_frame);
  frames->addWidget(balance_frame);
  auto* print_layout = new QVBoxLayout(print_tab);
  print_layout->addLayout(frames);
  print_layout->addStretch(1);
  print_layout->addLayout(print_buttons);
  tabs_->addTab(print_tab, "Print");

  close_->setObjectName("cmdClose");
  close_->setDefault(true);
  auto* close_row = new QHBoxLayout;
  close_row->addStretch(1);
  close_row->addWidget(close_);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(tabs_, 1);
  outer->addLayout(close_row);

  connect(graph_, &QRadioButton::clicked, this, [this] { optGraph_Click(); });
  connect(data_, &QRadioButton::clicked, this, [this] { optData_Click(); });
  connect(print_, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(close_, &QPushButton::clicked, this, [this] { close(); });

  // The load.
  clear_group(*types_);
  Clear_All_Options();
  cancel_->setEnabled(true);
  resize(560, 420);
  Set_Form_Size(state_.company, *this);
}

// Gives null for a number outside 1 to 4.
QRadioButton* frmGraph::Balance(int16_t type) const { return qobject_cast<QRadioButton*>(balances_->button(type)); }

frmGraph::Output frmGraph::OutputType() const {
  if (graph_->isChecked()) return Output::Graph;
  if (data_->isChecked()) return Output::Data;
  return Output::None;
}

int16_t frmGraph::BalanceType() const {
  // The group reports -1 when no button is checked, which becomes kBalanceNone.
  const int id = balances_->checkedId();
  return id < 0 ? kBalanceNone : static_cast<int16_t>(id);
}

std::string frmGraph::Grid_Text(int row, int col) const {
  if (row < 0 || row >= grid_->rows() || col < 0 || col >= grid_->cols()) return std::string();
  return grid_->text(row, col);
}

// Works in twips and converts back to pixels. A grid of 560 pixels at 96 dpi is 8400 twips: 2800
// go to the first column and (8400 - 2800 - 305) / 2 = 2647 to each value column, which gives 186
// and 176 pixels.
void frmGraph::Set_Grid_Columns() {
  // The heading row remains even when the number of years is zero or negative.
  grid_->set_rows(std::max<int>(state_.company.NumYrs, 0) + 1);
  const int dpi = std::max(grid_->logicalDpiX(), 1);
  const int width = grid_->width() * kTwipsPerInch / dpi;
  const int first = width / 3;
  // A very narrow grid would give a negative width, so it stops at 0.
  const int value = std::max((width - first - kGridFrameTwips - kScrollBarTwips) / 2, 0);
  grid_->setColumnWidth(0, first * dpi / kTwipsPerInch);
  grid_->setColumnWidth(1, value * dpi / kTwipsPerInch);
  grid_->setColumnWidth(2, value * dpi / kTwipsPerInch);
}

void frmGraph::Display_Grid_Details() {
  // The rows are built before the grid is touched, so a failure here leaves the old contents
  // standing.
  const std::vector<KeyResultsGridRow> rows = Key_Results_Grid(state_, choice_);
  {
    RedrawOff redraw(*grid_);
    grid_->set_rows(static_cast<int>(rows.size()));
    // Headings of columns 0 and 1 and the period column centred; the values
    // right-aligned.
    const Qt::Alignment headings[3] = {Qt::AlignCenter, Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter};
    for (int c = 0; c < 3; ++c) {
      grid_->set_heading_alignment(c, headings[c]);
      grid_->set_col_alignment(c, c == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
      for (int c = 0; c < 3; ++c) grid_->set_text(r, c, rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
  }
  // No figure loses digits: a column narrower than its widest text widens.
  // The two value columns keep one width between them.
  int widths[3] = {};
  for (int c = 0; c < 3; ++c) {
    // Read first, because fitting the column to its contents overwrites the width. If the design
    // gives 176 and the text needs 120, 176 stays; if one value column needs 200, both get 200.
    const int designed = grid_->columnWidth(c);
    grid_->resizeColumnToContents(c);
    widths[c] = std::max(designed, grid_->columnWidth(c));
  }
  widths[1] = widths[2] = std::max(widths[1], widths[2]);
  for (int c = 0; c < 3; ++c) grid_->setColumnWidth(c, widths[c]);
}

void frmGraph::Clear_All_Options() { clear_group(*balances_); }

void frmGraph::Enable_Balances(bool on) {
  for (QAbstractButton* b : balances_->buttons()) b->setEnabled(on);
}

void frmGraph::optGraph_Click() {
  Run_Event_At_Command_Boundary([this] {
    Clear_All_Options();
    Enable_Balances(false);
  });
}

void frmGraph::optData_Click() {
  Run_Event_At_Command_Boundary([this] {
    // "All" stays chosen; the single balances are cleared.
    if (BalanceType() != kBalanceAll) Clear_All_Options();
    Enable_Balances(true);
  });
}

void frmGraph::Balance_Click(int16_t type) {
  Run_Event_At_Command_Boundary([this, type] {
    if (OutputType() == Output::None) {
      message_box("You need to select \"Type\" first before selecting these options.", MsgButtons::Ok,
                  MsgIcon::Exclamation, kPrintTitle);
      Clear_All_Options();
      return;
    }
    // After a click the button is already checked; this matters when the method is called
    // directly. Setting it sends no clicked signal, so the handler does not call itself.
    if (QAbstractButton* b = balances_->button(type)) b->setChecked(true);
  });
}

void frmGraph::cmdPrint_Click() {
  Run_Event_At_Command_Boundary(
      [this] {
        const Output output = OutputType();
        if (output == Output::None) {
          message_box("Printing error.", MsgButtons::Ok, MsgIcon::Exclamation, kPrintTitle);
          return;
        }
        HourglassGuard hourglass;
        // Keeps the choices from being cleared in the middle of a printout. The guard ends with
        // this function, whether it returns or throws.
        CancelOff cancel(*cancel_);
        if (output == Output::Graph)
          Print_Key_Results_Graphs(state_, view_, source_);
        else
          Print_Key_Results_Data(state_, view_, BalanceType(), source_.name_list_text());
      },
      [this] { view_.set_progress_bar_visible(false); });
}

void frmGraph::cmdCancel_Click() {
  Run_Event_At_Command_Boundary([this] {
    clear_group(*types_);
    Clear_All_Options();
    // Needed because an earlier choice of Graph may have left the balances disabled.
    Enable_Balances(true);
  });
}

bool frmGraph::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::Resize) {
    Run_Event_At_Command_Boundary([this] {
      Set_Grid_Columns();
      Display_Grid_Details();
    });
  }
  // The event is passed on, so the grid still handles its own resize.
  return QDialog::eventFilter(watched, event);
}

void Show_Key_Results_Window(QWidget* parent, AppState& state, const KeyResultsChoice& choice,
                             KeyResultsSource& source) {
  // Looks for the nearest widget, starting with the parent itself, that is also a main window
  // view. The cast works across the two base classes, and null means none was found.
  MainWindowView* view = nullptr;
  for (QWidget* w = parent; w != nullptr && view == nullptr; w = w->parentWidget())
    view = dynamic_cast<MainWindowView*>(w);
  // Stands in when there is no main window. Declared before the form, which keeps a reference to
  // it, so it outlives the form.
  RecordingMainWindowView no_window;
  frmGraph form(state, view != nullptr ? *view : no_window, choice, source, parent);
  form.exec();
}

}  // namespace qv
