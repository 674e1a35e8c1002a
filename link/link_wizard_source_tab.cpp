// The link wizard's first tab, "Data Source": the data source and its
// connection, the nomination of a source table per data type. The template
// buttons of the tab are in link_wizard_templates.cpp.

#include "link_wizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data_sources.h"
#include "link_sources.h"
#include "link_wizard_widgets.h"
#include "number_format.h"
#include "prompter.h"
#include "text_case.h"

namespace qv {

using namespace link_wizard;

// Takes a data source from its name in the list to the point where items can be mapped. The name
// gives a driver and the driver gives LinkSourceFileType, which splits the path. A table source is
// connected, has tables nominated at stage 2, and reaches stage 3 when Link_Source_Tables has read
// their columns. A workbook has no tables to nominate and goes from its row labels straight to
// stage 3. Changing the source closes the open connection, so the table list and the nominations
// belong to the source last connected.
QWidget* LinkWizard::build_source_tab() {
  auto* source = new QWidget;
  const bool library = context_.Library;
  auto* template_box = new QGroupBox("Template Details", source);
  const char* template_captions[] = {"&Open", "&Edit ", "&Delete "};
  const char* template_tips[] = {"Open a saved template", "Edit the existing template details",
                                 "Delete an existing template"};
  auto* tgrid = new QGridLayout(template_box);
  for (int i = 0; i < 3; ++i) {
    cmdTemplate_[i] = named(new QPushButton(template_captions[i]), QString("cmdTemplate_%1").arg(i));
    cmdTemplate_[i]->setToolTip(template_tips[i]);
    tgrid->addWidget(cmdTemplate_[i], 0, i);
    connect(cmdTemplate_[i], &QPushButton::clicked, this,
            [this, i] { run_event([=, this] { cmdTemplate_Click(i); }); });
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
    connect(bttnTable_[i], &QPushButton::clicked, this, [this, i] { run_event([=, this] { bttnTable_Click(i); }); });
  }
  dgrid->addWidget(frame, 5, 0, 1, 3);
  chkLinked_ = named(new QCheckBox, "chkLinked");
  chkLinked_->hide();
  auto* sl = new QVBoxLayout(source);
  sl->addWidget(template_box);
  sl->addWidget(details);
  // activated fires only when the user picks an entry, even the one already shown;
  // currentIndexChanged fires for changes made by code as well. When the user picks a different
  // entry Qt sends currentIndexChanged first, so Take_Shown_Data_Source has run before
  // cboServer_Click does the full change of source.
  connect(cboServer_, &QComboBox::activated, this, [this] { run_event([this] { cboServer_Click(); }); });
  connect(cboServer_, &QComboBox::currentIndexChanged, this,
          [this] { run_event([this] { Take_Shown_Data_Source(); }); });
  return source;
}

// Switches the table controls of this tab and the condition fields of the Queries tab together.
// Fields that are off turn cyan and fields that are on turn white. It needs the widgets of both
// tabs, so both must have been built.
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

void LinkWizard::Fill_DSN_List() {
  List_Data_Sources(link_, context_.DriverManager);
  {
    // Clearing and refilling the list changes its index several times. With signals blocked none
    // of those changes is handled, and the one call below takes the entry finally shown.
    const QSignalBlocker quiet(cboServer_);
    cboServer_->clear();
    for (const DataSourceEntry& e : link_.DataSourceList) insert_sorted(cboServer_, q(e.Name));
    if (cboServer_->count() > 0) cboServer_->setCurrentIndex(0);
  }
  Take_Shown_Data_Source();
}

// A source with no known driver leaves the file type empty. The stage goes back to 1, so the next
// press of the action button connects anew.
void LinkWizard::Take_Shown_Data_Source() {
  const std::string driver = Get_Driver_Of_DSN(link_, trimmed(cboServer_->currentText()));
  link_.LinkSourceFileType = driver.empty() ? std::string() : Get_File_Type_Of_Driver(driver);
  // A connection open is one to the source shown before.
  CloseConnection();
  set_step(1);
}

// An empty name or an unknown driver ends here before the open connection or the recorded file
// type is touched.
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
  // Any type but a workbook takes this path. What came from the previous source (data types,
  // mapping, table names, template) is cleared, and the function returns without connecting, so
  // that a user ID and password can be typed first.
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
  // The data types, labels and stage below are set only when the dialog took a sheet.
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
  // Stage 2 is passed over, since a workbook has no tables to link; the next press of the action
  // button retrieves.
  set_step(3);
  tabs_->setCurrentIndex(1);
  Data_Options(false);
  Enable_Table_Conditions(false);
}

