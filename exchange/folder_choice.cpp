/*
 * Fills a drive list and a folder tree for a dialog and announces what is chosen in them as a
 * path. A click in the tree is announced at once, a drive only after Drive_Readable accepts it.
 * The dialog must answer with set_folder, since the folder kept here decides which drive the list
 * returns to after a refusal.
 */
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
  // Without the block, putting the list back would call choose_drive again from within
  // choose_drive.
  const QSignalBlocker block(&drives);
  drives.setCurrentIndex(drives.findData(QStorageInfo(folder).rootPath()));
}

}  // namespace

FolderChoice::FolderChoice(QWidget* parent, const char* drives_name, const char* tree_name, QObject* owner)
    : QObject(owner) {
  drives_ = new QComboBox(parent);
  drives_->setObjectName(drives_name);
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    drives_->addItem(volume.rootPath(), volume.rootPath());
  tree_ = new QTreeView(parent);
  tree_->setObjectName(tree_name);
  model_ = new QFileSystemModel(owner);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  model_->setRootPath(QDir::rootPath());
  tree_->setModel(model_);
  for (int column = 1; column < model_->columnCount(); ++column) tree_->hideColumn(column);
  tree_->header()->hide();
  // Connected after the list is filled, because the first item added to an empty combo box becomes
  // the current one and would run choose_drive during construction.
  connect(drives_, &QComboBox::currentIndexChanged, this, &FolderChoice::choose_drive);
  connect(tree_, &QTreeView::clicked, this, [this](const QModelIndex& index) { emit chosen(model_->filePath(index)); });
}

QString FolderChoice::start(const std::string& app_path) { return Start_Folder(app_path, *drives_); }

void FolderChoice::choose_drive(int index) {
  if (Drive_Readable(*drives_, index, folder_)) emit chosen(drives_->itemData(index).toString());
}

QString Start_Folder(const std::string& app_path, QComboBox& drives) {
  QString start = QString::fromStdString(app_path);
  if (start.isEmpty() || !QDir(start).exists()) start = QDir::currentPath();
  // A drive that is not listed leaves the present choice alone, where choose_drive_of would clear
  // it.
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
