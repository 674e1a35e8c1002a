/*
 * Lets the user compare company results period by period: boxes show the figures of one data year,
 * and up to two ticked results are plotted in two charts or one combined chart. Click handlers
 * change `screen_` or `state_.company` first, then call Update_Details for the boxes and
 * Update_Graph for the charts, which read that state back. Periods count from 1 and period 1 is
 * the opening one, which cannot be chosen as data or start year. While `filling_` is set, changes
 * made by the code to the name list and tick boxes are not taken for the user's.
 */
#include "analysis_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "event_boundary.h"
#include "form_helpers.h"
#include "graph_items.h"
#include "group_labels.h"
#include "name_lists.h"
#include "number_format.h"
#include "prompter.h"
#include "qv_error.h"
#include "qt_chart.h"
#include "screen_registry.h"
#include "statement_item.h"
#include "wacc_dialog.h"

namespace qv {
namespace {

// The caption label (lblItem index) of rows 3, 4 and 6-13; rows 1, 2 and 5
// have none.
constexpr int kCaptionOfRow[kKeyResultRows + 1] = {-1, -1, -1, 0, 1, -1, 2, 3, 4, 5, 6, 7, 8, 9};

// Object names of the result boxes in row order, so row k takes entry k - 1: row 5, the cost of
// capital, is "WACC" at entry 4. Inserting or moving a row means moving its entry here and in
// kCaptionOfRow together.
constexpr const char* kBoxNames[kKeyResultRows] = {"VBANopat",  "StatNopat", "VBACapital", "StatCapital", "WACC",
                                                   "VBAChrg",   "StatChrg",  "VBASVA",     "StatSVA",     "VBAEcRoce",
                                                   "StatEcRoce", "VBASpread", "StatSpread"};

constexpr const char* kOpeningYearMessage = "Please select a year other than the opening year as it has no data.";

// Engine texts are std::string and taken as UTF-8 on their way into the widgets.
QString qt(const std::string& s) { return QString::fromStdString(s); }

// Both year lists answer their entry 0 with this, so the wording stays the same for the data year
// and the start year.
void opening_year_message() {
  message_box(kOpeningYearMessage, MsgButtons::Ok, MsgIcon::Information, "Select Data Year");
}

}  // namespace

// The widgets and charts must exist before Initialisation receives the form, so build_form runs
// first. The loaded flags are also settled before that call: of the four kept here, only this
// screen's is true.
frmAnalysis::frmAnalysis(AppState& state, QWidget* parent, ChartFactory charts) : QWidget(parent), state_(state) {
  setObjectName("frmAnalysis");
  setWindowTitle("Graphical Comparison");
  build_form(charts);
  Set_Resizer_Properties(this);
  CompanyState& c = state_.company;
  c.CurrScreenType = ScreenCode::Graph;
  c.Analysis_Loaded = kTrue;
  c.PLRep_Loaded = kFalse;
  c.BSRep_Loaded = kFalse;
  c.ValueReport_Loaded = kFalse;
  Initialisation(state_, screen_, *this);
}

// QWidget deletes the child widgets in its own destructor, after the members of this class are
// gone, so the filter comes off here while the form is still whole.
frmAnalysis::~frmAnalysis() {
  // The box may still lose its focus while the form's children go.
  txtNumYrs->removeEventFilter(this);
}

// Creates every widget and connects the signals, but fills in no company data. The handlers use
// the member pointers without testing them, so each of them has to be set by the end of this
// method.
void frmAnalysis::build_form(const ChartFactory& charts) {
  auto* top = new QHBoxLayout(this);

  // Left: the capital base, the data year and the thirteen results.
  auto* left = new QVBoxLayout;
  auto* base_frame = new QGroupBox("Use the following capital base", this);
  auto* base_row = new QHBoxLayout(base_frame);
  const char* base_captions[3] = {"Opening", "Closing", "Average"};
  for (int i = 0; i < 3; ++i) {
    optOpen[static_cast<size_t>(i)] = new QRadioButton(base_captions[i], base_frame);
    base_row->addWidget(optOpen[static_cast<size_t>(i)]);
    // `clicked` comes from the user only, not from setChecked, so Show_Options can set the base
    // without starting a recalculation.
    connect(optOpen[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { optOpen_Click(i); });
  }
  left->addWidget(base_frame);

  // All labels are made up front because two places share the array: entries 0 to 9 caption result
  // rows and get their text in Update_Details, while 10 to 12 have the fixed texts below.
  for (size_t i = 0; i < lblItem.size(); ++i) lblItem[i] = new QLabel(this);
  lblItem[10]->setText("Current data is from");
  lblItem[11]->setText("Plot graph starting from");
  lblItem[12]->setText("No. periods to plot");

  auto* year_row = new QHBoxLayout;
  cboYearData = new QComboBox(this);
  cboYearData->setObjectName("cboYearData");
  year_row->addWidget(lblItem[10]);
  year_row->addWidget(cboYearData, 1);
  left->addLayout(year_row);
  // `activated` is sent for a choice by the user, not for setCurrentIndex. Code that moves the
  // list itself therefore has to call the handler, as Display_Year_On_YearLists does.
  connect(cboYearData, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cboYearData_Click(); });

  auto* rows = new QGridLayout;
  cmdWACC = new QPushButton("&Cost of Capital", this);
  connect(cmdWACC, &QPushButton::clicked, this, [this] { cmdWACC_Click(); });
  // Rows count from 1, as in the selection table and kCaptionOfRow, while the widget arrays count
  // from 0; hence k - 1 throughout. Row 5 has the cost of capital button in place of a caption.
  for (int k = 1; k <= kKeyResultRows; ++k) {
    const auto i = static_cast<size_t>(k - 1);
    QWidget* caption = nullptr;
    if (k == 1) caption = new QLabel("VBA-NOPAT", this);
    else if (k == 2) caption = new QLabel("STAT-NOPAT", this);
    else if (k == 5) caption = cmdWACC;
    else caption = lblItem[static_cast<size_t>(kCaptionOfRow[k])];
    if (k == 8) {
      // The value-based prefix followed by the name list.
      auto* cell = new QHBoxLayout;
      lstName = new QListWidget(this);
      lstName->setObjectName("lstName");
      lstName->setMaximumHeight(48);
      lstName->setMaximumWidth(90);
      Show_Whole_Names(*lstName);
      cell->addWidget(caption);
      cell->addWidget(lstName);
      rows->addLayout(cell, k, 0);
      // A click or the arrow keys choose another name.
      connect(lstName, &QListWidget::currentRowChanged, this, [this] { lstName_Click(); });
    } else {
      rows->addWidget(caption, k, 0);
    }
    chkItem[i] = new QCheckBox(this);
    chkItem[i]->setObjectName(QString("chkItem%1").arg(k - 1));
    rows->addWidget(chkItem[i], k, 1);
    // The handler gets the index from 0 and adds 1 again to reach the row: the box of row 8 sends
    // 7.
    connect(chkItem[i], &QCheckBox::clicked, this, [this, k] { chkItem_Click(k - 1); });
    Result[i] = new QLineEdit(this);
    Result[i]->setObjectName(kBoxNames[i]);
    Result[i]->setReadOnly(true);
    Result[i]->setAlignment(Qt::AlignRight);
    rows->addWidget(Result[i], k, 2);
  }
  left->addLayout(rows);
  left->addStretch(1);
  top->addLayout(left);

  // Right: the strip of the plotted periods, the charts and their options.
  auto* right = new QVBoxLayout;
  auto* strip = new QHBoxLayout;
  cboStartYrGrph = new QComboBox(this);
  cboStartYrGrph->setObjectName("cboStartYrGrph");
  connect(cboStartYrGrph, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cboStartYrGrph_Click(); });
  txtNumYrs = new QLineEdit(this);
  txtNumYrs->setObjectName("txtNumYrs");
  txtNumYrs->setMaximumWidth(60);
  // The form sees the box's keys and focus changes before the box does, which lets eventFilter
  // drop a key that is not allowed.
  txtNumYrs->installEventFilter(this);
  UpDown1Up = new QToolButton(this);
  UpDown1Up->setArrowType(Qt::UpArrow);
  UpDown1Down = new QToolButton(this);
  UpDown1Down->setArrowType(Qt::DownArrow);
  connect(UpDown1Up, &QToolButton::clicked, this, [this] { UpDown1_UpClick(); });
  connect(UpDown1Down, &QToolButton::clicked, this, [this] { UpDown1_DownClick(); });
  auto* spinner = new QVBoxLayout;
  spinner->setSpacing(0);
  spinner->addWidget(UpDown1Up);
  spinner->addWidget(UpDown1Down);
  strip->addWidget(lblItem[11]);
  strip->addWidget(cboStartYrGrph, 1);
  strip->addSpacing(16);
  strip->addWidget(lblItem[12]);
  strip->addWidget(txtNumYrs);
  strip->addLayout(spinner);
  right->addLayout(strip);

