#include "import_export_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include <QValidator>

#include <functional>

#include "busy_cursor.h"
#include "company_names.h"
#include "company_tree.h"
#include "dialog_text.h"
#include "export_file_writer.h"
#include "folder_choice.h"
#include "form_helpers.h"
#include "name_lists.h"
#include "number_format.h"
#include "prompter.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "refusal.h"

namespace qv {
namespace {

constexpr int kImportTopic = 78;
constexpr int kExportTopic = 77;
constexpr int kNameBoxLength = 8;  // typed names; names from the tree go in full

using exchange_dialog::q;

QLabel* label(QWidget* parent, int index, const char* text = "") {
  auto* l = new QLabel(QObject::tr(text), parent);
  l->setObjectName(QString("Label1_%1").arg(index));
  return l;
}

// The first character of `text` the name rule refuses, "" when none.
QString refused_character(const QString& text) {
  for (const char32_t ch : text.toUcs4()) {
    if (ch > 127 || !Is_Name_Character(static_cast<char>(ch))) return QString::fromUcs4(&ch, 1);
  }
  return {};
}

// The export name box's keys, for typed and pasted text alike: digits,
// letters, blank and "_" only, and at most `most` characters typed (a
// longer name set by the dialog may still be shortened). A refused
// character calls `refused` with it; a refused edit leaves the text as it
// was.
class NameBoxValidator : public QValidator {
 public:
  NameBoxValidator(QLineEdit* box, qsizetype most, std::function<void(const QString& character)> refused)
      : QValidator(box), most_(most), refused_(std::move(refused)) {
    // The line control already holds an edit while it is validated, so the
    // length before it is kept here.
    QObject::connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { length_ = text.size(); });
  }

  State validate(QString& input, int& /*pos*/) const override {
    if (const QString refused = refused_character(input); !refused.isEmpty()) {
      refused_(refused);
      return Invalid;
    }
    if (input.size() > most_ && input.size() > length_) return Invalid;  // the box's maximum length
    return Acceptable;
  }

 private:
  qsizetype most_;
  std::function<void(const QString& character)> refused_;
  qsizetype length_ = 0;
};

// What is wrong with a name as its box holds it, the new company's or the
// export file's (blanks at either end are not part of it), "" when nothing:
// the first character the name rule refuses, named, else a length beyond a
// stored name's.
std::string name_fault(const QString& text) {
  const QString name = text.trimmed();
  if (const QString refused = refused_character(name); !refused.isEmpty())
    return Name_Character_Refusal(refused.toStdString());
  return Name_Refusal(Check_Company_Name(name.toStdString()));
}

// The folder tree opened down to `path`, which is shown chosen.
void Show_Folder(QTreeView& tree, QFileSystemModel& model, const QString& path) {
  const QModelIndex index = model.index(path);
  if (!index.isValid()) return;
  for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) tree.expand(above);
  tree.setCurrentIndex(index);
  tree.scrollTo(index, QAbstractItemView::PositionAtCenter);
}

}  // namespace

frmImport::frmImport(AppState& state, MainWindowView& view, QWidget* parent, std::function<void()> leave_open_screen)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state),
      view_(view),
      leave_open_screen_(std::move(leave_open_screen)) {
  setObjectName("frmImport");
  setWindowTitle(tr("Quarvel - IMPORT/EXPORT FILES"));
  setModal(true);
  setFont(Form_Font());

  ImportSuccess_ = false;
  build_controls();
  resize(540, 349);  // 8100 x 5235 twips
  Set_Form_Size(state_.company, *this);

  // The program folder, on its drive.
  Dir1_Change(folders_->start(state_.company.AppPath));

  optBasic_->setChecked(true);
  cmdImport_->setEnabled(false);
  cmdExport_->setEnabled(false);
  load_tree();
  tabExport_->setCurrentIndex(0);
  help_topic_ = kImportTopic;
}

