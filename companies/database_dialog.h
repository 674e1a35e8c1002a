#pragma once
// The working-database dialog frmDBase ("Quarvel - DATABASE"): a folder view,
// the databases of the shown folder, the name box and the commands Create,
// Delete, Compress and Open, Create Directory and Cancel. Modal. The list
// shows chosen the database the name box names, the one the commands act
// on, and none while the box names no listed database; choosing one in the
// list (a click or the arrow keys) puts its name into the box.

#include <QDialog>
#include <functional>
#include <string>

#include "app_state.h"
#include "main_window_view.h"
#include "statement_writes.h"

class QFileSystemModel;
class QLineEdit;
class QListWidget;
class QTreeView;

namespace qv {

class DatabaseDialog : public QDialog {
  Q_OBJECT
 public:
  // `may_leave` asks about the open company's unsaved changes before another
  // database is opened (false keeps everything); the open company is closed
  // (another database opened, the working one deleted) in `replace_tables`.
  DatabaseDialog(AppState& state, MainWindowView& view, std::function<bool()> may_leave,
                 ReplaceTables replace_tables, QWidget* parent = nullptr);

  // The folder whose databases are listed and where the commands act; the
  // folder view follows. A folder made by Create Directory becomes the
  // shown one.
  void Show_Folder(const std::string& folder);
  std::string folder() const { return folder_; }

  void cmdOpen_Click();
  void cmdCreate_Click();
  void cmdDelete_Click();
  void cmdCompress_Click();
  void cmdMakeDir_Click();
  // The name box's key test: a character that is not a letter or digit beeps
  // and shows "Not a valid name character."; it is still entered.
  void txtDBName_KeyPress(int key);

  QListWidget* FileList() const { return FileList_; }
  QLineEdit* txtDBName() const { return txtDBName_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refresh_list();
  // The list shows chosen the database the box names, or none.
  void show_named_database();

  AppState& state_;
  MainWindowView& view_;
  std::function<bool()> may_leave_;
  ReplaceTables replace_tables_;
  std::string folder_;
  QFileSystemModel* folders_;
  QTreeView* Dir1_;
  QListWidget* FileList_;
  QLineEdit* txtDBName_;
  bool following_box_ = false;  // the list is being set to the box
};

}  // namespace qv