  // The chart panel: the upper and lower charts one above the other, the
  // combined chart covering the area of both beneath them, so that it shows
  // wherever they are hidden.
  auto* panel = new QGridLayout;
  panel->setSpacing(0);
  panel->setRowStretch(0, 1);
  panel->setRowStretch(1, 1);
  std::array<QtChart*, 3> views{};
  for (int n = 1; n <= 3; ++n) {
    const auto i = static_cast<size_t>(n - 1);
    // With a factory, `own_graphs_` owns the charts and nothing is put in the panel; otherwise the
    // form owns them as child widgets. `graphs_` only points at them in both cases, so the drawing
    // code needs no distinction.
    if (charts) {
      own_graphs_[i] = charts(n);
      graphs_[i] = own_graphs_[i].get();
    } else {
      views[i] = new QtChart(this);
      views[i]->setObjectName(QString("Graph%1").arg(n));
      views[i]->setMinimumHeight(180);
      graphs_[i] = views[i];
    }
  }
  if (!charts) {
    panel->addWidget(views[2], 0, 0, 2, 1);
    panel->addWidget(views[0], 0, 0);
    panel->addWidget(views[1], 1, 0);
    // The combined chart is created last and would lie on top of its siblings. Raising the other
    // two lets them cover it when they are visible.
    views[0]->raise();
    views[1]->raise();
  }
  right->addLayout(panel, 1);

