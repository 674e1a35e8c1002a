#pragma once
// The consolidation's save dialog frmSaveAs (" SAVE AS..."): the name of the
// consolidated company, typed or chosen from the companies of the current
// country that may be overwritten, then "&Save" or "Cl&ose". Shown without
// waiting by the consolidation screen after a completed run; the main window
// stays disabled while it is open: the dialog is a window of its own, not a
// child of the window it disables.
//
// Leaving it with the result saved, or closing it without a name and
// declining to type one, closes the company through the `close_company` hook:
// the main window's routine for a company that has gone (the consolidation
// screen unloaded, no company open, the main menu shown). Closing it with a
// name typed and declining to save closes the dialog only: the consolidation
// screen stays with the result in the tables.

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <functional>

#include "app_state.h"
#include "consolidated_save.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace qv {

class ConsolidatedSaveDialog : public QDialog {
  Q_OBJECT
 public:
  // The size it opens at, in twips.
  static constexpr int kDesignedWidth = 7440, kDesignedHeight = 3480;

  // `disabled` is the window kept disabled while the dialog lives (the main
  // window).
  ConsolidatedSaveDialog(AppState& state, QWidget* disabled, std::function<void()> close_company,
                         QWidget* parent = nullptr);
  ~ConsolidatedSaveDialog() override;

  // Fills List1 with the companies that may be overwritten. A database error
  // is reported and leaves the list empty.
  void Display_Company_List();
  // A double click on the list: the chosen entry into the name box; with no
  // entry chosen, a beep.
  void List1_DblClick();
  // "&Save": the result stored under the name; the company is then closed.
  consolidation::SaveResult cmdSave_Click();
  // "Cl&ose": the questions about the name and the unsaved result.
  void Command1_Click();

  // 1 from the load until the result has been saved.
  int16_t NotSaved() const { return NotSaved_; }

  QLineEdit* filename() const { return filename_; }
  QListWidget* List1() const { return List1_; }
  QPushButton* save_button() const { return cmdSave_; }
  QPushButton* close_button() const { return Command1_; }

  // Closing gives the disabled window back before `accepted` or `rejected`
  // is signalled.
  void done(int result) override;
  // Escape and the window system's close ask the questions of "Cl&ose".
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Unloads the dialog and has the main window close the company.
  void close_company();

  AppState& state_;
  QPointer<QWidget> disabled_;
  std::function<void()> close_company_;
  int16_t NotSaved_ = 1;
  QLineEdit* filename_;
  QListWidget* List1_;
  QPushButton* cmdSave_;
  QPushButton* Command1_;
};

}  // namespace qv
