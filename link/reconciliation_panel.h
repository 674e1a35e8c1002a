#pragma once
// The Reconciliation tab of the link wizard: for six linked periods at a
// time the year, the months, the retained income (AUS) or net income to
// common shareholders (US), total assets, total liabilities, the two equity
// totals of the layout and the balance difference, with four arrows to page
// through the periods. It only displays.
//
// Controls carry the wizard's names as object names: Year_0 .. Diff_5,
// Label3_6, Label3_22 .. Label3_28, bttnArrow_0 .. bttnArrow_3, txtPage.

#include <array>
#include <cstdint>
#include <string>

#include <QWidget>

#include "link_state.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

inline constexpr int kReconciledColumns = 6;
enum ReconciledArrow { kArrowFirst = 0, kArrowPrev = 1, kArrowNext = 2, kArrowLast = 3 };

// The first period shown after an arrow: "<<" back 5 (to 1 from 6 or less),
// "<" back 1, ">" on 1 while F < N - 5, ">>" on 5 while F < N - 10, else to
// the last page N - 5; an arrow that cannot move keeps F.
int16_t Reconciled_First_Period(int16_t F, int16_t N, int arrow);

class ReconciliationPanel : public QWidget {
  Q_OBJECT
 public:
  explicit ReconciliationPanel(QWidget* parent = nullptr);

  // Shows the completed linked tables from period 1, as the start command
  // does after a retrieval run: redraw, then "<<" and "<" disabled.
  void show_linked(const LinkState& link, const std::string& country);

  // The four arrows off, as the wizard opens.
  void disable_arrows();

  // Redraws the grid from RecFirstPeriod.
  void Display_Reconciled_Details();

  // An arrow's click: moves RecFirstPeriod and redraws.
  void bttnArrow_Click(int index);

  int16_t RecFirstPeriod = 1;
  // The page text joins the row-1 values as held (the link library's
  // wizard) instead of their year parts.
  bool PageTextAsHeld = false;

 private:
  enum Row { kYear, kMonth, kRetInc, kTA, kTL, kTNA, kTE, kDiff, kRows };
  const LinkState* link_ = nullptr;
  std::string country_;
  std::array<std::array<QLineEdit*, kReconciledColumns>, kRows> boxes_{};
  std::array<QLabel*, kRows> labels_{};
  std::array<QPushButton*, 4> arrows_{};
  QLineEdit* page_ = nullptr;
};

}  // namespace qv
