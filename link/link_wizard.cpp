// The link wizard: the state it shares between its tabs, the command buttons
// below the tabs (the three stages of the action button, Cancel, Start, Save
// Links) and the boundary every event runs in. Each tab has its own file.

#include "link_wizard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "data_sources.h"
#include "event_boundary.h"
#include "form_helpers.h"
#include "link_completion.h"
#include "link_items.h"
#include "link_placing.h"
#include "link_query.h"
#include "link_sources.h"
#include "link_wizard_widgets.h"
#include "linked_period_dates.h"
#include "number_format.h"
#include "odbc_connection.h"
#include "prompter.h"
#include "reconciliation_panel.h"
#include "text_case.h"

namespace qv {

using namespace link_wizard;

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
  run_event([this] {
    Fill_DSN_List();
    Initialise_Link_Screen();
  });
}

LinkWizard::~LinkWizard() { CloseConnection(); }

void LinkWizard::run_event(const std::function<void()>& handler) {
  Run_Event_At_Command_Boundary(handler, [this] { progress_->hide(); });
}

void LinkWizard::build() {
  setObjectName("frmDBLink");
  setWindowTitle("Open Database Connectivity");
  tabs_ = named(new QTabWidget(this), "SSTab1");
  tabs_->addTab(build_source_tab(), "Data Source");
  tabs_->addTab(build_setup_tab(), "Set Up");
  tabs_->addTab(build_queries_tab(), "Queries");

  panel_ = new ReconciliationPanel;
  panel_->PageTextAsHeld = context_.Library;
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
    connect(cmdBttn_[i], &QPushButton::clicked, this, [this, i] { run_event([=, this] { cmdBttn_Click(i); }); });
  }
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(tabs_);
  outer->addLayout(buttons);
  resize(760, 560);

  connect(tabs_, &QTabWidget::currentChanged, this, [this](int now) {
    if (previous_tab_ == 1 && now == 0) run_event([this] { Record_Source(link_.CurrDataType); });
    previous_tab_ = now;
  });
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
  int16_t months_taken = 0;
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
      if (database) months_taken = Default_Linked_Months(link_);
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
    // Retrieved and completed: the bar is full while the results are told.
    progress_->setValue(progress_->maximum());
    panel_->show_linked(link_, country());
    cmdBttn_[2]->setEnabled(context_.CompanyOpen);
    cmdBttn_[3]->setEnabled(true);
    set_step(3, false);
    enable_tab(0, true);
    enable_tab(3, true);
    tabs_->setCurrentIndex(2);
    if (months_taken > 0)
      message_box(Default_Linked_Months_Message(link_), MsgButtons::Ok, MsgIcon::Information, kTitleData);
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
      if (const auto missing = Missing_Linked_Period_Items(link_, context_.NumYrs,
                                                           same_text_any_case(link_.LinkSourceFileType, "*.xls"));
          !missing.empty()) {
        message_box(Missing_Linked_Period_Message(link_, missing), MsgButtons::Ok, MsgIcon::Exclamation, kTitleData);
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
  run_event([this] { cmdBttn_Click(1); });
}

}  // namespace qv
