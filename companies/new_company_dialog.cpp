/*
 * Builds the new-company form, guards what is typed into it and hands the result over to be
 * created. The constructor lays out the boxes, installs the filters, connects the buttons and only
 * then loads the lists and defaults. While the form is open, eventFilter handles Enter, limits the
 * number boxes to digits and, on focus loss, snaps the list boxes' texts to entries through
 * Match_List_Entry. cmdOK_Click checks the fields, calls Create_New_Company_Whole and accepts the
 * form only on success; the year list is edited in its combo box and written at that point.
 */
#include "new_company_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "busy_cursor.h"
#include "command_boundary.h"
#include "company_tables.h"
#include "error_messages.h"
#include "form_helpers.h"
#include "name_box.h"
#include "name_lists.h"
#include "number_format.h"
#include "prompter.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "refusal.h"

namespace qv {

namespace {

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

QComboBox* combo(QWidget* parent, const char* name, bool editable) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setEditable(editable);
  // By default an editable combo box can add typed text to its list on Enter; Match_List_Entry
  // relies on the list holding only the offered values.
  if (editable) box->setInsertPolicy(QComboBox::NoInsert);
  return box;
}

// The part before " - " in capitals, or the whole text when there is no such dash: "6 - June" and
// a typed "6" both give "6", while "1" does not match "12 - December".
QString list_key(const QString& text) {
  const int dash = text.indexOf(" - ");
  return (dash >= 0 ? text.left(dash) : text).toUpper();
}

}  // namespace

