/*
 * Lets the user rename statement lines and group labels from a list whose contents depend on the
 * company's country. A click stores the list position and copies the name into the edit box;
 * applying picks the update routine from that position alone, so the order in which the list is
 * filled and the position ranges tested on applying must stay in step. A rename then refreshes the
 * affected open screen, the list entry and the company's changed mark. The window does not block
 * the others, and only one is open at a time.
 */
#include "change_field_name_dialog.h"

#include <string>

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "aus_rows.h"
#include "country_code.h"
#include "form_helpers.h"
#include "group_labels.h"
#include "line_labels.h"
#include "open_screens.h"
#include "profit_loss_maps.h"
#include "prompter.h"
#include "text_case.h"
#include "us_rows.h"

namespace qv {
namespace {

// The caption in the constructor states this limit in words, so both must change together.
constexpr int kNameLength = 15;

// The hourglass while a button's action runs.
class WaitCursor {
 public:
  // Qt keeps override cursors on a stack, so guards may nest, as when OK runs the apply step; each
  // must restore exactly once.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

QString q(const std::string& s) { return QString::fromStdString(s); }

QLabel* heading(QWidget* parent, int index, const char* text) {
  auto* label = new QLabel(QObject::tr(text), parent);
  label->setObjectName(QString("Label1_%1").arg(index));
  return label;
}

}  // namespace

// The window hints leave a title bar without a close button. The state is kept by reference and
// must outlive the dialog.
frmChangeFieldName::frmChangeFieldName(AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state) {
  setObjectName("frmChangeFieldName");
  setWindowTitle(tr("Modification of Field Names"));
  setModal(false);

  lstNames_ = new QListWidget(this);
  lstNames_->setObjectName("lstNames");
  lstNames_->setToolTip(tr("Double-Click to select"));
  lblOldName_ = new QLabel(this);
  lblOldName_->setObjectName("lblOldName");
  lblOldName_->setFrameStyle(QFrame::Box | QFrame::Plain);
  txtNewName_ = new QLineEdit(this);
  txtNewName_->setObjectName("txtNewName");
  txtNewName_->setMaxLength(kNameLength);
  // The filter is how the dialog notices typing in the box and the focus entering or leaving it.
  txtNewName_->installEventFilter(this);

  const std::array<const char*, 3> captions{"&OK", "&Apply", "&Cancel"};
  const std::array<const char*, 3> tips{"Aplly the changes and exit this screen", "Apply the changes",
                                        "Cancel the chantges and exit this screen"};
  auto* buttons = new QHBoxLayout;
  for (size_t i = 0; i < cmdButton_.size(); ++i) {
    cmdButton_[i] = new QPushButton(tr(captions[i]), this);
    cmdButton_[i]->setObjectName(QString("cmdButton_%1").arg(i));
    cmdButton_[i]->setToolTip(tr(tips[i]));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in the edit box would
    // then press one of them.
    cmdButton_[i]->setAutoDefault(false);
    buttons->addWidget(cmdButton_[i]);
  }

  auto* grid = new QGridLayout(this);
  grid->addWidget(heading(this, 0, "Available field names :"), 0, 0);
  grid->addWidget(lstNames_, 1, 0, 6, 1);
  grid->addWidget(heading(this, 1, "Selected field name for change :"), 1, 1);
  grid->addWidget(lblOldName_, 2, 1);
  grid->addWidget(heading(this, 3, "Type in the new name to change :"), 3, 1);
  grid->addWidget(txtNewName_, 4, 1);
  grid->addWidget(heading(this, 2, "(The new name must be no more than 15 characters long.)"), 5, 1);
  grid->addLayout(buttons, 7, 0, 1, 2);

  // One double click can reach the handler more than once; that only copies the same texts again.
  connect(lstNames_, &QListWidget::itemClicked, this, [this] { lstNames_Click(); });
  connect(lstNames_, &QListWidget::itemDoubleClicked, this, [this] { lstNames_Click(); });
  connect(lstNames_, &QListWidget::itemActivated, this, [this] { lstNames_Click(); });
  connect(cmdButton_[0], &QPushButton::clicked, this, [this] { Accept_Name_Change(); });
  connect(cmdButton_[1], &QPushButton::clicked, this, [this] { Apply_Name_Change(); });
  // Closing here undoes nothing: names already applied stay changed.
  connect(cmdButton_[2], &QPushButton::clicked, this, [this] {
    WaitCursor wait;
    close();
  });

  adjustSize();
  Set_Form_Size(state_.company, *this);
  fill_list();
}

// The order fixes the positions used when applying. Australian lists hold the extraordinary items
// at 0 and the group labels at 1 to 5. In US lists the label sets must supply 28 rows, positions 0
// to 27, so that the extraordinary items land on 28 and the groups on 29 to 33.
void frmChangeFieldName::fill_list() {
  const EngineState& e = state_.engine;
  auto add = [this](const std::string& text) { lstNames_->addItem(q(text)); };
  if (is_aus_any_case(state_.company.CurrCountry)) {
    add(e.StatPL_Labels(aus::pl::ExtItemsLabel));
  } else {
    for (const profit_loss::LabelSet& set : profit_loss::us_labels())
      for (int row = set.first; row < set.first + set.count; ++row) add(e.StatPL_Labels(row));
    add(std::string(trim_blanks(e.StatPL_Labels(us::pl::Ext_Income))));
  }
  for (int i = 1; i <= 5; ++i) add(e.GRP_Labels(i));
}

void frmChangeFieldName::lstNames_Click() {
  // The current row is -1 when nothing is selected.
  const int index = lstNames_->currentRow();
  if (index < 0 || index > lstNames_->count() - 1) return;
  SelectedPos_ = static_cast<int16_t>(index);
  const QString text = lstNames_->item(index)->text();
  lblOldName_->setText(text);
  txtNewName_->setText(text);
}

// Applies only when a key was pressed in the box since the last apply. The inner block ends the
// hourglass before the window closes, and a blank name still closes it, without a rename.
void frmChangeFieldName::Accept_Name_Change() {
  {
    WaitCursor wait;
    // Apply marks the company changed when it renames something.
    if (NameEdited_ == -1) Apply_Name_Change();
  }
  close();
}

void frmChangeFieldName::Apply_Name_Change() {
  WaitCursor wait;
  const std::string name(trim_blanks(txtNewName_->text().toStdString()));
  // A blank name or a missing selection ends the call before anything is changed.
  if (name.empty() || SelectedPos_ < 0) return;
  const int16_t pos = SelectedPos_;
  const std::string old_name = lblOldName_->text().toStdString();
  // The routines get the raw list position, not one counted within their group: in a US list the
  // third cost-of-sales line is passed as 12, and the first group label as 29, against 1 in an
  // Australian list.
  if (is_aus_any_case(state_.company.CurrCountry)) {
    if (pos == 0)
      Update_ExtraordItems_Labels(state_, name);
    else
      Update_GraphData_Labels(state_, name, pos, old_name);
  } else if (pos <= 9) {
    Update_Sales_Labels(state_, name, pos);
  } else if (pos <= 19) {
    Update_COS_Labels(state_, name, pos);
  } else if (pos <= 23) {
    Update_VarExp_Labels(state_, name, pos);
  } else if (pos <= 27) {
    Update_FixExp_Labels(state_, name, pos);
  } else if (pos == 28) {
    Update_ExtraordItems_Labels(state_, name);
  } else {
    Update_GraphData_Labels(state_, name, pos, old_name);
  }
  // The headings are redrawn only after the labels have been updated, so the screen shows the new
  // name.
  if (state_.company.CurrScreenType == ScreenCode::AuditTrail) open_screens().AuditTrail_Display_Row_Headings(state_);
  if (state_.company.CurrScreenType == ScreenCode::PLRep) open_screens().PLRep_Display_Row_Headings(state_);
  lstNames_->item(pos)->setText(q(name));
  // Clearing the flag keeps a following OK from applying the same name again.
  NameEdited_ = 0;
  state_.company.FileChanged = 1;
}

// The filter sees each event before the edit box does. Returning false for the box's events lets
// it still handle them normally.
bool frmChangeFieldName::eventFilter(QObject* watched, QEvent* event) {
  if (watched != txtNewName_) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn:
      Select_TextBox_Text_Later(*txtNewName_);
      break;
    case QEvent::KeyPress:
      // Any key counts, even one that leaves the text as it was, because only the event type is
      // checked.
      NameEdited_ = -1;
      break;
    case QEvent::FocusOut: {
      // Some focus losses do not count as leaving the box, and the blank check is skipped for
      // those.
      if (!Leaves_TextBox(*event)) break;
      if (trim_blanks(txtNewName_->text().toStdString()).empty()) {
        message_box("Please type in a new name for the selected field.", MsgButtons::Ok, MsgIcon::Critical, "");
        Focus_Later(*txtNewName_);
      }
      break;
    }
    default:
      break;
  }
  return false;
}

frmChangeFieldName* Show_Change_Field_Name(AppState& state, QWidget* parent) {
  // The QPointer becomes null when the closed dialog is deleted, so the next call builds a new
  // one. While a dialog is open, the call just brings it to the front and ignores its arguments.
  static QPointer<frmChangeFieldName> open;
  if (!open) {
    open = new frmChangeFieldName(state, parent);
    open->setAttribute(Qt::WA_DeleteOnClose);
  }
  open->show();
  open->raise();
  open->activateWindow();
  return open;
}

}  // namespace qv
