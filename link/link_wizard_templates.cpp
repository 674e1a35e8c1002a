// The template buttons of the link wizard's first tab: saving the links as a
// template, opening a saved one (which makes the mapping read-only until
// "&Edit "), and deleting one.

#include "link_wizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>
#include <filesystem>

#include "data_sources.h"
#include "link_sources.h"
#include "link_templates.h"
#include "link_wizard_widgets.h"
#include "number_format.h"
#include "prompter.h"
#include "template_dialog.h"
#include "text_case.h"

namespace qv {
namespace {

bool is_sqlite_driver(const std::string& driver) { return upper_case(driver).find("SQLITE") != std::string::npos; }

}  // namespace

using namespace link_wizard;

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
  StoreSession db(context_.CurrDB, StoreSession::Mode::Connection);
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
    StoreSession db(context_.CurrDB, StoreSession::Mode::Connection);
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
  StoreSession db(context_.CurrDB, StoreSession::Mode::Connection);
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
  {
    // The template names its own source and file type.
    const QSignalBlocker quiet(cboServer_);
    cboServer_->setCurrentText(q(s.DSN));
  }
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