NewCompanyDialog::NewCompanyDialog(AppState& state, MainWindowView& view, QWidget* disabled, Hooks hooks,
                                   QWidget* parent)
    : QDialog(parent), state_(state), view_(view), disabled_(disabled), hooks_(std::move(hooks)) {
  setObjectName("frmNew");
  setWindowTitle("Quarvel - NEW");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(Form_Font());
  // Disabled for the life of the dialog; the destructor enables it again however the dialog ends.
  if (disabled_) disabled_->setEnabled(false);

  auto* grid = new QGridLayout(this);
  CompList_ = combo(this, "CompList", true);
  txtNewSub_ = new QLineEdit(this);
  txtNewSub_->setObjectName("txtNewSub");
  cboCountry_ = combo(this, "cboCountry", false);
  // The order is relied on elsewhere: Display_Company_List and the load take index 0 as AUS, and
  // cmdOK_Click compares the text "Australia".
  cboCountry_->addItems({"Australia", "United States"});
  grid->addWidget(new QLabel("Company Name :", this), 0, 0);
  grid->addWidget(CompList_, 0, 1);
  grid->addWidget(new QLabel("Subsidiary Name :", this), 1, 0);
  grid->addWidget(txtNewSub_, 1, 1);
  grid->addWidget(new QLabel("Country :", this), 2, 0);
  grid->addWidget(cboCountry_, 2, 1);

  auto* frame = new QGroupBox(this);
  frame->setObjectName("Frame2");
  auto* fg = new QGridLayout(frame);
  LastYear_ = new QLineEdit(frame);
  LastYear_->setObjectName("LastYear");
  cboNumYears_ = combo(frame, "cboNumYears", true);
  cboNumMonths_ = combo(frame, "cboNumMonths", true);
  cboYearEnd_ = combo(frame, "cboYearEnd", true);
  cboLastYr_ = combo(frame, "cboLastYr", true);
  fg->addWidget(new QLabel("Last Year", frame), 0, 0);
  fg->addWidget(LastYear_, 1, 0);
  fg->addWidget(new QLabel("No. of Years\n(number of periods)", frame), 0, 1);
  fg->addWidget(cboNumYears_, 1, 1);
  fg->addWidget(new QLabel("No. of Months\n(months per period)", frame), 0, 2);
  fg->addWidget(cboNumMonths_, 1, 2);
  fg->addWidget(new QLabel("Year-End Month", frame), 0, 3);
  fg->addWidget(cboYearEnd_, 1, 3);
  fg->addWidget(new QLabel("Add to Last Yr List", frame), 2, 0);
  fg->addWidget(cboLastYr_, 3, 0);
  auto* add = new QPushButton("Add", frame);
  add->setObjectName("cmdAdd");
  auto* del = new QPushButton("Delete", frame);
  del->setObjectName("cmdDelYr");
  fg->addWidget(add, 3, 1);
  fg->addWidget(del, 3, 2);
  grid->addWidget(frame, 3, 0, 1, 2);

  auto* ok = new QPushButton("&OK", this);
  ok->setObjectName("cmdOK");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("cmdCancel");
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  grid->addLayout(buttons, 4, 0, 1, 2);
  // Enter follows this chain too, because eventFilter turns it into focusNextChild.
  setTabOrder(CompList_, txtNewSub_);
  setTabOrder(txtNewSub_, cboCountry_);
  setTabOrder(cboCountry_, LastYear_);
  setTabOrder(LastYear_, cboNumYears_);
  setTabOrder(cboNumYears_, cboNumMonths_);
  setTabOrder(cboNumMonths_, cboYearEnd_);
  setTabOrder(cboYearEnd_, ok);

  const std::string& help = state_.company.HelpFileName;
  new NameBoxFilter(*CompList_->lineEdit(), "Invalid Name character.", help, CompList_);
  new NameBoxFilter(*txtNewSub_, "Invalid character.", help);
  for (QWidget* w : {static_cast<QWidget*>(LastYear_), static_cast<QWidget*>(cboNumYears_->lineEdit()),
                     static_cast<QWidget*>(cboNumMonths_->lineEdit()), static_cast<QWidget*>(cboYearEnd_->lineEdit()),
                     static_cast<QWidget*>(CompList_->lineEdit()), static_cast<QWidget*>(txtNewSub_),
                     static_cast<QWidget*>(cboCountry_)})
    w->installEventFilter(this);
  // An editable list box keeps the focus itself and hands keys and focus
  // changes straight to its text box, past the text box's filter: the list
  // boxes are watched too, as their text boxes.
  for (QComboBox* box : {cboNumYears_, cboNumMonths_, cboYearEnd_, CompList_}) box->installEventFilter(this);

  // Wraps a member call as a slot that runs inside Run_At_Command_Boundary; the step is copied
  // into the slot, so it outlives this constructor.
  auto boundary = [](auto step) { return [step] { Run_At_Command_Boundary(step); }; };
  // The activated signal comes only from a choice by the user, so setting the index in code below
  // does not fill the company list; hence the direct call at the end.
  connect(cboCountry_, QOverload<int>::of(&QComboBox::activated), this, boundary([this] { Display_Company_List(); }));
  connect(ok, &QPushButton::clicked, this, boundary([this] { cmdOK_Click(); }));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(add, &QPushButton::clicked, this, boundary([this] { cmdAdd_Click(); }));
  connect(del, &QPushButton::clicked, this, boundary([this] { cmdDelYr_Click(); }));
  connect(cboLastYr_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int i) { LastYear_->setText(cboLastYr_->itemText(i)); });

  // The load.
  Show_Whole_Names(*CompList_);
  Set_Designed_Size(*this, kDesignedWidth, kDesignedHeight);
  Set_Form_Size(state_.company, *this);
  for (int i = 1; i <= 12; ++i) cboNumMonths_->addItem(QString::number(i));
  // Adding to an empty combo box selects its first entry, so without this the box would read 1;
  // the years box below is treated the same way and would read 2.
  cboNumMonths_->setEditText("12");
  for (int i = 2; i <= 24; ++i) cboNumYears_->addItem(QString::number(i));
  cboNumYears_->setEditText("6");
  for (int i = 1; i <= 12; ++i) cboYearEnd_->addItem(QString("%1 - %2").arg(i).arg(kMonths[i - 1]));
  // Index 5 is the sixth entry, "6 - June".
  cboYearEnd_->setCurrentIndex(5);
  for (const std::string& y : Display_Year_List(state_.company)) cboLastYr_->addItem(QString::fromStdString(y));
  cboLastYr_->model()->sort(0);
  if (cboLastYr_->count() > 0) cboLastYr_->setCurrentIndex(0);
  cboCountry_->setCurrentIndex(state_.company.CurrCountry == "AUS" ? 0 : 1);
  Display_Company_List();
}

