/*
 * Runs the modal pension dialog from opening to storage. The constructor lays out the grid, wires
 * the two option frames, loads the figures and then sets the options from the stored switches.
 * While the dialog is open, a recomputation only previews a column. cmdClose_Click recomputes the
 * columns first, then stores them one by one through Store_PrepaidPen_Column, and saves the
 * switches last. Open_PrepaidPen_US wraps this for the opener, passing its box state in and
 * returning the state handed back.
 */
#include "prepaid_pension_schedule.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "adjustment_commands.h"
#include "busy_cursor.h"
#include "column_sums.h"
#include "company_document.h"
#include "document_change.h"
#include "section_binding.h"
#include "section_grid_rows.h"
#include "us_balance_sections.h"
#include "us_rows.h"

namespace qv {
namespace {

constexpr int kPensionRowPitch = 345;  // twips
constexpr int kPensionTopMargin = 90;
constexpr int kPensionCaptionWidth = 3400;
constexpr int kPensionFirstColumnLeft = 3760;

// Rows from the obligations on stand one slot lower, below "Less : -".
constexpr int pension_row_top(int r) {
  // kTotal1 is row 5 and stands at 90 + 345 * 5 = 1815; kPVBenOblig is row 6 but takes slot 7, at
  // 90 + 345 * 7 = 2505. That leaves slot 6, at 2160, free for the heading.
  return kPensionTopMargin + kPensionRowPitch * (r + (r >= frmPrepaidPen_US::kPVBenOblig ? 1 : 0));
}

std::vector<GridRow> prepaid_pension_rows() {
  std::vector<int> tops;
  // The loop relies on kEmpCompBen being the last Row value; a row added after it would get no
  // top.
  for (int r = 0; r <= frmPrepaidPen_US::kEmpCompBen; ++r) tops.push_back(pension_row_top(r));
  auto rows = Schedule_Grid_Rows(us::bs::kPension, false, "Year", tops);
  // The two subtotals have no caption at all.
  for (GridRow& row : rows)
    if (row.caption.empty()) row.caption_kind = CaptionKind::None;
  return rows;
}

// A frame of two options, the second chosen when `second`.
QGroupBox* option_frame(const char* name, const char* title, const char* options_name, QRadioButton* (&options)[2],
                        const char* first, const char* second, QWidget* parent) {
  auto* frame = new QGroupBox(title, parent);
  frame->setObjectName(name);
  auto* layout = new QVBoxLayout(frame);
  const char* captions[] = {first, second};
  for (int i = 0; i < 2; ++i) {
    // The array is passed by reference, so the new buttons land directly in the caller's members;
    // the frame is their Qt parent and deletes them.
    options[i] = new QRadioButton(captions[i], frame);
    options[i]->setObjectName(QString("%1_%2").arg(options_name).arg(i));
    layout->addWidget(options[i]);
  }
  return frame;
}

}  // namespace

frmPrepaidPen_US::frmPrepaidPen_US(AppState& state, int16_t CurScrn, QWidget* parent)
    : BalanceSheetSchedule(state, prepaid_pension_rows(), CloseSequence::Plain, parent), CurScrn_(CurScrn) {
  set_design("frmPrepaidPen_US", "Defined Benefit & Post Retirement Benefit", kPensionCaptionWidth,
             kPensionFirstColumnLeft);
  YearColumnGrid& g = grid();
  lblLess_ = g.add_heading("lblLess", "Less : -", pension_row_top(kPVBenOblig) - kPensionRowPitch, HeadingFont::Bold);
  chkNetPrepay_ = add_switch_box("chkNetPrepay", state.engine.Switches.PrepaidPension, kNetPrepay);

  auto* frames = new QWidget(this);
  auto* frames_layout = new QHBoxLayout(frames);
  frames_layout->setContentsMargins(0, 0, 0, 0);
  prepaidFrame_ = option_frame("fraPrepaidPen", "Allocate Prepaid Pension (Retirement)  Cost to ...",
                               "optPrepaidPenStat", optPrepaidPenStat_, "Current Asset", "Other Assets", frames);
  // The doubled ampersand shows as one, since Qt reads a single one in a group box title as a
  // shortcut marker.
  empCompFrame_ = option_frame("fraEmpCompBen", "Allocate Employee Compensation && Benefit to ...",
                               "OptEmpCompBenStat", OptEmpCompBenStat_, "Current Liabilities", "Other Liabilities",
                               frames);
  frames_layout->addWidget(prepaidFrame_);
  frames_layout->addWidget(empCompFrame_);
  frames_layout->addStretch();
  if (auto* layout = qobject_cast<QVBoxLayout*>(this->layout())) layout->insertWidget(1, frames);
  auto wire = [this, &g](QRadioButton* (&options)[2]) {
    // The group's buttonClicked signal is not emitted by setChecked, so setting the stored choice
    // in Display_PrepaidPen_Status does not mark an edit.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* o : options) {
      group->addButton(o);
      g.add_trailing_control(o);
    }
    // Any choice the analyst makes, by mouse or keyboard, marks the edit.
    connect(group, &QButtonGroup::buttonClicked, this, [this] { this->state().company.DataChanged = 1; });
  };
  wire(optPrepaidPenStat_);
  wire(OptEmpCompBenStat_);
  Load();
  Display_PrepaidPen_Status();
}

