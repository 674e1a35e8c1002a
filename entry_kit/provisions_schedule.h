#pragma once
// The two provisions schedules of the Australian layout, five lines and
// their total per shown period, each over its liabilities section:
// - frmOthFund "CURRENT LIABILITIES - Provisions" over the current
//   liabilities (rows 100-104, total 106; switches Prov_Empl_CL and
//   Prov_Oth_CL; its "..." button cmdProvIncTax);
// - frmProvision "NCL - Provisions" over the non-current liabilities
//   (rows 125-129, total 131; switches Prov_Empl_NCL and Prov_Oth_NCL; its
//   "..." button Command2).
// The section is disabled while the schedule is open and enabled again on
// any way out (a layout may leave it enabled: the US schedules, modal alone). The "..." button opens the allocation choice for the
// income-tax provisions (AllocType 0). The lines are a section of data
// (kCurrentProvisions, kNonCurrentProvisions) shown over the company's
// document (section_schedule.h). Close (plain: every time) hands the
// document the figures typed into each column; it stores them and works out
// the total and the liabilities that count it, which their section shows;
// the switches are stored. Nothing nobody typed is written. The schedule's
// recomputation leaves DataChanged alone; the boxes and "..." are disabled
// while the adjustments are locked.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "section_schedule.h"

class QCheckBox;
class QPushButton;

namespace qv {

class IncTaxStatus;

class ProvisionsSchedule : public SectionSchedule {
  Q_OBJECT

 public:
  struct Box {
    const char* name;
    int16_t AdjustmentSwitches::* value;
    int row;
  };
  struct Layout {
    const char* object_name;
    const char* title;
    SectionLines lines;         // the provisions
    SectionLines fed;           // the liabilities that count their total
    std::vector<GridRow> rows;  // the heading, the lines, the total
    const char* button_name;    // the "..." button
    int button_row;
    const char* button_tip;     // "" for none
    std::vector<Box> boxes;     // in tab order, after the button
    bool disables_section = true;
    // Where column 1 stands and how wide the captions are, in twips; 0 for
    // the grid's own.
    int first_column_left = 0;
    int caption_width = 0;
  };

  ProvisionsSchedule(AppState& state, Layout layout, SectionEnabling& section, QWidget* over);

  QPushButton* allocation_button() { return button_; }
  QCheckBox* box(int i) { return boxes_.at(static_cast<size_t>(i)); }

  // The total of column col (from 0) := its lines, as typed, for the screen.
  void Calc_Total(int col) { work_out_column(col); }
  // The "..." button: AllocType := 0 and the allocation choice shown.
  void Allocation_Click();
  // How the allocation choice is shown; by default modally, waiting.
  void set_allocation_shower(std::function<void(IncTaxStatus&)> show) { show_allocation_ = std::move(show); }

  void done(int result) override;

 protected:
  void recompute_column(int col) override { Calc_Total(col); }
  int total_row() { return grid().k() - 1; }

 private:
  std::optional<SectionDisabled> section_disabled_;
  QPushButton* button_;
  std::vector<QCheckBox*> boxes_;
  std::function<void(IncTaxStatus&)> show_allocation_;
};

class frmOthFund : public ProvisionsSchedule {
  Q_OBJECT

 public:
  frmOthFund(AppState& state, CurrentLiabilitiesParent& parent, QWidget* over = nullptr);

  QPushButton* cmdProvIncTax() { return allocation_button(); }
  QCheckBox* chkOthProv() { return box(0); }
  QCheckBox* chkProvEmpEnt() { return box(1); }

  void Calc_TOF(int col) { Calc_Total(col); }
};

class frmProvision : public ProvisionsSchedule {
  Q_OBJECT

 public:
  frmProvision(AppState& state, NonCurrentLiabilitiesParent& parent, QWidget* over = nullptr);

  QPushButton* Command2() { return allocation_button(); }
  QCheckBox* chkProvEmpEnt() { return box(0); }
  QCheckBox* chkOthProv() { return box(1); }

  void Calc_Tot_Prov(int col) { Calc_Total(col); }
};

}  // namespace qv
