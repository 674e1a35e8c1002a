#pragma once
// The import/export dialog frmImport ("Quarvel - IMPORT/EXPORT FILES"): a
// modal dialog without window buttons, opening on its Import tab. Beside the
// tabs, the drive list Drive1 and the folder tree Dir1 choose the folder both
// tabs work in. The Export tab writes an exchange file of a company or
// subsidiary of the current country chosen in the tree MyTree (a click
// chooses), in the option chosen, under the name typed (at most 8
// characters, ".CSV" appended) or taken from the tree (the whole name as a
// valid file name: Export_File_Name); a name the analyst typed is kept when
// another source is chosen. The name keeps the name rule as the import's
// does: a refused key is dropped with a message and the box framed with the
// character named, and a name that breaks the rule is framed until it is
// put right; Export refuses it. A written file is confirmed by a message naming
// it. The Import
// tab lists the folder's "*.csv" files: choosing one proposes the text
// before its first "." as the new company's name (Import is enabled while
// there is one). The name box holds the name as typed or proposed and is
// framed, with the reason in the status bar, while the name breaks the name
// rule (company_names.h); Import refuses such a name before reading
// anything. Import reads the file into a new company
// (company_import.h), which becomes the open company; the dialog then
// closes. A failed import leaves the dialog open.
//
// The main window's File command "Import - &Export" shows it through
// Show_Import_Export and, when that answers true (a company was imported),
// shows the imported company.

#include <cstdint>
#include <functional>
#include <string>

#include <QDialog>

#include "app_state.h"
#include "company_import.h"
#include "company_tree_model.h"
#include "export_builder.h"
#include "folder_choice.h"
#include "import_steps.h"
#include "main_window_view.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeView;

namespace qv {

class frmImport : public QDialog {
  Q_OBJECT

 public:
  // Builds the dialog's starting state (Form_Load): flags cleared, the
  // program folder chosen, "Statutory Data Only", both commands disabled,
  // the tree of the current country's companies, the Import tab, topic 78.
  // `leave_open_screen` closes the main window's open screen (see
  // ImportRequest::leave_open_screen); none given, nothing is closed.
  frmImport(AppState& state, MainWindowView& view, QWidget* parent = nullptr,
            std::function<void()> leave_open_screen = {});

  // False until a company has been imported; an export never sets it.
  bool ImportSuccess() const { return ImportSuccess_; }
  // The help topic of the tab shown: 78 Import, 77 Export.
  int HelpTopic() const { return help_topic_; }
  // The folder Dir1 shows.
  const QString& FolderPath() const { return folders_->folder(); }

  // A click (or double-click) on the tree: a node other than the root
  // becomes the source, its name the caption of lblFileToExp and, unless
  // the analyst typed a name, the text of txtExpFile (made a valid file
  // name, which the box's rule accepts).
  void MyTree_NodeClick();
  // The tab chosen: its help topic.
  void tabExport_Click(int tab);
  // A drive chosen: Dir1 moves to it; a drive that cannot be opened puts
  // Drive1 back to the drive of Dir1's folder without a message.
  void Drive1_Change(int index);
  // A folder chosen: the file list and the two direction captions follow.
  void Dir1_Change(const QString& path);
  // The export command (see the .cpp for its checks).
  void cmdExport_Click();
  // Builds and writes the exchange file of the chosen source to `path`;
  // reports a failure, and a success with the file's path. True when the
  // file was written.
  bool Process_Export(const std::string& path);

  // A file chosen in FileList (click or double-click): its name in
  // txtFileName, the text before its first "." in txtNewFileName (empty
  // without a "."), Import enabled while that is not empty.
  void Show_Import_File_Name();
  // The full path of the chosen file; "" after "No file name to import.
  // Please select from list." when none is chosen.
  std::string Get_Import_Path();
  // The import command: the file chosen becomes a new company (hourglass
  // while it runs); on success ImportSuccess and the dialog closes. A name
  // that breaks the name rule is refused (refusal.h) and nothing is read.
  void cmdImport_Click();


 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build_controls();
  void load_tree();
  void refresh_file_list();
  void update_export_enabled();
  // Refuses the export file's name: the name box framed with `reason`
  // (refusal.h), and the message "Invalid Name character." (Edit Check,
  // topic 8).
  void refuse_export_name(const std::string& reason);

  AppState& state_;
  MainWindowView& view_;
  std::function<void()> leave_open_screen_;
  bool ImportSuccess_ = false;
  int help_topic_ = 78;
  bool source_chosen_ = false;
  // The name the tree last put into txtExpFile.
  QString proposed_name_;
  ExportSource source_;

  QTabWidget* tabExport_ = nullptr;
  exchange_dialog::FolderChoice* folders_ = nullptr;
  QPushButton* cmdClose_ = nullptr;
  CompanyTreeModel nodes_;
  QTreeView* MyTree_ = nullptr;
  QLabel* lblFileToExp_ = nullptr;
  QLabel* Label1_1_ = nullptr;
  QLabel* Label1_7_ = nullptr;
  QRadioButton* optBasic_ = nullptr;
  QRadioButton* optDetail_ = nullptr;
  QLineEdit* txtExpFile_ = nullptr;
  QPushButton* cmdExport_ = nullptr;
  QPushButton* cmdImport_ = nullptr;
  QListWidget* FileList_ = nullptr;
  QLineEdit* txtFileName_ = nullptr;
  QLineEdit* txtNewFileName_ = nullptr;
};

// Shows the dialog modally over `parent` and returns ImportSuccess. The
// main window's import/export command calls this after its navigation guard,
// with the closing of its open screen.
bool Show_Import_Export(AppState& state, MainWindowView& view, QWidget* parent,
                        std::function<void()> leave_open_screen = {});

}  // namespace qv
