// The link wizard's shell: the tabs and the pages on them, the command
// buttons below the tabs (the three stages of the action button, Cancel,
// Start, Save Links), the boundary every event runs in, and the steps that
// span pages, carried out through each page's own functions.

#include "link_wizard.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "data_sources.h"
#include "event_boundary.h"
#include "form_helpers.h"
#include "link_completion.h"
#include "link_items.h"
#include "link_placing.h"
#include "link_query.h"
#include "link_queries_page.h"
#include "link_setup_page.h"
#include "link_source_page.h"
#include "link_sources.h"
#include "link_wizard_templates.h"
#include "link_wizard_widgets.h"
#include "linked_period_dates.h"
#include "prompter.h"
#include "reconciliation_panel.h"
#include "text_case.h"

namespace qv {

using namespace link_wizard;

// Wires the wizard's pages, command buttons and link state together. A button click passes through
// run_event to cmdBttn_Click, where ConnectStage decides whether the action button connects, links
// tables or retrieves. Pages reach each other through the host functions here, many of which just
// hand the call to the page that owns the widgets. Construction order matters: build() must create
// the widgets before the data source list is filled and Initialise_Link_Screen puts widgets and
// link state back to stage 1.
LinkWizard::LinkWizard(LinkState& link, LinkWizardContext context, QWidget* parent)
    : QDialog(parent),
      session_(link, std::move(context)),
      GetExcelSheetSuccessful(session_.GetExcelSheetSuccessful),
      TemplatePathChanged(session_.TemplatePathChanged),
      LinkTemplateName(session_.LinkTemplateName),
      UserOpenTemplate(session_.UserOpenTemplate),
      ItemClickPending(session_.ItemClickPending),
      ConnectionOpen(session_.ConnectionOpen),
      ResultingPeriods(session_.ResultingPeriods) {
  // Each call adds its step with the fraction dropped, so a step below 1 leaves the bar where it
  // is. QProgressBar ignores a value outside its range, so the cap is what lets a late step fill
  // the bar: 99 plus 5 becomes 100, not an ignored 104. The lambda needs progress_, so nothing may
  // call it before build().
  session_.context.Settings.Progress = [this](float step) {
    progress_->setValue(std::min(100, progress_->value() + static_cast<int>(step)));
  };
  build();
  Prepare_Link_Form(*this);
  run_event([this] {
    source_->Fill_DSN_List();
    Initialise_Link_Screen();
  });
}

LinkWizard::~LinkWizard() { session_.CloseConnection(); }

// The boundary is also given a function that hides the progress bar, which a handler may have left
// showing.
void LinkWizard::run_event(const std::function<void()>& handler) {
  Run_Event_At_Command_Boundary(handler, [this] { progress_->hide(); });
}

// The order of the addTab calls fixes the tab numbers used throughout: 0 Data Source, 1 Set Up, 2
// Queries, 3 Reconciliation. The three pages must exist before templates_, which is given
// references to them. The page pointers are not deleted by hand, because the tab widget becomes
// their Qt parent.
void LinkWizard::build() {
  setObjectName("frmDBLink");
  setWindowTitle("Open Database Connectivity");
  LinkWizardHost& host = *this;
  tabs_ = named(new QTabWidget(this), "SSTab1");
  source_ = new LinkSourcePage(session_, host);
  setup_ = new LinkSetupPage(session_, host);
  queries_ = new LinkQueriesPage(session_, host);
  tabs_->addTab(source_, "Data Source");
  tabs_->addTab(setup_, "Set Up");
  tabs_->addTab(queries_, "Queries");
  templates_ = std::make_unique<LinkWizardTemplates>(session_, host, *source_, *setup_, *queries_);

  panel_ = new ReconciliationPanel;
  panel_->PageTextAsHeld = session_.context.Library;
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
    // In a QDialog a push button is an auto-default by default, so Enter in a text field could
    // press one of these. Turning it off means a command needs a deliberate click.
    cmdBttn_[i]->setAutoDefault(false);
    buttons->addWidget(cmdBttn_[i]);
    connect(cmdBttn_[i], &QPushButton::clicked, this, [this, i] { run_event([=, this] { cmdBttn_Click(i); }); });
  }
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(tabs_);
  outer->addLayout(buttons);
  resize(760, 560);

