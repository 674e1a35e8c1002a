// The link wizard.

#include "link_wizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

#include "data_sources.h"
#include "field_checks.h"
#include "form_helpers.h"
#include "link_completion.h"
#include "link_items.h"
#include "link_placing.h"
#include "link_sources.h"
#include "link_templates.h"
#include "linked_details.h"
#include "number_format.h"
#include "odbc_connection.h"
#include "prompter.h"
#include "reconciliation_panel.h"
#include "sign_dialog.h"
#include "template_dialog.h"
#include "text_case.h"

namespace qv {
namespace {

constexpr int kHelpTopic = 21;
constexpr const char* kTitleDatabase = "Quarvex - DATABASE LINKING";
constexpr const char* kTitleData = "Quarvex - DATA LINKING";
constexpr const char* kTitleConnection = "Connection Error";
constexpr const char* kTitleLink = "Link To Data Source";

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s_of(const QString& t) { return t.toStdString(); }
std::string trimmed(const QString& t) { return std::string(trim_blanks(t.toStdString())); }

template <class W>
W* named(W* w, const QString& name) {
  w->setObjectName(name);
  return w;
}

// Inserts a text into a combo box's list in alphabetical order.
void insert_sorted(QComboBox* box, const QString& text) {
  int i = 0;
  while (i < box->count() && QString::compare(box->itemText(i), text, Qt::CaseInsensitive) <= 0) ++i;
  box->insertItem(i, text);
}

bool is_sqlite_driver(const std::string& driver) {
  return upper_case(driver).find("SQLITE") != std::string::npos;
}

// An error inside an event: reported, the wizard keeps its state.
void report_error(const std::exception_ptr& error) {
  std::string text = "The step could not be completed.";
  try {
    std::rethrow_exception(error);
  } catch (const QvError& e) {
    text = "Error [" + std::to_string(e.number()) + "]. " + text + "\n" + e.what();
  } catch (const std::exception& e) {
    text += std::string("\n") + e.what();
  } catch (...) {
  }
  message_box(text, MsgButtons::Ok, MsgIcon::Critical, "");
}

}  // namespace

LinkWizard::LinkWizard(LinkState& link, LinkWizardContext context, QWidget* parent)
    : QDialog(parent), link_(link), context_(std::move(context)) {
  if (!context_.Connect)
    context_.Connect = [](const std::string& dsn, const std::string& uid, const std::string& pwd) {
      return std::unique_ptr<SourceConnection>(OdbcConnection::connect(dsn, uid, pwd));
    };
  context_.Settings.Progress = [this](float step) {
    progress_->setValue(std::min(100, progress_->value() + static_cast<int>(step)));
  };
  ResultingPeriods = context_.NumYrs;
  build();
  Prepare_Link_Form(*this);
  guarded([this] {
    Fill_DSN_List();
    Initialise_Link_Screen();
  });
}

LinkWizard::~LinkWizard() { CloseConnection(); }

void LinkWizard::guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    QApplication::restoreOverrideCursor();
    progress_->hide();
    report_error(std::current_exception());
  }
}

