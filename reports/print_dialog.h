#pragma once
// frmPrint ("PRINT"), the print dialog of File "&Print": on the tab "Reports"
// the thirteen reports, "All" and (US layout) "Detailed Report" beside the
// value-based P&L, and the number of copies; on the tab "Options" the print
// order and whether lines holding only zeroes are printed; "&Print",
// "Printer &Setup", "Cance&l Selection" and "&Close". While it is open the
// main window takes no input (the dialog is window-modal); printing leaves it
// open.

#include <QDialog>
#include <array>
#include <string>

#include "app_state.h"
#include "main_window_view.h"
#include "report_print_run.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

namespace qv {

// The copies text after the box loses the focus: a whole number from 1 to
// 99; blank, 0 or less, or anything that is not a whole number becomes "1",
// more than 99 "99".
std::string Normalise_Copies_Text(const std::string& text);

// The copies "&Print" makes of what the box holds: 0 for a whole number of 0
// or less (nothing is printed); otherwise what the box would hold once it
// lost the focus.
int Copies_To_Print(const std::string& text);

class frmPrint : public QDialog {
  Q_OBJECT
 public:
  // The load: nothing ticked, copies "1", Reverse order (also for the
  // toolbar's print), zeroes included; in the Australian layout the changes
  // in equity disabled and "Detailed Report" hidden.
  frmPrint(AppState& state, MainWindowView& view, QWidget* main_window);

  QTabWidget* SSTab1() const { return tabs_; }
  QCheckBox* Report(int index) const { return boxes_.at(static_cast<size_t>(index)); }
  QGroupBox* DetailFrame() const { return detail_frame_; }
  QLineEdit* NumCopies() const { return copies_; }
  QScrollBar* UpDown1() const { return updown_; }
  QRadioButton* PrintOpt(int index) const { return order_.at(static_cast<size_t>(index)); }
  QRadioButton* optZero() const { return zero_in_; }
  QRadioButton* Option1() const { return zero_out_; }
  QPushButton* cmdPrint() const { return print_; }
  QPushButton* cmdSetUp() const { return setup_; }
  QPushButton* cmdCancel() const { return cancel_; }
  QPushButton* cmdClose() const { return close_; }

  // The selection as the dialog shows it.
  PrintSelection Selection() const;

  void cmdPrint_Click();
  void cmdSetUp_Click();
  void cmdCancel_Click();
  // The copies box lost the focus.
  void NumCopies_LostFocus();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void report_pressed(int index);

  AppState& state_;
  MainWindowView& view_;
  QTabWidget* tabs_;
  std::array<QCheckBox*, kReportBoxes> boxes_{};
  QGroupBox* detail_frame_ = nullptr;
  QLineEdit* copies_ = nullptr;
  QScrollBar* updown_ = nullptr;
  std::array<QRadioButton*, 2> order_{};
  QRadioButton* zero_in_ = nullptr;
  QRadioButton* zero_out_ = nullptr;
  QPushButton* print_;
  QPushButton* setup_;
  QPushButton* cancel_;
  QPushButton* close_;
};

// Loads the dialog and shows it window-modal over the main window (deleted
// when it closes).
frmPrint* Show_Print_Dialog(AppState& state, MainWindowView& view, QWidget* main_window);

}  // namespace qv