void frmImport::build_controls() {
  tabExport_ = new QTabWidget(this);
  tabExport_->setObjectName("tabExport");

  // Import tab.
  auto* import_tab = new QWidget;
  Label1_7_ = label(import_tab, 7);
  FileList_ = new QListWidget(import_tab);
  FileList_->setObjectName("FileList");
  txtFileName_ = new QLineEdit(import_tab);
  txtFileName_->setObjectName("txtFileName");
  Lock_TextBox(*txtFileName_);
  txtNewFileName_ = new QLineEdit(import_tab);
  txtNewFileName_->setObjectName("txtNewFileName");
  cmdImport_ = new QPushButton(tr("&Import"), import_tab);
  cmdImport_->setObjectName("cmdImport");
  cmdImport_->setDefault(true);
  auto* import_layout = new QGridLayout(import_tab);
  import_layout->addWidget(Label1_7_, 0, 0, 1, 2);
  import_layout->addWidget(label(import_tab, 8, "Available .CSV files :"), 1, 0);
  import_layout->addWidget(FileList_, 2, 0, 5, 1);
  import_layout->addWidget(label(import_tab, 9, ".CSV file name to import:"), 2, 1);
  import_layout->addWidget(txtFileName_, 3, 1);
  import_layout->addWidget(label(import_tab, 10, "Enter new Quarvel file name : "), 4, 1);
  import_layout->addWidget(txtNewFileName_, 5, 1);
  import_layout->addWidget(cmdImport_, 6, 1);
  connect(FileList_, &QListWidget::currentItemChanged, this, [this] { Show_Import_File_Name(); });
  connect(FileList_, &QListWidget::itemDoubleClicked, this, [this] { Show_Import_File_Name(); });
  connect(cmdImport_, &QPushButton::clicked, this, &frmImport::cmdImport_Click);
  // The new company's name keeps the name rule: the box holds what was typed
  // or proposed, framed with what is wrong while it breaks the rule (a
  // character, or more characters than a stored name holds), and Import
  // refuses it until it is put right. No box interrupts the typing.
  Keep_Text_Rule(*txtNewFileName_, name_fault);
  txtNewFileName_->installEventFilter(this);

  // Export tab.
  auto* export_tab = new QWidget;
  Label1_1_ = label(export_tab, 1);
  auto* source = new QGroupBox(tr("Source"), export_tab);
  source->setObjectName("fraSource");
  MyTree_ = Make_Company_Tree(source, nodes_);
  lblFileToExp_ = new QLabel(source);
  lblFileToExp_->setObjectName("lblFileToExp");
  lblFileToExp_->setFrameStyle(QFrame::Box | QFrame::Plain);
  lblFileToExp_->setAutoFillBackground(true);
  QPalette cyan = lblFileToExp_->palette();
  cyan.setColor(QPalette::Window, Qt::cyan);
  lblFileToExp_->setPalette(cyan);
  auto* source_layout = new QVBoxLayout(source);
  source_layout->addWidget(label(source, 4, "Companies/Subsidiaries"));
  source_layout->addWidget(MyTree_);
  source_layout->addWidget(label(source, 6, "Company/Subsidiary to export :"));
  source_layout->addWidget(lblFileToExp_);

  optBasic_ = new QRadioButton(tr("Statutory Data Only"), export_tab);
  optBasic_->setObjectName("optBasic");
  optDetail_ = new QRadioButton(tr("Stat. Data + All Adjustments"), export_tab);
  optDetail_->setObjectName("optDetail");
  txtExpFile_ = new QLineEdit(export_tab);
  txtExpFile_->setObjectName("txtExpFile");
  txtExpFile_->installEventFilter(this);
  cmdExport_ = new QPushButton(tr("&Export"), export_tab);
  cmdExport_->setObjectName("cmdExport");
  cmdExport_->setAutoDefault(false);
  auto* export_layout = new QGridLayout(export_tab);
  export_layout->addWidget(Label1_1_, 0, 0, 1, 2);
  export_layout->addWidget(source, 1, 0, 5, 1);
  export_layout->addWidget(label(export_tab, 3, "Destination :"), 1, 1);
  export_layout->addWidget(optBasic_, 2, 1);
  export_layout->addWidget(optDetail_, 3, 1);
  export_layout->addWidget(label(export_tab, 5, "File name (max. 8 chars. NO extension)"), 4, 1);
  export_layout->addWidget(txtExpFile_, 5, 1);
  export_layout->addWidget(cmdExport_, 6, 1);

  tabExport_->addTab(import_tab, tr("Import"));
  tabExport_->addTab(export_tab, tr("Export"));

  // Beside the tabs: drive, folder, Close.
  folders_ = new exchange_dialog::FolderChoice(this, "Drive1", "Dir1", this);
  // The folders are read in the background: the tree is brought to the
  // chosen folder again as each folder on its way has been read.
  connect(folders_->model(), &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
    if (FolderPath().startsWith(loaded)) Show_Folder(*folders_->tree(), *folders_->model(), FolderPath());
  });
  cmdClose_ = new QPushButton(tr("&Close"), this);
  cmdClose_->setObjectName("cmdClose");
  cmdClose_->setAutoDefault(false);

  auto* side = new QVBoxLayout;
  side->addWidget(label(this, 2, "Source Drive & Directory "));
  side->addWidget(folders_->drives());
  side->addWidget(folders_->tree());
  side->addWidget(cmdClose_);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(tabExport_, 3);
  layout->addLayout(side, 2);

  connect(tabExport_, &QTabWidget::currentChanged, this, &frmImport::tabExport_Click);
  connect(folders_, &exchange_dialog::FolderChoice::chosen, this, &frmImport::Dir1_Change);
  // A click chooses the source, as in every tree of the program; so do the
  // keys that move in the tree, and a double-click.
  connect(MyTree_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { MyTree_NodeClick(); });
  connect(MyTree_, &QTreeView::clicked, this, [this] { MyTree_NodeClick(); });
  connect(MyTree_, &QTreeView::doubleClicked, this, [this] { MyTree_NodeClick(); });
  // The export file's name keeps the name rule as the new company's does:
  // a refused key is dropped, and the box framed with the character named;
  // a name put there that breaks the rule stays framed, and Export refuses
  // it, until it is put right. A refused key is answered once the edit is
  // over.
  Keep_Text_Rule(*txtExpFile_, name_fault);
  txtExpFile_->setValidator(new NameBoxValidator(txtExpFile_, kNameBoxLength, [this](const QString& character) {
    const std::string reason = Name_Character_Refusal(character.toStdString());
    QMetaObject::invokeMethod(this, [this, reason] { refuse_export_name(reason); }, Qt::QueuedConnection);
  }));
  connect(txtExpFile_, &QLineEdit::textChanged, this, &frmImport::update_export_enabled);
  connect(cmdExport_, &QPushButton::clicked, this, &frmImport::cmdExport_Click);
  connect(cmdClose_, &QPushButton::clicked, this, &QDialog::accept);
}