  // currentChanged tells only the new tab, so the old one is remembered in previous_tab_. Going
  // from Set Up (1) to Data Source (0) records the current data type's source. A switch made by
  // code fires this too, so previous_tab_ stays right either way.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int now) {
    if (previous_tab_ == 1 && now == 0) run_event([this] { Record_Source(session_.link.CurrDataType); });
    previous_tab_ = now;
  });
}

// When Set_Wizard_Step returns nothing, the caption and tip stay as they are, but the font weight
// is still applied.
void LinkWizard::set_step(int16_t step, bool bold) {
  if (auto c = Set_Wizard_Step(session_.link, step)) {
    cmdBttn_[0]->setText(q(c->Caption));
    cmdBttn_[0]->setToolTip(q(c->Tooltip));
  }
  QFont f = cmdBttn_[0]->font();
  f.setBold(bold);
  cmdBttn_[0]->setFont(f);
}

// Does nothing outside the link library. The constructor calls it after build(), because centring
// depends on the size set there.
void LinkWizard::Prepare_Link_Form(QWidget& form) const {
  if (session_.context.Library) Centre_Form(form);
}

// Unlike set_step, this leaves the stage, caption and tip alone.
void LinkWizard::highlight_action() {
  cmdBttn_[0]->setEnabled(true);
  QFont f = cmdBttn_[0]->font();
  f.setBold(true);
  cmdBttn_[0]->setFont(f);
}

// The index is not checked, so callers must pass 0 to 3.
void LinkWizard::enable_command(int index, bool on) { cmdBttn_[static_cast<size_t>(index)]->setEnabled(on); }

void LinkWizard::enable_tab(int tab, bool on) { tabs_->setTabEnabled(tab, on); }

bool LinkWizard::tab_enabled(int tab) const { return tabs_->isTabEnabled(tab); }

void LinkWizard::show_tab(int tab) { tabs_->setCurrentIndex(tab); }

// Tab 0 is not covered here; whoever turned it off must turn it on again through enable_tab.
void LinkWizard::set_tabs(bool t1, bool t2, bool t3) {
  enable_tab(1, t1);
  enable_tab(2, t2);
  enable_tab(3, t3);
}

// Returns the screen and the LinkState to the start: no connection, stage 1, no linked periods,
// Start and Save Links off.
void LinkWizard::Initialise_Link_Screen() {
  LinkState& link = session_.link;
  session_.CloseConnection();
  set_step(1, true);
  link.LinkButtonClicked = kLinkButtonNone;
  cmdBttn_[2]->setEnabled(false);
  cmdBttn_[3]->setEnabled(false);
  progress_->hide();
  panel_->disable_arrows();
  source_->disable_table_buttons();
  source_->enable_template_edit(false);
  queries_->Data_Options(false);
  // The write mode and its option on the Queries page are set together, so that the screen and the
  // state agree.
  link.LinkWriteMode = kLinkOverwriteAll;
  queries_->check_overwrite_all();
  link.LinksChanged = kFalse;
  link.DetailsUpdated = 0;
  session_.ItemClickPending = false;
  session_.UserOpenTemplate = false;
  setup_->disable_unselect();
  queries_->Row_Column_Edit(false);
  Enable_Table_Conditions(false);
  // Data Source is shown before the other tabs are disabled, because Qt moves to another tab by
  // itself when the current one is disabled. If this switch leaves Set Up it also records a
  // source, which Clear_Link_Sources further down wipes again.
  tabs_->setCurrentIndex(0);
  set_tabs(false, false, false);
  Dimension_Link_Tables(link, country());
  Load_All_Item_Lists(link, country());
  Clear_Sign_Tables(link, country());
  Clear_Link_Sources(link);
  session_.LinkTemplateName.clear();
  link.NumLinkedPeriods = 0;
  link.LinkLastYear = 0;
  link.LinkLastMonths = 0;
  link.LinkYearEndMonth = 0;
  link.CurrDataType = kLinkPL;
  // Starts as the program's own period count; the Start button replaces it when all periods are to
  // be overwritten.
  session_.ResultingPeriods = session_.context.NumYrs;
}

// Steps over more than one page.