  auto* foot = new QHBoxLayout;
  // A frame of two options side by side, each with its click.
  using Click = void (frmAnalysis::*)();
  // The buttons come in as references to the member pointers, which are filled here before they
  // are connected. Each pair gets its own frame as parent, because radio buttons exclude each
  // other within one parent: choosing Bar must not clear 2-in-1.
  auto option_pair = [this](QRadioButton*& first, const char* first_caption, Click first_click, QRadioButton*& second,
                            const char* second_caption, Click second_click) {
    auto* frame = new QGroupBox(this);
    auto* row = new QHBoxLayout(frame);
    first = new QRadioButton(first_caption, frame);
    second = new QRadioButton(second_caption, frame);
    row->addWidget(first);
    row->addWidget(second);
    connect(first, &QRadioButton::clicked, this, [this, first_click] { (this->*first_click)(); });
    connect(second, &QRadioButton::clicked, this, [this, second_click] { (this->*second_click)(); });
    return frame;
  };
  type_frame_ = option_pair(optLine, "Line", &frmAnalysis::optLine_Click, optBar, "Bar", &frmAnalysis::optBar_Click);
  layout_frame_ =
      option_pair(optOne, "2-in-1", &frmAnalysis::optOne_Click, optTwo, "2 graphs", &frmAnalysis::optTwo_Click);
  cmdGraph1 = new QPushButton("Details", this);
  connect(cmdGraph1, &QPushButton::clicked, this, [this] { Show_Key_Results(); });
  foot->addWidget(type_frame_);
  foot->addWidget(layout_frame_);
  foot->addStretch(1);
  foot->addWidget(cmdGraph1);
  right->addLayout(foot);
  top->addLayout(right, 1);
}

// ----- The state on the form -----

void frmAnalysis::Show_Options() {
  // Copies the stored screen state into the widgets and charts without drawing or calculating.
  const GraphScreenState& s = screen_;
  filling_ = true;
  // The clamp keeps the array index within 0 to 2 whatever is stored: a base of 0 ticks Opening, 3
  // ticks Average. `screen_.CapitalBase` itself is not corrected.
  optOpen[static_cast<size_t>(std::clamp<int16_t>(s.CapitalBase, 1, 3) - 1)]->setChecked(true);
  // Any nonzero entry counts as ticked, since the table holds the chart position, 1 or 2, rather
  // than a plain yes.
  for (int k = 1; k <= kKeyResultRows; ++k) Set_Selection_Box(static_cast<int16_t>(k), s.Selection.DataTable[k] != 0);
  txtNumYrs->setText(qt(s.txtNumYrs));
  optBar->setChecked(s.optBar);
  optLine->setChecked(s.optLine);
  optOne->setChecked(s.optOne);
  optTwo->setChecked(s.optTwo);
  // `graph_type_` is what the plot methods use, so it has to follow the option restored from the
  // state before anything is drawn.
  graph_type_ = s.optLine ? kGraphLine : kGraph2DBar;
  for (Chart* g : graphs_) g->set_graph_type(graph_type_);
  graphs_[2]->set_num_sets(2);
  graphs_[0]->set_visible(s.Graph1Visible);
  graphs_[1]->set_visible(s.Graph2Visible);
  graphs_[2]->set_visible(s.Graph3Visible);
  UpDown1Up->setEnabled(s.SpinnerEnabled);
  UpDown1Down->setEnabled(s.SpinnerEnabled);
  // A company of a single period has no period to plot from.
  const bool plottable = s.NumAnalysisYrs >= 2;
  cboStartYrGrph->setEnabled(plottable);
  txtNumYrs->setEnabled(plottable);
  cmdGraph1->setEnabled(plottable);
  type_frame_->setEnabled(plottable);
  layout_frame_->setEnabled(plottable);
  // Overrides SpinnerEnabled, which was applied above: with fewer than two periods the arrows stay
  // off whatever the state says.
  if (!plottable) {
    UpDown1Up->setEnabled(false);
    UpDown1Down->setEnabled(false);
  }
  filling_ = false;
}

// Changes the box only, not the selection table. The former value of `filling_` is put back rather
// than false, so that a call from within Show_Options does not end the filling early.
void frmAnalysis::Set_Selection_Box(int16_t row, bool ticked) {
  const bool was = filling_;
  filling_ = true;
  chkItem[static_cast<size_t>(row - 1)]->setChecked(ticked);
  filling_ = was;
}

// Handlers hand over their whole body, message boxes and drawing included. Set_Graph_Type and
// Set_Layout do not wrap themselves; the option clicks that call them do.
void frmAnalysis::run(const std::function<void()>& handler) { Run_Event_At_Command_Boundary(handler); }

// ----- Public procedures -----

void frmAnalysis::Update_Details() {
  // Captions depend on the capital base as well as on the row, so they are written again along
  // with the figures. The loop starts at 3 because rows 1 and 2 have fixed captions, and row 5 is
  // skipped through its -1.
  const int16_t y = screen_.CurrDataYear;
  const int16_t base = screen_.CapitalBase;
  for (int k = 3; k <= kKeyResultRows; ++k)
    if (kCaptionOfRow[k] >= 0)
      lblItem[static_cast<size_t>(kCaptionOfRow[k])]->setText(qt(Result_Caption(state_, static_cast<int16_t>(k), base)));
  for (int k = 1; k <= kKeyResultRows; ++k)
    Result[static_cast<size_t>(k - 1)]->setText(qt(Result_Text(state_, static_cast<int16_t>(k), base, y)));
}

