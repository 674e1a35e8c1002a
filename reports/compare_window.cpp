/*
 * Builds the comparison window in code and runs its sort and close commands. The constructor
 * creates the criteria boxes, the option frames, the buttons and the grid, and only then loads
 * them, because the loading steps write into those widgets. Load_Grid puts a model over the
 * compared companies, and Load_Criteria shows the search criteria and uses them up in the shared
 * company state. Sorting reorders the model, which the grid displays.
 */
#include "compare_window.h"

#include <algorithm>
#include <initializer_list>

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "command_boundary.h"
#include "comparison_columns.h"
#include "form_helpers.h"
#include "prompter.h"

namespace qv {
namespace {

// The criteria boxes' background (&H00FFC0C0&).
const QColor kCriteriaBackground(0xC0, 0xC0, 0xFF);

// A style sheet set here replaces the box's previous one, so a box can be coloured again; the bold
// font and missing border are therefore restated with each colour.
void colour_box(QLineEdit& box, const QColor& background) {
  box.setStyleSheet(QString("QLineEdit { background: %1; font-weight: bold; border: none; }").arg(background.name()));
}

// An option of a frame: where it is kept, its caption and its name.
struct Option {
  // A reference to the window's own pointer, so that building the frame also sets the member the
  // accessors return.
  QRadioButton*& button;
  const char* caption;
  const char* name;
};

// A frame of options one under the other, `stretch`: room left below them.
QGroupBox* option_column(QWidget* parent, std::initializer_list<Option> options, bool stretch) {
  // Qt makes radio buttons with the same parent exclusive, so each frame is a group of its own:
  // one sort column and one direction can be chosen independently. None is checked at the start.
  auto* frame = new QGroupBox(parent);
  auto* column = new QVBoxLayout(frame);
  for (const Option& o : options) {
    o.button = new QRadioButton(o.caption, frame);
    o.button->setObjectName(o.name);
    column->addWidget(o.button);
  }
  if (stretch) column->addStretch(1);
  return frame;
}

}  // namespace

CompareWindow::CompareWindow(CompanyState& company, std::function<void()> show_search)
    : ComparisonWindowFrame(company, "frmCompare", "Quarvex - Comparison"),
      company_(company),
      show_search_(std::move(show_search)) {

  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout();
  outer->addLayout(top);

  criteria_ = new QGroupBox("Results from following search criteria", this);
  criteria_->setObjectName("fraCriteria");
  auto* criteria = new QGridLayout(criteria_);
  const char* captions[5] = {"Resident Country", "Industry", "No of Periods (Projected)", "Last Historical Year",
                             "No of Months"};
  // Names count from 1 and the array from 0: Text_[0] is "Text1". The order of the captions must
  // match the order of the values in Load_Criteria.
  for (int i = 0; i < 5; ++i) {
    Text_[i] = new QLineEdit(criteria_);
    Text_[i]->setObjectName(QString("Text%1").arg(i + 1));
    Text_[i]->setReadOnly(true);
    Text_[i]->setFrame(false);
    colour_box(*Text_[i], kCriteriaBackground);
    auto* label = new QLabel(QString::fromLatin1(captions[i]), criteria_);
    label->setBuddy(Text_[i]);
    criteria->addWidget(label, 0, i);
    criteria->addWidget(Text_[i], 1, i);
    criteria->setColumnStretch(i, 1);
  }
  top->addWidget(criteria_, 1);

  top->addWidget(option_column(this,
                               {{Option1_, "Capital Growth", "Option1"},
                                {optNopat_, "Nopat", "optNopat"},
                                {optGrowth_, "MVA Growth", "optGrowth"}},
                               false));
  top->addWidget(option_column(this, {{optAsc_, "Ascending", "optAsc"}, {optDesc_, "Descending", "optDesc"}}, true));

  auto* buttons = new QVBoxLayout();
  const char* button_captions[3] = {"&Close", "&SORT", "&PRINT"};
  for (int n = 1; n <= 3; ++n) {
    Command_[n - 1] = new QPushButton(button_captions[n - 1], this);
    Command_[n - 1]->setObjectName(QString("Command%1").arg(n));
  }
  // Shown as SORT, PRINT, Close, while the numbering starts with Close: Command_[0] is "Command1".
  buttons->addWidget(Command_[1]);
  buttons->addWidget(Command_[2]);
  buttons->addWidget(Command_[0]);
  buttons->addStretch(1);
  top->addLayout(buttons);
  // The comparison is not printed.
  Command_[2]->setEnabled(false);

  MSFlexGrid1_ = new QTableView(this);
  MSFlexGrid1_->setObjectName("MSFlexGrid1");
  MSFlexGrid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSFlexGrid1_->setSelectionMode(QAbstractItemView::SingleSelection);
  MSFlexGrid1_->verticalHeader()->setVisible(false);
  // The headings neither move nor take clicks, so the user orders the rows through the options and
  // the SORT button.
  MSFlexGrid1_->horizontalHeader()->setSectionsMovable(false);
  MSFlexGrid1_->horizontalHeader()->setSectionsClickable(false);
  outer->addWidget(MSFlexGrid1_, 1);

  connect(Command_[1], &QPushButton::clicked, this, [this] { Run_At_Command_Boundary([this] { Sort_Click(); }); });
  connect(Command_[0], &QPushButton::clicked, this, [this] { Close_Click(); });

  // The load: the window keeps its size; the grid, then the criteria.
  Load_Grid();
  Load_Criteria();
  Centre_Form(*this);
}

void CompareWindow::Load_Grid() {
  const std::vector<CompareColumn>& columns = Compare_Columns();
  QTableView& g = *MSFlexGrid1_;
  // A negative count is taken as no rows. The window is the model's parent and so deletes it.
  rows_ = new ComparisonModel(company_.CompareArr, std::max(company_.NumCompared, 0), this);
  g.setModel(rows_);
  // Each column as wide as its padded heading, and never narrower than the
  // heading's own text.
  const QFontMetrics metrics = g.horizontalHeader()->fontMetrics();
  for (int col = 0; col < kCompareColumns; ++col) {
    const CompareColumn& c = columns[static_cast<size_t>(col)];
    // With an average character width of 7 pixels, the 12 characters of "Market Price" give 84; if
    // the text itself measures no more, the column becomes 84 + 14 = 98 wide. The 14 pixels are
    // added in either case.
    const int padded = metrics.averageCharWidth() * static_cast<int>(c.padded_heading.size());
    g.setColumnWidth(col, std::max(padded, metrics.horizontalAdvance(QString::fromStdString(c.heading()))) + 14);
  }
}

void CompareWindow::Load_Criteria() {
  CompanyState& c = company_;
  // When the companies did not come from a field search, the boxes take the button colour and the
  // frame is disabled; the steps below still run.
  if (c.SearchByFields != kTrue) {
    for (QLineEdit* box : Text_) colour_box(*box, palette().color(QPalette::Button));
    criteria_->setEnabled(false);
  }
  // These point at the company's own strings, so the boxes must be filled before the strings are
  // cleared below.
  const std::string* values[5] = {&c.SelCountry, &c.SelIndustry, &c.SelProjPeriods, &c.SelLastYear, &c.SelMonths};
  for (int i = 0; i < 5; ++i)
    if (!values[i]->empty()) Text_[i]->setText(QString::fromStdString(*values[i]));
  c.SelCountry.clear();
  c.SelIndustry.clear();
  c.SelProjPeriods.clear();
  c.SelLastYear.clear();
  c.SelMonths.clear();
  // Taken back together with the criteria, so a later window shows them as active only if the flag
  // has been set again.
  if (c.SearchByFields == kTrue) c.SearchByFields = kFalse;
}

void CompareWindow::Sort_Click() {
  const CompareSortBy by = optGrowth_->isChecked()  ? CompareSortBy::MvaGrowth
                           : optNopat_->isChecked() ? CompareSortBy::Nopat
                           : Option1_->isChecked()  ? CompareSortBy::CapitalGrowth
                                                    : CompareSortBy::None;
  const int column = Compare_Sort_Column(by);
  // Without a sort column the click ends silently; only a missing direction brings a message.
  if (column < 0) return;
  QTableView& g = *MSFlexGrid1_;
  // The current cell moves to the sort column before the direction is checked, so it has moved
  // even when the message follows. Without a current cell row() is -1, which becomes row 0.
  g.setCurrentIndex(rows_->index(std::max(g.currentIndex().row(), 0), column));
  if (!optAsc_->isChecked() && !optDesc_->isChecked()) {
    message_box("Please specify Ascending or Descending", MsgButtons::Ok, MsgIcon::Information,
                "Nil selection warning.");
    return;
  }
  // One of the two directions is checked by now, so not ascending means descending.
  rows_->sort(column, optAsc_->isChecked() ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void CompareWindow::Close_Click() {
  // Copied to a local first, so that the call after close() does not depend on the window still
  // existing.
  std::function<void()> show_search = show_search_;
  close();
  if (show_search) show_search();
}

}  // namespace qv
