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
// The form's procedures live in one file per tab (link_wizard_source_tab,
// link_wizard_templates, link_wizard_setup_tab, link_wizard_queries_tab; the
// Reconciliation tab is ReconciliationPanel) and in link_wizard.cpp, which
// holds what the tabs share and the command buttons.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDialog>

#include "link_state.h"
#include "quarvel_gen_func.h"
#include "reader_wait_dialog.h"
#include "source_connection.h"
#include "wizard_links.h"
#include "workbook_dialog.h"
#include "workbook_run.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace qv {

class ReconciliationPanel;

using SourceConnector =
    std::function<std::unique_ptr<SourceConnection>(const std::string& dsn, const std::string& uid,
                                                     const std::string& pwd)>;

struct LinkWizardContext {
  LinkSettings Settings;     // country ("AUS" or "US"), period columns, ...
  std::string CurrDB;        // the working database holding the templates
  std::string HelpFileName;
  int16_t NumYrs = 0;        // the company's period count N
  bool CompanyOpen = true;   // Start stays off without a company
  IQuarvelGenFunc* Lib = nullptr;
  SourceConnector Connect;   // the ODBC connection unless a test passes another
  std::function<std::vector<DataSourceEntry>()> DriverManager;  // the ODBC list unless given
  WorkbookOpener Opener;     // FreeXL unless given
  // Shows the workbook dialog over the fields; true when it read the
  // workbook. The "Source Spread Sheet" dialog unless given.
  std::function<bool(WorkbookFields&)> WorkbookDialogRunner;
  // The link library's wizard: the period condition in years, the year rows
  // written after a database run, no options message after a run, no extra
  // connection message, opened maximised.
  bool Library = false;
};

class LinkWizard : public QDialog {
  Q_OBJECT
 public:
  LinkWizard(LinkState& link, LinkWizardContext context, QWidget* parent = nullptr);
  ~LinkWizard() override;

  // Public variables of the form.
  bool GetExcelSheetSuccessful = false;
  bool TemplatePathChanged = false;
  std::string LinkTemplateName;
  bool UserOpenTemplate = false;
  bool ItemClickPending = false;
  bool ConnectionOpen = false;
  // The period count the chosen write option records (N until one is chosen).
  int16_t ResultingPeriods = 0;

  void Initialise_Link_Screen();
  // Fills cboServer and takes the entry it shows as the chosen source.
  void Fill_DSN_List();
  // The entry cboServer shows is the chosen source: its driver's file mask
  // becomes LinkSourceFileType and the action button connects to it.
  void Take_Shown_Data_Source();

  // Events, by control.
  void cboServer_Click();
  void cmdBttn_Click(int index);
  void bttnTable_Click(int index);
  void cmdTemplate_Click(int index);
  void option_Click(int16_t mode);
  void cboDataType_Click();
  void lstFieldNames_Click(int row);
  void lstFieldNames_DblClick(int row);
  void Combo1_Click();
  void MSFlexGrid1_DblClick(int row, int col);
  void lstSelFieldName_Click();
  void cmdUnSelect_Click();
  void cmdSelKeyField_Click(int index);
  void cmdSignNotes_Click();
  void bttnQuestion_Click();

  // The steps of the action button.
  void Connect_To_Data_Source();
  void Link_Source_Tables();
  void Retrieve_And_Calculate();

  // Templates.
  bool Save_Link_Details();
  bool Open_Template(const std::string& name, const std::string& source_file);
  std::string Get_Source_DBase_Path();
  void Reset_After_Template_Delete();

  // What the screen holds.
  LinkConditionScreen condition_screen() const;
  std::vector<LinkGridRow> grid_rows() const;
  int16_t first_row() const;
  const std::vector<int16_t>& data_types() const { return data_types_; }