// The selection table gives each row its chart position: with row 1 at position 1 and row 9 at
// position 2, row1 is 1 and row2 is 9. The row is then turned into an item number, which also
// depends on the capital base.
void frmAnalysis::Update_Graph() {
  const GraphSelection& sel = screen_.Selection;
  const int16_t row1 = Get_Graph_Item(sel, 1);
  const int16_t row2 = Get_Graph_Item(sel, 2);
  const int16_t item1 = Get_Item_Number(row1, screen_.CapitalBase);
  const int16_t item2 = Get_Item_Number(row2, screen_.CapitalBase);
  // Any other value of GraphOption leads to the two separate charts. Position 1 is drawn as set 1
  // and position 2 as set 2, so a result keeps its set as long as both are graphed.
  if (state_.company.GraphOption == kCombinedGraph) {
    // A result that is not graphed leaves the chart: its bars, its part of
    // the title and its legend.
    if (Graphed_Row(sel, 1) == 0)
      Plot_Combined_Single(item2, Is_Percentage_Row(row2));
    else if (Graphed_Row(sel, 2) == 0)
      Plot_Combined_Single(item1, Is_Percentage_Row(row1));
    else
      Plot_Combined_Graph(item2, item1, 2, 1, Is_Percentage_Row(row2), Is_Percentage_Row(row1));
    return;
  }
  // A default row that is not graphed has position 0 and draws nothing.
  Plot_Item_Graph(item1, sel.DataTable[row1], Is_Percentage_Row(row1));
  Plot_Item_Graph(item2, sel.DataTable[row2], Is_Percentage_Row(row2));
}

// Appends to the list without emptying it; Analysis_Display_Name_List clears it first when it is
// filled again. `filling_` is needed because setCurrentItem changes the current row, which would
// otherwise run lstName_Click with its relabelling and redraw.
void frmAnalysis::Display_Name_List() {
  const EngineState& e = state_.engine;
  const bool was = filling_;
  filling_ = true;
  for (int i = 1; i <= e.GRP_Labels.size(); ++i) lstName->addItem(qt(e.GRP_Labels(i)));
  // MatchFixedString compares the whole text without regard to case. If the stored label is not in
  // the list, no entry is chosen here.
  const QList<QListWidgetItem*> found = lstName->findItems(qt(e.GraphSeries.EcnV_Label), Qt::MatchFixedString);
  if (!found.isEmpty()) lstName->setCurrentItem(found.front());
  filling_ = was;
}

// Entry i stands for period i + 1 in both lists, and the handlers and Start_Heading rely on that.
// With four periods the entries are Opening and the headings of periods 2, 3 and 4, at indexes 0
// to 3.
void frmAnalysis::Display_Year_On_YearLists() {
  const CompanyState& c = state_.company;
  const bool was = filling_;
  filling_ = true;
  cboYearData->clear();
  cboStartYrGrph->clear();
  cboYearData->addItem("Opening");
  cboStartYrGrph->addItem("Opening");
  for (int16_t p = 2; p <= c.NumYrs; ++p) {
    const QString heading = qt(cell_text(state_.engine.StatPLArr(pl::Heading, p)));
    cboYearData->addItem(heading);
    cboStartYrGrph->addItem(heading);
  }
  filling_ = was;
  // Chooses the latest period for the figures. Setting the index does not send `activated`, so the
  // handler is called by hand to store the year and show its results.
  cboYearData->setCurrentIndex(cboYearData->count() - 1);
  cboYearData_Click();
  // A single period has no entry 1 to start the graphs from.
  if (cboStartYrGrph->count() > 1) {
    // Entry 1 is period 2, the earliest one that can be plotted. The handler also fits the number
    // of periods to it and draws.
    cboStartYrGrph->setCurrentIndex(1);
    cboStartYrGrph_Click();
  }
}

// From the last period only one point would remain, so the plot methods draw an empty chart for
// it.
bool frmAnalysis::isLastYear(int16_t CurrentYr) const { return CurrentYr == screen_.NumAnalysisYrs; }

// An empty chart looks alike in either type or layout, so both option frames are shut off until an
// earlier start year is chosen.
void frmAnalysis::DisableGraphIfLastYear(int16_t CurrentYr) {
  const bool enabled = !isLastYear(CurrentYr) && screen_.NumAnalysisYrs >= 2;
  type_frame_->setEnabled(enabled);
  layout_frame_->setEnabled(enabled);
}

// ----- The lists and the base -----

void frmAnalysis::cboYearData_Click() {
  // The index is -1 when nothing is chosen. Choosing Opening leaves CurrDataYear and the figures
  // as they were and only shows the message.
  const int i = cboYearData->currentIndex();
  if (i < 0) return;
  if (i > 0 && i < state_.company.NumYrs) {
    screen_.CurrDataYear = static_cast<int16_t>(i + 1);
    Update_Details();
  } else {
    opening_year_message();
  }
}

void frmAnalysis::cboStartYrGrph_Click() {
  const int i = cboStartYrGrph->currentIndex();
  if (i < 0) return;
  if (i > 0 && i < state_.company.NumYrs) {
    // The start year has to be stored before Check_Num_Periods, which works out the periods left
    // from it. With 5 periods and a start at 4 only 2 are left, and the box is fitted to that
    // before the graph is drawn.
    screen_.CurrGraphYear = static_cast<int16_t>(i + 1);
    Check_Num_Periods();
    Update_Graph();
    DisableGraphIfLastYear(screen_.CurrGraphYear);
  } else {
    opening_year_message();
  }
}

