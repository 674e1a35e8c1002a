#pragma once
// The drive list and folder tree the import/export and transfer dialogs
// choose a folder with: every mounted volume, the folders of the chosen one,
// and the program's folder to start on.

#include <QString>
#include <string>

class QComboBox;
class QFileSystemModel;
class QObject;
class QTreeView;
class QWidget;

namespace qv::exchange_dialog {

// A drive list of every mounted volume (by its root path, also the item's
// data) and a tree of the folders alone (names only, no header), both
// children of `parent` named as given; `owner` owns the tree's model.
struct FolderChoice {
  QComboBox* drives;
  QTreeView* tree;
  QFileSystemModel* model;
};
FolderChoice Make_Folder_Choice(QWidget* parent, const char* drives_name, const char* tree_name, QObject* owner);

// The folder a dialog opens on: the program folder when it exists, else
// the current one, as an absolute path. Its drive is chosen in `drives`
// without announcing the change.
QString Start_Folder(const std::string& app_path, QComboBox& drives);

// True when the drive at `index` can be read; otherwise `drives` goes back
// to the drive of `folder` without announcing it.
bool Drive_Readable(QComboBox& drives, int index, const QString& folder);

}  // namespace qv::exchange_dialog