NewCompanyDialog::~NewCompanyDialog() {
  if (disabled_) disabled_->setEnabled(true);
}

// Runs at load and on each choice of country. A failed read reports message 1 and leaves the list
// empty, so a new name can still be typed.
void NewCompanyDialog::Display_Company_List() {
  CompList_->clear();
  const std::string country = cboCountry_->currentIndex() == 0 ? "AUS" : "US";
  try {
    for (const std::string& name : Read_Company_Names(state_.company.CurrDB, country))
      CompList_->addItem(QString::fromStdString(name));
  } catch (const QvError&) {
    Show_Error_Message(state_.company, 1);
  }
  // Filling the list selects its first name; clearing the text keeps an existing company from
  // standing as the new name. A name typed before the country was changed goes too.
  CompList_->setEditText("");
}

// Selects the entry whose list_key equals that of the text and writes it out in full. In the
// year-end box "6" becomes "6 - June" and returns true; "13" has no match, so the box falls back
// to "1 - January" and returns false. An empty list leaves the text alone and returns false.
bool NewCompanyDialog::Match_List_Entry(QComboBox& box, const QString& text) {
  const QString key = list_key(text);
  for (int i = 0; i < box.count(); ++i) {
    if (list_key(box.itemText(i)) == key) {
      box.setCurrentIndex(i);
      box.setEditText(box.itemText(i));
      return true;
    }
  }
  if (box.count() > 0) {
    box.setCurrentIndex(0);
    box.setEditText(box.itemText(0));
  }
  return false;
}

void NewCompanyDialog::Leave_List_Box(QComboBox& box) {
  if (!Match_List_Entry(box, box.currentText().trimmed())) Focus_Later(box);
}

std::vector<std::string> NewCompanyDialog::year_list() const {
  std::vector<std::string> years;
  for (int i = 0; i < cboLastYr_->count(); ++i) years.push_back(cboLastYr_->itemText(i).toStdString());
  return years;
}

bool NewCompanyDialog::cmdOK_Click() {
  HourglassGuard hourglass;
  const std::string com = CompList_->currentText().trimmed().toStdString();
  const std::string sub = txtNewSub_->text().trimmed().toStdString();
  const std::string& help = state_.company.HelpFileName;
  if (com.empty()) {
    if (sub.empty()) {
      message_box("New what ?", MsgButtons::OkHelp, MsgIcon::Question, "Create New Company/Subsidiary", help, 13);
    } else {
      prompter().beep();
      message_box("Please select a \"Nominated\" Company for this Subsidiary.", MsgButtons::OkHelp,
                  MsgIcon::Exclamation, "Create New Subsidiary", help, 13);
    }
    return false;
  }
  PeriodDetails details;
  switch (Validate_Period_Details(state_.company, LastYear_->text().toStdString(),
                                  cboNumYears_->currentText().toStdString(), cboNumMonths_->currentText().toStdString(),
                                  cboYearEnd_->currentText().toStdString(), details)) {
    case PeriodField::None: break;
    case PeriodField::LastYear: LastYear_->setFocus(); return false;
    case PeriodField::NumYears: cboNumYears_->setFocus(); return false;
    case PeriodField::NumMonths: cboNumMonths_->setFocus(); return false;
    case PeriodField::YearEnd: cboYearEnd_->setFocus(); return false;
  }
  const std::string country = cboCountry_->currentText().trimmed().compare("Australia") == 0 ? "AUS" : "US";
  const auto unload_current = [this] {
    if (hooks_.unload_current) hooks_.unload_current();
  };
  const NewCompanyCheck created =
      Create_New_Company_Whole(state_, view_, com, sub, details, country, hooks_.replace_tables, unload_current);
  switch (created) {
    case NewCompanyCheck::Created: break;
    case NewCompanyCheck::SubsidiaryTaken:
      txtNewSub_->clear();
      txtNewSub_->setFocus();
      return false;
    // Refused, RowFailed and SaveFailed all keep the dialog open with the entries as typed.
    default: return false;
  }
  // The list is kept only once the company is stored.
  Save_Year_List(state_.company, year_list());
  // The dialog is closed before the hook runs, and FileChanged is set after it so that the hook
  // cannot leave another value.
  accept();
  if (hooks_.show_statpl) hooks_.show_statpl();
  state_.company.FileChanged = 1;
  return true;
}

