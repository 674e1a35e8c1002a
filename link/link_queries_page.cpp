// The link wizard's third page, "Queries": the key-field conditions and the
// periods of a database source, the row, column and worksheet of a workbook,
// and how the linked periods are written.

#include "link_queries_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include "field_checks.h"
#include "form_helpers.h"
#include "link_query.h"
#include "link_session.h"
#include "link_wizard_host.h"
#include "link_wizard_widgets.h"
#include "number_format.h"
#include "prompter.h"
#include "text_case.h"

namespace qv {

using namespace link_wizard;

namespace {

// Widens a box so that `digits` digits show whole ("2020", not "20"), with
// room for the cursor after them.
void fit_digits(QLineEdit* box, int digits) {
  constexpr int kTextMargin = 2;  // the line edit's own margin on each side of its text
  // Five zeros are measured for a four-digit box; the extra digit is the cursor's room.
  ++digits;
  // The style adds its own frame around the measured text, so the minimum width suits the box
  // under whatever style draws it.
  QStyleOptionFrame frame;
  frame.initFrom(box);
  frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
  const QFontMetrics fm = box->fontMetrics();
  const QSize text(fm.horizontalAdvance(QString(digits, QChar('0'))) + 2 * kTextMargin, fm.height());
  box->setMinimumWidth(box->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, text, box).width());
}

}  // namespace

