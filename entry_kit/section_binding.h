#pragma once
// A statement section shown in a year-column grid: a StatementSectionModel
// over the company's document for the periods of the grid's shown columns,
// and the YearColumnBinding that shows the model in the grid, each grid row
// matched to the section's line of the item it names. Both belong to
// `owner`.

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "section_lines.h"
#include "section_rules.h"
#include "statement_item.h"

class QObject;

namespace qv {

struct AppState;
class StatementSectionModel;
class YearColumnBinding;
class YearColumnGrid;

struct BoundSection {
  StatementSectionModel* model = nullptr;
  YearColumnBinding* binding = nullptr;
};

// `item_of_row`: the statement item a grid row shows (0 for none; a row
// whose item is not a line of the section shows nothing of the model).
BoundSection Bind_Section_Grid(AppState& state, YearColumnGrid& grid, Statement statement, SectionLines lines,
                               StatementItems catalogue, const std::function<int(int row)>& item_of_row,
                               QObject* owner);

// A section a schedule shows in its year-column grid through the company's
// document: the model and the binding are made at the first show (both
// belong to the owner given then) and kept.
class ShownSection {
 public:
  ShownSection(Statement statement, SectionLines lines, StatementItems catalogue)
      : statement_(statement), lines_(lines), catalogue_(catalogue) {}

  // Binds the section to the grid the first time, each grid row showing the
  // item `item_of_row` names; then fills the grid from the model: totals
  // show as stored, nothing is worked out.
  void show(AppState& state, YearColumnGrid& grid, const std::function<int(int row)>& item_of_row, QObject* owner);
  // Hands the document the figures typed into column `col`, then has it work
  // out the section's lines of the period.
  void store(AppState& state, int col, int16_t period);
  // Hands the document only the figures typed into column `col`, but for
  // the grid rows `held_back`.
  void commit(int col, std::span<const int> held_back = {});
  // Shows in column `col` what the section's rule in `country`'s layout
  // works out from the amounts the column's cells show, each line in the
  // grid row `row_of_item` gives it; for the screen only, nothing is
  // written. Nothing when the section has no rule. Returns the lines shown.
  std::vector<ItemAmount> show_worked_out(std::string_view country, YearColumnGrid& grid, int col,
                                          const std::function<int(int16_t item)>& row_of_item) const;
  StatementSectionModel& model() { return *bound_.model; }
  SectionLines lines() const { return lines_; }

 private:
  Statement statement_;
  SectionLines lines_;
  StatementItems catalogue_;
  BoundSection bound_;
};

}  // namespace qv