void NewCompanyDialog::cmdAdd_Click() {
  const QString text = cboLastYr_->currentText();
  QuarvelGenFunc lib;
  if (!is_true(lib.IsValidYear(text.toStdString(), state_.company.HelpFileName))) return;
  for (int i = 0; i < cboLastYr_->count(); ++i)
    if (cboLastYr_->itemText(i).trimmed() == text.trimmed()) return;
  cboLastYr_->addItem(QString::number(text.trimmed().toInt()));
  cboLastYr_->model()->sort(0);
}

void NewCompanyDialog::cmdDelYr_Click() {
  // Needs an exact match with an entry; any other text does nothing. The entry leaves only the box
  // here, and the stored list follows when OK succeeds.
  const int i = cboLastYr_->findText(cboLastYr_->currentText());
  if (i < 0) return;
  cboLastYr_->setEditText("");
  cboLastYr_->removeItem(i);
}

bool NewCompanyDialog::eventFilter(QObject* watched, QEvent* event) {
  // A list box's events are its text box's (leaving a list box twice, from
  // both, matches the same entry twice).
  for (QComboBox* box : {cboNumYears_, cboNumMonths_, cboYearEnd_, CompList_})
    if (watched == box) watched = box->lineEdit();
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Enter moves on like Tab and is swallowed, so it cannot press a default button and create
      // the company early.
      focusNextChild();
      return true;
    }
    const bool digits_only = watched == LastYear_ || watched == cboNumYears_->lineEdit() ||
                             watched == cboNumMonths_->lineEdit() || watched == cboYearEnd_->lineEdit();
    const QString typed = key->text();
    // Keys that carry no text, and control characters such as Backspace, pass because they are not
    // printable; a letter, a point or a minus sign is refused.
    if (digits_only && !typed.isEmpty() && typed.at(0).isPrint() && !typed.at(0).isDigit()) {
      Refuse_Entry(qobject_cast<QWidget*>(watched), kDigitsRule);
      return true;
    }
  } else if (event->type() == QEvent::FocusOut) {
    // The company and subsidiary boxes have no branch here, since a new name need not match any
    // list.
    if (watched == LastYear_ && !is_numeric_text(LastYear_->text().toStdString())) {
      Refuse_Entry(LastYear_, kNumberRule);
      Focus_Later(*LastYear_);
    } else if (watched == cboNumYears_->lineEdit()) {
      Leave_List_Box(*cboNumYears_);
    } else if (watched == cboNumMonths_->lineEdit()) {
      Leave_List_Box(*cboNumMonths_);
    } else if (watched == cboYearEnd_->lineEdit()) {
      Leave_List_Box(*cboYearEnd_);
    }
  }
  // A focus loss is handled above but still passed on, because the text box needs it for its own
  // work; only refused keys and Enter stop earlier.
  return QDialog::eventFilter(watched, event);
}

}  // namespace qv