void LinkWizard::build() {
  setObjectName("frmDBLink");
  setWindowTitle("Open Database Connectivity");
  tabs_ = named(new QTabWidget(this), "SSTab1");

  // Tab 0: the data source.
  auto* source = new QWidget;
  auto* template_box = new QGroupBox("Template Details", source);
  const char* template_captions[] = {"&Open", "&Edit ", "&Delete "};
  const char* template_tips[] = {"Open a saved template", "Edit the existing template details",
                                 "Delete an existing template"};
  auto* tgrid = new QGridLayout(template_box);
  for (int i = 0; i < 3; ++i) {
    cmdTemplate_[i] = named(new QPushButton(template_captions[i]), QString("cmdTemplate_%1").arg(i));
    cmdTemplate_[i]->setToolTip(template_tips[i]);
    tgrid->addWidget(cmdTemplate_[i], 0, i);
    connect(cmdTemplate_[i], &QPushButton::clicked, this, [this, i] { guarded([=, this] { cmdTemplate_Click(i); }); });
  }
  lblTemplate_ = named(new QLabel, "lblTemplate");
  lblLinkedPath_ = named(new QLabel, "lblLinkedPath");
  tgrid->addWidget(new QLabel("Template Name :"), 1, 0);
  tgrid->addWidget(lblTemplate_, 1, 1, 1, 2);
  tgrid->addWidget(new QLabel("Source File Path :"), 2, 0);
  tgrid->addWidget(lblLinkedPath_, 2, 1, 1, 2);

  auto* details = new QGroupBox("Data Source Details", source);
  auto* dgrid = new QGridLayout(details);
  cboServer_ = named(new QComboBox, "cboServer");
  txtUID_ = named(new QLineEdit, "txtUID");
  txtPWD_ = named(new QLineEdit, "txtPWD");
  txtPWD_->setEchoMode(QLineEdit::Password);
  dgrid->addWidget(new QLabel("Data Source Names (DSN):"), 0, 0);
  dgrid->addWidget(cboServer_, 0, 1, 1, 2);
  dgrid->addWidget(new QLabel("User ID :"), 1, 0);
  dgrid->addWidget(txtUID_, 1, 1, 1, 2);
  dgrid->addWidget(new QLabel("Password :"), 2, 0);
  dgrid->addWidget(txtPWD_, 2, 1, 1, 2);
  const bool library = context_.Library;
  auto* note = new QLabel(library ? "Select a source table to link to."
                                  : "Select a source table to link to, then click the desired \">>\" button to "
                                    "establish the association.");
  note->setWordWrap(true);
  dgrid->addWidget(note, 3, 0, 1, 3);
  cboTableName_ = named(new QComboBox, "cboTableName");
  cboTableName_->setEditable(true);
  dgrid->addWidget(cboTableName_, 4, 0, 1, 3);
  auto* frame = named(new QGroupBox, "FrameLink");
  auto* fgrid = new QGridLayout(frame);
  const char* statements[] = {"Statutory Profit & Loss :", "Statutory Balance Sheet :", "Additional Adjustments :",
                              "Statement of Changes in S/H Eqty :"};
  const char* table_tips[] = {"Click to nominate the selected table to Statutory Profit && Loss",
                              "Click to nominate the selected table to Statutory Balance Sheet",
                              "Click to nominate the selected table to Additional Adjustments ",
                              "Click to nominate the selected table to Statement of Changes in /H Equity"};
  for (int i = 0; i < 4; ++i) {
    fgrid->addWidget(new QLabel(statements[i]), i, 0);
    lblTabName_[i] = named(new QLabel, QString("lblTabName_%1").arg(i));
    lblTabName_[i]->setFrameShape(QFrame::Box);
    fgrid->addWidget(lblTabName_[i], i, 1);
    bttnTable_[i] = named(new QPushButton(">>"), QString("bttnTable_%1").arg(i));
    bttnTable_[i]->setToolTip(table_tips[i]);
    fgrid->addWidget(bttnTable_[i], i, 2);
    connect(bttnTable_[i], &QPushButton::clicked, this, [this, i] { guarded([=, this] { bttnTable_Click(i); }); });
  }
  dgrid->addWidget(frame, 5, 0, 1, 3);
  chkLinked_ = named(new QCheckBox, "chkLinked");
  chkLinked_->hide();
  auto* sl = new QVBoxLayout(source);
  sl->addWidget(template_box);
  sl->addWidget(details);
  tabs_->addTab(source, "Data Source");

  // Tab 1: the mapping.
  auto* setup = new QWidget;
  auto* mgrid = new QGridLayout(setup);
  cboDataType_ = named(new QComboBox, "cboDataType");
  lstFieldNames_ = named(new QListWidget, "lstFieldNames");
  Combo1_ = named(new QComboBox, "Combo1");
  grid_ = named(new QTableWidget(2, 2), "MSFlexGrid1");
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  lstSelFieldName_ = named(new QListWidget, "lstSelFieldName");
  cmdUnSelect_ = named(new QPushButton("&UnSelect"), "cmdUnSelect");
  cmdSignNotes_ = named(new QPushButton("Signage (+/-) Notes"), "cmdSignNotes");
  cmdSignNotes_->setToolTip("Click to see information on signage");
  mgrid->addWidget(new QLabel("Quarvel Data Type :"), 0, 0);
  mgrid->addWidget(cboDataType_, 0, 1);
  mgrid->addWidget(lstFieldNames_, 1, 0, 3, 1);
  mgrid->addWidget(Combo1_, 1, 1);
  mgrid->addWidget(new QLabel("Source field names:"), 2, 1);
  mgrid->addWidget(new QLabel("Allocated Quarvel field :"), 2, 2);
  mgrid->addWidget(grid_, 3, 1, 1, 2);
  mgrid->addWidget(lstSelFieldName_, 1, 2);
  auto* mbuttons = new QHBoxLayout;
  mbuttons->addWidget(cmdUnSelect_);
  mbuttons->addWidget(cmdSignNotes_);
  mgrid->addLayout(mbuttons, 4, 0, 1, 3);
  tabs_->addTab(setup, "Set Up");

  // Tab 2: conditions, worksheet range and write options.
  auto* queries = new QWidget;
  auto* conditions = new QGroupBox("Database Linking Condition(s)");
  auto* cgrid = new QGridLayout(conditions);
  lstKeyFields_ = named(new QListWidget, "lstKeyFields");
  lstKeyFields_->setToolTip("Fields from the external (source) database");
  cgrid->addWidget(new QLabel("Available Key Fields"), 0, 0);
  cgrid->addWidget(lstKeyFields_, 1, 0, 5, 1);
  cgrid->addWidget(new QLabel("Key Field :"), 0, 1);
  cgrid->addWidget(new QLabel("Matching case/value"), 0, 4);
  const char* notes[] = {"(Condition #1)", "(Condition #2 - optional)", "(Condition #3 - optional)"};
  for (int i = 0; i < 4; ++i) {
    lblKeyCode_[i] = named(new QLabel, QString("lblKeyCode_%1").arg(i));
    lblKeyCode_[i]->setFrameShape(QFrame::Box);
    lblKeyCode_[i]->setMinimumWidth(90);
    cmdSelKeyField_[i] = named(new QPushButton(">>"), QString("cmdSelKeyField_%1").arg(i));
    cgrid->addWidget(cmdSelKeyField_[i], i + 1, 1);
    cgrid->addWidget(lblKeyCode_[i], i + 1, 2);
    connect(cmdSelKeyField_[i], &QPushButton::clicked, this,
            [this, i] { guarded([=, this] { cmdSelKeyField_Click(i); }); });
    if (i < 3) {
      MatchCase_[i] = named(new QComboBox, QString("MatchCase_%1").arg(i));
      MatchCase_[i]->setEditable(true);
      cgrid->addWidget(new QLabel("="), i + 1, 3);
      cgrid->addWidget(MatchCase_[i], i + 1, 4);
      cgrid->addWidget(new QLabel(notes[i]), i + 1, 5);
      connect(MatchCase_[i], &QComboBox::editTextChanged, this, [this] { highlight_action(); });
    }
  }
  cgrid->addWidget(new QLabel(library ? "Year ID/Code" : "Period ID/Code"), 4, 3);
  txtStartYr_ = named(new QLineEdit, "txtStartYr");
  txtStartYr_->setMaxLength(4);
  // The ending period is a list of the source's periods; the ending year a
  // box of four digits.
  if (library) {
    txtEndYr_ = named(new QLineEdit, "txtEndYr");
    txtEndYr_->setMaxLength(4);
  } else {
    cboEndPeriod_ = named(new QComboBox, "cboEndPeriod");
    cboEndPeriod_->setEditable(true);
  }
  auto* period = new QHBoxLayout;
  period->addWidget(txtStartYr_);
  period->addWidget(new QLabel(library ? "Starting Year  to" : "Starting Period to"));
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
  optOverWriteAll_->setChecked(true);
  ol->addWidget(optAppendLast_);
  ol->addWidget(optOverwrite_);
  ol->addWidget(optOverWriteAll_);
  connect(optAppendLast_, &QRadioButton::clicked, this, [this] { guarded([this] { option_Click(kLinkAppend); }); });
  connect(optOverwrite_, &QRadioButton::clicked, this,
          [this] { guarded([this] { option_Click(kLinkOverwriteLast); }); });
  connect(optOverWriteAll_, &QRadioButton::clicked, this,
          [this] { guarded([this] { option_Click(kLinkOverwriteAll); }); });
  auto* ql = new QGridLayout(queries);
  ql->addWidget(conditions, 0, 0, 1, 2);
  ql->addWidget(sheet, 1, 0);
  ql->addWidget(options, 1, 1);
  tabs_->addTab(queries, "Queries");

  panel_ = new ReconciliationPanel;
  panel_->PageTextAsHeld = library;
  tabs_->addTab(panel_, "Reconciliation");

  progress_ = named(new QProgressBar, "ProgressBar1");
  progress_->setRange(0, 100);
  const char* captions[] = {"Co&nnect", "&Cancel", "Start &Quarvel", "&Save Links"};
  const char* tips[] = {"Connect to the external data source", "Exit Link screen", "Load the linked data into Quarvel",
                        "Save the current link details"};
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(progress_, 1);
  for (int i = 0; i < 4; ++i) {
    cmdBttn_[i] = named(new QPushButton(captions[i]), QString("cmdBttn_%1").arg(i));
    cmdBttn_[i]->setToolTip(tips[i]);
    cmdBttn_[i]->setAutoDefault(false);
    buttons->addWidget(cmdBttn_[i]);
    connect(cmdBttn_[i], &QPushButton::clicked, this, [this, i] { guarded([=, this] { cmdBttn_Click(i); }); });
  }
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(tabs_);
  outer->addLayout(buttons);
  resize(760, 560);

  connect(cboServer_, &QComboBox::activated, this, [this] { guarded([this] { cboServer_Click(); }); });
  connect(cboDataType_, &QComboBox::activated, this, [this] { guarded([this] { cboDataType_Click(); }); });
  connect(Combo1_, &QComboBox::activated, this, [this] { guarded([this] { Combo1_Click(); }); });
  connect(lstFieldNames_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* it) { lstFieldNames_Click(lstFieldNames_->row(it)); });
  connect(lstFieldNames_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
    guarded([=, this] { lstFieldNames_DblClick(lstFieldNames_->row(it)); });
  });
  connect(grid_, &QTableWidget::cellDoubleClicked, this,
          [this](int r, int c) { guarded([=, this] { MSFlexGrid1_DblClick(r, c); }); });
  connect(lstSelFieldName_, &QListWidget::itemClicked, this, [this] { lstSelFieldName_Click(); });
  connect(cmdUnSelect_, &QPushButton::clicked, this, [this] { guarded([this] { cmdUnSelect_Click(); }); });
  connect(cmdSignNotes_, &QPushButton::clicked, this, [this] { guarded([this] { cmdSignNotes_Click(); }); });
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int now) {
    if (previous_tab_ == 1 && now == 0) guarded([this] { Record_Source(link_.CurrDataType); });
    previous_tab_ = now;
  });
  for (QLineEdit* b : {txtRow_[0], txtRow_[1], txtCol_[0], txtCol_[1], txtSheetNum_, txtStartYr_})
    b->installEventFilter(this);
  end_period_box()->installEventFilter(this);
}

