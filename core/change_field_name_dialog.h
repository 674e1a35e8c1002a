#pragma once
// The rename dialog frmChangeFieldName ("Modification of Field Names"): the
// analyst picks a line name or group label from the list by clicking it (a
// single click, as in every list of the program), types a new name (at
// most 15 characters) and applies it; every caption built from the name
// follows (the update operations of the line and group labels) and the
// company is marked changed. Modeless, without window buttons; OK and
// Cancel close it, and it is built afresh each time.
//
// List positions: US 0-9 sales (StatPL_Labels 5-14), 10-19 cost of sales
// (22-31), 20-23 variable (44-47), 24-27 fixed expenses (55-58), 28 the
// extraordinary items (186, trimmed), 29-33 the group labels; AUS 0 the
// extraordinary items (68), 1-5 the group labels. Entries show the captions
// as they stand, indent included.

#include <array>
#include <cstdint>

#include <QDialog>

#include "app_state.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qv {

class frmChangeFieldName : public QDialog {
  Q_OBJECT

 public:
  explicit frmChangeFieldName(AppState& state, QWidget* parent = nullptr);

  // The list position chosen for renaming, -1 before any is chosen.
  int16_t SelectedPos() const { return SelectedPos_; }
  // -1 once a key was pressed in the new-name box since the dialog opened or
  // since the last Apply, else 0.
  int16_t NameEdited() const { return NameEdited_; }

  // A click, double-click or Enter on the list: the current entry becomes
  // the one to rename.
  void lstNames_Click();
  // OK: applies a typed name, then closes.
  void Accept_Name_Change();
  // Apply: renames the chosen entry to the trimmed new name and sets
  // FileChanged to 1; nothing happens without a chosen entry or with a blank
  // name.
  void Apply_Name_Change();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fill_list();

  AppState& state_;
  int16_t SelectedPos_ = -1;
  int16_t NameEdited_ = 0;
  QListWidget* lstNames_;
  QLabel* lblOldName_;
  QLineEdit* txtNewName_;
  std::array<QPushButton*, 3> cmdButton_{};
};

// Shows the dialog without making it modal; when one is open already it is
// brought to the front.
frmChangeFieldName* Show_Change_Field_Name(AppState& state, QWidget* parent);

}  // namespace qv