void LinkWizard::Enable_Table_Conditions(bool on) {
  source_->Enable_Table_Conditions(on);
  queries_->Enable_Table_Conditions(on);
}

// Data types run from 1 to 4 while tab names are indexed from 0, so type 1 belongs to tab_name(0).
// A type outside the range is ignored. All four names are gathered whichever type is recorded.
void LinkWizard::Record_Source(int16_t d) {
  if (d < 1 || d > 4) return;
  LinkSourceScreen screen;
  screen.LinkedPath = source_->linked_path();
  for (int i = 0; i < 4; ++i) screen.TabName[static_cast<size_t>(i)] = tab_name(i);
  screen.DBName = queries_->db_name();
  screen.Conditions = Build_Link_Conditions(condition_screen());
  Record_Link_Source(session_.link, d, screen);
}

// The linked path is shown on the Data Source page and the other workbook fields on the Queries
// page, so the two are joined here.
WorkbookFields LinkWizard::workbook_fields() const {
  WorkbookFields f = queries_->workbook_fields();
  f.LinkedPath = source_->linked_path();
  return f;
}

// Returns true only when a sheet was taken. A WorkbookDialogRunner in the context replaces the
// dialog and its return value decides; with the real dialog the result of exec() is not used, only
// the flag the dialog leaves in the fields. Without success the pages keep what they show.
bool LinkWizard::show_workbook_dialog() {
  LinkState& link = session_.link;
  const LinkWizardContext& context = session_.context;
  WorkbookFields fields = workbook_fields();
  bool ok = false;
  if (context.Library) link.WorkbookRowLabels.clear();
  if (context.WorkbookDialogRunner) {
    ok = context.WorkbookDialogRunner(fields);
  } else {
    WorkbookDialog d(link, fields, context.HelpFileName, this, context.Library);
    Prepare_Link_Form(d);
    d.exec();
    ok = fields.GetExcelSheetSuccessful;
  }
  session_.GetExcelSheetSuccessful = ok;
  if (ok) {
    setup_->Labels_Into_Grid();
    queries_->show_workbook_fields(fields);
    source_->show_linked_path(fields.LinkedPath);
    // The Reconciliation tab is passed its own present state, so choosing a workbook opens Set Up
    // and Queries without changing it.
    set_tabs(true, true, tabs_->isTabEnabled(3));
  }
  return ok;
}

// What a page reads from or shows on another.

std::string LinkWizard::tab_name(int index) const { return source_->tab_name(index); }

std::string LinkWizard::source_table_text() const { return source_->table_text(); }

void LinkWizard::show_source_table(const std::string& name) { source_->show_table(name); }

void LinkWizard::set_data_types(const std::vector<int16_t>& types) { setup_->set_data_types(types); }

void LinkWizard::select_data_type(int16_t d) { setup_->select_data_type(d); }

void LinkWizard::choose_first_data_type() { setup_->choose_first_data_type(); }

void LinkWizard::clear_mapping() { setup_->clear_mapping(); }

void LinkWizard::Display_Worksheet_Labels() { setup_->Display_Worksheet_Labels(); }

void LinkWizard::Labels_Into_Grid() { setup_->Labels_Into_Grid(); }

void LinkWizard::show_key_fields(const std::vector<std::string>& names) { queries_->show_key_fields(names); }

void LinkWizard::Row_Column_Edit(bool on) { queries_->Row_Column_Edit(on); }

void LinkWizard::Data_Options(bool on) { queries_->Data_Options(on); }

LinkConditionScreen LinkWizard::condition_screen() const { return queries_->condition_screen(); }

std::vector<LinkGridRow> LinkWizard::grid_rows() const { return setup_->grid_rows(); }

int16_t LinkWizard::first_row() const { return queries_->first_row(); }

// The pages' handlers and the template commands, reached through the shell.