void frmAnalysis::optOpen_Click(int index) {
  run([&] {
    // The options count from 0 and the bases from 1. The base enters both the figures and the item
    // numbers of the graphed rows, so boxes and charts are both renewed.
    screen_.CapitalBase = static_cast<int16_t>(index + 1);
    Update_Details();
    Update_Graph();
  });
}

void frmAnalysis::lstName_Click() {
  // currentRowChanged is also sent when the code fills or clears the list, and only a choice by
  // the user may go on.
  if (filling_) return;
  run([&] {
    const int i = lstName->currentRow();
    if (i < 0 || i >= lstName->count()) return;
    const std::string name = lstName->item(i)->text().toStdString();
    AnalysisEngine& a = state_.engine.Analysis;
    // The engine's labels are set from the name before one of its three label tables, the one for
    // the current base, is read.
    Set_Economic_Value_Labels(a, name);
    const TextTable& base_labels = screen_.CapitalBase == kOpeningBase   ? a.OpenBal_Labels
                                   : screen_.CapitalBase == kClosingBase ? a.CloseBal_Labels
                                                                          : a.AvrgBal_Labels;
    // Label 5 is the caption of row 9, and the table entry has the same number 9. Row 8 needs no
    // new text because the list itself shows the name.
    lblItem[5]->setText(qt(base_labels(9)));
    // Stored before the redraw; Display_Name_List later uses it to find the entry to choose.
    state_.engine.GraphSeries.EcnV_Label = name;
    Update_Graph();
  });
}

// ----- The number of periods -----

int16_t frmAnalysis::periods_left() const {
  // Counts the start period itself: with 5 periods and a start at 2, periods 2 to 5 give 4.
  return static_cast<int16_t>(screen_.NumAnalysisYrs - screen_.CurrGraphYear + 1);
}

// Reads the box, not the stored text, and writes the accepted number back to both so that they
// agree. The plot methods take their point count from here, which keeps start + count - 1 within
// the last period.
int16_t frmAnalysis::Check_Num_Periods() {
  // The qualifier is needed because the member of the same name hides the free function.
  const int16_t n = qv::Check_Num_Periods(txtNumYrs->text().toStdString(), periods_left());
  screen_.txtNumYrs = std::to_string(n);
  txtNumYrs->setText(qt(screen_.txtNumYrs));
  return n;
}

// Lets through Enter (13), Backspace (8) and the digits. False tells eventFilter to swallow the
// key, so a letter never reaches the box.
bool frmAnalysis::txtNumYrs_KeyPress(int key_ascii) {
  const bool digit = key_ascii >= '0' && key_ascii <= '9';
  if (key_ascii == 13 || key_ascii == 8 || digit) {
    run([&] {
      Check_Num_Periods();
      Update_Graph();
    });
    return true;
  }
  prompter().beep();
  message_box("Not a valid digit.", MsgButtons::OkHelp, MsgIcon::Information, "Edit Check",
              state_.company.HelpFileName, 8);
  return false;
}

// Puts the number in order when the user leaves the box, without redrawing.
void frmAnalysis::txtNumYrs_LostFocus() { Check_Num_Periods(); }

void frmAnalysis::UpDown1_UpClick() {
  run([&] {
    const std::optional<double> n = parse_numeric_text(txtNumYrs->text().toStdString());
    // A box without a number counts as the spinner's minimum. The cast cuts off decimals, so 2.5
    // goes up to 3.
    const double now = n ? *n : screen_.SpinnerMin;
    if (now < screen_.SpinnerMax) txtNumYrs->setText(QString::number(static_cast<int>(now) + 1));
    const std::optional<double> after = parse_numeric_text(txtNumYrs->text().toStdString());
    // The new number is in the box by now, which is where Update_Graph finds it. Starting from
    // period 2 of 5, at most 4 periods can be plotted, so a count of 5 brings no redraw.
    if (after && *after < screen_.NumAnalysisYrs) Update_Graph();
  });
}

// Mirror of the up arrow: it stops at the spinner's minimum, and a count that has come down to 1
// leaves the charts as they are.
void frmAnalysis::UpDown1_DownClick() {
  run([&] {
    const std::optional<double> n = parse_numeric_text(txtNumYrs->text().toStdString());
    const double now = n ? *n : screen_.SpinnerMin;
    if (now > screen_.SpinnerMin) txtNumYrs->setText(QString::number(static_cast<int>(now) - 1));
    const std::optional<double> after = parse_numeric_text(txtNumYrs->text().toStdString());
    if (after && *after > 1) Update_Graph();
  });
}

// Returns true only for a rejected key. Everything else goes on to the box, which then does its
// own editing and focus handling.
bool frmAnalysis::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtNumYrs) {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      // -1 means that the key is not checked at all. Control characters below 32 stay at -1 too,
      // apart from Enter and Backspace, which are recognised by key code.
      int ascii = -1;
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) ascii = 13;
      else if (key->key() == Qt::Key_Backspace) ascii = 8;
      else if (!key->text().isEmpty() && key->text().at(0).unicode() >= 32) ascii = key->text().at(0).unicode();
      // Keys without a character (arrows, Tab, Delete) take their normal effect.
      if (ascii >= 0 && !txtNumYrs_KeyPress(ascii)) return true;
    } else if (event->type() == QEvent::FocusIn) {
      // Done later because a mouse press that brings the focus goes on to place the cursor, and
      // that would drop a selection made at once.
      Select_TextBox_Text_Later(*txtNumYrs);
    } else if (event->type() == QEvent::FocusOut) {
      run([&] { txtNumYrs_LostFocus(); });
    }
  }
  return QWidget::eventFilter(watched, event);
}

