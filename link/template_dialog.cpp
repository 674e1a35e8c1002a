// The template dialog of the link wizard.

#include "template_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>

#include "data_sources.h"
#include "form_helpers.h"
#include "link_templates.h"
#include "prompter.h"
#include "text_case.h"

namespace qv {
namespace {

// Lets the user open, name or delete a link template in one dialog, whose mode number selects the
// texts, the visible fields and what OK does. A click in the tree or typing fills the name box;
// cmdOK_Click reads that box into TemplateName and hands over to the method for the mode. Opening
// and saving close the dialog once they succeed, while deleting keeps it up and rebuilds the tree.
// Each step that needs the store opens its own short session on CurrDB_.
struct ModeTexts {
  const char* caption;
  const char* description;
  const char* ok;
};
// Indexed by the mode number, so the order must stay open, save, delete to match kTemplateOpen 0,
// kTemplateSave 1 and kTemplateDelete 2.
constexpr ModeTexts kModes[] = {
    {"Open Existing Templates", "Select a Template from the list of existing Templates to open.", "&Open"},
    {"Save Current Links",
     "Type in a new Template name to save the current link details or select from the list of existing Templates to "
     "overwrite the existing Template information.",
     "&Save"},
    {"Delete Existing Templates", "Select a Template from the list of existing Templates to delete.", "&Delete"},
};

}  // namespace

TemplateDialog::TemplateDialog(int16_t mode, std::string CurrDB, std::string country, std::string proposed,
                               TemplateDialogHooks hooks, QWidget* parent)
    : QDialog(parent),
      Current_Form_Status(mode),
      TemplateName(std::move(proposed)),
      CurrDB_(std::move(CurrDB)),
      country_(std::move(country)),
      hooks_(std::move(hooks)) {
  setObjectName("frmOpenLink");
  // A mode outside 0 to 2 takes the delete texts, in line with the default branch of cmdOK_Click:
  // mode 7 would read as delete and act as delete.
  const ModeTexts& texts = kModes[mode >= 0 && mode <= 2 ? mode : 2];
  setWindowTitle(texts.caption);
  description_ = new QLabel(texts.description, this);
  description_->setObjectName("lblDescription");
  description_->setWordWrap(true);
  tree_ = new QTreeWidget(this);
  tree_->setObjectName("MyTree");
  tree_->setHeaderHidden(true);
  name_ = new QLineEdit(this);
  name_->setObjectName("txtTemplate");
  source_ = new QLineEdit(this);
  source_->setObjectName("txtSrcFileLoc");
  auto* source_label = new QLabel("Source File :", this);
  source_label->setObjectName("Label1_3");
  auto* browse = new QPushButton("&Browse...", this);
  browse->setObjectName("cmdBrowse");
  browse->setToolTip("Browse for Source File's location");
  ok_ = new QPushButton(texts.ok, this);
  ok_->setObjectName("cmdOK");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("cmdCancel");

  auto* fields = new QGridLayout;
  auto* name_label = new QLabel("Template Name:", this);
  name_label->setObjectName("Label1_2");
  fields->addWidget(name_label, 0, 0);
  fields->addWidget(name_, 0, 1, 1, 2);
  fields->addWidget(source_label, 1, 0);
  fields->addWidget(source_, 1, 1);
  fields->addWidget(browse, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(description_);
  outer->addWidget(tree_);
  outer->addLayout(fields);
  outer->addLayout(buttons);
  Set_Form_Size(*this);

  if (mode != kTemplateOpen) {
    source_label->hide();
    source_->hide();
    browse->hide();
  }
  // Here the proposed name is the wizard's own template. It is kept apart before a click can
  // change TemplateName, so that Delete_Selected_Template can tell whether the wizard must be
  // reset.
  if (mode == kTemplateDelete) CurTemplateName = TemplateName;

  connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n) { MyTree_Click(n); });
  connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* n) {
    if (!n || !n->parent()) return;
    MyTree_Click(n);
    cmdOK_Click();
  });
  // textEdited fires for typing but not for setText, so names set from code must settle the
  // button's state themselves. Emptying the box does not switch OK off again; the three OK methods
  // deal with a blank name.
  connect(name_, &QLineEdit::textEdited, this, [this] { ok_->setEnabled(true); });
  connect(name_, &QLineEdit::editingFinished, this,
          [this] { TemplateName = std::string(trim_blanks(name_->text().toStdString())); });
  connect(ok_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(browse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });

  Display_Linked_Companies();
  name_->setText(QString::fromStdString(TemplateName));
  ok_->setEnabled(!trim_blanks(TemplateName).empty());
}

void TemplateDialog::Display_Linked_Companies() {
  tree_->clear();
  // The root is the one node without a parent, and the click handlers rely on that to ignore it.
  auto* root = new QTreeWidgetItem(tree_);
  root->setText(0, QString::fromStdString(std::filesystem::path(CurrDB_).filename().string()));
  root->setData(0, Qt::UserRole, "R");
  StoreSession db(CurrDB_, StoreSession::Mode::Connection);
  int k = 0;
  for (const std::string& name : Template_Names(db, country_)) {
    auto* node = new QTreeWidgetItem(root);
    node->setText(0, QString::fromStdString(name));
    node->setData(0, Qt::UserRole, QString("Template%1").arg(++k));
  }
  root->setExpanded(true);
}