// A SourceError is shown here, one message per diagnostic with its text and number, and becomes a
// false result. Other exceptions pass on to the caller. A null connection also counts as not open.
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

// The pointer and the flag change together, so that ConnectionOpen agrees with whether a
// connection is held. Calling it with none open is harmless.
void LinkWizard::CloseConnection() {
  connection_.reset();
  ConnectionOpen = false;
}

// Needs an open connection, since connection_ is used without a test. The list filled here is the
// one isTableInList searches.
void LinkWizard::Display_DBase_Tables() {
  cboTableName_->clear();
  cboTableName_->setEditText("");
  for (const std::string& t : connection_->tables()) insert_sorted(cboTableName_, q(t));
}

// The comparison is exact, including case: a typed "ledger" does not match a listed "Ledger".
bool LinkWizard::isTableInList(const std::string& name) const {
  for (int i = 0; i < cboTableName_->count(); ++i)
    if (s_of(cboTableName_->itemText(i)) == name) return true;
  return false;
}

// Returns the lowest data type recorded with this table, or 0 when there is none: a table recorded
// for types 2 and 3 gives 2.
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
    // Set Up and Queries stay closed until the tables of this connection are linked.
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
    // A connection already open is used again. The second test catches a failed attempt; in the
    // library it adds no message of its own, so only the diagnostics shown by OpeningConnection
    // appear.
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
    // Without a workbook path there is nothing to read yet, so the dialog asks for one and this
    // press of the button ends there.
    if (trimmed(lblDBPath_->text()).empty()) {
      show_workbook_dialog();
      return;
    }
    auto number = [](const QLineEdit* b) {
      // A box that holds no number is passed on as -1.
      const auto v = parse_numeric_text(b->text().toStdString());
      return v ? static_cast<int>(*v) : -1;
    };
    if (context_.Library) link_.WorkbookRowLabels.clear();
    // The labels are read before the data types and the stage are set, so a failed read leaves
    // both unchanged.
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

// Nominating only writes the name into the label; the source itself is recorded by
// Link_Source_Tables. That is why the stage returns to 2 and the later tabs close. The index is
// one less than the data type, so button 0 serves type 1.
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
    // Types with no nominated table, or not in the country's layout, are passed over without a
    // message.
    if (name.empty() || !Layout_Has_Data_Type(country(), d)) continue;
    // The first table not in the list ends the linking, and the types accepted so far stay on
    // offer. If type 1 is found and type 2 is not, the list holds only 1 and type 3 is not looked
    // at.
    if (!isTableInList(name)) {
      set_data_types(types);
      message_box("Table " + name +
                      " does not exist. Please select one from the list of available source tables the try again.",
                  MsgButtons::Ok, MsgIcon::Exclamation, kTitleDatabase);
      return;
    }
    // Column names are read only for a table not yet recorded under some type, so linking again
    // does not read a recorded table twice.
    if (Find_Table_DataType(name) == 0) {
      Retrieve_DBase_Col_Names(d);
      Record_Source(d);
    }
    types.push_back(d);
  }
  set_data_types(types);
  // With nothing nominated the stage and the tabs stay as they were.
  if (types.empty()) return;
  select_data_type(types.front());
  cboTableName_->setCurrentText(q(tab_name(types.front() - 1)));
  set_step(3);
  // Without a first condition the button shows the retrieve stage but is off and not bold. The
  // analyst is told the link is made and goes on to Set Up, which is opened below.
  if (link_.LinkSources[types.front()].Cond1 == "None") {
    cmdBttn_[0]->setEnabled(false);
    set_step(3, false);
    message_box("You have now linked to the Data Source. ", MsgButtons::Ok, MsgIcon::Exclamation, kTitleData);
  }
  // Set Up and Queries open now that the types are known, while Reconciliation keeps its present
  // state.
  set_tabs(true, true, tabs_->isTabEnabled(3));
  tabs_->setCurrentIndex(1);
  Data_Options(false);
}

}  // namespace qv