// ----- Drawing -----

std::string frmAnalysis::Start_Heading(int16_t period) const {
  // Periods count from 1 and list entries from 0: period 3 has its heading in entry 2. A period
  // outside the list gives an empty label.
  const int i = period - 1;
  if (i >= 0 && i < cboStartYrGrph->count()) return cboStartYrGrph->itemText(i).toStdString();
  return {};
}

void frmAnalysis::Plot_Item_Graph(int16_t item, int16_t position, bool percentage) {
  // Position 1 is the upper chart and 2 the lower; anything else means the result is not graphed.
  // An item of 0 has nothing to plot either.
  if (position != 1 && position != 2) return;
  if (screen_.NumAnalysisYrs < 2 || item == 0) return;
  // The range is asked for with the full number of periods, not the plotted stretch, so the axis
  // does not depend on the start year or the number in the box.
  const ItemRange range = Get_Item_Range(state_, item, screen_.NumAnalysisYrs);
  const std::string label = Get_Item_Label(state_, item);
  const int16_t n = Check_Num_Periods();
  Chart& g = *graphs_[static_cast<size_t>(position - 1)];
  g.set_graph_type(graph_type_);
  if (graph_type_ == kGraphLine) g.set_line_option(kLineMarkers);
  g.set_num_sets(1);
  // Value and legend calls apply to the current set, so it is chosen before them and before
  // fill_one_result, which does not choose one itself.
  g.set_current_set(1);
  g.set_legend("");
  g.set_axis_caption(percentage ? "%" : "$");
  g.set_title("");
  g.set_title(label);
  fill_one_result(g, item, range, n, 6);
  // Comes last, when type, axes, labels and values are all in place.
  g.set_draw_action(kDrawGraph);
}

void frmAnalysis::fill_one_result(Chart& g, int16_t item, const ItemRange& range, int16_t n, double empty_max) {
  // Starting at the last period leaves a single point, so an empty chart is prepared instead: two
  // zero values without labels on an axis from 0 to empty_max.
  if (screen_.CurrGraphYear == screen_.NumAnalysisYrs) {
    g.set_axis_max(empty_max);
    g.set_axis_min(0);
    g.set_num_points(2);
    for (int16_t j = 1; j <= 2; ++j) {
      g.set_current_point(j);
      g.set_value(Cell(0.0));
      g.set_label("");
    }
    return;
  }
  g.set_num_points(n);
  g.set_axis_max(range.maximum);
  g.set_axis_min(range.minimum);
  for (int16_t j = 1; j <= n; ++j) {
    // Point 1 is the start year itself: a start at 3 with n = 3 plots periods 3, 4 and 5. The
    // caller must pass an n already limited by Check_Num_Periods.
    const auto p = static_cast<int16_t>(screen_.CurrGraphYear + j - 1);
    g.set_current_point(j);
    g.set_value(Cell(Item_Value(state_, item, p)));
    g.set_label(Start_Heading(p));
  }
}

void frmAnalysis::Plot_Combined_Graph(int16_t itemA, int16_t itemB, int16_t setA, int16_t setB, bool percentA,
                                      bool percentB) {
  // Callers pass the result at position 2 as A with set 2, and the one at position 1 as B with set
  // 1. If either item is 0 the chart is left as it was.
  if (screen_.NumAnalysisYrs < 2 || itemA == 0 || itemB == 0) return;
  const ItemRange a = Get_Item_Range(state_, itemA, screen_.NumAnalysisYrs);
  const ItemRange b = Get_Item_Range(state_, itemB, screen_.NumAnalysisYrs);
  // The number in the box, limited so no period past the last is read.
  const int16_t n = Check_Num_Periods();
  const std::string labelA = Get_Item_Label(state_, itemA);
  const std::string labelB = Get_Item_Label(state_, itemB);
  // A percentage beside an amount goes on the right-hand axis, each axis
  // scaled to its own result; results of one unit share the left one.
  const bool mixed = percentA != percentB;
  // These two have their meaning only when the units differ. If A is the percentage and B the
  // amount, `amount` is B's range for the left axis and `percentage` is A's for the right one.
  const ItemRange& amount = percentA ? b : a;
  const ItemRange& percentage = percentA ? a : b;
  const bool at_last = screen_.CurrGraphYear == screen_.NumAnalysisYrs;
  Chart& g = *graphs_[2];
  g.set_graph_type(graph_type_);
  g.set_num_sets(2);
  // The axis side is written for both sets every time, so that a set put on the right by an
  // earlier mixed pair returns to the left when the units agree.
  for (const auto& [set, percent] : {std::pair{setA, percentA}, std::pair{setB, percentB}}) {
    g.set_current_set(set);
    g.set_on_right_axis(mixed && percent);
  }
  if (graph_type_ == kGraphLine) g.set_line_option(kLineMarkers);
  g.set_axis_caption(percentA && percentB ? "%" : "$");
  // B comes first because it is the result at position 1, so the title names the two in position
  // order.
  g.set_title(labelB + " - " + labelA);
  if (at_last) {
    g.set_axis_max(5);
    g.set_axis_min(0);
  } else {
    // With one unit the shared axis has to hold both results: maxima of 120 and 80 give 120,
    // minima of -10 and 5 give -10. With mixed units the percentage must not stretch the amount's
    // axis.
    g.set_axis_max(mixed ? amount.maximum : std::max(a.maximum, b.maximum));
    g.set_axis_min(mixed ? amount.minimum : std::min(a.minimum, b.minimum));
  }
  if (mixed) {
    g.set_right_axis_caption("%");
    g.set_right_axis_max(at_last ? 5 : percentage.maximum);
    g.set_right_axis_min(at_last ? 0 : percentage.minimum);
  }
  if (at_last) {
    g.set_num_points(2);
    for (int16_t j = 1; j <= 2; ++j) {
      g.set_current_point(j);
      // Both sets need their two zero points, or values from an earlier drawing could remain in
      // one of them.
      for (int16_t s = 1; s <= 2; ++s) {
        g.set_current_set(s);
        g.set_value(Cell(0.0));
      }
      g.set_label("");
    }
  } else {
    g.set_num_points(n);
    for (int16_t j = 1; j <= n; ++j) {
      const auto p = static_cast<int16_t>(screen_.CurrGraphYear + j - 1);
      g.set_current_point(j);
      // The point stays the same while the set changes, so both values land at the same period
      // under one label.
      g.set_current_set(setA);
      g.set_value(Cell(Item_Value(state_, itemA, p)));
      g.set_current_set(setB);
      g.set_value(Cell(Item_Value(state_, itemB, p)));
      g.set_label(Start_Heading(p));
    }
  }
  g.set_current_set(setB);
  g.set_legend(labelB);
  g.set_current_set(setA);
  g.set_legend(labelA);
  g.set_draw_action(kDrawGraph);
}

