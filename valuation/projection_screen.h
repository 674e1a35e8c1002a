#pragma once
// frmProjection, "Specific Projection From Year-End": the period-by-period
// projection of the projected periods after the last actual one (1 to 20),
// six at a time. For each period, value-based and statutory, the % increases
// of NOPAT (EcRoce) and capital, the resulting NOPAT (EcRoce %) and closing
// capital and the period's SWC; shared by both, the WACC % and the number of
// shares. The screen edits Projection_Arr, a working copy of SpecificProjArr;
// OK writes it back and has the valuation screen revalue, Cancel drops it
// after offering to save it.
//
// The valuation screen shows it (modal, until OK or Cancel) for the Project
// button. A sensitivity or target run does its work without building it
// (Run_Unseen_Projection): the same fill, the same cells and the same OK.
// Shown with a run active, its layout handler presses OK itself.

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app_state.h"
#include "projection_calculations.h"
#include "unseen_projection.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class YearColumnGrid;

class frmProjection : public QDialog, private ProjectionCells {
  Q_OBJECT

 public:
  frmProjection(AppState& state, ProjectionLinks links, QWidget* parent = nullptr);
  ~frmProjection() override;

  // ---- Public variables, set before Form_Load ----
  int16_t DataType = 1;     // 1 NOPAT projection, 2 EcRoce projection
  int16_t StartYearInd = 0;  // NumYrs
  int16_t EndYearInd = 0;    // NumYrs + projected periods (for the caller)

  // Opening: DataChanged := 0, Projection_Arr filled and projected afresh,
  // captions, help topic, the screen's size. The grid comes with the layout.
  void Form_Load();
  // The layout handler: the period columns (once per opening), the first
  // page and its heading; a sensitivity or target run presses OK here.
  void SSResizer1_ResizeComplete();
  void Display_TextBoxes();
  void GoToNextCntrl(int16_t& KeyCode);

  void bttnArrow_Click(int index);
  void cmdOK_Click();
  void cmdCancel_Click();

  int16_t FirstShownProjPeriod() const { return calc_.FirstShownProjPeriod; }
  int16_t NumShownColumns() const { return calc_.NumShownColumns; }
  YearColumnGrid* grid() const { return grid_; }

  std::array<QPushButton*, 4> bttnArrow{};  // back five, back one, forward one, forward five
  QLineEdit* txtCurrYears = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  // The captions the projection basis and the economic-value label set.
  QLabel* lblVBAIncrNopat = nullptr;   // "Nopat%" / "EcRoce%"
  QLabel* lblVBAActualNopat = nullptr;
  QLabel* lblStatIncrNopat = nullptr;
  QLabel* lblStatActualNopat = nullptr;
  QLabel* lblVBASWC = nullptr;         // "Value-Based " + EcnV_Label
  QLabel* lblStatSWC = nullptr;

 protected:
  void reject() override;  // Escape does nothing
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The first showing lays the screen out (the layout handler).
  void showEvent(QShowEvent* event) override;

 private:
  // ProjectionCells
  std::string text(int row, int col) const override;
  void set_text(int row, int col, const std::string& text) override;

  void build_grid();
  QLabel* add_label(const QString& caption, int left, int top, int width, bool bold = false);
  void Move_Projection_Page(int index);
  void Display_Projection_Details();
  // The shares and WACC cells into Projection_Arr; false (the cell marked
  // refused, with the focus) when one cannot be taken or a number of shares
  // is below 1.
  bool Store_Other_Data();
  bool Save_Projection_Arr();
  bool own_key(int row, int col, QKeyEvent& event);
  // Leaving a value-based % cell, a WACC cell or a No. of shares cell (a
  // count below 1, or no number, refused).
  bool own_leave(int row, int col);
  void recompute_forward(int row);
  void recompute_reverse(int row);
  void close_screen();
  // Runs a button's work inside the command boundary.
  void run(const std::function<void()>& work);

  AppState& state_;
  ProjectionLinks links_;
  ProjectionCalculator calc_;
  YearColumnGrid* grid_ = nullptr;
  bool laid_out_ = false;
};

}  // namespace qv