void LinkWizard::cboServer_Click() { source_->cboServer_Click(); }
// These forwarding calls are not wrapped in run_event here, so an exception from the page's
// handler goes on to the caller.
void LinkWizard::bttnTable_Click(int index) { source_->bttnTable_Click(index); }
void LinkWizard::lstFieldNames_Click(int row) { setup_->lstFieldNames_Click(row); }
void LinkWizard::lstFieldNames_DblClick(int row) { setup_->lstFieldNames_DblClick(row); }
void LinkWizard::MSFlexGrid1_DblClick(int row, int col) { setup_->MSFlexGrid1_DblClick(row, col); }
void LinkWizard::lstSelFieldName_Click() { setup_->lstSelFieldName_Click(); }
void LinkWizard::cmdUnSelect_Click() { setup_->cmdUnSelect_Click(); }
void LinkWizard::option_Click(int16_t mode) { queries_->option_Click(mode); }
void LinkWizard::cmdSelKeyField_Click(int index) { queries_->cmdSelKeyField_Click(index); }
void LinkWizard::cmdTemplate_Click(int index) { templates_->cmdTemplate_Click(index); }
bool LinkWizard::Save_Link_Details() { return templates_->Save_Link_Details(); }
bool LinkWizard::Open_Template(const std::string& name, const std::string& source_file) {
  return templates_->Open_Template(name, source_file);
}
std::string LinkWizard::Get_Source_DBase_Path() { return templates_->Get_Source_DBase_Path(); }
void LinkWizard::Reset_After_Template_Delete() { templates_->Reset_After_Template_Delete(); }

// The command buttons.

void LinkWizard::Retrieve_And_Calculate() {
  LinkState& link = session_.link;
  LinkWizardContext& context = session_.context;
  const LinkConditionScreen screen = condition_screen();
  const int16_t check = Check_Link_Conditions(screen, link.LinkSourceFileType, context.Library);
  // Any result but 0 stops the retrieval before anything is recorded. The Queries tab comes up
  // with the focus on the match box at fault: 1 leads to box 0, any other value to box 1.
  if (check != 0) {
    tabs_->setCurrentIndex(2);
    queries_->focus_match_case(check == 1 ? 0 : 1);
    return;
  }
  cmdBttn_[0]->setEnabled(true);
  const bool database = same_text_any_case(link.LinkSourceFileType, "*.mdb");
  const bool workbook = same_text_any_case(link.LinkSourceFileType, "*.xls");
  // A database type counts when a table is nominated for it. A workbook type also counts when the
  // country's layout has it, so type 4 with an empty table name is recorded for a workbook only if
  // the layout includes type 4.
  for (int16_t d = 1; d <= 4; ++d)
    if (!tab_name(d - 1).empty() || (workbook && Layout_Has_Data_Type(country(), d))) Record_Source(d);
  // Back to stage 2 with the later tabs off, so that the next press of the action button links the
  // tables again before anything is retrieved.
  if (database && Check_Nominated_Tables(link, country())) {
    set_tabs(false, false, false);
    tabs_->setCurrentIndex(0);
    set_step(2, true);
    return;
  }
  // Without the function library the step ends here, with the sources recorded but nothing
  // retrieved.
  if (!context.Lib) return;
  // Progress adds to the present value, so the bar must start from 0 on each run.
  progress_->setValue(0);
  progress_->show();
  Dimension_Linked_Tables(link, context.Settings);
  context.Settings.Progress(2);
  bool ok = false;
  int16_t months_taken = 0;
  try {
    // A database without an open connection, or a file type that is neither of the two, leaves ok
    // false. Then no results are shown and the bar is just hidden.
    if (database && session_.connection()) {
      ok = Process_TableLikeDBase_Details(link, *session_.connection(), Build_Link_Conditions(screen),
                                          context.Settings, *context.Lib, context.Library);
    } else if (workbook) {
      const WorkbookFields range = queries_->workbook_fields();
      WorkbookRunInput in;
      in.Folder = range.DBPath;
      in.Name = range.DBName;
      in.FirstCol = range.Col[0];
      in.LastCol = range.Col[1];
      in.SheetNum = range.SheetNum;
      ok = Process_Excel_Details(link, in, context.Settings, *context.Lib, context.Opener);
    }
    if (ok) {
      // The number of months filled in by default is kept, so that the message about it can wait
      // until the results are on screen.
      if (database) months_taken = Default_Linked_Months(link);
      Complete_Linked_Statements(link, context.Settings);
      if (context.Library && !workbook)
        Set_Linked_Year_Rows(link.LinkedPLArr, link.LinkLastYear, link.NumLinkedPeriods, link.LinkLastMonths,
                             context.Settings.NumCol);
    }
  } catch (...) {
    // The period count goes back to 0 so that a half-finished retrieval does not count as linked
    // data. The exception is thrown on for the command boundary to report.
    progress_->hide();
    link.NumLinkedPeriods = 0;
    throw;
  }
  if (ok) {
    // Retrieved and completed: the bar is full while the results are told.
    progress_->setValue(progress_->maximum());
    panel_->show_linked(link, country());
    // Loading needs an open company; saving the link details does not.
    cmdBttn_[2]->setEnabled(context.CompanyOpen);
    cmdBttn_[3]->setEnabled(true);
    set_step(3, false);
    enable_tab(0, true);
    enable_tab(3, true);
    tabs_->setCurrentIndex(2);
    if (months_taken > 0)
      message_box(Default_Linked_Months_Message(link), MsgButtons::Ok, MsgIcon::Information, kTitleData);
    if (!context.Library)
      message_box("Please select one of the 3 options : \n\n1.  Append to Last Period?\n2.  Overwrite Last Period?\n3.  "
                  "Overwrite ALL Periods",
                  MsgButtons::Ok, MsgIcon::Information, "");
    Data_Options(true);
    link.DetailsUpdated = 1;
    // The bar is already full, so the cap in the callback keeps it at 100.
    context.Settings.Progress(5);
  }
  progress_->hide();
}

