#pragma once
// The save-as dialog frmSave ("SAVE AS.."): the open company saved as another
// company or subsidiary of the current country, new or existing. Modeless; the
// main window stays disabled while it is open: the dialog is a window of its
// own, not a child of the window it disables.

#include <QDialog>
#include <QPointer>
#include <functional>
#include <string>

#include "app_state.h"
#include "main_window_view.h"
#include "save_as.h"

class QComboBox;
class QPushButton;

namespace qv {

class NameBoxFilter;

class SaveAsDialog : public QDialog {
  Q_OBJECT
 public:
  // `disabled` is the window kept disabled while the dialog lives (the main
  // window); `shown` puts the new names on the main menu screen;
  // `recalculate` recalculates the company once saved (Save_Company_As).
  SaveAsDialog(AppState& state, MainWindowView& view, QWidget* disabled, SaveAsShown shown,
               std::function<void(AppState&)> recalculate, QWidget* parent = nullptr);
  ~SaveAsDialog() override;

  void Display_Comp_List();
  void Display_Sub_List(int32_t CCode);
  // A company chosen from the list: its subsidiaries listed.
  void CompList_Click(int index);
  // Save; the dialog closes once the open company was saved under the target.
  SaveAsResult cmdSave_Click();
  // Closing gives the disabled window back before `accepted` or `rejected`
  // is signalled, so a receiver can move the focus into it.
  void done(int result) override;

  QComboBox* CompList() const { return CompList_; }
  QComboBox* SubList() const { return SubList_; }
  NameBoxFilter* company_filter() const { return company_filter_; }
  NameBoxFilter* subsidiary_filter() const { return subsidiary_filter_; }

 private:
  AppState& state_;
  MainWindowView& view_;
  QPointer<QWidget> disabled_;
  SaveAsShown shown_;
  std::function<void(AppState&)> recalculate_;
  QComboBox* CompList_;
  QComboBox* SubList_;
  NameBoxFilter* company_filter_;
  NameBoxFilter* subsidiary_filter_;
};

}  // namespace qv
