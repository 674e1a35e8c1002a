#pragma once
// A statement section shown in a year-column grid: a StatementSectionModel
// over the company's document for the periods of the grid's shown columns,
// and the YearColumnBinding that shows the model in the grid, each grid row
// matched to the section's line of the item it names. Both belong to
// `owner`.

#include <cstdint>
#include <functional>

#include "section_lines.h"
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

}  // namespace qv