bool LinkWizard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* k = static_cast<QKeyEvent*>(event);
  if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;  // moves the focus on
  int16_t key = 0;
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) key = kKeyEnter;
  else if (k->key() == Qt::Key_Backspace) key = kKeyBackspace;
  else if (k->key() == Qt::Key_Delete) key = kKeyDelete;
  else if (!k->text().isEmpty()) key = static_cast<int16_t>(k->text().at(0).unicode());
  else return false;
  const std::string& help = context_.HelpFileName;
  const bool column = watched == txtCol_[0] || watched == txtCol_[1];
  const bool row = watched == txtRow_[0] || watched == txtRow_[1];
  KeyAction a = KeyAction::Pass;
  if (context_.Library && (watched == txtStartYr_ || watched == txtEndYr_)) {
    a = txtYear_KeyPress(key, help);
    if (a == KeyAction::Pass && key != kKeyBackspace) highlight_action();
  } else if (context_.Library && (column || row)) {
    a = txtRange_KeyPress(link_, key, column);
    if (a == KeyAction::Pass && key == kKeyEnter) return true;  // stays in the box
  } else if (column) {
    a = txtCol_KeyPress(link_, key, help);
  } else if (cboEndPeriod_ && watched == cboEndPeriod_->lineEdit()) {
    a = cboEndPeriod_KeyPress(key, help);
  } else {
    a = txtRow_KeyPress(link_, key, help);  // rows, sheet and starting period take digits
  }
  if (a == KeyAction::NextControl) {
    focusNextChild();
    return true;
  }
  return a == KeyAction::Discard;
}

QLineEdit* LinkWizard::end_period_box() const { return txtEndYr_ ? txtEndYr_ : cboEndPeriod_->lineEdit(); }

QWidget* LinkWizard::end_period_widget() const {
  return txtEndYr_ ? static_cast<QWidget*>(txtEndYr_) : cboEndPeriod_;
}

void LinkWizard::set_step(int16_t step, bool bold) {
  if (auto c = Set_Wizard_Step(link_, step)) {
    cmdBttn_[0]->setText(q(c->Caption));
    cmdBttn_[0]->setToolTip(q(c->Tooltip));
  }
  QFont f = cmdBttn_[0]->font();
  f.setBold(bold);
  cmdBttn_[0]->setFont(f);
}

void LinkWizard::Prepare_Link_Form(QWidget& form) const {
  if (context_.Library) Centre_Form(form);
}

void LinkWizard::highlight_action() {
  cmdBttn_[0]->setEnabled(true);
  QFont f = cmdBttn_[0]->font();
  f.setBold(true);
  cmdBttn_[0]->setFont(f);
}

void LinkWizard::enable_tab(int tab, bool on) { tabs_->setTabEnabled(tab, on); }

void LinkWizard::set_tabs(bool t1, bool t2, bool t3) {
  enable_tab(1, t1);
  enable_tab(2, t2);
  enable_tab(3, t3);
}

void LinkWizard::Enable_Table_Conditions(bool on) {
  cboTableName_->setEnabled(on);
  tabs_->findChild<QGroupBox*>("FrameLink")->setEnabled(on);
  for (auto* b : bttnTable_) b->setEnabled(on);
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

void LinkWizard::Row_Column_Edit(bool on) {
  for (QLineEdit* b : {txtRow_[0], txtRow_[1], txtCol_[0], txtCol_[1], txtSheetNum_}) {
    if (on) Unlock_TextBox(*b);
    else Lock_TextBox(*b);
  }
}

void LinkWizard::Data_Options(bool on) {
  optAppendLast_->setEnabled(on);
  optOverwrite_->setEnabled(on);
  optOverWriteAll_->setEnabled(on);
}

void LinkWizard::Fill_DSN_List() {
  List_Data_Sources(link_, context_.DriverManager);
  cboServer_->clear();
  for (const DataSourceEntry& e : link_.DataSourceList) insert_sorted(cboServer_, q(e.Name));
  if (cboServer_->count() > 0) cboServer_->setCurrentIndex(0);
}

void LinkWizard::Initialise_Link_Screen() {
  CloseConnection();
  set_step(1);
  link_.LinkButtonClicked = kLinkButtonNone;
  cmdBttn_[2]->setEnabled(false);
  cmdBttn_[3]->setEnabled(false);
  progress_->hide();
  for (int i = 0; i < 4; ++i)
    if (auto* a = panel_->findChild<QPushButton*>(QString("bttnArrow_%1").arg(i))) a->setEnabled(false);
  for (auto* b : bttnTable_) b->setEnabled(false);
  cmdTemplate_[1]->setEnabled(false);
  Data_Options(false);
  link_.LinkWriteMode = kLinkOverwriteAll;
  optOverWriteAll_->setChecked(true);
  link_.LinksChanged = kFalse;
  link_.DetailsUpdated = 0;
  ItemClickPending = false;
  UserOpenTemplate = false;
  cmdUnSelect_->setEnabled(false);
  Row_Column_Edit(false);
  Enable_Table_Conditions(false);
  tabs_->setCurrentIndex(0);
  set_tabs(false, false, false);
  Dimension_Link_Tables(link_, country());
  Load_All_Item_Lists(link_, country());
  Clear_Sign_Tables(link_, country());
  Clear_Link_Sources(link_);
  LinkTemplateName.clear();
  link_.NumLinkedPeriods = 0;
  link_.LinkLastYear = 0;
  link_.LinkLastMonths = 0;
  link_.LinkYearEndMonth = 0;
  link_.CurrDataType = kLinkPL;
  ResultingPeriods = context_.NumYrs;
}

std::string LinkWizard::tab_name(int index) const { return trimmed(lblTabName_[static_cast<size_t>(index)]->text()); }

LinkConditionScreen LinkWizard::condition_screen() const {
  LinkConditionScreen s;
  for (size_t k = 0; k < 4; ++k) s.KeyCode[k] = s_of(lblKeyCode_[k]->text());
  for (size_t k = 0; k < 3; ++k) s.MatchCase[k] = s_of(MatchCase_[k]->currentText());
  s.StartYr = s_of(txtStartYr_->text());
  s.EndPeriod = s_of(end_period_box()->text());
  return s;
}

std::vector<LinkGridRow> LinkWizard::grid_rows() const {
  std::vector<LinkGridRow> rows;
  for (int r = 0; r < grid_->rowCount(); ++r) {
    auto text = [&](int c) { return grid_->item(r, c) ? s_of(grid_->item(r, c)->text()) : std::string(); };
    rows.push_back({text(0), text(1)});
  }
  return rows;
}

int16_t LinkWizard::first_row() const {
  const auto v = parse_numeric_text(trimmed(txtRow_[0]->text()));
  return v && *v >= 0 && *v <= 32767 ? static_cast<int16_t>(*v) : 0;
}

void LinkWizard::Record_Source(int16_t d) {
  if (d < 1 || d > 4) return;
  LinkSourceScreen screen;
  screen.LinkedPath = s_of(lblLinkedPath_->text());
  for (int i = 0; i < 4; ++i) screen.TabName[static_cast<size_t>(i)] = tab_name(i);
  screen.DBName = s_of(lblDBName_->text());
  screen.Conditions = Build_Link_Conditions(condition_screen());
  Record_Link_Source(link_, d, screen);
}

void LinkWizard::set_data_types(const std::vector<int16_t>& types) {
  data_types_.clear();
  for (int16_t d : types) Add_Data_Type(data_types_, d, country());
  cboDataType_->clear();
  for (int16_t d : data_types_) cboDataType_->addItem(q(DataType_Name(d)));
}

void LinkWizard::select_data_type(int16_t d) {
  link_.CurrDataType = d;
  const int at = cboDataType_->findText(q(DataType_Name(d)));
  if (at >= 0) cboDataType_->setCurrentIndex(at);
  lstSelFieldName_->clear();
  Display_DataType_Items(d);
  Display_QVItem_List(d);
  Display_Source_Fields(d);
  Display_DataType_Links(d);
}

void LinkWizard::set_grid(const std::vector<std::string>& names) {
  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(names.size()) + 1);
  for (size_t i = 0; i < names.size(); ++i)
    grid_->setItem(static_cast<int>(i), 0, new QTableWidgetItem(q(names[i])));
}

