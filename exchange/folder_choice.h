#pragma once
// The drive list and folder tree the import/export and transfer dialogs
// choose a folder with: every mounted volume, the folders of the chosen one,
// and the program's folder to start on.

#include <QObject>
#include <QString>
#include <string>

class QComboBox;
class QFileSystemModel;
class QTreeView;
class QWidget;

namespace qv::exchange_dialog {

// The folder a dialog works in, chosen with a drive list of every mounted
// volume (by its root path, also the item's data) and a tree of the folders
// alone (names only, no header), both children of `parent` named as given.
// A drive chosen that can be read, or a folder clicked in the tree, is
// announced by `chosen`; the dialog then takes it as its folder (set_folder).
// A drive that cannot be read puts the list back to the folder's drive
// without a message.
class FolderChoice : public QObject {
  Q_OBJECT

 public:
  FolderChoice(QWidget* parent, const char* drives_name, const char* tree_name, QObject* owner);

  QComboBox* drives() const { return drives_; }
  QTreeView* tree() const { return tree_; }
  QFileSystemModel* model() const { return model_; }
  const QString& folder() const { return folder_; }
  void set_folder(const QString& path) { folder_ = path; }

  // The folder the dialog opens on (Start_Folder), its drive chosen.
  QString start(const std::string& app_path);
  // The drive at `index` chosen in the list.
  void choose_drive(int index);

 signals:
  void chosen(const QString& path);

 private:
  QComboBox* drives_;
  QTreeView* tree_;
  QFileSystemModel* model_;
  QString folder_;
};

// The folder a dialog opens on: the program folder when it exists, else
// the current one, as an absolute path. Its drive is chosen in `drives`
// without announcing the change.
QString Start_Folder(const std::string& app_path, QComboBox& drives);

// True when the drive at `index` can be read; otherwise `drives` goes back
// to the drive of `folder` without announcing it.
bool Drive_Readable(QComboBox& drives, int index, const QString& folder);

}  // namespace qv::exchange_dialog
