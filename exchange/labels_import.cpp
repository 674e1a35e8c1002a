// The label lines of the program's own exchange file.

#include <span>

#include "import_steps.h"

namespace qv {

using exchange::Layout;

namespace {

// Where the fields of a label line go: `count` labels from `first` of the
// P&L's captions, or the five graph-series names.
struct LabelLine {
  int16_t offset;  // line - first label line
  bool graph_series;
  int16_t first;
  int16_t count;
};

constexpr LabelLine kAusLines[] = {{0, false, 68, 1}, {1, true, 1, 5}};
constexpr LabelLine kUsLines[] = {{0, false, 186, 1}, {1, true, 1, 5},   {2, false, 5, 10},
                                  {3, false, 22, 10}, {4, false, 44, 4}, {5, false, 55, 4}};

}  // namespace

void ExchangeImportSteps::Import_Labels_Data(AppState& state, const ImportFields& fields, int16_t line) {
  const Layout layout = exchange::exchange_layout(state.company.CurrCountry);
  const int16_t offset = static_cast<int16_t>(line - exchange::first_label_line(layout));
  for (const LabelLine& l : layout == Layout::Aus ? std::span<const LabelLine>(kAusLines)
                                                 : std::span<const LabelLine>(kUsLines)) {
    if (l.offset != offset) continue;
    TextTable& target = l.graph_series ? state.engine.GRP_Labels : state.engine.StatPL_Labels;
    // A line short of labels sets those it has and stops at the first one
    // missing (9, which the reader lists by the line and field).
    for (int16_t k = 1; k <= l.count; ++k) target(l.first + k - 1) = Field_Text(fields(k));
  }
}

}  // namespace qv