// Builds the controls in one of two shapes. session_.context.Library decides whether txtEndYr_ or
// cboEndPeriod_ is created; exactly one of them exists afterwards, and end_period_box() and
// end_period_widget() tell the shapes apart by the null pointer. eventFilter and
// cmdSelKeyField_Click read the flag again, so it must not change while the page lives.
LinkQueriesPage::LinkQueriesPage(LinkSession& session, LinkWizardHost& host) : LinkWizardPage(session, host) {
  auto* queries = this;
  const bool library = session_.context.Library;
  auto* conditions = new QGroupBox("Database Linking Condition(s)");
  auto* cgrid = new QGridLayout(conditions);
  lstKeyFields_ = named(new QListWidget, "lstKeyFields");
  lstKeyFields_->setToolTip("Fields from the external (source) database");
  cgrid->addWidget(new QLabel("Available Key Fields"), 0, 0);
  cgrid->addWidget(lstKeyFields_, 1, 0, 5, 1);
  cgrid->addWidget(new QLabel("Key Field :"), 0, 1);
  cgrid->addWidget(new QLabel("Matching case/value"), 0, 4);
  const char* notes[] = {"(Condition #1)", "(Condition #2 - optional)", "(Condition #3 - optional)"};
  // Rows 0 to 2 are conditions with a matching value. Row 3 has a key field but no MatchCase_ box,
  // because its field names the year or period, and its values come from the starting and ending
  // boxes.
  for (int i = 0; i < 4; ++i) {
    lblKeyCode_[i] = named(new QLabel, QString("lblKeyCode_%1").arg(i));
    lblKeyCode_[i]->setFrameShape(QFrame::Box);
    lblKeyCode_[i]->setMinimumWidth(90);
    cmdSelKeyField_[i] = named(new QPushButton(">>"), QString("cmdSelKeyField_%1").arg(i));
    cgrid->addWidget(cmdSelKeyField_[i], i + 1, 1);
    cgrid->addWidget(lblKeyCode_[i], i + 1, 2);
    on(cmdSelKeyField_[i], &QPushButton::clicked, [this, i] { cmdSelKeyField_Click(i); });
    if (i < 3) {
      MatchCase_[i] = named(new QComboBox, QString("MatchCase_%1").arg(i));
      MatchCase_[i]->setEditable(true);
      cgrid->addWidget(new QLabel("="), i + 1, 3);
      cgrid->addWidget(MatchCase_[i], i + 1, 4);
      cgrid->addWidget(new QLabel(notes[i]), i + 1, 5);
      // editTextChanged also fires when code changes the text, so show_conditions and a list
      // filled by cmdSelKeyField_Click can call highlight_action too, not just typing.
      connect(MatchCase_[i], &QComboBox::editTextChanged, this, [this] { host_.highlight_action(); });
    }
  }
  cgrid->addWidget(new QLabel(library ? "Year ID/Code" : "Period ID/Code"), 4, 3);
  txtStartYr_ = named(new QLineEdit, "txtStartYr");
  txtStartYr_->setMaxLength(4);
  fit_digits(txtStartYr_, 4);
  // The ending period is a list of the source's periods; the ending year a
  // box of four digits.
  if (library) {
    txtEndYr_ = named(new QLineEdit, "txtEndYr");
    txtEndYr_->setMaxLength(4);
    fit_digits(txtEndYr_, 4);
  } else {
    cboEndPeriod_ = named(new QComboBox, "cboEndPeriod");
    // Must be editable: a QComboBox has a line edit only then, and end_period_box() relies on it
    // to read and write the ending period.
    cboEndPeriod_->setEditable(true);
  }
  auto* period = new QHBoxLayout;
  period->addWidget(txtStartYr_);
  period->addWidget(new QLabel(library ? "Starting Year  to" : "Starting Period to"));
  // Asks for the control just created, so this has to stay below the branch that creates it.
  period->addWidget(end_period_widget());
  period->addWidget(new QLabel(library ? "Ending Year" : "Ending Period"));
  cgrid->addLayout(period, 4, 4);
  cgrid->addWidget(
      new QLabel(library ? "(No. of years (max.of 24) - required)" : "(No. of periods (max. 24) - required)"), 5, 4);
  bttnQuestion_ = named(new QPushButton("?"), "bttnQuestion");
  cgrid->addWidget(bttnQuestion_, 5, 5);
  connect(bttnQuestion_, &QPushButton::clicked, this, [this] { bttnQuestion_Click(); });

  auto* sheet = new QGroupBox("Excel Sheet Linking");
  auto* sgrid = new QGridLayout(sheet);
  txtRow_ = {named(new QLineEdit("1"), "txtRow_0"), named(new QLineEdit("1"), "txtRow_1")};
  txtCol_ = {named(new QLineEdit("B"), "txtCol_0"), named(new QLineEdit("C"), "txtCol_1")};
  txtSheetNum_ = named(new QLineEdit("1"), "txtSheetNum");
  lblDBPath_ = named(new QLabel, "lblDBPath");
  lblDBName_ = named(new QLabel, "lblDBName");
  sgrid->addWidget(new QLabel("Row :"), 0, 0);
  sgrid->addWidget(new QLabel("From"), 0, 1);
  sgrid->addWidget(txtRow_[0], 0, 2);
  sgrid->addWidget(new QLabel("To"), 0, 3);
  sgrid->addWidget(txtRow_[1], 0, 4);
  sgrid->addWidget(new QLabel("Column :"), 1, 0);
  sgrid->addWidget(txtCol_[0], 1, 2);
  sgrid->addWidget(txtCol_[1], 1, 4);
  sgrid->addWidget(new QLabel("Worksheet No. :"), 2, 0);
  sgrid->addWidget(txtSheetNum_, 2, 2);
  sgrid->addWidget(new QLabel("Path :"), 3, 0);
  sgrid->addWidget(lblDBPath_, 3, 1, 1, 4);
  sgrid->addWidget(new QLabel("Name :"), 4, 0);
  sgrid->addWidget(lblDBName_, 4, 1, 1, 4);

  auto* options = new QGroupBox("What do you want to do with the above data...");
  auto* ol = new QVBoxLayout(options);
  optAppendLast_ = named(new QRadioButton("Append to Last Period?"), "optAppendLast");
  optOverwrite_ = named(new QRadioButton("Overwrite Last Period?"), "optOverwrite");
  optOverWriteAll_ = named(new QRadioButton("Overwrite ALL Periods?"), "optOverWriteAll");
  // The default shows on the page only; option_Click does not run for it, so no write mode is
  // recorded here.
  optOverWriteAll_->setChecked(true);
  ol->addWidget(optAppendLast_);
  ol->addWidget(optOverwrite_);
  ol->addWidget(optOverWriteAll_);
  // clicked comes from a click and not from setChecked, so option_Click can set the checked button
  // itself without being called again.
  on(optAppendLast_, &QRadioButton::clicked, [this] { option_Click(kLinkAppend); });
  on(optOverwrite_, &QRadioButton::clicked, [this] { option_Click(kLinkOverwriteLast); });
  on(optOverWriteAll_, &QRadioButton::clicked, [this] { option_Click(kLinkOverwriteAll); });
  auto* ql = new QGridLayout(queries);
  ql->addWidget(conditions, 0, 0, 1, 2);
  ql->addWidget(sheet, 1, 0);
  ql->addWidget(options, 1, 1);
  // With the page as their filter, eventFilter sees a key before the box does and can drop it.
  for (QLineEdit* b : {txtRow_[0], txtRow_[1], txtCol_[0], txtCol_[1], txtSheetNum_, txtStartYr_})
    b->installEventFilter(this);
  end_period_box()->installEventFilter(this);
}