void frmPrepaidPen_US::display() {
  YearColumnGrid& g = grid();
  section_.show(state(), g, [this](int r) { return bs_row(r); }, this);
  g.Reset_Navigation_Bounds();
}

void frmPrepaidPen_US::Display_PrepaidPen_Status() {
  const AdjustmentSwitches& s = state().engine.Switches;
  // Any stored value other than 0 selects the second option, and saving then writes it back as 1.
  optPrepaidPenStat_[s.PrepaidAlloc_Stat == 0 ? 0 : 1]->setChecked(true);
  OptEmpCompBenStat_[s.EmpCompAlloc_Stat == 0 ? 0 : 1]->setChecked(true);
  const bool unlocked = !is_true(Is_Adjustment_Locked(state().company));
  for (QRadioButton* o : {optPrepaidPenStat_[0], optPrepaidPenStat_[1], OptEmpCompBenStat_[0], OptEmpCompBenStat_[1]})
    o->setEnabled(unlocked);
}

void frmPrepaidPen_US::Save_PrepaidPen_Status() {
  Save_Switch_Boxes();  // PrepaidPension: 1 ticked, 0 clear
  AdjustmentSwitches& s = state().engine.Switches;
  s.PrepaidAlloc_Stat = optPrepaidPenStat_[0]->isChecked() ? 0 : 1;
  s.EmpCompAlloc_Stat = OptEmpCompBenStat_[0]->isChecked() ? 0 : 1;
}

void frmPrepaidPen_US::Calc_PrepaidPen_Details(int k) {
  YearColumnGrid& g = grid();
  // The preview names lines by item, so this lambda reverses bs_row by searching the grid's rows;
  // -1 means that no row shows the item.
  section_.show_preview(g, k, [this, &g](int16_t item) {
    for (int r = 0; r < g.k(); ++r)
      if (bs_row(r) == item) return r;
    return -1;
  });
  // Set after the preview, so a sum that raises an error leaves this line unreached.
  state().company.DataChanged = 1;
}

bool frmPrepaidPen_US::cmdClose_Click() {
  YearColumnGrid& g = grid();
  if (g.refuse_if_bad_cell()) return false;
  {
    HourglassGuard hourglass;
    // Typing still held by the grid counts as an edit even when DataChanged is not 1.
    if (state().company.DataChanged == 1 || g.has_typing()) {
      // Both choices are read once, so every column is posted to the same sections.
      const bool other_assets = optPrepaidPenStat_[1]->isChecked();
      const bool other_liabilities = OptEmpCompBenStat_[1]->isChecked();
      // A column whose sums leave 32 bits is refused before anything is
      // stored: the schedule stays open with the typed figures. So is one
      // whose store takes a total beyond the schedule past them; the
      // columns before it are stored.
      for (int k = 0; k < g.n(); ++k)
        if (!g.Recompute_Column(k)) return false;
      for (int k = 0; k < g.n(); ++k) {
        const bool stored = g.run_guarded(
            [&] {
              DocumentChange change(company_document(state()));
              Store_PrepaidPen_Column(k, g.period(k), other_assets, other_liabilities);
              change.commit();
            },
            k);
        // Leaving here also skips the switches and the hand-back, so a failed store does not save
        // the new allocation choice.
        if (!stored) return false;
      }
    }
    Save_PrepaidPen_Status();
    // An empty std::function would throw when called, hence the test of hand_back_ as well as the
    // range of CurScrn.
    if (CurScrn_ >= 0 && CurScrn_ <= 3 && hand_back_) hand_back_(chkNetPrepay_->isChecked());
  }
  Unload();
  return true;
}

void frmPrepaidPen_US::Store_PrepaidPen_Column(int k, int16_t period, bool other_assets, bool other_liabilities) {
  // The order matters: the typed figures must be in the document before work_out derives the
  // results from them, and the postings below read those results.
  section_.commit(k);
  CompanyDocument& document = company_document(state());
  document.work_out(us::bs::kPension, period);
  const std::pair<const PensionSections*, bool> postings[] = {{&kPrepaidPenSections, other_assets},
                                                              {&kEmpCompBenSections, other_liabilities}};
  for (const auto& [sections, to_second] : postings) {
    // Comparing addresses is enough to tell the pairs apart, because the table above holds
    // pointers to these two constants. An amount of 150 with to_second true gives 0 for the first
    // item and 150 for the second.
    const int32_t amount =
        document.whole_amount(sections == &kPrepaidPenSections ? us::bs::PrepaidPension : us::bs::EmpCompBen, period);
    const std::pair<int, int32_t> lines[] = {{sections->first_item, to_second ? 0 : amount},
                                             {sections->second_item, to_second ? amount : 0}};
    for (const auto& [item, value] : lines)
      if (document.whole_amount(static_cast<int16_t>(item), period) != value)
        document.set_amount(static_cast<int16_t>(item), period, value);
  }
}

bool Open_PrepaidPen_US(AppState& state, int16_t CurScrn, bool opener_box, QWidget* parent) {
  frmPrepaidPen_US schedule(state, CurScrn, parent);
  // Applied after construction, which starts the box from the stored switch, so that the opener's
  // current state wins.
  schedule.chkNetPrepay()->setChecked(opener_box);
  bool box = opener_box;
  // Capturing the local by reference holds because cmdClose_Click makes the call while exec() is
  // still running.
  schedule.set_box_return([&box](bool ticked) { box = ticked; });
  schedule.exec();
  return box;
}

}  // namespace qv