void LinkWizard::Display_DataType_Items(int16_t d) {
  lstFieldNames_->clear();
  for (const std::string& c : Item_Captions(Link_Table(link_, d), Item_Count(link_, d))) lstFieldNames_->addItem(q(c));
}

void LinkWizard::Display_QVItem_List(int16_t d) {
  Combo1_->clear();
  const LinkItemTable& t = Link_Table(link_, d);
  for (int16_t item : Linked_Items(t)) insert_sorted(Combo1_, q(t.caption(item)));
  if (Combo1_->count() > 0) {
    Combo1_->setCurrentIndex(0);
    Combo1_Click();
  }
}

void LinkWizard::Display_ExtItem_List(int16_t d, int16_t item) {
  lstSelFieldName_->clear();
  const LinkItemTable& t = Link_Table(link_, d);
  if (item < 1 || item > t.items()) return;
  for (const std::string& n : Item_Source_Names(t, item)) lstSelFieldName_->addItem(q(n));
}

void LinkWizard::Display_Source_Fields(int16_t d) {
  const std::vector<std::string>& names = link_.LinkSources[d].ColumnNames;
  if (names.empty()) return;
  lstKeyFields_->clear();
  set_grid(names);
  for (const std::string& n : names) lstKeyFields_->addItem(q(n));
}

void LinkWizard::Display_Worksheet_Labels() {
  std::vector<std::string> labels;
  for (const Cell& c : link_.WorkbookRowLabels) labels.push_back(cell_text(c));
  set_grid(labels);
}

void LinkWizard::Labels_Into_Grid() {
  if (!context_.Library || link_.WorkbookRowLabels.empty()) return;  // a read that took no rows
  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(link_.WorkbookRowLabels.size()));
  for (size_t k = 0; k < link_.WorkbookRowLabels.size(); ++k)
    grid_->setItem(static_cast<int>(k), 0, new QTableWidgetItem(q(cell_text(link_.WorkbookRowLabels[k]))));
  link_.WorkbookRowLabels.clear();
}

void LinkWizard::Display_DataType_Links(int16_t d) {
  std::vector<LinkGridRow> rows = grid_rows();
  for (LinkGridRow& r : rows) r.Linked.clear();
  const int16_t first = first_row();
  LinkItemTable& t = Link_Table(link_, d);
  if (t.last_col() >= 2)
    for (int16_t item = 1; item <= t.items(); ++item)
      for (int16_t col = 2; col <= t.last_col(); ++col) Check_Item_Link(t, item, col, rows, first);
  for (size_t r = 0; r < rows.size(); ++r)
    grid_->setItem(static_cast<int>(r), 1, new QTableWidgetItem(q(rows[r].Linked)));
}

void LinkWizard::Retrieve_DBase_Col_Names(int16_t d) {
  const std::string table = tab_name(d - 1);
  if (table.empty() || !connection_) return;
  link_.LinkSources[d].ColumnNames = connection_->columns(table);
}

bool LinkWizard::show_workbook_dialog() {
  WorkbookFields fields = workbook_fields();
  bool ok = false;
  if (context_.Library) link_.WorkbookRowLabels.clear();
  if (context_.WorkbookDialogRunner) {
    ok = context_.WorkbookDialogRunner(fields);
  } else {
    WorkbookDialog d(link_, fields, context_.HelpFileName, this, context_.Library);
    Prepare_Link_Form(d);
    d.exec();
    ok = fields.GetExcelSheetSuccessful;
  }
  GetExcelSheetSuccessful = ok;
  if (ok) {
    Labels_Into_Grid();
    fill_workbook_fields(fields);
    set_tabs(true, true, tabs_->isTabEnabled(3));
  }
  return ok;
}

WorkbookFields LinkWizard::workbook_fields() const {
  WorkbookFields f;
  f.DBPath = s_of(lblDBPath_->text());
  f.DBName = s_of(lblDBName_->text());
  f.LinkedPath = s_of(lblLinkedPath_->text());
  for (size_t i = 0; i < 2; ++i) {
    f.Row[i] = s_of(txtRow_[i]->text());
    f.Col[i] = s_of(txtCol_[i]->text());
  }
  f.SheetNum = s_of(txtSheetNum_->text());
  return f;
}

void LinkWizard::fill_workbook_fields(const WorkbookFields& f) {
  lblDBPath_->setText(q(f.DBPath));
  lblDBName_->setText(q(f.DBName));
  lblLinkedPath_->setText(q(f.LinkedPath));
  for (size_t i = 0; i < 2; ++i) {
    txtRow_[i]->setText(q(f.Row[i]));
    txtCol_[i]->setText(q(f.Col[i]));
  }
  txtSheetNum_->setText(q(f.SheetNum));
}

void LinkWizard::cboServer_Click() {
  const std::string dsn = trimmed(cboServer_->currentText());
  if (dsn.empty()) {
    prompter().beep();
    return;
  }
  const std::string driver = Get_Driver_Of_DSN(link_, dsn);
  if (driver.empty()) {
    message_box("The associated driver for this server is not found.", MsgButtons::Ok, MsgIcon::None, "");
    return;
  }
  CloseConnection();
  link_.LinkSourceFileType = Get_File_Type_Of_Driver(driver);
  if (!same_text_any_case(link_.LinkSourceFileType, "*.xls")) {
    link_.CurrDataType = kLinkPL;
    set_data_types({});
    txtUID_->setFocus();
    cmdBttn_[0]->setEnabled(true);
    set_step(1);
    cmdBttn_[2]->setEnabled(false);
    cmdBttn_[3]->setEnabled(false);
    Enable_Table_Conditions(true);
    Clear_Link_Sources(link_);
    Combo1_->clear();
    lstSelFieldName_->clear();
    grid_->clearContents();
    LinkTemplateName.clear();
    lblTemplate_->clear();
    lblLinkedPath_->clear();
    for (auto* l : lblTabName_) l->clear();
    cmdTemplate_[1]->setEnabled(false);
    set_tabs(false, false, false);
    message_box("Type in the User ID and Password if required, then click the Connect button to connect to the "
                "selected data source.",
                MsgButtons::Ok, MsgIcon::Information, kTitleLink);
    return;
  }
  GetExcelSheetSuccessful = false;
  if (!show_workbook_dialog()) return;
  set_data_types({1, 2, 3, 4});
  if (context_.Library) {
    // The labels are in the grid already; the first data type is chosen as
    // the analyst would choose it.
    cboDataType_->setCurrentIndex(0);
    cboDataType_Click();
  } else {
    Display_Worksheet_Labels();
    select_data_type(kLinkPL);
  }
  cmdBttn_[0]->setEnabled(true);
  set_step(3);
  tabs_->setCurrentIndex(1);
  Data_Options(false);
  Enable_Table_Conditions(false);
}

