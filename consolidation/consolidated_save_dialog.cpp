/*
 * Asks for the name to save under, then saves the consolidated company or closes without it. A
 * save and "Cl&ose" with an empty name both go through close_company(), which closes the dialog
 * before it calls the hook; declining to save a typed name calls done() alone. NotSaved_ links the
 * steps: the save sets it to 0, close_company() picks the dialog's result from it, and "Cl&ose"
 * asks about saving while it is 1. A save that does not succeed leaves the dialog open.
 */
#include "consolidated_save_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "busy_cursor.h"
#include "command_boundary.h"
#include "error_messages.h"
#include "form_helpers.h"
#include "name_box.h"
#include "name_lists.h"
#include "prompter.h"
#include "qv_error.h"

namespace qv {
namespace {

QLabel* blue_label(const char* text, const char* name, bool bold, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(Form_Font(bold));
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, QColor(0, 0, 255));
  label->setPalette(p);
  return label;
}

QPushButton* button(const char* text, const char* name, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setFont(Form_Font(true));
  return b;
}

}  // namespace

ConsolidatedSaveDialog::ConsolidatedSaveDialog(AppState& state, QWidget* disabled,
                                               std::function<void()> close_company, QWidget* parent)
    : QDialog(parent), state_(state), disabled_(disabled), close_company_(std::move(close_company)) {
  setObjectName("frmSaveAs");
  setWindowTitle(" SAVE AS...");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(Form_Font(false));
  if (disabled_) disabled_->setEnabled(false);
  setEnabled(true);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(45, 15, 45, 15);
  grid->addWidget(blue_label("Consolidated File Name (NO extension)", "Label1", true, this), 0, 0);
  filename_ = new QLineEdit(this);
  filename_->setObjectName("filename");
  grid->addWidget(filename_, 1, 0);
  grid->addWidget(blue_label("Or choose from list to overwrite.", "Label2", false, this), 2, 0);
  List1_ = new QListWidget(this);
  List1_->setObjectName("List1");
  Show_Whole_Names(*List1_);
  grid->addWidget(List1_, 3, 0);
  cmdSave_ = button("&Save", "cmdSave", this);
  // As the default button it is pressed by Enter in the name box, so typing a name and Enter
  // saves.
  cmdSave_->setDefault(true);
  Command1_ = button("Cl&ose", "Command1", this);
  auto* buttons = new QVBoxLayout();
  buttons->addWidget(cmdSave_);
  buttons->addSpacing(16);
  buttons->addWidget(Command1_);
  buttons->addStretch(1);
  grid->addLayout(buttons, 2, 1, 2, 1);
  grid->setColumnStretch(0, 1);
  grid->setRowStretch(3, 1);
  grid->setHorizontalSpacing(70);

  new NameBoxFilter(*filename_, "Not a valid character", state_.company.HelpFileName);
  // Mouse events of a list arrive at its viewport and not at the list widget itself, so the filter
  // has to sit there to see a double click.
  List1_->viewport()->installEventFilter(this);
  connect(cmdSave_, &QPushButton::clicked, this, [this] { Run_At_Command_Boundary([this] { cmdSave_Click(); }); });
  connect(Command1_, &QPushButton::clicked, this,
          [this] { Run_At_Command_Boundary([this] { Command1_Click(); }); });

  // The load.
  Set_Designed_Size(*this, kDesignedWidth, kDesignedHeight);
  Set_Form_Size(state_.company, *this);
  NotSaved_ = 1;
  Display_Company_List();
}

ConsolidatedSaveDialog::~ConsolidatedSaveDialog() {
  // This covers a dialog destroyed without passing through done(). The QPointer reads null once
  // the window is gone, so the order in which the two are destroyed does not matter.
  if (disabled_) disabled_->setEnabled(true);
}

void ConsolidatedSaveDialog::done(int result) {
  if (disabled_) disabled_->setEnabled(true);
  QDialog::done(result);
}

void ConsolidatedSaveDialog::reject() {
  // QDialog::reject is not called, so Escape leaves the dialog open unless the answers lead to
  // done(), which goes to QDialog::done directly and does not come back here.
  Run_At_Command_Boundary([this] { Command1_Click(); });
}

bool ConsolidatedSaveDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == List1_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    // The click that came first has chosen the entry under the pointer, if any.
    List1_DblClick();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ConsolidatedSaveDialog::Display_Company_List() {
  CompanyState& c = state_.company;
  List1_->clear();
  try {
    for (const std::string& name : consolidation::Overwritable_Companies(c))
      List1_->addItem(QString::fromStdString(name));
  } catch (const QvError&) {
    Show_Error_Message(c, 1);
  }
}

void ConsolidatedSaveDialog::List1_DblClick() {
  QListWidgetItem* item = List1_->currentItem();
  // An entry can be current without being selected, so both are tested; otherwise a double click
  // on empty space could take over an entry that is not highlighted.
  if (item == nullptr || !item->isSelected()) {
    prompter().beep();
    return;
  }
  filename_->setText(item->text());
}

consolidation::SaveResult ConsolidatedSaveDialog::cmdSave_Click() {
  consolidation::SaveResult result;
  {
    // The inner block ends the busy cursor as soon as the store returns, before the focus moves or
    // the dialog closes.
    HourglassGuard hourglass;
    result = consolidation::Save_Consolidated_Company(state_, filename_->text().toStdString());
  }
  if (result != consolidation::SaveResult::Saved) {
    filename_->setFocus();
    return result;
  }
  // This must come before close_company(), which reports Accepted only when it finds 0 here.
  NotSaved_ = 0;
  close_company();
  return result;
}

void ConsolidatedSaveDialog::Command1_Click() {
  HourglassGuard hourglass;
  // A name of nothing but spaces counts as no name.
  if (filename_->text().trimmed().isEmpty()) {
    if (message_box("Type in a name for the Consolidated File if you wish to save the consolidated data. Do you "
                    "want to type in the new name ?",
                    MsgButtons::YesNo, MsgIcon::Critical, "Quarvex") == MsgAnswer::Yes) {
      filename_->setFocus();
      return;
    }
    close_company();
    return;
  }
  // Once the result has been saved there is nothing left to ask: the save has closed the dialog
  // itself.
  if (NotSaved_ != 1) return;
  if (message_box("Save consolidated data before closing?", MsgButtons::YesNo, MsgIcon::Question, "SAVE AS..") ==
      MsgAnswer::Yes) {
    cmdSave_Click();
    return;
  }
  done(QDialog::Rejected);
}

void ConsolidatedSaveDialog::close_company() {
  // The hook outlives the dialog's closing: the main window is enabled first,
  // so that it can show its main menu screen.
  const std::function<void()> close_company = close_company_;
  // Listeners to done()'s signals may dispose of the dialog, so no member is used after it. The
  // next line tests and calls the local copy, which hides the method of the same name.
  done(NotSaved_ == 0 ? QDialog::Accepted : QDialog::Rejected);
  if (close_company) close_company();
}

}  // namespace qv