void frmImport::load_tree() {
  Fill_Company_Tree(*MyTree_, nodes_, state_.company);
  // The names are read whole without scrolling, as far as a screen allows.
  Fit_Width_To_Names(*MyTree_);
}

void frmImport::MyTree_NodeClick() {
  const QModelIndex node = MyTree_->currentIndex();
  if (!node.parent().isValid()) return;  // none, or the root
  const QString name = node.data().toString();
  source_.name = name.toStdString();
  source_.CCode = Node_CCode(node);
  source_.SCode = Node_SCode(node);
  source_chosen_ = true;
  lblFileToExp_->setText(name);
  // A name the analyst typed stays; the box follows the tree only while it
  // is blank or holds the name the tree put there.
  const QString shown = txtExpFile_->text();
  if (shown.trimmed().isEmpty() || shown == proposed_name_) {
    proposed_name_ = Export_File_Name(name);
    txtExpFile_->setText(proposed_name_);
    // Selected, so that what the analyst types replaces it.
    txtExpFile_->selectAll();
  }
  update_export_enabled();
}

void frmImport::tabExport_Click(int tab) { help_topic_ = tab == 0 ? kImportTopic : kExportTopic; }

void frmImport::Drive1_Change(int index) { folders_->choose_drive(index); }

void frmImport::Dir1_Change(const QString& path) {
  folders_->set_folder(path);
  Show_Folder(*folders_->tree(), *folders_->model(), path);
  refresh_file_list();
  // The path as it is: letter case names another folder on this platform.
  Label1_1_->setText(tr("Export data from Quarvex to ") + path);
  Label1_7_->setText(tr("Import data from ") + path + tr(" to Quarvex."));
}

void frmImport::refresh_file_list() {
  FileList_->clear();
  QDir dir(FolderPath());
  dir.setNameFilters({"*.csv"});
  dir.setFilter(QDir::Files);
  dir.setSorting(QDir::Name | QDir::IgnoreCase);
  FileList_->addItems(dir.entryList());
}

void frmImport::update_export_enabled() {
  cmdExport_->setEnabled(source_chosen_ && !txtExpFile_->text().trimmed().isEmpty());
}

void frmImport::refuse_export_name(const std::string& reason) {
  Refuse_Entry(txtExpFile_, reason);
  message_box("Invalid Name character.", MsgButtons::OkHelp, MsgIcon::Information, "Edit Check", state_.company.HelpFileName, 8);
}

