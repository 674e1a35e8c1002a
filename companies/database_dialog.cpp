/*
 * Builds the dialog and passes Open, Create, Delete and Compress on to the working-database
 * functions with the box's text and folder_, the two values those commands share. Show_Folder sets
 * folder_ and refills the list, after which show_named_database marks the file the box names. List
 * and box update each other through signals, and following_box_ keeps changes the code makes to
 * the list from being written back to the box.
 */
#include "database_dialog.h"

#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <filesystem>
#include <utility>

#include "busy_cursor.h"
#include "command_boundary.h"
#include "prompter.h"
#include "working_databases.h"

namespace qv {

DatabaseDialog::DatabaseDialog(AppState& state, MainWindowView& view, std::function<bool()> may_leave,
                               ReplaceTables replace_tables, QWidget* parent)
    : QDialog(parent),
      state_(state),
      view_(view),
      may_leave_(std::move(may_leave)),
      replace_tables_(std::move(replace_tables)) {
  setObjectName("frmDBase");
  setWindowTitle("Quarvel - DATABASE");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel("Available Databases :", this), 0, 0);
  FileList_ = new QListWidget(this);
  FileList_->setObjectName("FileList");
  grid->addWidget(FileList_, 1, 0, 3, 1);
  grid->addWidget(new QLabel("Database Name (Max. 8 characters, NO extension):", this), 4, 0);
  txtDBName_ = new QLineEdit(this);
  txtDBName_->setObjectName("txtDBName");
  // The filter sees each key before the box handles it; eventFilter below does the test.
  txtDBName_->installEventFilter(this);
  grid->addWidget(txtDBName_, 5, 0);

  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  folders_->setRootPath(QDir::rootPath());
  Dir1_ = new QTreeView(this);
  Dir1_->setObjectName("Dir1");
  Dir1_->setModel(folders_);
  for (int column = 1; column < folders_->columnCount(); ++column) Dir1_->hideColumn(column);
  Dir1_->setHeaderHidden(true);
  grid->addWidget(Dir1_, 0, 1, 3, 2);
  auto* make_dir = new QPushButton("Create Directory", this);
  make_dir->setObjectName("cmdMakeDir");
  grid->addWidget(make_dir, 3, 1);
  auto* close = new QPushButton("&Cancel", this);
  close->setObjectName("cmdClose");
  grid->addWidget(close, 3, 2);

  auto* frame = new QGroupBox("Database", this);
  auto* row = new QHBoxLayout(frame);
  // The connections below pick these buttons by position, made[0] being cmdCreate, so a changed
  // order here needs changed indexes there.
  const std::pair<const char*, const char*> buttons[] = {
      {"cmdCreate", "C&reate"}, {"cmdDelete", "&Delete"}, {"cmdCompress", "&Com&press"}, {"cmdOpen", "&Open"}};
  std::vector<QPushButton*> made;
  for (const auto& [name, caption] : buttons) {
    auto* b = new QPushButton(caption, frame);
    b->setObjectName(name);
    row->addWidget(b);
    made.push_back(b);
  }
  grid->addWidget(frame, 6, 0, 1, 3);

  // Wraps a step so that it runs through Run_At_Command_Boundary when the button is clicked. The
  // inner lambda holds its own copy of the step, since it is called long after the constructor has
  // returned.
  auto boundary = [](auto step) { return [step] { Run_At_Command_Boundary(step); }; };
  connect(made[0], &QPushButton::clicked, this, boundary([this] { cmdCreate_Click(); }));
  connect(made[1], &QPushButton::clicked, this, boundary([this] { cmdDelete_Click(); }));
  connect(made[2], &QPushButton::clicked, this, boundary([this] { cmdCompress_Click(); }));
  connect(made[3], &QPushButton::clicked, this, boundary([this] { cmdOpen_Click(); }));
  connect(make_dir, &QPushButton::clicked, this, boundary([this] { cmdMakeDir_Click(); }));
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(Dir1_, &QTreeView::clicked, this, [this](const QModelIndex& index) {
    // Cleared before the folder changes; otherwise a file of the same name in the new folder would
    // be shown chosen.
    txtDBName_->clear();
    Show_Folder(folders_->filePath(index).toStdString());
  });
  // The list and the box name one database: a database chosen in the list
  // (a click, the arrow keys) is put into the box, and the list shows chosen
  // the database the box names, or none: the one the commands act on.
  connect(FileList_, &QListWidget::itemSelectionChanged, this, [this] {
    // Without this return, typing "third.bak", which marks third.mdb, would at once rewrite the
    // box to "third".
    if (following_box_) return;
    const QList<QListWidgetItem*> chosen = FileList_->selectedItems();
    // Drops the four characters of the extension: "work.mdb" becomes "work".
    if (chosen.size() == 1) txtDBName_->setText(chosen[0]->text().chopped(4));
  });
  // Clicking the item already chosen changes no selection, so the handler above stays silent; this
  // one still puts the plain name into the box.
  connect(FileList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { txtDBName_->setText(item->text().chopped(4)); });
  connect(txtDBName_, &QLineEdit::textChanged, this, [this] { show_named_database(); });