 protected:
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  QWidget* build_source_tab();
  QWidget* build_setup_tab();
  QWidget* build_queries_tab();
  // Runs an event's handler at the command boundary; a failure also hides
  // the progress bar.
  void run_event(const std::function<void()>& handler);
  void set_step(int16_t step, bool bold = true);
  // The action button enabled and bold: something was typed that it acts on.
  void highlight_action();
  // The link library's forms are centred on the screen when they load.
  void Prepare_Link_Form(QWidget& form) const;
  void set_tabs(bool t1, bool t2, bool t3);
  void enable_tab(int tab, bool on);
  void Enable_Table_Conditions(bool on);
  void Row_Column_Edit(bool on);
  void Data_Options(bool on);
  void set_data_types(const std::vector<int16_t>& types);
  void select_data_type(int16_t d);
  void Display_DataType_Items(int16_t d);
  void Display_QVItem_List(int16_t d);
  void Display_ExtItem_List(int16_t d, int16_t item);
  void Display_Source_Fields(int16_t d);
  void Display_Worksheet_Labels();
  // The link library's wizard keeps no row labels: those just read go
  // straight into the grid, one row per worksheet row of the range.
  void Labels_Into_Grid();
  void Display_DataType_Links(int16_t d);
  void Retrieve_DBase_Col_Names(int16_t d);
  void Record_Source(int16_t d);
  void Show_Opened_DBase_Template();
  void Open_Link_Template();
  bool OpeningConnection(const std::string& dsn, const std::string& uid, const std::string& pwd);
  void CloseConnection();
  void Display_DBase_Tables();
  bool isTableInList(const std::string& name) const;
  int16_t Find_Table_DataType(const std::string& name) const;
  std::string Get_New_Template_Name();
  bool Offer_Save_On_Exit();
  bool show_workbook_dialog();
  void fill_workbook_fields(const WorkbookFields& f);
  WorkbookFields workbook_fields() const;
  void set_grid(const std::vector<std::string>& names);
  std::string tab_name(int index) const;
  const std::string& country() const { return context_.Settings.Country; }
  // The ending period's (or year's) text box, and the control holding it.
  QLineEdit* end_period_box() const;
  QWidget* end_period_widget() const;

  // While the wizard is open, a workbook is read with the windows running.
  EventLoopReaderWait reader_wait_;
  LinkState& link_;
  LinkWizardContext context_;
  std::unique_ptr<SourceConnection> connection_;
  std::vector<int16_t> data_types_;

  QTabWidget* tabs_ = nullptr;
  std::array<QPushButton*, 4> cmdBttn_{};
  std::array<QPushButton*, 3> cmdTemplate_{};
  QLabel* lblTemplate_ = nullptr;
  QLabel* lblLinkedPath_ = nullptr;
  QComboBox* cboServer_ = nullptr;
  QLineEdit* txtUID_ = nullptr;
  QLineEdit* txtPWD_ = nullptr;
  QComboBox* cboTableName_ = nullptr;
  std::array<QLabel*, 4> lblTabName_{};
  std::array<QPushButton*, 4> bttnTable_{};
  QCheckBox* chkLinked_ = nullptr;
  QComboBox* cboDataType_ = nullptr;
  QListWidget* lstFieldNames_ = nullptr;
  QComboBox* Combo1_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QListWidget* lstSelFieldName_ = nullptr;
  QPushButton* cmdUnSelect_ = nullptr;
  QPushButton* cmdSignNotes_ = nullptr;
  QListWidget* lstKeyFields_ = nullptr;
  std::array<QLabel*, 4> lblKeyCode_{};
  std::array<QPushButton*, 4> cmdSelKeyField_{};
  std::array<QComboBox*, 3> MatchCase_{};
  QLineEdit* txtStartYr_ = nullptr;
  QComboBox* cboEndPeriod_ = nullptr;  // the program's ending period
  QLineEdit* txtEndYr_ = nullptr;       // the library's ending year
  QPushButton* bttnQuestion_ = nullptr;
  std::array<QLineEdit*, 2> txtRow_{};
  std::array<QLineEdit*, 2> txtCol_{};
  QLineEdit* txtSheetNum_ = nullptr;
  QLabel* lblDBPath_ = nullptr;
  QLabel* lblDBName_ = nullptr;
  QRadioButton* optAppendLast_ = nullptr;
  QRadioButton* optOverwrite_ = nullptr;
  QRadioButton* optOverWriteAll_ = nullptr;
  ReconciliationPanel* panel_ = nullptr;
  QProgressBar* progress_ = nullptr;
  bool closing_ = false;
  int previous_tab_ = 0;
};

}  // namespace qv