// Screens key presses in the watched boxes. Returning true swallows the key, false lets the box
// handle it. The box and the Library flag choose the check; its KeyAction is then turned into
// moving on, dropping or passing the key.
bool LinkQueriesPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const std::optional<int16_t> typed = typed_key(*static_cast<QKeyEvent*>(event));
  if (!typed) return false;  // Tab moves the focus on; other keys that type nothing pass
  const int16_t key = *typed;
  const std::string& help = session_.context.HelpFileName;
  const bool column = watched == txtCol_[0] || watched == txtCol_[1];
  const bool row = watched == txtRow_[0] || watched == txtRow_[1];
  KeyAction a = KeyAction::Pass;
  // In the program's shape the starting box holds a period number, so it falls through to the
  // digits branch at the end; txtEndYr_ is null there and matches no watched box.
  if (session_.context.Library && (watched == txtStartYr_ || watched == txtEndYr_)) {
    a = txtYear_KeyPress(key, help);
    // A key that passes is about to change the year, so the action is highlighted at once;
    // Backspace passes without this.
    if (a == KeyAction::Pass && key != kKeyBackspace) host_.highlight_action();
  } else if (session_.context.Library && (column || row)) {
    // Rows and columns share one check here, told apart by the last argument. The worksheet box is
    // not matched and takes the final branch in both shapes.
    a = txtRange_KeyPress(session_.link, key, column);
    if (a == KeyAction::Pass && key == kKeyEnter) return true;  // stays in the box
  } else if (column) {
    a = txtCol_KeyPress(session_.link, key, help);
  } else if (cboEndPeriod_ && watched == cboEndPeriod_->lineEdit()) {
    a = cboEndPeriod_KeyPress(key, help);
  } else {
    a = txtRow_KeyPress(session_.link, key, help);  // rows, sheet and starting period take digits
  }
  if (a == KeyAction::NextControl) {
    // The key is swallowed once the focus has moved, so it does not act on the box being left.
    focusNextChild();
    return true;
  }
  return a == KeyAction::Discard;
}

QLineEdit* LinkQueriesPage::end_period_box() const { return txtEndYr_ ? txtEndYr_ : cboEndPeriod_->lineEdit(); }

QWidget* LinkQueriesPage::end_period_widget() const {
  return txtEndYr_ ? static_cast<QWidget*>(txtEndYr_) : cboEndPeriod_;
}

// A snapshot of the texts as they stand, unchecked. KeyCode[3] is the year or period field and has
// no matching value. cmdSelKeyField_Click takes the snapshot after writing the new key field, so
// its query is built with that field included.
LinkConditionScreen LinkQueriesPage::condition_screen() const {
  LinkConditionScreen s;
  for (size_t k = 0; k < 4; ++k) s.KeyCode[k] = s_of(lblKeyCode_[k]->text());
  for (size_t k = 0; k < 3; ++k) s.MatchCase[k] = s_of(MatchCase_[k]->currentText());
  s.StartYr = s_of(txtStartYr_->text());
  s.EndPeriod = s_of(end_period_box()->text());
  return s;
}

// 0 stands for no usable row: a text that is no number, a negative number or one above 32767 gives
// 0, so "12" gives 12 and "40000" gives 0. The range is tested before the cast because a larger
// value would not fit in 16 bits.
int16_t LinkQueriesPage::first_row() const {
  const auto v = parse_numeric_text(trimmed(txtRow_[0]->text()));
  return v && *v >= 0 && *v <= 32767 ? static_cast<int16_t>(*v) : 0;
}

WorkbookFields LinkQueriesPage::workbook_fields() const {
  WorkbookFields f;
  f.DBPath = s_of(lblDBPath_->text());
  f.DBName = s_of(lblDBName_->text());
  for (size_t i = 0; i < 2; ++i) {
    f.Row[i] = s_of(txtRow_[i]->text());
    f.Col[i] = s_of(txtCol_[i]->text());
  }
  f.SheetNum = s_of(txtSheetNum_->text());
  return f;
}

std::string LinkQueriesPage::db_name() const { return s_of(lblDBName_->text()); }

