#pragma once
// The link wizard (frmDBLink, "Open Database Connectivity"): the analyst
// picks an ODBC data source or a workbook, connects, nominates a source table
// per data type, maps items to source fields or worksheet rows, sets the
// key-field conditions, retrieves and completes the linked periods, checks
// them on the Reconciliation tab and chooses how they are written; link
// templates are saved, opened and deleted here.
//
// The wizard works on a LinkState and a context that says what differs
// between the program and the link library; its outcome stays in the
// LinkState (LinkButtonClicked, LinkWriteMode, NumLinkedPeriods, the linked
// tables) and in ResultingPeriods. Widgets carry the form's control names
// as object names (cmdBttn_0, cboServer, MSFlexGrid1, ...). Every handler
// runs inside the command boundary like every command of the program
// (Run_Event_At_Command_Boundary, event_boundary.h): an error is reported
// once and the wizard keeps its state; ProgramEnded ends the program.
//
// The wizard is a shell over a LinkSession (what the pages share, without a
// widget) and one class per page, each owning its widgets and their handlers:
// LinkSourcePage, LinkSetupPage, LinkQueriesPage and ReconciliationPanel.
// The shell holds the tabs, the command buttons below them (the three
// stages of the action button, Cancel, Start, Save Links), the command
// boundary and the steps over more than one page; LinkWizardTemplates holds
// the template commands. A page knows no other page: it asks the shell
// (LinkWizardHost) or reads the session. A handler of a page's control below
// passes the event on to that page; the command buttons are the shell's.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDialog>

#include "link_session.h"
#include "link_wizard_host.h"
#include "reader_wait_dialog.h"
#include "wizard_links.h"

class QProgressBar;
class QPushButton;
class QTabWidget;

namespace qv {

class LinkQueriesPage;
class LinkSetupPage;
class LinkSourcePage;
class LinkWizardTemplates;
class ReconciliationPanel;

class LinkWizard : public QDialog, private LinkWizardHost {
  Q_OBJECT

 private:
  // Declared first: the public variables below refer into it.
  LinkSession session_;

 public:
  LinkWizard(LinkState& link, LinkWizardContext context, QWidget* parent = nullptr);
  ~LinkWizard() override;

  // Public variables of the form, held by the session.
  bool& GetExcelSheetSuccessful;
  bool& TemplatePathChanged;
  std::string& LinkTemplateName;
  bool& UserOpenTemplate;
  bool& ItemClickPending;
  bool& ConnectionOpen;
  // The period count the chosen write option records (N until one is chosen).
  int16_t& ResultingPeriods;

  void Initialise_Link_Screen();

  // Events, by control.
  void cboServer_Click();
  void cmdBttn_Click(int index);
  void bttnTable_Click(int index);
  void cmdTemplate_Click(int index) override;
  void option_Click(int16_t mode);
  void lstFieldNames_Click(int row);
  void lstFieldNames_DblClick(int row);
  void MSFlexGrid1_DblClick(int row, int col);
  void lstSelFieldName_Click();
  void cmdUnSelect_Click();
  void cmdSelKeyField_Click(int index);

  // The steps of the action button.
  void Retrieve_And_Calculate();

  // Templates.
  bool Save_Link_Details();
  bool Open_Template(const std::string& name, const std::string& source_file);
  std::string Get_Source_DBase_Path();
  void Reset_After_Template_Delete();

  // What the screen holds.
  LinkConditionScreen condition_screen() const;
  std::vector<LinkGridRow> grid_rows() const;
  int16_t first_row() const override;
  const std::vector<int16_t>& data_types() const { return session_.data_types; }

 protected:
  void reject() override;

 private:
  void build();
  bool Offer_Save_On_Exit();
  const std::string& country() const { return session_.country(); }

  // What a page asks of the wizard.
  void run_event(const std::function<void()>& handler) override;
  void set_step(int16_t step, bool bold) override;
  // The action button enabled and bold: something was typed that it acts on.
  void highlight_action() override;
  void enable_command(int index, bool on) override;
  void set_tabs(bool t1, bool t2, bool t3) override;
  void enable_tab(int tab, bool on) override;
  bool tab_enabled(int tab) const override;
  void show_tab(int tab) override;
  QWidget* dialog_parent() override { return this; }
  // The link library's forms are centred on the screen when they load.
  void Prepare_Link_Form(QWidget& form) const override;
  void Enable_Table_Conditions(bool on) override;
  void Record_Source(int16_t d) override;
  bool show_workbook_dialog() override;
  WorkbookFields workbook_fields() const override;
  std::string tab_name(int index) const override;
  std::string source_table_text() const override;
  void show_source_table(const std::string& name) override;
  void set_data_types(const std::vector<int16_t>& types) override;
  void select_data_type(int16_t d) override;
  void choose_first_data_type() override;
  void clear_mapping() override;
  void Display_Worksheet_Labels() override;
  void Labels_Into_Grid() override;
  void show_key_fields(const std::vector<std::string>& names) override;
  void Row_Column_Edit(bool on) override;
  void Data_Options(bool on) override;

  // While the wizard is open, a workbook is read with the windows running.
  EventLoopReaderWait reader_wait_;

  QTabWidget* tabs_ = nullptr;
  LinkSourcePage* source_ = nullptr;
  LinkSetupPage* setup_ = nullptr;
  LinkQueriesPage* queries_ = nullptr;
  ReconciliationPanel* panel_ = nullptr;
  std::unique_ptr<LinkWizardTemplates> templates_;
  std::array<QPushButton*, 4> cmdBttn_{};
  QProgressBar* progress_ = nullptr;
  bool closing_ = false;
  int previous_tab_ = 0;
};

}  // namespace qv
