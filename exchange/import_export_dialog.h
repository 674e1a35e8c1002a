#pragma once
// The import/export dialog frmImport ("Quarvel - IMPORT/EXPORT FILES"): a
// modal dialog without window buttons, opening on its Import tab. Beside the
// tabs, the drive list Drive1 and the folder tree Dir1 choose the folder both
// tabs work in. The Export tab writes an exchange file of a company or
// subsidiary of the current country chosen in the tree MyTree (by
// double-click), in the option chosen, under the name typed (at most 8
// characters, ".CSV" appended) or taken from the tree (in full). The Import
// tab lists the folder's "*.csv" files; reading them in belongs to the
// import, which shares this dialog's steps (ExchangeImportSteps).
//
// The main window's File command "Import - &Export" shows it through
// Show_Import_Export and, when that answers true (a company was imported),
// shows the imported company.

#include <cstdint>
#include <string>

#include <QDialog>

#include "app_state.h"
#include "export_builder.h"
#include "main_window_view.h"
#include "statpl_import.h"

class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

namespace qv {

class frmImport : public QDialog, public ExchangeImportSteps {
  Q_OBJECT

 public:
  // Builds the dialog's starting state (Form_Load): flags cleared, the
  // program folder chosen, "Statutory Data Only", both commands disabled,
  // the tree of the current country's companies, the Import tab, topic 78.
  frmImport(AppState& state, MainWindowView& view, QWidget* parent = nullptr);

  // False until a company has been imported; an export never sets it.
  bool ImportSuccess() const { return ImportSuccess_; }
  // The help topic of the tab shown: 78 Import, 77 Export.
  int HelpTopic() const { return help_topic_; }
  // The folder Dir1 shows.
  const QString& FolderPath() const { return folder_; }

  // A double-click on the tree: a node other than the root becomes the
  // source, its name the caption of lblFileToExp and the text of txtExpFile.
  void MyTree_DblClick();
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
  // reports a failure. True when the file was written.
  bool Process_Export(const std::string& path);

 private:
  void build_controls();
  void load_tree();
  void refresh_file_list();
  void update_export_enabled();
  // Beep and "Invalid Name character." (Edit Check, topic 8).
  void invalid_name_character();

  AppState& state_;
  MainWindowView& view_;
  bool ImportSuccess_ = false;
  int help_topic_ = 78;
  QString folder_;
  bool source_chosen_ = false;
  ExportSource source_;

  QTabWidget* tabExport_ = nullptr;
  QComboBox* Drive1_ = nullptr;
  QTreeView* Dir1_ = nullptr;
  QFileSystemModel* dir_model_ = nullptr;
  QPushButton* cmdClose_ = nullptr;
  QTreeWidget* MyTree_ = nullptr;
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
// main window's import/export command calls this after its navigation guard.
bool Show_Import_Export(AppState& state, MainWindowView& view, QWidget* parent);

}  // namespace qv