void frmAnalysis::Clear_Graph(int16_t position) {
  // Only the two separate charts can be cleared. In the combined layout a result that leaves is
  // handled by redrawing with Plot_Combined_Single.
  if (position == 1 || position == 2) graphs_[static_cast<size_t>(position - 1)]->set_draw_action(kDrawClear);
}

void frmAnalysis::Plot_Combined_Single(int16_t item, bool percentage) {
  if (screen_.NumAnalysisYrs < 2 || item == 0) return;
  const ItemRange range = Get_Item_Range(state_, item, screen_.NumAnalysisYrs);
  const int16_t n = Check_Num_Periods();
  const std::string label = Get_Item_Label(state_, item);
  Chart& g = *graphs_[2];
  g.set_graph_type(graph_type_);
  // Reducing the chart to one set removes the other result. Plot_Combined_Graph asks for two again
  // when a second result is ticked.
  g.set_num_sets(1);
  if (graph_type_ == kGraphLine) g.set_line_option(kLineMarkers);
  g.set_axis_caption(percentage ? "%" : "$");
  g.set_title(label);
  g.set_current_set(1);
  // Set 1 may still be on the right from a mixed pair, while the caption and the range given here
  // belong to the left axis.
  g.set_on_right_axis(false);  // one result: the one value axis
  fill_one_result(g, item, range, n, 5);
  g.set_legend(label);
  g.set_draw_action(kDrawGraph);
}

// ----- The selection -----

void frmAnalysis::chkItem_Click(int index) {
  if (filling_) return;
  run([&] {
    const auto row = static_cast<int16_t>(index + 1);
    // The row's place in the table is decided here, before any drawing; the outcome says what
    // changed and at which position.
    const SelectionOutcome outcome = Select_Item(screen_.Selection, row);
    const bool two = state_.company.GraphOption != kCombinedGraph;
    const int16_t item = Get_Item_Number(row, screen_.CapitalBase);
    switch (outcome.change) {
      case SelectionChange::KeepLast:
        message_box(kKeepLastMessage, MsgButtons::Ok, MsgIcon::Exclamation, "");
        // The click has already changed the box by the time the handler runs, so a refused change
        // has to be undone on it: the last result is ticked again here, and a third one is
        // unticked below.
        Set_Selection_Box(row, true);
        break;
      case SelectionChange::KeepTwo:
        message_box(kKeepTwoMessage, MsgButtons::Ok, MsgIcon::Exclamation, kKeepTwoTitle);
        Set_Selection_Box(row, false);
        break;
      case SelectionChange::Unselected:
        // The position comes from the outcome and tells which of the two charts to empty; the
        // other one is not touched.
        if (two) Clear_Graph(outcome.position);
        else Update_Graph();  // the combined chart with the result left
        break;
      case SelectionChange::Selected:
        if (two) {
          // With separate charts only the one at the new position is drawn; its neighbour keeps
          // its picture.
          Plot_Item_Graph(item, outcome.position, Is_Percentage_Row(row));
        } else if (outcome.position == 1) {
          // The new result may have taken either position, so the other one is looked up. The
          // arguments are then ordered so that position 1 is again set 1 and comes first in the
          // title.
          const int16_t other_row = Get_Graph_Item(screen_.Selection, 2);
          const int16_t other = Get_Item_Number(other_row, screen_.CapitalBase);
          Plot_Combined_Graph(other, item, 2, 1, Is_Percentage_Row(other_row), Is_Percentage_Row(row));
        } else {
          const int16_t other_row = Get_Graph_Item(screen_.Selection, 1);
          const int16_t other = Get_Item_Number(other_row, screen_.CapitalBase);
          Plot_Combined_Graph(item, other, 2, 1, Is_Percentage_Row(row), Is_Percentage_Row(other_row));
        }
        break;
    }
  });
}