bool LinkWizard::OpeningConnection(const std::string& dsn, const std::string& uid, const std::string& pwd) {
  try {
    connection_ = context_.Connect(dsn, uid, pwd);
    ConnectionOpen = connection_ != nullptr;
  } catch (const SourceError& e) {
    for (const SourceDiagnostic& d : e.diagnostics())
      message_box(d.Text + "\n" + std::to_string(d.Number), MsgButtons::Ok, MsgIcon::None, "");
    ConnectionOpen = false;
  }
  return ConnectionOpen;
}

void LinkWizard::CloseConnection() {
  connection_.reset();
  ConnectionOpen = false;
}

void LinkWizard::Display_DBase_Tables() {
  cboTableName_->clear();
  cboTableName_->setEditText("");
  for (const std::string& t : connection_->tables()) insert_sorted(cboTableName_, q(t));
}

bool LinkWizard::isTableInList(const std::string& name) const {
  for (int i = 0; i < cboTableName_->count(); ++i)
    if (s_of(cboTableName_->itemText(i)) == name) return true;
  return false;
}

int16_t LinkWizard::Find_Table_DataType(const std::string& name) const {
  for (int16_t d = 1; d <= 4; ++d)
    if (link_.LinkSources[d].TableName == name) return d;
  return 0;
}

void LinkWizard::Connect_To_Data_Source() {
  const std::string uid = trimmed(txtUID_->text());
  const std::string pwd = trimmed(txtPWD_->text());
  // The data source chosen is the one connected to (its driver must be known).
  const std::string dsn = trimmed(cboServer_->currentText());
  const bool known = !Get_Driver_Of_DSN(link_, dsn).empty();
  if (isTableSource(link_.LinkSourceFileType)) {
    enable_tab(1, false);
    enable_tab(2, false);
    if (!known) {
      if (context_.Library)
        message_box("Cannot find Data Source Name for this Driver.", MsgButtons::Ok, MsgIcon::None, "");
      else
        message_box("Cannot find the Data Source Name for this Driver.", MsgButtons::Ok, MsgIcon::Critical,
                    kTitleConnection);
      return;
    }
    if (!ConnectionOpen) OpeningConnection(dsn, uid, pwd);
    if (!ConnectionOpen) {
      if (!context_.Library)
        message_box("Error. Unable to establish connection.", MsgButtons::Ok, MsgIcon::Critical, kTitleConnection);
      return;
    }
    Display_DBase_Tables();
    if (cboTableName_->count() > 0) cboTableName_->setCurrentIndex(0);
    for (auto* b : bttnTable_) b->setEnabled(true);
    bttnTable_[3]->setEnabled(Layout_Has_Data_Type(country(), kLinkSHEqty));
    chkLinked_->setChecked(false);
    set_step(2);
    Enable_Table_Conditions(true);
    Data_Options(false);
    return;
  }
  if (same_text_any_case(link_.LinkSourceFileType, "*.xls")) {
    if (trimmed(lblDBPath_->text()).empty()) {
      show_workbook_dialog();
      return;
    }
    auto number = [](const QLineEdit* b) {
      const auto v = parse_numeric_text(b->text().toStdString());
      return v ? static_cast<int>(*v) : -1;
    };
    if (context_.Library) link_.WorkbookRowLabels.clear();
    if (!Read_Workbook_Row_Labels(link_, trimmed(lblLinkedPath_->text()), number(txtRow_[0]), number(txtRow_[1]),
                                  number(txtSheetNum_), context_.Opener)) {
      message_box("Error occurred in connecting to the source Excel Spreadsheet", MsgButtons::Ok, MsgIcon::Critical,
                  "");
      return;
    }
    if (context_.Library) Labels_Into_Grid();
    else Display_Worksheet_Labels();
    set_data_types({1, 2, 3, 4});
    select_data_type(kLinkPL);
    set_step(3);
    Row_Column_Edit(false);
  }
}

void LinkWizard::bttnTable_Click(int index) {
  lblTabName_[static_cast<size_t>(index)]->setText(cboTableName_->currentText());
  set_tabs(false, false, false);
  cmdBttn_[0]->setEnabled(true);
  set_step(2);
  cmdBttn_[2]->setEnabled(false);
  Data_Options(false);
}

void LinkWizard::Link_Source_Tables() {
  set_data_types({});
  std::vector<int16_t> types;
  for (int i = 0; i < 4; ++i) {
    const std::string name = tab_name(i);
    const int16_t d = static_cast<int16_t>(i + 1);
    if (name.empty() || !Layout_Has_Data_Type(country(), d)) continue;
    if (!isTableInList(name)) {
      set_data_types(types);
      message_box("Table " + name +
                      " does not exist. Please select one from the list of available source tables the try again.",
                  MsgButtons::Ok, MsgIcon::Exclamation, kTitleDatabase);
      return;
    }
    if (Find_Table_DataType(name) == 0) {
      Retrieve_DBase_Col_Names(d);
      Record_Source(d);
    }
    types.push_back(d);
  }
  set_data_types(types);
  if (types.empty()) return;
  select_data_type(types.front());
  cboTableName_->setCurrentText(q(tab_name(types.front() - 1)));
  set_step(3);
  if (link_.LinkSources[types.front()].Cond1 == "None") {
    cmdBttn_[0]->setEnabled(false);
    set_step(3, false);
    message_box("You have now linked to the Data Source. ", MsgButtons::Ok, MsgIcon::Exclamation, kTitleData);
  }
  set_tabs(true, true, tabs_->isTabEnabled(3));
  tabs_->setCurrentIndex(1);
  Data_Options(false);
}

void LinkWizard::Retrieve_And_Calculate() {
  const LinkConditionScreen screen = condition_screen();
  const int16_t check = Check_Link_Conditions(screen, link_.LinkSourceFileType, context_.Library);
  if (check != 0) {
    tabs_->setCurrentIndex(2);
    MatchCase_[check == 1 ? 0 : 1]->setFocus();
    return;
  }
  cmdBttn_[0]->setEnabled(true);
  const bool database = same_text_any_case(link_.LinkSourceFileType, "*.mdb");
  const bool workbook = same_text_any_case(link_.LinkSourceFileType, "*.xls");
  for (int16_t d = 1; d <= 4; ++d)
    if (!tab_name(d - 1).empty() || (workbook && Layout_Has_Data_Type(country(), d))) Record_Source(d);
  if (database && Check_Nominated_Tables(link_, country())) {
    set_tabs(false, false, false);
    tabs_->setCurrentIndex(0);
    set_step(2);
    return;
  }
  if (!context_.Lib) return;
  progress_->setValue(0);
  progress_->show();
  Dimension_Linked_Tables(link_, context_.Settings);
  context_.Settings.Progress(2);
  bool ok = false;
  try {
    if (database && connection_) {
      ok = Process_TableLikeDBase_Details(link_, *connection_, Build_Link_Conditions(screen), context_.Settings,
                                          *context_.Lib, context_.Library);
    } else if (workbook) {
      WorkbookRunInput in;
      in.Folder = s_of(lblDBPath_->text());
      in.Name = s_of(lblDBName_->text());
      in.FirstCol = s_of(txtCol_[0]->text());
      in.LastCol = s_of(txtCol_[1]->text());
      in.SheetNum = s_of(txtSheetNum_->text());
      ok = Process_Excel_Details(link_, in, context_.Settings, *context_.Lib, context_.Opener);
    }
    if (ok) {
      Complete_Linked_Statements(link_, context_.Settings);
      if (context_.Library && !workbook)
        Set_Linked_Year_Rows(link_.LinkedPLArr, link_.LinkLastYear, link_.NumLinkedPeriods, link_.LinkLastMonths,
                             context_.Settings.NumCol);
    }
  } catch (...) {
    progress_->hide();
    link_.NumLinkedPeriods = 0;
    throw;
  }
  if (ok) {
    panel_->show_linked(link_, country());
    cmdBttn_[2]->setEnabled(context_.CompanyOpen);
    cmdBttn_[3]->setEnabled(true);
    set_step(3, false);
    enable_tab(0, true);
    enable_tab(3, true);
    tabs_->setCurrentIndex(2);
    if (!context_.Library)
      message_box("Please select one of the 3 options : \n\n1.  Append to Last Period?\n2.  Overwrite Last Period?\n3.  "
                  "Overwrite ALL Periods",
                  MsgButtons::Ok, MsgIcon::Information, "");
    Data_Options(true);
    link_.DetailsUpdated = 1;
    context_.Settings.Progress(5);
  }
  progress_->hide();
}