// Returns false only when the analyst chose to save and the save did not succeed; the callers then
// leave the wizard open. Answering No returns true and sets DetailsUpdated to 0. Without changes
// it returns true unasked and leaves DetailsUpdated alone.
bool LinkWizard::Offer_Save_On_Exit() {
  LinkState& link = session_.link;
  if (!is_true(link.LinksChanged)) return true;
  if (message_box("You have unsaved linked data. Do you want to save before you exit this screen?", MsgButtons::YesNo,
                  MsgIcon::Question, "") == MsgAnswer::Yes) {
    if (!Save_Link_Details()) return false;
    link.DetailsUpdated = 1;
  } else {
    link.DetailsUpdated = 0;
  }
  return true;
}

void LinkWizard::cmdBttn_Click(int index) {
  LinkState& link = session_.link;
  const int16_t N = session_.context.NumYrs;
  // Recorded before the command runs, even if the command then stops: Cancel gives 2 and Start
  // gives 3.
  link.LinkButtonClicked = static_cast<int16_t>(index + 1);
  switch (index) {
    case 0:
      switch (link.ConnectStage) {
        case 1: source_->Connect_To_Data_Source(); break;
        case 2: source_->Link_Source_Tables(); break;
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
      // Overwriting all periods needs equal counts: 5 linked periods against 4 in the program
      // stops here. This test and the one for missing items come before the offer to save, so a
      // refused start asks nothing about saving.
      if (link.LinkWriteMode == kLinkOverwriteAll && link.NumLinkedPeriods != N) {
        message_box("The current linked data set has different number of periods to that of the data set opened in "
                    "Quarvex. This only option is only possible of you have identical sets of data.",
                    MsgButtons::Ok, MsgIcon::Information, "");
        return;
      }
      if (const auto missing =
              Missing_Linked_Period_Items(link, N, same_text_any_case(link.LinkSourceFileType, "*.xls"));
          !missing.empty()) {
        message_box(Missing_Linked_Period_Message(link, missing), MsgButtons::Ok, MsgIcon::Exclamation, kTitleData);
        return;
      }
      if (link.LinkWriteMode == kLinkOverwriteAll) session_.ResultingPeriods = link.NumLinkedPeriods;
      if (!Offer_Save_On_Exit()) return;
      // Set before the dialog closes, so that a reject() arriving during the close goes straight
      // to QDialog instead of running Cancel.
      closing_ = true;
      QDialog::accept();
      break;
    case 3: Save_Link_Details(); break;
    default: break;
  }
}

// Qt brings Escape and the window's close button here, so both run the Cancel command with its
// offer to save.
void LinkWizard::reject() {
  if (closing_) {
    QDialog::reject();
    return;
  }
  run_event([this] { cmdBttn_Click(1); });
}

}  // namespace qv