// ----- Chart type and layout -----

void frmAnalysis::Set_Graph_Type(int16_t type) {
  // The type is kept both for the plot methods and in the screen state, from which Show_Options
  // restores it. All three charts get it, hidden ones too, so that a later change of layout shows
  // the same type.
  graph_type_ = type;
  screen_.optBar = type != kGraphLine;
  screen_.optLine = type == kGraphLine;
  for (Chart* g : graphs_) {
    g->set_graph_type(type);
    if (type == kGraphLine) g->set_line_option(kLineMarkers);
  }
  Update_Graph();
}

void frmAnalysis::optBar_Click() {
  run([&] { Set_Graph_Type(kGraph2DBar); });
}
void frmAnalysis::optLine_Click() {
  run([&] { Set_Graph_Type(kGraphLine); });
}

void frmAnalysis::Set_Layout(int16_t option) {
  const bool combined = option == kCombinedGraph;
  screen_.optOne = combined;
  screen_.optTwo = !combined;
  screen_.Graph1Visible = screen_.Graph2Visible = !combined;
  screen_.Graph3Visible = combined;
  if (combined) graphs_[2]->set_num_sets(2);
  Show_Charts();
  // Update_Graph decides by GraphOption which charts to fill, so the new layout has to be stored
  // before it is called.
  state_.company.GraphOption = option;
  Update_Graph();
}

void frmAnalysis::Show_Charts() {
  graphs_[0]->set_visible(screen_.Graph1Visible);
  graphs_[1]->set_visible(screen_.Graph2Visible);
  graphs_[2]->set_visible(screen_.Graph3Visible);
}

void frmAnalysis::optOne_Click() {
  run([&] { Set_Layout(kCombinedGraph); });
}
void frmAnalysis::optTwo_Click() {
  run([&] { Set_Layout(kTwoGraphs); });
}

// ----- The dialogs -----

void frmAnalysis::cmdWACC_Click() {
  run([&] {
    // Its close recalculates and redraws this screen.
    frmWACC dialog(state_, [this] { redisplay_after_dialog(state_); }, this);
    // exec returns only when the dialog has closed, so the local dialog and the form captured by
    // its callback both outlive the callback.
    dialog.exec();
  });
}

// Turns the table round, from position by row to row by position: entry 4 holding 1 and entry 9
// holding 2 give Item1Pos 4 and Item2Pos 9. A position that no row holds keeps the default of
// KeyResultsChoice.
KeyResultsChoice frmAnalysis::key_results_choice() const {
  KeyResultsChoice choice;
  choice.DatType = screen_.CapitalBase;
  for (int16_t row = 1; row <= kKeyResultRows; ++row) {
    if (screen_.Selection.DataTable[row] == 1) choice.Item1Pos = row;
    if (screen_.Selection.DataTable[row] == 2) choice.Item2Pos = row;
  }
  return choice;
}

void frmAnalysis::Show_Key_Results() {
  run([&] { Show_Key_Results_Window(this, state_, key_results_choice(), *this); });
}

std::string frmAnalysis::name_list_text() const {
  // No entry is current while the list is empty, and the result is then an empty text.
  const QListWidgetItem* item = lstName->currentItem();
  return item != nullptr ? item->text().toStdString() : std::string();
}

bool frmAnalysis::upper_chart_visible() const { return graphs_[0]->visible(); }

Chart& frmAnalysis::chart(int n) {
  // Charts are numbered from 1 as in their object names: 1 upper, 2 lower, 3 combined. Other
  // numbers raise the subscript error instead of reading past the array.
  if (n < 1 || n > 3) qv::raise(kSubscript);
  return *graphs_[static_cast<size_t>(n - 1)];
}

// ----- The main window's requests -----

void frmAnalysis::unload(AppState& state) {
  // Resets only the shared company state; widgets and charts are not touched.
  state.company.Analysis_Loaded = kFalse;
  state.company.GraphOption = 0;
}

void frmAnalysis::refresh(AppState& state) {
  // With two or more periods, filling the lists replaces both values: the data year becomes the
  // last period and the start year period 2. They stay as set here only when there is a single
  // period.
  screen_.CurrDataYear = state.company.FirstDispPeriod;
  screen_.CurrGraphYear = state.company.FirstDispPeriod;
  Display_Year_On_YearLists();
  Update_Details();
  Update_Graph();
}

void frmAnalysis::show_switches(AppState&, int16_t) {
  Update_Details();
  Update_Graph();
}

void frmAnalysis::redisplay_after_dialog(AppState&) {
  Update_Details();
  Update_Graph();
}

void frmAnalysis::Analysis_Display_Name_List(AppState&) {
  // Emptying the list can change its current row, which must not count as a choice by the user.
  // Display_Name_List sets the flag again for its own part.
  const bool was = filling_;
  filling_ = true;
  lstName->clear();
  filling_ = was;
  Display_Name_List();
}

void frmAnalysis::Analysis_Update_Details(AppState&) { Update_Details(); }

void Register_Analysis_Screen(ScreenRegistry& registry) {
  // The form is made from the state alone, without a chart factory of its own, and a new one is
  // created at each call.
  registry.add({ScreenCode::Graph, ScreenLayout::Both, "frmAnalysis",
                [](AppState& state) -> ChildScreen* { return new frmAnalysis(state); }});
}

}  // namespace qv