// The counterpart of workbook_fields(): it fills the same labels and boxes that function reads, so
// a set taken from the page can be shown again.
void LinkQueriesPage::show_workbook_fields(const WorkbookFields& f) {
  lblDBPath_->setText(q(f.DBPath));
  lblDBName_->setText(q(f.DBName));
  for (size_t i = 0; i < 2; ++i) {
    txtRow_[i]->setText(q(f.Row[i]));
    txtCol_[i]->setText(q(f.Col[i]));
  }
  txtSheetNum_->setText(q(f.SheetNum));
}

void LinkQueriesPage::show_workbook_range(const std::string& folder, const std::string& name, int32_t sheet,
                                          int32_t first_row, int32_t last_row, const std::string& first_col,
                                          const std::string& last_col) {
  lblDBPath_->setText(q(folder));
  lblDBName_->setText(q(name));
  txtSheetNum_->setText(QString::number(sheet));
  txtRow_[0]->setText(QString::number(first_row));
  txtRow_[1]->setText(QString::number(last_row));
  txtCol_[0]->setText(q(first_col));
  txtCol_[1]->setText(q(last_col));
}

void LinkQueriesPage::clear_workbook_labels() {
  for (QLabel* l : {lblDBPath_, lblDBName_}) l->clear();
}

void LinkQueriesPage::show_conditions(const LinkConditionScreen& c) {
  for (size_t k = 0; k < 4; ++k) {
    lblKeyCode_[k]->setText(q(c.KeyCode[k]));
    // The caption is the row's state, and cmdSelKeyField_Click reads it: "<<" makes the next click
    // clear the field, ">>" makes it fetch one. Caption and label must therefore be set together.
    cmdSelKeyField_[k]->setText(c.KeyCode[k].empty() ? ">>" : "<<");
  }
  for (size_t k = 0; k < 3; ++k) {
    // clear() drops the values offered for an earlier key field and empties the edit text as well,
    // so the new text has to be set after it.
    MatchCase_[k]->clear();
    MatchCase_[k]->setEditText(q(c.MatchCase[k]));
  }
  txtStartYr_->setText(q(c.StartYr));
  // The same order holds for the ending period. The library's shape has no list to empty, and
  // setText alone replaces the old year.
  if (cboEndPeriod_) cboEndPeriod_->clear();
  end_period_box()->setText(q(c.EndPeriod));
}

void LinkQueriesPage::show_key_fields(const std::vector<std::string>& names) {
  lstKeyFields_->clear();
  for (const std::string& n : names) lstKeyFields_->addItem(q(n));
}

// Switches the choosing buttons, matching values and period boxes together, white when on and cyan
// when off. The list of key fields and the "?" button are left as they are.
void LinkQueriesPage::Enable_Table_Conditions(bool on) {
  for (auto* b : cmdSelKeyField_) b->setEnabled(on);
  const QString colour = on ? "background-color: #ffffff" : "background-color: #00ffff";
  for (auto* m : MatchCase_) {
    m->setEnabled(on);
    m->setStyleSheet(colour);
  }
  txtStartYr_->setEnabled(on);
  txtStartYr_->setStyleSheet(colour);
  end_period_widget()->setEnabled(on);
  end_period_widget()->setStyleSheet(colour);
}

void LinkQueriesPage::Row_Column_Edit(bool on) {
  for (QLineEdit* b : {txtRow_[0], txtRow_[1], txtCol_[0], txtCol_[1], txtSheetNum_}) {
    if (on) Unlock_TextBox(*b);
    else Lock_TextBox(*b);
  }
}

void LinkQueriesPage::Data_Options(bool on) {
  optAppendLast_->setEnabled(on);
  optOverwrite_->setEnabled(on);
  optOverWriteAll_->setEnabled(on);
}

// Moves the mark only. setChecked emits no clicked, so option_Click does not run and the recorded
// write mode stays as it was.
void LinkQueriesPage::check_overwrite_all() { optOverWriteAll_->setChecked(true); }

// index must be 0 to 2; the fourth row has no matching value to focus.
void LinkQueriesPage::focus_match_case(int index) { MatchCase_[static_cast<size_t>(index)]->setFocus(); }

void LinkQueriesPage::focus_first_row() { txtRow_[0]->setFocus(); }

