// The link wizard's first page, "Data Source": the data source and its
// connection, the nomination of a source table per data type. What the
// template buttons do is in link_wizard_templates.cpp.

#include "link_source_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data_sources.h"
#include "link_session.h"
#include "link_sources.h"
#include "link_wizard_host.h"
#include "link_wizard_widgets.h"
#include "number_format.h"
#include "prompter.h"
#include "text_case.h"
#include "wizard_links.h"

namespace qv {

using namespace link_wizard;

// Widgets are created without a parent and pass to the page's ownership when the group boxes and
// layouts take them in; the members are plain pointers for later access and are never deleted
// here. The library flag changes only the note's wording at this point, but the event methods
// branch on it again.
LinkSourcePage::LinkSourcePage(LinkSession& session, LinkWizardHost& host) : LinkWizardPage(session, host) {
  auto* source = this;
  const bool library = session_.context.Library;
  auto* template_box = new QGroupBox("Template Details", source);
  const char* template_captions[] = {"&Open", "&Edit ", "&Delete "};
  const char* template_tips[] = {"Open a saved template", "Edit the existing template details",
                                 "Delete an existing template"};
  auto* tgrid = new QGridLayout(template_box);
  for (int i = 0; i < 3; ++i) {
    // The index is captured by value, so each button keeps its own number: 0 opens, 1 edits and 2
    // deletes a template. The same number finds the button again later, as when cmdTemplate_[1] is
    // disabled because no template is loaded.
    cmdTemplate_[i] = named(new QPushButton(template_captions[i]), QString("cmdTemplate_%1").arg(i));
    cmdTemplate_[i]->setToolTip(template_tips[i]);
    tgrid->addWidget(cmdTemplate_[i], 0, i);
    on(cmdTemplate_[i], &QPushButton::clicked, [this, i] { host_.cmdTemplate_Click(i); });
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
  // Being editable, the box accepts a table name that is not in its list. Nothing checks it when
  // it is typed or nominated; Link_Source_Tables compares it with the list before linking.
  cboTableName_->setEditable(true);
  dgrid->addWidget(cboTableName_, 4, 0, 1, 3);
  frameLink_ = named(new QGroupBox, "FrameLink");
  auto* fgrid = new QGridLayout(frameLink_);
  const char* statements[] = {"Statutory Profit & Loss :", "Statutory Balance Sheet :", "Additional Adjustments :",
                              "Statement of Changes in S/H Eqty :"};
  const char* table_tips[] = {"Click to nominate the selected table to Statutory Profit && Loss",
                              "Click to nominate the selected table to Statutory Balance Sheet",
                              "Click to nominate the selected table to Additional Adjustments ",
                              "Click to nominate the selected table to Statement of Changes in /H Equity"};
  // Row i stands for data type i + 1 throughout the page: row 0 is data type 1 and row 3 is data
  // type 4. Captions, labels, buttons and tooltips must therefore stay in the same order.
  for (int i = 0; i < 4; ++i) {
    fgrid->addWidget(new QLabel(statements[i]), i, 0);
    lblTabName_[i] = named(new QLabel, QString("lblTabName_%1").arg(i));
    lblTabName_[i]->setFrameShape(QFrame::Box);
    fgrid->addWidget(lblTabName_[i], i, 1);
    bttnTable_[i] = named(new QPushButton(">>"), QString("bttnTable_%1").arg(i));
    bttnTable_[i]->setToolTip(table_tips[i]);
    fgrid->addWidget(bttnTable_[i], i, 2);
    on(bttnTable_[i], &QPushButton::clicked, [this, i] { bttnTable_Click(i); });
  }
  dgrid->addWidget(frameLink_, 5, 0, 1, 3);
  // Kept hidden; a child of the page, so it goes with the wizard.
  chkLinked_ = named(new QCheckBox(this), "chkLinked");
  chkLinked_->hide();
  auto* sl = new QVBoxLayout(source);
  sl->addWidget(template_box);
  sl->addWidget(details);
  // The two signals differ: activated comes only from a choice made by the user, even of the entry
  // already shown, while currentIndexChanged also comes from code. Picking a different entry runs
  // Take_Shown_Data_Source first and then cboServer_Click, so both must tolerate the connection
  // being closed already.
  on(cboServer_, &QComboBox::activated, [this] { cboServer_Click(); });
  on(cboServer_, &QComboBox::currentIndexChanged, [this] { Take_Shown_Data_Source(); });
}

// The index is zero-based, 0 to 3, and is not range checked; callers that hold a data type pass d
// - 1.
std::string LinkSourcePage::tab_name(int index) const {
  return trimmed(lblTabName_[static_cast<size_t>(index)]->text());
}

std::string LinkSourcePage::server() const { return trimmed(cboServer_->currentText()); }

std::string LinkSourcePage::user_id() const { return trimmed(txtUID_->text()); }

std::string LinkSourcePage::table_text() const { return trimmed(cboTableName_->currentText()); }

std::string LinkSourcePage::linked_path() const { return s_of(lblLinkedPath_->text()); }

std::string LinkSourcePage::linked_path_trimmed() const { return trimmed(lblLinkedPath_->text()); }

void LinkSourcePage::Enable_Table_Conditions(bool on) {
  cboTableName_->setEnabled(on);
  frameLink_->setEnabled(on);
  // Enabling the group box does not revive a button that was disabled on its own, as
  // disable_table_buttons does, so each button is set explicitly.
  for (auto* b : bttnTable_) b->setEnabled(on);
}

void LinkSourcePage::disable_table_buttons() {
  for (auto* b : bttnTable_) b->setEnabled(false);
}

void LinkSourcePage::enable_template_edit(bool on) { cmdTemplate_[1]->setEnabled(on); }

void LinkSourcePage::show_template_name(const std::string& name) { lblTemplate_->setText(q(name)); }

void LinkSourcePage::show_linked_path(const std::string& path) { lblLinkedPath_->setText(q(path)); }

// The box is editable, so the name appears even when the list does not contain it, for instance
// before a connection has filled the list.
void LinkSourcePage::show_table(const std::string& name) { cboTableName_->setCurrentText(q(name)); }

void LinkSourcePage::clear_tab_names() {
  for (auto* l : lblTabName_) l->clear();
}

void LinkSourcePage::show_tab_name(int index, const std::string& name) {
  lblTabName_[static_cast<size_t>(index)]->setText(q(name));
}

void LinkSourcePage::show_template_server(const std::string& dsn) {
  // Without the blocker a changed selection would run Take_Shown_Data_Source, closing the
  // connection and replacing the file type. The box is not editable, so a name missing from its
  // list leaves the selection as it was.
  const QSignalBlocker quiet(cboServer_);
  cboServer_->setCurrentText(q(dsn));
}

void LinkSourcePage::show_template_login(const std::string& uid) {
  // "None" is what a saved template holds for a blank user ID, so it is shown as an empty field
  // and no password is asked for. With a user ID such as "reader" the masked prompt opens, and a
  // prompt that returns no value leaves the password empty.
  txtUID_->setText(uid == "None" ? QString() : q(uid));
  txtPWD_->clear();
  if (!uid.empty() && uid != "None") {
    InputRequest r;
    r.prompt = "Password :";
    r.title = kTitleLink;
    r.masked = true;
    txtPWD_->setText(q(prompter().input(r).value_or("")));
  }
}

void LinkSourcePage::set_linked(bool on) { chkLinked_->setChecked(on); }

void LinkSourcePage::clear_template_labels() {
  for (QLabel* l : {lblLinkedPath_, lblTemplate_}) l->clear();
  clear_tab_names();
}

void LinkSourcePage::Fill_DSN_List() {
  List_Data_Sources(session_.link, session_.context.DriverManager);
  {
    // Clearing and refilling would otherwise report several selection changes, each closing the
    // connection and setting the file type from a half-filled list. The blocker ends with this
    // scope, and the single call after it handles the final selection.
    const QSignalBlocker quiet(cboServer_);
    cboServer_->clear();
    for (const DataSourceEntry& e : session_.link.DataSourceList) insert_sorted(cboServer_, q(e.Name));
    // Qt selects the first item put into an empty box and keeps it current when others are
    // inserted before it. Setting index 0 makes the top of the sorted list the chosen source
    // whatever the order of insertion.
    if (cboServer_->count() > 0) cboServer_->setCurrentIndex(0);
  }
  Take_Shown_Data_Source();
}

// Runs without messages, since it also follows changes made by code. An empty box or an unknown
// driver gives an empty file type, which matches neither the table branch nor the workbook branch
// of Connect_To_Data_Source.
void LinkSourcePage::Take_Shown_Data_Source() {
  LinkState& link = session_.link;
  const std::string driver = Get_Driver_Of_DSN(link, trimmed(cboServer_->currentText()));
  link.LinkSourceFileType = driver.empty() ? std::string() : Get_File_Type_Of_Driver(driver);
  // A connection open is one to the source shown before.
  session_.CloseConnection();
  host_.set_step(1, true);
}

// Reacts to the user's choice in one of two ways. A source that is not a workbook resets the
// wizard to its connect step; a workbook asks for its range at once and goes straight to mapping.
// An empty name or a missing driver returns before this method changes any state.
void LinkSourcePage::cboServer_Click() {
  LinkState& link = session_.link;
  const std::string dsn = trimmed(cboServer_->currentText());
  if (dsn.empty()) {
    prompter().beep();
    return;
  }
  const std::string driver = Get_Driver_Of_DSN(link, dsn);
  if (driver.empty()) {
    message_box("The associated driver for this server is not found.", MsgButtons::Ok, MsgIcon::None, "");
    return;
  }
  session_.CloseConnection();
  link.LinkSourceFileType = Get_File_Type_Of_Driver(driver);
  // Links, mapping and nominated tables refer to the columns of the previous source, so they are
  // all dropped here, along with the template name. The tabs are disabled and the action button
  // returns to step 1, where a press connects.
  if (!same_text_any_case(link.LinkSourceFileType, "*.xls")) {
    link.CurrDataType = kLinkPL;
    host_.set_data_types({});
    txtUID_->setFocus();
    host_.enable_command(0, true);
    host_.set_step(1, true);
    host_.enable_command(2, false);
    host_.enable_command(3, false);
    host_.Enable_Table_Conditions(true);
    Clear_Link_Sources(link);
    host_.clear_mapping();
    session_.LinkTemplateName.clear();
    lblTemplate_->clear();
    lblLinkedPath_->clear();
    clear_tab_names();
    cmdTemplate_[1]->setEnabled(false);
    host_.set_tabs(false, false, false);
    message_box("Type in the User ID and Password if required, then click the Connect button to connect to the "
                "selected data source.",
                MsgButtons::Ok, MsgIcon::Information, kTitleLink);
    return;
  }
  // The flag is cleared before the dialog opens so that a result from an earlier workbook cannot
  // pass for this one. If the dialog returns false, the method leaves with the connection closed
  // and the file type already "*.xls", but with tabs and data types untouched.
  session_.GetExcelSheetSuccessful = false;
  if (!host_.show_workbook_dialog()) return;
  host_.set_data_types({1, 2, 3, 4});
  if (session_.context.Library) {
    // The labels are in the grid already; the first data type is chosen as
    // the analyst would choose it.
    host_.choose_first_data_type();
  } else {
    host_.Display_Worksheet_Labels();
    host_.select_data_type(kLinkPL);
  }
  host_.enable_command(0, true);
  // A workbook has no tables to nominate, so steps 1 and 2 are skipped and the table controls are
  // disabled below.
  host_.set_step(3, true);
  host_.show_tab(1);
  host_.Data_Options(false);
  host_.Enable_Table_Conditions(false);
}

// Needs an open connection, because the connection is dereferenced unchecked;
// Connect_To_Data_Source calls it only after testing ConnectionOpen.
void LinkSourcePage::Display_DBase_Tables() {
  cboTableName_->clear();
  cboTableName_->setEditText("");
  for (const std::string& t : session_.connection()->tables()) insert_sorted(cboTableName_, q(t));
}

// The comparison is exact, including case: with "Orders" in the list, a typed "orders" is not
// found.
bool LinkSourcePage::isTableInList(const std::string& name) const {
  for (int i = 0; i < cboTableName_->count(); ++i)
    if (s_of(cboTableName_->itemText(i)) == name) return true;
  return false;
}

// Step 1 of the action button. For a table source it opens the connection, lists the tables and
// moves on to step 2; for a workbook it reads the row labels and moves on to step 3. Each failure
// returns before the step changes, so the same press can be repeated.
void LinkSourcePage::Connect_To_Data_Source() {
  LinkState& link = session_.link;
  const bool library = session_.context.Library;
  const std::string uid = trimmed(txtUID_->text());
  const std::string pwd = trimmed(txtPWD_->text());
  // The data source chosen is the one connected to (its driver must be known).
  const std::string dsn = trimmed(cboServer_->currentText());
  const bool known = !Get_Driver_Of_DSN(link, dsn).empty();
  if (isTableSource(link.LinkSourceFileType)) {
    host_.enable_tab(1, false);
    host_.enable_tab(2, false);
    if (!known) {
      if (library)
        message_box("Cannot find Data Source Name for this Driver.", MsgButtons::Ok, MsgIcon::None, "");
      else
        message_box("Cannot find the Data Source Name for this Driver.", MsgButtons::Ok, MsgIcon::Critical,
                    kTitleConnection);
      return;
    }
    // An open connection is reused. That is sound because choosing another source closes the old
    // one, so an open connection belongs to the source shown. The second test is needed because
    // OpeningConnection reports its outcome through ConnectionOpen.
    if (!session_.ConnectionOpen) session_.OpeningConnection(dsn, uid, pwd);
    if (!session_.ConnectionOpen) {
      if (!library)
        message_box("Error. Unable to establish connection.", MsgButtons::Ok, MsgIcon::Critical, kTitleConnection);
      return;
    }
    Display_DBase_Tables();
    if (cboTableName_->count() > 0) cboTableName_->setCurrentIndex(0);
    for (auto* b : bttnTable_) b->setEnabled(true);
    bttnTable_[3]->setEnabled(Layout_Has_Data_Type(session_.country(), kLinkSHEqty));
    chkLinked_->setChecked(false);
    host_.set_step(2, true);
    host_.Enable_Table_Conditions(true);
    host_.Data_Options(false);
    return;
  }
  if (same_text_any_case(link.LinkSourceFileType, "*.xls")) {
    const WorkbookFields range = host_.workbook_fields();
    // Without a workbook path there is no range to read, so the dialog is shown and this press
    // ends there.
    if (trim_blanks(range.DBPath).empty()) {
      host_.show_workbook_dialog();
      return;
    }
    // The range fields are free text. Text that does not parse, such as "abc" or an empty field,
    // becomes -1 instead of raising an error here.
    auto number = [](const std::string& text) {
      const auto v = parse_numeric_text(text);
      return v ? static_cast<int>(*v) : -1;
    };
    // The library wizard drops the labels of an earlier range before reading, so they cannot
    // remain behind if the read fails.
    if (library) link.WorkbookRowLabels.clear();
    if (!Read_Workbook_Row_Labels(link, trimmed(lblLinkedPath_->text()), number(range.Row[0]), number(range.Row[1]),
                                  number(range.SheetNum), session_.context.Opener)) {
      message_box("Error occurred in connecting to the source Excel Spreadsheet", MsgButtons::Ok, MsgIcon::Critical,
                  "");
      return;
    }
    if (library) host_.Labels_Into_Grid();
    else host_.Display_Worksheet_Labels();
    host_.set_data_types({1, 2, 3, 4});
    host_.select_data_type(kLinkPL);
    host_.set_step(3, true);
    host_.Row_Column_Edit(false);
  }
}

// Copies the table text into the label of data type index + 1, so button 1 nominates for data type
// 2. The tabs close and the action button goes back to step 2, because the mapping must not be
// used until Link_Source_Tables has processed the new nomination.
void LinkSourcePage::bttnTable_Click(int index) {
  lblTabName_[static_cast<size_t>(index)]->setText(cboTableName_->currentText());
  host_.set_tabs(false, false, false);
  host_.enable_command(0, true);
  host_.set_step(2, true);
  host_.enable_command(2, false);
  host_.Data_Options(false);
}

// Step 2 of the action button: turns the nominated tables into source records and offers their
// data types for mapping. The offered types are emptied first and set again on both the failing
// and the normal way out.
void LinkSourcePage::Link_Source_Tables() {
  const std::string& country = session_.country();
  host_.set_data_types({});
  std::vector<int16_t> types;
  for (int i = 0; i < 4; ++i) {
    const std::string name = tab_name(i);
    const int16_t d = static_cast<int16_t>(i + 1);
    if (name.empty() || !Layout_Has_Data_Type(country, d)) continue;
    // The first missing table stops the loop. Data types handled before it remain recorded and are
    // offered, while later ones are not looked at.
    if (!isTableInList(name)) {
      host_.set_data_types(types);
      message_box("Table " + name +
                      " does not exist. Please select one from the list of available source tables the try again.",
                  MsgButtons::Ok, MsgIcon::Exclamation, kTitleDatabase);
      return;
    }
    // Columns are read and the source recorded only when the lookup returns 0 for the table;
    // otherwise the existing record is left alone. The data type is offered in both cases.
    if (session_.Find_Table_DataType(name) == 0) {
      session_.Retrieve_DBase_Col_Names(d, tab_name(d - 1));
      host_.Record_Source(d);
    }
    types.push_back(d);
  }
  host_.set_data_types(types);
  // With nothing nominated the wizard stays on its current step and no tab opens.
  if (types.empty()) return;
  // The types are in ascending order, so the lowest is shown. If only tables for 2 and 3 were
  // nominated, type 2 is selected and the label at index 1 supplies the table name.
  host_.select_data_type(types.front());
  cboTableName_->setCurrentText(q(tab_name(types.front() - 1)));
  host_.set_step(3, true);
  // With "None" as the first condition of the type shown, there is nothing for step 3 to do, so
  // the action button is disabled and the link is announced as complete. Any other value leaves
  // step 3 enabled.
  if (session_.link.LinkSources[types.front()].Cond1 == "None") {
    host_.enable_command(0, false);
    host_.set_step(3, false);
    message_box("You have now linked to the Data Source. ", MsgButtons::Ok, MsgIcon::Exclamation, kTitleData);
  }
  // The first two tabs open for mapping, while the third keeps whatever state it had.
  host_.set_tabs(true, true, host_.tab_enabled(3));
  host_.show_tab(1);
  host_.Data_Options(false);
}

}  // namespace qv
