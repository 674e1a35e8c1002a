#pragma once
// What the schedules opened from the Australian statutory P&L screen
// (StatPLFrm) need of it: the window they are shown over and its open edit,
// which they type into and commit their own lines of at their close. The
// screen follows that edit and the document: the automatic expenses and the
// operating profit the expenses schedule holds in the edit as the analyst
// types show at once in their column, which is worked out again; the strip
// behind the expenses follows the records as each commit leaves them (and as
// the expenses schedule's posting of their differences leaves them, once it
// says so); the captions and the focus after a modal schedule are the
// screen's own.
// Nothing reads or writes the screen's cells from a schedule.

#include <QWidget>

#include "aus_pl_sections.h"
#include "qv_error.h"

namespace qv {

class DocumentEdit;

// The screen's grid row that shows an item of aus::pl::kStatement: below the
// year and the months, the section's lines in their order, with the
// automatic expenses below the sales and, below the income tax, the net
// extraordinary items as shown while the profit after tax counts them.
// Raises 9 when the section has no such line.
constexpr int StatPL_Grid_Row(int16_t item) {
  const int line = line_of(aus::pl::kStatement, item);
  if (line < 0) qv::raise(kSubscript);
  return 2 + line + (line >= 1 ? 1 : 0) + (line >= 3 ? 1 : 0);
}

class StatPLParent {
 public:
  // Row indexes of the screen's grid.
  static constexpr int kYear = 0;
  static constexpr int kMonth = 1;
  static constexpr int kOthInc = StatPL_Grid_Row(aus::pl::Tot_Sales);
  static constexpr int kCost = kOthInc + 1;  // the automatic expenses
  static constexpr int kOpProf = StatPL_Grid_Row(aus::pl::Prof_BTax);
  static constexpr int kIncTax = StatPL_Grid_Row(aus::pl::Tax);
  static constexpr int kExtItemBT = kIncTax + 1;
  static constexpr int kOpProfAT = StatPL_Grid_Row(aus::pl::OpProfAT_B);
  static constexpr int kExtItem = StatPL_Grid_Row(aus::pl::NetExtItems_B);
  static constexpr int kOpExtprofAT = StatPL_Grid_Row(aus::pl::OpProfAT_A);
  static constexpr int kEqtyInt = StatPL_Grid_Row(aus::pl::MinorityInt_PL);
  static constexpr int kNetProfAT = StatPL_Grid_Row(aus::pl::Net_Prof);
  static constexpr int kRetProfBY = StatPL_Grid_Row(aus::pl::Ret_Prof_BYr);
  static constexpr int kTotAvailApp = StatPL_Grid_Row(aus::pl::Av_Approp);
  static constexpr int kRetProfEY = StatPL_Grid_Row(aus::pl::Ret_Prof_EYr);

  virtual ~StatPLParent() = default;

  // The screen's window, which the schedules are shown over.
  virtual QWidget* widget() = 0;
  // The screen's open edit, which the schedules opened from it type into.
  virtual DocumentEdit& window_edit() = 0;
};

}  // namespace qv