void TemplateDialog::MyTree_Click(QTreeWidgetItem* node) {
  if (!node || !node->parent()) return;
  TemplateName = node->text(0).toStdString();
  name_->setText(node->text(0));
  if (!TemplateName.empty()) {
    StoreSession db(CurrDB_, StoreSession::Mode::Connection);
    source_->setText(QString::fromStdString(Template_Path(db, TemplateName, country_)));
  }
  ok_->setEnabled(true);
  ok_->setDefault(true);
}

void TemplateDialog::cmdOK_Click() {
  // The box is read again so that OK acts on what it shows, whatever TemplateName was left at by
  // an earlier click or a refused overwrite.
  TemplateName = std::string(trim_blanks(name_->text().toStdString()));
  switch (Current_Form_Status) {
    case kTemplateOpen: Open_Selected_Template(); break;
    case kTemplateSave: Process_Save_Template_Details(); break;
    default: Delete_Selected_Template(); break;
  }
}

void TemplateDialog::cmdCancel_Click() {
  TemplateName.clear();
  UserCancelled = true;
  // The base class is named because the override of reject() calls this method; a plain reject()
  // would recurse without end.
  QDialog::reject();
}

// Escape and the window's close button reach QDialog through reject(), so they clear the name and
// set UserCancelled just as Cancel does.
void TemplateDialog::reject() { cmdCancel_Click(); }

void TemplateDialog::cmdBrowse_Click() {
  const std::string typed(trim_blanks(source_->text().toStdString()));
  FileRequest r;
  r.title = "Open Excel Spreadsheet File";
  r.filter = "Excel Workbooks (*.xls)|*.xls";
  const size_t slash = typed.find_last_of('/');
  // "/data/in/book.xls" starts the browser in "/data/in"; a bare file name, or a file directly
  // under "/", gives no starting folder.
  r.folder = slash == std::string::npos || slash == 0 ? std::string() : typed.substr(0, slash);
  if (auto chosen = prompter().file(r)) source_->setText(QString::fromStdString(*chosen));
}

void TemplateDialog::Open_Selected_Template() {
  if (TemplateName.empty()) return;
  std::string source(trim_blanks(source_->text().toStdString()));
  // A blank source is passed on as it is. A path that does not exist brings up the file prompt
  // once, and whatever the box holds afterwards goes to the hook, even if the prompt was
  // cancelled.
  if (!source.empty() && !std::filesystem::exists(source)) {
    cmdBrowse_Click();
    source = std::string(trim_blanks(source_->text().toStdString()));
  }
  if (hooks_.open && hooks_.open(TemplateName, source)) accept();
}

void TemplateDialog::Process_Save_Template_Details() {
  if (TemplateName.empty()) {
    message_box("Please select a Template from the list or type in a new Template name to save.", MsgButtons::Ok,
                MsgIcon::Information, "Saving Template");
    return;
  }
  StoreSession db(CurrDB_, StoreSession::Mode::Connection);
  // An id above 0 means the country already has a template of this name. Agreeing to overwrite
  // changes nothing in the store here; the method only adds a new name or accepts the existing
  // one.
  if (Get_Template_ID(db, TemplateName, country_) > 0) {
    if (message_box("The selected Template already exist. Do you want to overwrite the existing Template?",
                    MsgButtons::OkCancel, MsgIcon::Question, "Saving Template") != MsgAnswer::Ok) {
      // Both the member and the box are cleared, so the refused name cannot be saved by pressing
      // OK again; the dialog stays open for another.
      TemplateName.clear();
      name_->clear();
      name_->setFocus();
      return;
    }
  } else {
    Add_New_Template(db, TemplateName, country_);
  }
  accept();
}

void TemplateDialog::Delete_Selected_Template() {
  if (TemplateName.empty()) {
    message_box("Please select a Template to delete", MsgButtons::Ok, MsgIcon::None, "");
    return;
  }
  if (message_box("Are you sure you want to delete this Template?", MsgButtons::OkCancel, MsgIcon::Question,
                  "Delete Existing Template") != MsgAnswer::Ok)
    return;
  {
    // The inner block ends this session before the reset hook runs and before
    // Display_Linked_Companies opens a session of its own.
    StoreSession db(CurrDB_, StoreSession::Mode::Connection);
    const int32_t id = Get_Template_ID(db, TemplateName, country_);
    if (id <= 0) {
      message_box("The selected Template cannot be found. Delete unsuccessful", MsgButtons::Ok, MsgIcon::None, "");
      return;
    }
    Delete_Template_Details(db, id);
  }
  // Only the loss of the wizard's own template resets the wizard. CurTemplateName is emptied with
  // it, so later deletions in the same dialog do not reset it a second time.
  if (CurTemplateName == TemplateName) {
    if (hooks_.reset_wizard) hooks_.reset_wizard();
    TemplateName.clear();
    CurTemplateName.clear();
  }
  name_->clear();
  Display_Linked_Companies();
}

}  // namespace qv