void LinkWizard::option_Click(int16_t mode) {
  int16_t count = ResultingPeriods;
  if (Choose_Write_Mode(link_, mode, context_.NumYrs, context_.Settings.NumCol, count)) ResultingPeriods = count;
  // The options show the mode recorded.
  QRadioButton* shown = link_.LinkWriteMode == kLinkAppend        ? optAppendLast_
                        : link_.LinkWriteMode == kLinkOverwriteLast ? optOverwrite_
                                                                    : optOverWriteAll_;
  shown->setChecked(true);
}

bool LinkWizard::Offer_Save_On_Exit() {
  if (!is_true(link_.LinksChanged)) return true;
  if (message_box("You have unsaved linked data. Do you want to save before you exit this screen?", MsgButtons::YesNo,
                  MsgIcon::Question, "") == MsgAnswer::Yes) {
    if (!Save_Link_Details()) return false;
    link_.DetailsUpdated = 1;
  } else {
    link_.DetailsUpdated = 0;
  }
  return true;
}

void LinkWizard::cmdBttn_Click(int index) {
  link_.LinkButtonClicked = static_cast<int16_t>(index + 1);
  switch (index) {
    case 0:
      switch (link_.ConnectStage) {
        case 1: Connect_To_Data_Source(); break;
        case 2: Link_Source_Tables(); break;
        case 3: Retrieve_And_Calculate(); break;
        default: break;
      }
      break;
    case 1:
      if (!Offer_Save_On_Exit()) return;
      closing_ = true;
      QDialog::reject();
      break;
    case 2:
      if (link_.LinkWriteMode == kLinkOverwriteAll && link_.NumLinkedPeriods != context_.NumYrs) {
        message_box("The current linked data set has different number of periods to that of the data set opened in "
                    "Quarvex. This only option is only possible of you have identical sets of data.",
                    MsgButtons::Ok, MsgIcon::Information, "");
        return;
      }
      if (link_.LinkWriteMode == kLinkOverwriteAll) ResultingPeriods = link_.NumLinkedPeriods;
      if (!Offer_Save_On_Exit()) return;
      closing_ = true;
      QDialog::accept();
      break;
    case 3: Save_Link_Details(); break;
    default: break;
  }
}

void LinkWizard::reject() {
  if (closing_) {
    QDialog::reject();
    return;
  }
  guarded([this] { cmdBttn_Click(1); });
}

void LinkWizard::cboDataType_Click() {
  const int16_t T = Get_DataType_Number(s_of(cboDataType_->currentText()));
  if (T == 0) {
    prompter().beep();
    return;
  }
  if (T != link_.CurrDataType) Record_Source(link_.CurrDataType);
  select_data_type(T);
  if (same_text_any_case(link_.LinkSourceFileType, "*.mdb")) {
    if (!tab_name(T - 1).empty()) {
      cboTableName_->setCurrentText(q(tab_name(T - 1)));
    } else {
      message_box("The selected " + DataType_Name(T) +
                      " has not been associated with a source table name. To associate this with a source table "
                      "name, you need to go back to the Data Source tab (first tab), then select the desired table "
                      "name from the list (labeled \"Select source table to link to\") then click on the Connect "
                      "button to connect/re-connect to the selected table. ",
                  MsgButtons::Ok, MsgIcon::Information, "");
    }
  }
}

void LinkWizard::lstFieldNames_Click(int) { ItemClickPending = true; }

