#pragma once
// What the balance-sheet schedules need of the section screen beneath them,
// one interface per kind of section, so that the sections of both layouts
// can open the same schedules:
// - current assets (the stock schedule): the net stock and the total;
// - non-current assets (the paired asset and other non-current assets
//   schedules): the five net amounts of the paired assets, the other
//   non-current assets and the total;
// - current liabilities (the current provisions schedule): the provisions
//   subtotal, the total and the section's enabled state;
// - non-current liabilities (the non-current provisions schedule): likewise.
// Cells are read and rewritten as text, by column index (from 0, the shown
// column). The schedules themselves write no cell of the section: they hand
// their figures to the company's document, and the section shows what it
// works out; the section's kind says which schedules it carries, and a
// liabilities section is disabled while its provisions are open.
//
// GridSectionParent implements any of them over a section built on the
// year-column grid whose rows carry the cells' names.
//
// The sections in turn reach the summary screen they are shown over (either
// layout's, balance_sheet_summary.h) through BalanceSummaryParent: its
// schedule opener and its window. The summary follows the company's
// document, which the sections hand their figures.

#include <string_view>

#include <QString>
#include <QWidget>

#include "year_column_grid.h"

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
  enum class Cell { Stock, TCA };
  virtual ~CurrentAssetsParent() = default;
  virtual QString cell_text(Cell cell, int col) const = 0;
  virtual void set_cell_text(Cell cell, int col, const QString& text) = 0;
};

class NonCurrentAssetsParent {
 public:
  enum class Cell { NetIntang, DefExp, Patent, Recv, Invst, OthNCA, TNCA };
  virtual ~NonCurrentAssetsParent() = default;
  virtual QString cell_text(Cell cell, int col) const = 0;
  virtual void set_cell_text(Cell cell, int col, const QString& text) = 0;
};

class CurrentLiabilitiesParent : public SectionEnabling {
 public:
  enum class Cell { TotOF, TCL };
  virtual QString cell_text(Cell cell, int col) const = 0;
  virtual void set_cell_text(Cell cell, int col, const QString& text) = 0;
};

class NonCurrentLiabilitiesParent : public SectionEnabling {
 public:
  enum class Cell { TotProv, TNCL };
  virtual QString cell_text(Cell cell, int col) const = 0;
  virtual void set_cell_text(Cell cell, int col, const QString& text) = 0;
};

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

// The control name of a section's cell.
constexpr std::string_view cell_name(CurrentAssetsParent::Cell cell) {
  return cell == CurrentAssetsParent::Cell::Stock ? "Stock" : "TCA";
}
constexpr std::string_view cell_name(NonCurrentAssetsParent::Cell cell) {
  using C = NonCurrentAssetsParent::Cell;
  switch (cell) {
    case C::NetIntang: return "NetIntang";
    case C::DefExp: return "DefExp";
    case C::Patent: return "Patent";
    case C::Recv: return "Recv";
    case C::Invst: return "Invst";
    case C::OthNCA: return "OthNCA";
    case C::TNCA: break;
  }
  return "TNCA";
}
constexpr std::string_view cell_name(CurrentLiabilitiesParent::Cell cell) {
  return cell == CurrentLiabilitiesParent::Cell::TotOF ? "TotOF" : "TCL";
}
constexpr std::string_view cell_name(NonCurrentLiabilitiesParent::Cell cell) {
  return cell == NonCurrentLiabilitiesParent::Cell::TotProv ? "TotProv" : "TNCL";
}

// A section on the year-column grid: its cells are the grid's rows of those
// names; `section` (the section's dialog) is what a schedule disables.
template <class Parent>
class GridSectionParent : public Parent {
 public:
  explicit GridSectionParent(YearColumnGrid& grid, QWidget* section = nullptr) : grid_(grid), section_(section) {}

  QString cell_text(typename Parent::Cell cell, int col) const override {
    return grid_.text(grid_.row_of(cell_name(cell)), col);
  }
  void set_cell_text(typename Parent::Cell cell, int col, const QString& text) override {
    grid_.set_text(grid_.row_of(cell_name(cell)), col, text);
  }
  // Overrides SectionEnabling's where the parent has one.
  void set_section_enabled(bool enabled) {
    if (section_) section_->setEnabled(enabled);
  }

 private:
  YearColumnGrid& grid_;
  QWidget* section_;
};

}  // namespace qv
