#pragma once
// What the balance-sheet schedules need of the section screen beneath them,
// one interface per kind of section, so that the sections of both layouts
// can open the same schedules: a section's kind says which schedules it
// carries (the current assets the stock schedule; the non-current assets
// the paired asset and other non-current assets schedules; each
// liabilities section its provisions schedule), and a liabilities section
// is disabled while its provisions are open. The schedules write no cell of
// the section: they hand their figures to the company's document, and the
// section shows what it works out.
//
// GridSectionParent implements any of them over a section dialog.
//
// The sections in turn reach the summary screen they are shown over (either
// layout's, balance_sheet_summary.h) through BalanceSummaryParent: its
// schedule opener and its window. The summary follows the company's
// document, which the sections hand their figures.

#include <QWidget>

namespace qv {

class BalanceSheetSection;
enum class BalanceSchedule;

// What a balance-sheet section needs of the summary screen beneath it.
class BalanceSummaryParent {
 public:
  virtual ~BalanceSummaryParent() = default;
  // Shows `schedule` over `section` through the summary's own opener
  // (StatBSLinks::open_schedule); false when it has none.
  virtual bool open_schedule(BalanceSheetSection& section, BalanceSchedule schedule) = 0;
  // The summary's window, which the sections are shown over.
  virtual QWidget* widget() = 0;
};

// A section that a schedule disables while it is open.
class SectionEnabling {
 public:
  virtual ~SectionEnabling() = default;
  virtual void set_section_enabled(bool enabled) = 0;
};

class CurrentAssetsParent {
 public:
  virtual ~CurrentAssetsParent() = default;
};

class NonCurrentAssetsParent {
 public:
  virtual ~NonCurrentAssetsParent() = default;
};

class CurrentLiabilitiesParent : public SectionEnabling {};

class NonCurrentLiabilitiesParent : public SectionEnabling {};

// Keeps a section disabled while a schedule over it is open: disabled when
// made, enabled again by release() or, on any way out, when destroyed.
class SectionDisabled {
 public:
  explicit SectionDisabled(SectionEnabling& section) : section_(&section) { section_->set_section_enabled(false); }
  ~SectionDisabled() { release(); }
  SectionDisabled(const SectionDisabled&) = delete;
  SectionDisabled& operator=(const SectionDisabled&) = delete;
  void release() {
    if (section_) section_->set_section_enabled(true);
    section_ = nullptr;
  }

 private:
  SectionEnabling* section_;
};

// A section dialog of any kind: `section` is what a schedule disables.
template <class Parent>
class GridSectionParent : public Parent {
 public:
  explicit GridSectionParent(QWidget* section = nullptr) : section_(section) {}

  // Overrides SectionEnabling's where the parent has one.
  void set_section_enabled(bool enabled) {
    if (section_) section_->setEnabled(enabled);
  }

 private:
  QWidget* section_;
};

}  // namespace qv