  // Show_Current_DBase: the working database's folder with its name in the
  // box; the program folder while there is none.
  const std::string& db = state_.company.CurrDB;
  if (db.empty()) {
    Show_Folder(state_.company.AppPath);
  } else {
    // The folder goes first, so that the list is filled when setText fires textChanged and the
    // file can be found in it. For /data/work.mdb the folder is /data and the box gets "work".
    const std::filesystem::path p(db);
    Show_Folder(p.parent_path().string());
    txtDBName_->setText(QString::fromStdString(p.stem().string()));
  }
}

// folder_ is set before refresh_list reads it. A folder the model has no index for leaves the
// folder view where it was, but is still listed and acted on.
void DatabaseDialog::Show_Folder(const std::string& folder) {
  folder_ = folder;
  const QModelIndex index = folders_->index(QString::fromStdString(folder));
  if (index.isValid()) {
    Dir1_->setCurrentIndex(index);
    Dir1_->scrollTo(index);
  }
  refresh_list();
}

void DatabaseDialog::refresh_list() {
  // Emptying the list can change its selection, which must not reach the box. The flag is down
  // again before show_named_database, which raises and lowers it itself.
  following_box_ = true;
  FileList_->clear();
  for (const std::string& name : List_Databases(folder_)) FileList_->addItem(QString::fromStdString(name));
  following_box_ = false;
  show_named_database();
}

void DatabaseDialog::show_named_database() {
  // An empty file name skips the loop, so named stays null and nothing is chosen.
  const QString file = QString::fromStdString(Named_Database_File(txtDBName_->text().toStdString()));
  QListWidgetItem* named = nullptr;
  for (int i = 0; i < FileList_->count() && !file.isEmpty(); ++i)
    if (FileList_->item(i)->text() == file) named = FileList_->item(i);
  following_box_ = true;
  if (named) {
    FileList_->setCurrentItem(named);
    FileList_->scrollToItem(named);
  } else {
    // Both are needed: clearing the selection alone leaves a current item behind.
    FileList_->clearSelection();
    FileList_->setCurrentItem(nullptr);
  }
  following_box_ = false;
}

// A missing name empties the box and puts the cursor there. Opening a database, or naming the one
// already open, closes the dialog; any other outcome leaves it up with the name kept for another
// try.
void DatabaseDialog::cmdOpen_Click() {
  HourglassGuard hourglass;
  switch (
      Open_Working_Database(state_, view_, txtDBName_->text().toStdString(), folder_, may_leave_, replace_tables_)) {
    case DBaseOutcome::NoName:
      txtDBName_->clear();
      txtDBName_->setFocus();
      break;
    case DBaseOutcome::Done:
    case DBaseOutcome::SameDatabase: accept(); break;
    default: break;
  }
}

void DatabaseDialog::cmdCreate_Click() {
  HourglassGuard hourglass;
  // The box still holds the new name, so the refresh also marks the new file as chosen.
  if (Create_Working_Database(state_, txtDBName_->text().toStdString(), folder_) == DBaseOutcome::Done)
    refresh_list();
}

void DatabaseDialog::cmdDelete_Click() {
  if (Delete_Working_Database(state_, view_, txtDBName_->text().toStdString(), folder_, replace_tables_) ==
      DBaseOutcome::Done) {
    // The name goes before the list is read again, so the box never names the deleted file beside
    // the new list.
    txtDBName_->clear();
    refresh_list();
  }
}

void DatabaseDialog::cmdCompress_Click() {
  HourglassGuard hourglass;
  Compress_Database(state_, txtDBName_->text().toStdString(), folder_);
}

void DatabaseDialog::cmdMakeDir_Click() {
  const std::optional<std::string> answer =
      prompter().input({"Enter sub-directory name to create :", "Create SubDirectory", "NewDir"});
  // No answer and an empty result from Make_Sub_Folder both leave the shown folder as it is.
  if (!answer) return;
  const std::string made = Make_Sub_Folder(folder_, *answer);
  if (made.empty()) return;
  // The new folder is the shown one: the folder view, the list and every
  // command, so a name picked from the list is never acted on elsewhere.
  Show_Folder(made);
}

// Code 8 is Backspace. The ranges are plain ASCII, so an accented letter is reported like a
// hyphen.
void DatabaseDialog::txtDBName_KeyPress(int key) {
  const bool letter_or_digit = (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z') || (key >= '0' && key <= '9');
  if (key == 8 || letter_or_digit) return;
  prompter().beep();
  message_box("Not a valid name character.", MsgButtons::OkHelp, MsgIcon::Information, "Edit Check",
              state_.company.HelpFileName, 8);
}

bool DatabaseDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtDBName_ && event->type() == QEvent::KeyPress) {
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    // Keys without text, such as the arrows, and control characters are not tested. A space is
    // printable and is reported. The event is passed on afterwards either way.
    if (!typed.isEmpty() && typed.at(0).isPrint()) txtDBName_KeyPress(typed.at(0).unicode());
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace qv
