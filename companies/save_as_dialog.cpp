/*
 * Lets the user type or pick a company and a subsidiary name, then passes both texts to
 * Save_Company_As, which picks the target and does the writing. The constructor builds the widgets
 * first and then loads the names for the current database and country; choosing a company refills
 * the subsidiary list. The window passed as `disabled` is switched off from construction until the
 * dialog ends. Only a successful save closes the dialog by itself.
 */
#include "save_as_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "busy_cursor.h"
#include "command_boundary.h"
#include "company_tables.h"
#include "error_messages.h"
#include "form_helpers.h"
#include "name_box.h"
#include "prompter.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "refusal.h"

namespace qv {

namespace {

// Editable, so a new name can be typed; NoInsert keeps typed text out of the list, which holds
// only names read from the database.
QComboBox* name_list(QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setMinimumWidth(240);
  return box;
}

}  // namespace

SaveAsDialog::SaveAsDialog(AppState& state, MainWindowView& view, QWidget* disabled, SaveAsShown shown,
                           std::function<void(AppState&)> recalculate, QWidget* parent)
    : QDialog(parent),
      state_(state),
      view_(view),
      disabled_(disabled),
      shown_(std::move(shown)),
      recalculate_(std::move(recalculate)) {
  setObjectName("frmSave");
  setWindowTitle("SAVE AS..");
  // These hints leave a title bar without a close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  if (disabled_) disabled_->setEnabled(false);
  setEnabled(true);

  auto* outer = new QVBoxLayout(this);
  auto* heading = new QLabel("Type in new name or select from the list.", this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  outer->addWidget(heading);
  auto* grid = new QGridLayout();
  CompList_ = name_list(this, "CompList");
  SubList_ = name_list(this, "SubList");
  grid->addWidget(new QLabel("Company :", this), 0, 0);
  grid->addWidget(CompList_, 0, 1);
  grid->addWidget(new QLabel("Subsidiary :", this), 1, 0);
  grid->addWidget(SubList_, 1, 1);
  outer->addLayout(grid);
  outer->addWidget(new QLabel("Into current working database :", this));
  auto* db = new QLabel(QString::fromStdString(state_.company.CurrDB), this);
  db->setObjectName("lblCurrDB");
  outer->addWidget(db);
  auto* buttons = new QHBoxLayout();
  auto* save = new QPushButton("&Save", this);
  save->setObjectName("cmdSave");
  save->setDefault(true);
  auto* close = new QPushButton("&Close", this);
  close->setObjectName("cmdClose");
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(close);
  outer->addLayout(buttons);

  const std::string& help = state_.company.HelpFileName;
  // The company box gets an extra callback that empties the subsidiary text, so a subsidiary of
  // one company is not left beside the name of another.
  company_filter_ = new NameBoxFilter(*CompList_->lineEdit(), "Not a valid character", help, CompList_,
                                      [this] { SubList_->setEditText(""); });
  subsidiary_filter_ = new NameBoxFilter(*SubList_->lineEdit(), "Not a valid character", help, SubList_);
  // `activated` fires only on a user's choice, so filling the list during the load does not run
  // the handler.
  connect(CompList_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { Run_At_Command_Boundary([this, index] { CompList_Click(index); }); });
  connect(save, &QPushButton::clicked, this, [this] { Run_At_Command_Boundary([this] { cmdSave_Click(); }); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  // The load.
  CompanyState& c = state_.company;
  Set_Form_Size(c, *this);
  // The list is filled before the text is set, because adding the first item to an empty combo box
  // puts that item in the edit field.
  Display_Comp_List();
  CompList_->setEditText(QString::fromStdString(c.CurrComName));
  // Stays 0 if the lookup raises, and the subsidiary list is then left empty.
  int32_t ccode = 0;
  try {
    QuarvelGenFunc lib;
    ccode = lib.GetComCode(c.CurrDB, c.CurrComName, c.CurrCountry);
  } catch (const QvError&) {
    Show_Error_Message(c, 1);
  }
  if (ccode > 0) Display_Sub_List(ccode);
}

// Covers a dialog destroyed without having been closed; enabling the window a second time changes
// nothing.
SaveAsDialog::~SaveAsDialog() {
  if (disabled_) disabled_->setEnabled(true);
}

// Accept and reject both end here. The window is enabled before the dialog hides, so it can take
// the focus back.
void SaveAsDialog::done(int result) {
  if (disabled_) disabled_->setEnabled(true);
  QDialog::done(result);
}

void SaveAsDialog::Display_Comp_List() {
  CompanyState& c = state_.company;
  CompList_->clear();
  try {
    for (const std::string& name : Read_Company_Names(c.CurrDB, c.CurrCountry))
      CompList_->addItem(QString::fromStdString(name));
  } catch (const QvError&) {
    Show_Error_Message(c, 1);
  }
}

void SaveAsDialog::Display_Sub_List(int32_t CCode) {
  CompanyState& c = state_.company;
  SubList_->clear();
  int count = 0;
  try {
    for (const std::string& name : Read_Subsidiary_Names(c.CurrDB, CCode)) {
      SubList_->addItem(QString::fromStdString(name));
      ++count;
    }
  } catch (const QvError&) {
    Show_Error_Message(c, 2);
  }
  // Set after the items for the same reason as the company text. With no subsidiaries the text is
  // blank, which makes the company itself the target.
  SubList_->setEditText(count > 0 ? QString::fromStdString(c.CurrSubName) : QString());
}

void SaveAsDialog::CompList_Click(int index) {
  HourglassGuard hourglass;
  if (index < 0 || index >= CompList_->count()) {
    prompter().beep();
    return;
  }
  CompanyState& c = state_.company;
  const std::string name = CompList_->itemText(index).toStdString();
  QuarvelGenFunc lib;
  // A name no longer in the database leaves the subsidiary list as it was.
  if (is_true(lib.IsCompanyExist(c.CurrDB, name, c.CurrCountry)))
    Display_Sub_List(lib.GetComCode(c.CurrDB, name, c.CurrCountry));
}

SaveAsResult SaveAsDialog::cmdSave_Click() {
  HourglassGuard hourglass;
  const SaveAsResult result = Save_Company_As(state_, view_, CompList_->currentText().toStdString(),
                                              SubList_->currentText().toStdString(), recalculate_, shown_);
  // After a refusal, a declined overwrite or a failure the dialog stays open with both texts, so
  // another name can be tried.
  if (result == SaveAsResult::Saved) {
    // Target results on show stay on show, unstored: the status bar says so.
    if (state_.company.ValResults.held()) Show_Status_Text(kSaveAsKeepsNoTargetResults);
    accept();
  }
  return result;
}

}  // namespace qv
