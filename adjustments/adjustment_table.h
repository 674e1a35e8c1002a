#pragma once
// The adjustment table frmAdjSt: one check box per adjustment switch of the
// company's layout (chkStatus 0 to 88, no 31) on three tabs, shown modally
// from the Edit menu. While the adjustments are locked every box is
// disabled. OK writes the boxes into the switches (1 or 0), recalculates and
// refreshes the open screen, when a box was really changed; Cancel and Esc
// discard the boxes.
//
// A press on one of the three depreciation boxes (the trio DepExp_COGS,
// DepExp_OC, ProvDep), by mouse or by the space bar, does not toggle the box:
// it offers to turn the trio off, or on with the adjustments that go with it,
// writes the switches at once on OK, and shows every box again from the
// switches. Once it has written switches, every way out recalculates and
// refreshes the open screen.

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "adjustment_host.h"

class QCheckBox;
class QPrinter;
class QPushButton;
class QTabWidget;

namespace qv {

class frmAdjSt : public QDialog {
  Q_OBJECT
 public:
  frmAdjSt(AppState& state, AdjustmentHost& host, QWidget* parent = nullptr);
  ~frmAdjSt() override;

  // Box `index`, 0 to 88 except 31 (which raises 9).
  QCheckBox* chkStatus(int index) const;
  // cmdBttn 0 "&OK", 1 "&Cancel", 2 "&Print Screen".
  QPushButton* cmdBttn(int index) const;
  QTabWidget* SSTab1() const { return tabs_; }

  // The printer of Print Screen; the system's default printer unless set.
  void set_printer_factory(std::function<std::unique_ptr<QPrinter>()> factory);

  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void build();
  void Form_Load();
  void Turn_All_CheckBoxes_ON();
  void Display_Labels();
  // The display steps: every box of the layout shown from its switch, with
  // the enabling of the trio and asset boxes.
  void Display_Status();
  void Display_CapWOStatus();
  void Enable_All_Adjustments(bool enabled);
  void chkStatus_Click(int index);
  void Depreciation_Trio_Rule();
  void Save_Adjustment_Status();
  void Recalculate_And_Refresh();
  void cmdBttn_Click(int index);
  std::vector<bool> box_states() const;
  bool boxes_changed() const;

  AppState& state_;
  AdjustmentHost& host_;
  bool australian_;
  QTabWidget* tabs_ = nullptr;
  std::vector<QCheckBox*> boxes_;
  std::vector<QPushButton*> buttons_;
  std::function<std::unique_ptr<QPrinter>()> printer_factory_;
  int16_t data_changed_at_open_ = 0;
  std::vector<bool> shown_;     // the boxes as last shown from the switches
  bool trio_wrote_ = false;     // the trio rule has changed switches
  bool closing_ = false;
};

// Shows the adjustment table modally over `parent`.
void Show_Adjustment_Table(AppState& state, AdjustmentHost& host, QWidget* parent);

}  // namespace qv