void LinkQueriesPage::option_Click(int16_t mode) {
  LinkState& link = session_.link;
  // A copy is handed over, so ResultingPeriods changes only when Choose_Write_Mode reports
  // success.
  int16_t count = session_.ResultingPeriods;
  if (Choose_Write_Mode(link, mode, session_.context.NumYrs, session_.context.Settings.NumCol, count))
    session_.ResultingPeriods = count;
  // The options show the mode recorded.
  QRadioButton* shown = link.LinkWriteMode == kLinkAppend        ? optAppendLast_
                        : link.LinkWriteMode == kLinkOverwriteLast ? optOverwrite_
                                                                   : optOverWriteAll_;
  // Qt has already marked the clicked button by now. If the mode was not taken, this moves the
  // mark back: a click on Append while kLinkOverwriteAll is still recorded ends with
  // optOverWriteAll_ checked.
  shown->setChecked(true);
}

// Toggles one of the four rows, index 0 to 3. Filling a row copies the list's current field into
// the label, then queries the source: rows 0 to 2 get a list of matching values, the program's row
// 3 gets its starting and ending periods.
void LinkQueriesPage::cmdSelKeyField_Click(int index) {
  QPushButton* button = cmdSelKeyField_[static_cast<size_t>(index)];
  QLabel* key = lblKeyCode_[static_cast<size_t>(index)];
  if (button->text() == "<<") {
    key->clear();
    button->setText(">>");
    return;
  }
  button->setText("<<");
  QListWidgetItem* chosen = lstKeyFields_->currentItem();
  if (!chosen) return;
  key->setText(chosen->text());
  const bool library = session_.context.Library;
  // The library's years are typed by hand, so its last row needs no query.
  if (index == 3 && library) {
    txtStartYr_->setFocus();
    return;
  }
  SourceConnection* connection = session_.connection();
  // Without a connection the field stays chosen, and a matching value can still be typed because
  // the list is editable.
  if (!connection) return;
  SourceCatalogue catalogue(*connection);
  const BuiltQuery query = Key_Field_Query(index, s_of(chosen->text()), condition_screen(), session_.link, catalogue,
                                           library ? host_.source_table_text() : "");
  if (query.Status != QueryStatus::Built) return;
  SourceRows rows;
  try {
    rows = connection->query(query.Sql, query.Params, 10000);
  } catch (const SourceError& e) {
    for (const SourceDiagnostic& d : e.diagnostics())
      message_box(d.Text + "\n" + std::to_string(d.Number), MsgButtons::Ok, MsgIcon::None, "");
    return;
  }
  // Only the first column of a row is used; a row without cells gives an empty text.
  auto text = [](const std::vector<Cell>& row) { return row.empty() ? QString() : q(cell_text(row.front())); };
  if (index < 3) {
    QComboBox* list = MatchCase_[static_cast<size_t>(index)];
    for (const auto& row : rows.Rows) insert_sorted(list, text(row));
    // In an editable list this also puts the first value into the box.
    if (list->count() > 0) list->setCurrentIndex(0);
    return;
  }
  // With no periods found, the host's command and step are left untouched.
  if (rows.Rows.empty()) return;
  // Into an empty list, rows 1, 2, 3, 4 give a starting period of 1 and ending periods 2, 3, 4
  // with 4 chosen. The first row stays out of the ending list; ObtainQueryParam refuses an end
  // that is not above the start.
  txtStartYr_->setText(text(rows.Rows.front()));
  // cboEndPeriod_ exists here, since the library's shape has already returned for row 3.
  for (size_t r = 1; r < rows.Rows.size(); ++r) cboEndPeriod_->addItem(text(rows.Rows[r]));
  if (cboEndPeriod_->count() > 0) cboEndPeriod_->setCurrentIndex(cboEndPeriod_->count() - 1);
  host_.enable_command(0, true);
  host_.set_step(session_.link.ConnectStage, true);
}
void LinkQueriesPage::bttnQuestion_Click() {
  message_box(
      "Example : CompanyID (Keyfield) = 10 (Matching value). If more conditions needed to identify the desired "
      "information then use the second and third conditions (if required). For example, you want to obtain "
      "information about a Subsidiary/Division for the past 6 years. You would have to enter as : CompanyID = xxx "
      "(Condition 1) SubsidiaryID = yyy (Condition 2) and in the last condition under Year ID, enter the YearID, then "
      "enter the Start and Ending Year as 1993 and 1998, respectively. NOTE: all the ID's (Key fields) must be the "
      "Keyfields in the database, which are listed under Source Field Names. When enter the ID's, you must enter them "
      "exactly as they appear on the Source Field Names list, ie. Uppercase and Lowercase.",
      MsgButtons::Ok, MsgIcon::None, "");
}

}  // namespace qv