void LinkWizard::lstFieldNames_DblClick(int row) {
  ItemClickPending = false;
  if (row < 0 || row >= lstFieldNames_->count()) return;
  lstFieldNames_->setCurrentRow(row);
  const QString caption = lstFieldNames_->item(row)->text();
  int at = Combo1_->findText(caption, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (at < 0) {
    Combo1_->addItem(caption);
    at = Combo1_->count() - 1;
  }
  Combo1_->setCurrentIndex(at);
  Display_ExtItem_List(link_.CurrDataType, static_cast<int16_t>(row + 1));
}

void LinkWizard::Combo1_Click() {
  const QString caption = Combo1_->currentText();
  for (int p = 0; p < lstFieldNames_->count(); ++p) {
    if (lstFieldNames_->item(p)->text() != caption) continue;
    lstFieldNames_->setCurrentRow(p);
    Display_ExtItem_List(link_.CurrDataType, static_cast<int16_t>(p + 1));
    return;
  }
}

void LinkWizard::MSFlexGrid1_DblClick(int row, int col) {
  if (UserOpenTemplate) return;
  if (ItemClickPending) {
    message_box("Please select a Quarvex field from the list (by double-clicking on each field name) before you can "
                "link it to this field.",
                MsgButtons::Ok, MsgIcon::Information, "");
    return;
  }
  if (col != 0 || row < 0 || row >= grid_->rowCount()) return;
  const int item = lstFieldNames_->currentRow() + 1;
  if (item < 1) return;
  const std::string name = grid_->item(row, 0) ? trimmed(grid_->item(row, 0)->text()) : std::string();
  if (name.empty()) return;
  for (int i = 0; i < lstSelFieldName_->count(); ++i)
    if (trimmed(lstSelFieldName_->item(i)->text()) == name) return;
  if (grid_->item(row, 1) && !trimmed(grid_->item(row, 1)->text()).empty()) {
    message_box("This item has already been allocated.", MsgButtons::Ok, MsgIcon::None, "");
    return;
  }
  lstSelFieldName_->addItem(q(name));
  auto* cell = new QTableWidgetItem(lstFieldNames_->currentItem()->text());
  cell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid_->setItem(row, 1, cell);
  const std::vector<LinkGridRow> rows = grid_rows();
  std::vector<LinkEntry> entries;
  for (int i = 0; i < lstSelFieldName_->count(); ++i) {
    const std::string n = trimmed(lstSelFieldName_->item(i)->text());
    entries.push_back({n, RowNum(rows, first_row(), n)});
  }
  Update_Item_Links(link_, link_.CurrDataType, entries, static_cast<int16_t>(item));
}

void LinkWizard::lstSelFieldName_Click() {
  cmdUnSelect_->setEnabled(lstSelFieldName_->count() > 0 && lstSelFieldName_->currentRow() >= 0);
}

void LinkWizard::cmdUnSelect_Click() {
  QListWidgetItem* chosen = lstSelFieldName_->currentItem();
  const std::string name = chosen ? trimmed(chosen->text()) : std::string();
  int found = -1;
  for (int r = 0; r < grid_->rowCount() && !name.empty(); ++r)
    if (grid_->item(r, 0) && trimmed(grid_->item(r, 0)->text()) == name) {
      found = r;
      break;
    }
  if (found >= 0) {
    if (Remove_Source_Entry(Link_Table(link_, link_.CurrDataType), name) == 0) return;
    grid_->setItem(found, 1, new QTableWidgetItem());
    delete lstSelFieldName_->takeItem(lstSelFieldName_->row(chosen));
    link_.LinksChanged = kTrue;
  }
  cmdUnSelect_->setEnabled(false);
}

void LinkWizard::cmdSelKeyField_Click(int index) {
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
  if (index == 3 && context_.Library) {
    txtStartYr_->setFocus();
    return;
  }
  if (!connection_) return;
  SourceCatalogue catalogue(*connection_);
  const BuiltQuery query = Key_Field_Query(index, s_of(chosen->text()), condition_screen(), link_, catalogue,
                                           context_.Library ? trimmed(cboTableName_->currentText()) : "");
  if (query.Status != QueryStatus::Built) return;
  SourceRows rows;
  try {
    rows = connection_->query(query.Sql, query.Params, 10000);
  } catch (const SourceError& e) {
    for (const SourceDiagnostic& d : e.diagnostics())
      message_box(d.Text + "\n" + std::to_string(d.Number), MsgButtons::Ok, MsgIcon::None, "");
    return;
  }
  auto text = [](const std::vector<Cell>& row) { return row.empty() ? QString() : q(cell_text(row.front())); };
  if (index < 3) {
    QComboBox* list = MatchCase_[static_cast<size_t>(index)];
    for (const auto& row : rows.Rows) insert_sorted(list, text(row));
    if (list->count() > 0) list->setCurrentIndex(0);
    return;
  }
  if (rows.Rows.empty()) return;
  txtStartYr_->setText(text(rows.Rows.front()));
  for (size_t r = 1; r < rows.Rows.size(); ++r) cboEndPeriod_->addItem(text(rows.Rows[r]));
  if (cboEndPeriod_->count() > 0) cboEndPeriod_->setCurrentIndex(cboEndPeriod_->count() - 1);
  cmdBttn_[0]->setEnabled(true);
  set_step(link_.ConnectStage);
}

void LinkWizard::cmdSignNotes_Click() {
  SignDialog d(link_, country(), UserOpenTemplate, this, context_.Library);
  Prepare_Link_Form(d);
  d.exec();
}

void LinkWizard::bttnQuestion_Click() {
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

// Templates.

std::string LinkWizard::Get_Source_DBase_Path() {
  const std::string driver = Get_Driver_Of_DSN(link_, trimmed(cboServer_->currentText()));
  if (driver.empty()) {
    message_box("No Data Source Name (DSN) is selected. Please go back and select a DSN for this data source before "
                "proceeding.",
                MsgButtons::Ok, MsgIcon::Information, "Data Source Name");
    return "";
  }
  FileRequest r;
  r.title = "Where is the current source database located?";
  r.filter = driver + "|" + (is_sqlite_driver(driver) ? "*.db *.sqlite *.sqlite3 *.mdb *.DB *.SQLITE *.SQLITE3 *.MDB"
                                                      : link_.LinkSourceFileType);
  return prompter().file(r).value_or("");
}

std::string LinkWizard::Get_New_Template_Name() {
  Database db = Database::open(context_.CurrDB);
  for (;;) {
    InputRequest r;
    r.prompt = "Type in a new name for the current Template";
    r.title = "Save Current Template As..";
    r.default_text = LinkTemplateName;
    const std::string name(trim_blanks(prompter().input(r).value_or("")));
    if (name.empty()) return "";
    if (Get_Template_ID(db, name, country()) > 0) {
      message_box("This Template already exist. Try again", MsgButtons::Ok, MsgIcon::Information, "");
      continue;
    }
    LinkTemplateName = name;
    lblTemplate_->setText(q(name));
    Add_New_Template(db, name, country());
    return name;
  }
}

bool LinkWizard::Save_Link_Details() {
  const bool workbook = same_text_any_case(link_.LinkSourceFileType, "*.xls");
  for (int16_t d = 1; d <= 4; ++d)
    if (!tab_name(d - 1).empty() || (workbook && Layout_Has_Data_Type(country(), d))) Record_Source(d);
  if (!LinkTemplateName.empty()) {
    const MsgAnswer a = message_box("Do you want to overwrite the existing template with the new information?",
                                    MsgButtons::YesNoCancel, MsgIcon::Question, "OverWrite existing Template");
    if (a == MsgAnswer::Cancel) return false;
    if (a == MsgAnswer::No && Get_New_Template_Name().empty()) return false;
  } else {
    TemplateDialog d(kTemplateSave, context_.CurrDB, country(), "", {}, this);
    Prepare_Link_Form(d);
    d.exec();
    if (d.UserCancelled || d.TemplateName.empty()) return false;
    LinkTemplateName = d.TemplateName;
    lblTemplate_->setText(q(LinkTemplateName));
  }
  std::string path = trimmed(lblLinkedPath_->text());
  if (path.empty()) path = std::string(trim_blanks(Get_Source_DBase_Path()));
  if (path.empty()) return false;
  lblLinkedPath_->setText(q(path));
  TemplateSource s;
  s.Path = path;
  s.FileType = link_.LinkSourceFileType;
  s.DSN = trimmed(cboServer_->currentText());
  s.UID = trimmed(txtUID_->text());
  s.Conditions = Build_Link_Conditions(condition_screen());
  auto number = [](const QLineEdit* b, int32_t fallback) {
    const auto v = parse_numeric_text(trimmed(b->text()));
    return v && *v >= INT16_MIN && *v <= INT16_MAX ? static_cast<int32_t>(*v) : fallback;
  };
  s.StartRow = number(txtRow_[0], 0);
  s.EndRow = number(txtRow_[1], 0);
  s.StartCol = trimmed(txtCol_[0]->text());
  s.EndCol = trimmed(txtCol_[1]->text());
  s.SheetNum = number(txtSheetNum_, 1);
  bool saved = false;
  try {
    Database db = Database::open(context_.CurrDB);
    saved = Save_Template(db, LinkTemplateName, country(), s, link_);
  } catch (const std::exception& e) {
    message_box(std::string("The links could not be saved; the template was not changed.\n") + e.what(),
                MsgButtons::Ok, MsgIcon::Critical, "");
    return false;
  }
  if (!saved) return false;
  link_.DetailsUpdated = 1;
  link_.LinksChanged = kFalse;
  Row_Column_Edit(false);
  return true;
}

bool LinkWizard::Open_Template(const std::string& name, const std::string& source_file) {
  Database db = Database::open(context_.CurrDB);
  const std::optional<TemplateRow> row = Read_Template(db, name, country());
  if (!row) {
    message_box("Error in retrieving Linked details.", MsgButtons::Ok, MsgIcon::Exclamation, "Open Saved Linked Table");
    return false;
  }
  const TemplateSource& s = row->Source;
  link_.LinkSourceFileType = s.FileType;
  const bool workbook = same_text_any_case(s.FileType, "*.xls");
  std::string path = s.Path;
  TemplatePathChanged = false;
  if (!source_file.empty()) {
    if (workbook) TemplatePathChanged = source_file != s.Path;
    path = source_file;
  }
  if (workbook && !std::filesystem::exists(path)) {
    FileRequest r;
    r.title = "Open Excel Spreadsheet File";
    r.filter = "Excel Workbooks (*.xls)|*.xls";
    if (auto chosen = prompter().file(r)) {
      path = std::string(trim_blanks(*chosen));
      TemplatePathChanged = path != s.Path;
    }
  }
  const std::string driver = Get_Driver_Of_DSN(link_, s.DSN);
  const bool listed = std::any_of(link_.DataSourceList.begin(), link_.DataSourceList.end(),
                                  [&](const DataSourceEntry& e) { return e.Name == s.DSN; });
  if (driver.empty() || !listed) {
    message_box("Source Driver = Null or the saved DSN does not exist.", MsgButtons::Ok, MsgIcon::None, "");
    return false;
  }
  CloseConnection();
  cboServer_->setCurrentText(q(s.DSN));
  lblLinkedPath_->setText(q(path));
  if (workbook) {
    const std::filesystem::path p(path);
    lblDBPath_->setText(q(p.has_parent_path() ? p.parent_path().string() + "/" : std::string()));
    lblDBName_->setText(q(p.filename().string()));
    txtSheetNum_->setText(QString::number(s.SheetNum));
    txtRow_[0]->setText(QString::number(s.StartRow));
    txtRow_[1]->setText(QString::number(s.EndRow));
    txtCol_[0]->setText(q(s.StartCol));
    txtCol_[1]->setText(q(s.EndCol));
  } else if (same_text_any_case(s.FileType, "*.mdb")) {
    txtUID_->setText(s.UID == "None" ? QString() : q(s.UID));
    txtPWD_->clear();
    if (!s.UID.empty() && s.UID != "None") {
      InputRequest r;
      r.prompt = "Password :";
      r.title = kTitleLink;
      r.masked = true;
      txtPWD_->setText(q(prompter().input(r).value_or("")));
    }
    const LinkConditionScreen c = Display_Link_Conditions(s.Conditions);
    for (size_t k = 0; k < 4; ++k) {
      lblKeyCode_[k]->setText(q(c.KeyCode[k]));
      cmdSelKeyField_[k]->setText(c.KeyCode[k].empty() ? ">>" : "<<");
    }
    for (size_t k = 0; k < 3; ++k) {
      MatchCase_[k]->clear();
      MatchCase_[k]->setEditText(q(c.MatchCase[k]));
    }
    txtStartYr_->setText(q(c.StartYr));
    if (cboEndPeriod_) cboEndPeriod_->clear();
    end_period_box()->setText(q(c.EndPeriod));
  } else {
    return false;
  }
  chkLinked_->setChecked(true);

  Clear_Link_Sources(link_);
  for (auto* l : lblTabName_) l->clear();
  const std::vector<int16_t> found = Load_Linked_Table_Names(db, row->TemplateID, link_, country(),
                                                             TemplatePathChanged ? s_of(lblDBName_->text()) : "");
  set_data_types(found);
  if (found.empty()) return false;
  for (int16_t d : found) {
    lblTabName_[static_cast<size_t>(d - 1)]->setText(q(link_.LinkSources[d].TableName));
    link_.LinkSources[d].SourcePath = path;
    link_.LinkSources[d].FileType = s.FileType;
  }
  link_.CurrDataType = found.front();
  cboDataType_->setCurrentIndex(0);
  Connect_To_Data_Source();
  Load_Linked_Details(db, row->TemplateID, link_, country());
  if (workbook) {
    if (!context_.Library) Display_Worksheet_Labels();
    set_data_types({1, 2, 3, 4});
    Data_Options(true);
    if (context_.Library) {
      cboDataType_->setCurrentIndex(0);
      cboDataType_Click();
    }
  }
  enable_tab(0, true);
  cmdTemplate_[1]->setEnabled(true);
  LinkTemplateName = name;
  lblTemplate_->setText(q(name));
  Data_Options(false);
  if (workbook) {
    set_tabs(true, true, true);
    cmdBttn_[0]->setEnabled(true);
    set_step(3);
    cmdBttn_[2]->setEnabled(false);
    Row_Column_Edit(false);
  }
  return true;
}

void LinkWizard::Show_Opened_DBase_Template() {
  for (int16_t d = 1; d <= 4; ++d) Retrieve_DBase_Col_Names(d);
  for (int16_t d = 1; d <= 4; ++d) {
    if (link_.LinkSources[d].TableName.empty()) continue;
    cboTableName_->setCurrentText(q(link_.LinkSources[d].TableName));
    select_data_type(d);
    break;
  }
  Enable_Table_Conditions(false);
}

void LinkWizard::Open_Link_Template() {
  TemplateDialogHooks hooks;
  hooks.open = [this](const std::string& name, const std::string& file) { return Open_Template(name, file); };
  TemplateDialog d(kTemplateOpen, context_.CurrDB, country(), LinkTemplateName, hooks, this);
  Prepare_Link_Form(d);
  d.exec();
  if (!d.TemplateName.empty()) LinkTemplateName = d.TemplateName;
  if (d.UserCancelled) return;
  if (same_text_any_case(link_.LinkSourceFileType, "*.xls") && context_.Library) {
    // The opening showed the first data type; the stage and the tab stay.
    Enable_Table_Conditions(false);
  } else if (same_text_any_case(link_.LinkSourceFileType, "*.xls")) {
    set_data_types({1, 2, 3, 4});
    select_data_type(kLinkPL);
    cmdBttn_[0]->setEnabled(true);
    set_step(3);
    tabs_->setCurrentIndex(1);
    Data_Options(false);
    Enable_Table_Conditions(false);
  } else if (same_text_any_case(link_.LinkSourceFileType, "*.mdb")) {
    Show_Opened_DBase_Template();
  }
  lstFieldNames_->setEnabled(false);
  lstSelFieldName_->setEnabled(false);
  UserOpenTemplate = true;
}

void LinkWizard::Reset_After_Template_Delete() {
  set_step(1);
  link_.LinkButtonClicked = kLinkButtonNone;
  link_.LinksChanged = kFalse;
  link_.DetailsUpdated = 0;
  for (QLabel* l : {lblDBPath_, lblDBName_, lblLinkedPath_, lblTemplate_}) l->clear();
  for (auto* l : lblTabName_) l->clear();
  cmdBttn_[2]->setEnabled(false);
  cmdBttn_[3]->setEnabled(false);
  Row_Column_Edit(false);
  tabs_->setCurrentIndex(0);
  set_tabs(false, false, false);
  LinkTemplateName.clear();
}

void LinkWizard::cmdTemplate_Click(int index) {
  switch (index) {
    case 0: Open_Link_Template(); break;
    case 1: {
      if (!same_text_any_case(link_.LinkSourceFileType, "*.xls")) {
        Enable_Table_Conditions(true);
        Row_Column_Edit(false);
        set_step(2);
        MatchCase_[0]->setFocus();
      } else {
        set_data_types({1, 2, 3, 4});
        select_data_type(kLinkPL);
        set_step(1);
        Row_Column_Edit(true);
        txtRow_[0]->setFocus();
      }
      cmdBttn_[2]->setEnabled(false);
      enable_tab(2, true);
      tabs_->setCurrentIndex(2);
      link_.LinksChanged = kTrue;
      Data_Options(false);
      lstFieldNames_->setEnabled(true);
      lstSelFieldName_->setEnabled(true);
      UserOpenTemplate = false;
      break;
    }
    case 2: {
      TemplateDialogHooks hooks;
      hooks.reset_wizard = [this] { Reset_After_Template_Delete(); };
      TemplateDialog d(kTemplateDelete, context_.CurrDB, country(), LinkTemplateName, hooks, this);
      Prepare_Link_Form(d);
      d.exec();
      break;
    }
    default: break;
  }
}

}  // namespace qv
