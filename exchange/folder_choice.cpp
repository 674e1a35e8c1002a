#include "folder_choice.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QTreeView>

namespace qv::exchange_dialog {

namespace {

// The drive of `folder` chosen, without announcing the change (unchosen
// when the list lacks it).
void choose_drive_of(QComboBox& drives, const QString& folder) {
  const QSignalBlocker block(&drives);
  drives.setCurrentIndex(drives.findData(QStorageInfo(folder).rootPath()));
}

}  // namespace

FolderChoice Make_Folder_Choice(QWidget* parent, const char* drives_name, const char* tree_name, QObject* owner) {
  auto* drives = new QComboBox(parent);
  drives->setObjectName(drives_name);
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    drives->addItem(volume.rootPath(), volume.rootPath());
  auto* tree = new QTreeView(parent);
  tree->setObjectName(tree_name);
  auto* model = new QFileSystemModel(owner);
  model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  model->setRootPath(QDir::rootPath());
  tree->setModel(model);
  for (int column = 1; column < model->columnCount(); ++column) tree->hideColumn(column);
  tree->header()->hide();
  return {drives, tree, model};
}

QString Start_Folder(const std::string& app_path, QComboBox& drives) {
  QString start = QString::fromStdString(app_path);
  if (start.isEmpty() || !QDir(start).exists()) start = QDir::currentPath();
  if (drives.findData(QStorageInfo(start).rootPath()) >= 0) choose_drive_of(drives, start);
  return QDir(start).absolutePath();
}

bool Drive_Readable(QComboBox& drives, int index, const QString& folder) {
  const QString drive = drives.itemData(index).toString();
  if (QStorageInfo(drive).isReady() && QDir(drive).isReadable()) return true;
  choose_drive_of(drives, folder);
  return false;
}

}  // namespace qv::exchange_dialog