bool frmImport::eventFilter(QObject* watched, QEvent* event) {
  // The new company's name is selected whole when the box gets the focus
  // (after the click that gave it, which would place the cursor).
  // So is the export file's name: typing replaces the name the tree put
  // there.
  if ((watched == txtNewFileName_ || watched == txtExpFile_) && event->type() == QEvent::FocusIn) {
    QMetaObject::invokeMethod(static_cast<QLineEdit*>(watched), &QLineEdit::selectAll, Qt::QueuedConnection);
  }
  return QDialog::eventFilter(watched, event);
}

void frmImport::Show_Import_File_Name() {
  const QListWidgetItem* item = FileList_->currentItem();
  const QString file = item ? item->text() : QString();
  txtFileName_->setText(file);
  const qsizetype dot = file.indexOf('.');
  const QString name = dot < 0 ? QString() : file.left(dot);
  txtNewFileName_->setText(name);
  cmdImport_->setEnabled(!name.isEmpty());
}

std::string frmImport::Get_Import_Path() {
  const QString file = txtFileName_->text().trimmed();
  if (file.isEmpty()) {
    message_box("No file name to import. Please select from list.", MsgButtons::OkHelp, MsgIcon::Exclamation,
                "File Name", state_.company.HelpFileName, 24);
    return "";
  }
  return QDir(FolderPath()).filePath(file).toStdString();
}

void frmImport::cmdImport_Click() {
  HourglassGuard hourglass;
  ImportSuccess_ = false;
  const std::string path = Get_Import_Path();
  if (path.empty()) return;
  // Nothing is read for a name the import would refuse.
  if (const std::string fault = name_fault(txtNewFileName_->text()); !fault.empty()) {
    Refuse_Entry(txtNewFileName_, fault);
    txtNewFileName_->setFocus();
    return;
  }
  ExchangeImportSteps steps;
  const std::optional<ImportedCompany> imported =
      Import_Company_File(state_, view_, steps, path, {txtNewFileName_->text().toStdString(), leave_open_screen_});
  if (!imported) return;
  Add_Import_Company_Node(nodes_, imported->name, imported->CCode);
  ImportSuccess_ = true;
  accept();
}

void frmImport::cmdExport_Click() {
  HourglassGuard hourglass;
  const std::string name = txtExpFile_->text().trimmed().toStdString();
  const std::string& help = state_.company.HelpFileName;
  if (name.empty()) {
    message_box("Enter destination file name for the export file.", MsgButtons::OkHelp, MsgIcon::Exclamation,
                "File Name", help, 23);
    txtExpFile_->setFocus();
    return;
  }
  // A file of the folder, named by the name rule.
  if (const std::string fault = name_fault(txtExpFile_->text()); !fault.empty()) {
    refuse_export_name(fault);
    txtExpFile_->setFocus();
    return;
  }
  const std::string path = QDir(FolderPath()).filePath(q(name) + ".CSV").toStdString();
  if (is_true(QuarvelGenFunc().FileExist(path))) {
    if (message_box("This file already exist. Overwrite the existing file?", MsgButtons::OkCancel,
                    MsgIcon::Question, "Quarvex") != MsgAnswer::Ok) {
      txtExpFile_->clear();
      txtExpFile_->setFocus();
      return;
    }
  }
  Process_Export(path);
}

bool frmImport::Process_Export(const std::string& path) {
  TextTable lines;
  int16_t periods = 0, year_end = 0, count = 0;
  ExportSource source = source_;
  source.name = lblFileToExp_->text().trimmed().toStdString();
  if (!source_chosen_ ||
      !Build_Export_Lines(state_, view_, source, optDetail_->isChecked(), lines, periods, year_end, count)) {
    message_box("Error in loading data for export. Export process terminated.", MsgButtons::Ok, MsgIcon::Critical,
                "Quarvex");
    return false;
  }
  const bool written = Write_Export_File(state_.company, view_, lines, path, count);
  refresh_file_list();
  if (written)
    message_box("The export file " + path + " has been written.", MsgButtons::Ok, MsgIcon::Information, "Quarvex");
  return written;
}

bool Show_Import_Export(AppState& state, MainWindowView& view, QWidget* parent,
                        std::function<void()> leave_open_screen) {
  frmImport dialog(state, view, parent, std::move(leave_open_screen));
  dialog.exec();
  return dialog.ImportSuccess();
}

}  // namespace qv
