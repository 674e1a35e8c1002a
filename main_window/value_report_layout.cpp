/*
 * Describes the rows of the value report and of the valuation table as compile-time constants, and
 * writes their starting cells and captions into the engine's arrays. Short bands of items are
 * expanded into one row per item, giving one report layout for AUS and one for US that share their
 * first 42 items. At run time CurrCountry picks the report layout, and the target array is checked
 * against it before captions or cells are written. The valuation table has a single layout for
 * both countries.
 */
#include "value_report_layout.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "stand_ins.h"

namespace qv {

using namespace layout;

namespace {

// These names tag each row with the loader that captions it. kLabels is also what
// Load_ValRes_Labels passes to write_captions, so the tag on the two cost of capital rows and that
// argument have to stay the same text.
constexpr std::string_view kLabels = "Load_ValRes_Labels";
constexpr std::string_view kNopat = "Load_ValRes_Nopat_Labels";
constexpr std::string_view kCapital = "Load_ValRes_Capital_Labels";
constexpr std::string_view kCapChrg = "Load_ValRes_CapChrg_Labels";
constexpr std::string_view kSVA = "Load_ValRes_SVA_Labels";
constexpr std::string_view kEcRoce = "Load_ValRes_EcRoce_Labels";
constexpr std::string_view kSpread = "Load_ValRes_Spread_Labels";

// Items first..last that share their caption source and starting cell.
struct Band {
  // Both ends are inclusive and count from 1, so a single item has first equal to last.
  int16_t first;
  int16_t last;
  // A template whose own item number is a placeholder 0; expand puts the real number in each copy.
  Row row;
};

constexpr Band item(int16_t i, Row row) { return {i, i, row}; }
constexpr Band items(int16_t first, int16_t last, Row row) { return {first, last, row}; }

// Starting cells: a heading captioned by a block loader holds " ", a figure 0.
constexpr Row heading(std::string_view loader) { return by(0, loader).with_cell(" "); }
constexpr Row figure(std::string_view loader) { return by(0, loader).with_number(0); }
constexpr Row kSpacer = none(0).with_cell(" ");
constexpr Row kSingle = rule(0, kSingleRule);
constexpr Row kDouble = rule(0, kDoubleRule);

// One row per item 1..N from bands that cover the items in order, each once
// (the head's bands, then the tail's); anything else fails to compile.
template <size_t N>
constexpr std::array<Row, N> expand(std::span<const Band> head, std::initializer_list<Band> tail) {
  std::array<Row, N> rows{};
  size_t n = 0;
  auto add = [&](const Band& b) {
    // With n rows filled, the next band has to start at n + 1: after items 4..8 n is 8, so a band
    // starting at 10 is rejected for leaving out 9, and one starting at 8 for repeating it. The
    // test on N comes before any row is written, so a band cannot run past the array. Reaching a
    // throw during constant evaluation is what stops the build.
    if (b.first != static_cast<int16_t>(n + 1) || b.last < b.first || static_cast<size_t>(b.last) > N) {
      throw "bands must cover the items in order";
    }
    for (int16_t i = b.first; i <= b.last; ++i) {
      rows[n] = b.row;
      // Item i lands at index i - 1, so items(4, 8, ...) fills indexes 3 to 7 with rows numbered 4
      // to 8.
      rows[n].item = i;
      ++n;
    }
  };
  for (const Band& b : head) add(b);
  for (const Band& b : tail) add(b);
  // Catches bands that are in order but stop short of N.
  if (n != N) throw "bands must cover every item";
  return rows;
}

// NOPAT and the start of the capital block, the same items in both layouts.
constexpr Band kCommonHead[] = {
    item(1, heading(kNopat)),
    item(2, figure(kNopat)),
    item(3, heading(kNopat)),
    items(4, 8, figure(kNopat)),
    item(9, kSingle),
    item(10, figure(kNopat)),
    item(11, kSingle),
    item(12, figure(kNopat)),
    item(13, kDouble),
    item(14, heading(kNopat)),
    items(15, 16, figure(kNopat)),
    item(17, kSingle),
    item(18, figure(kNopat)),
    item(19, kDouble),
    item(20, figure(kNopat)),
    item(21, kSingle),
    item(22, figure(kNopat)),
    item(23, kDouble),
    item(24, heading(kNopat)),
    items(25, 29, figure(kNopat)),
    item(30, kSingle),
    item(31, figure(kNopat)),
    item(32, kDouble),
    item(33, figure(kNopat)),
    item(34, kDouble),
    item(35, heading(kCapital)),
    items(36, 38, figure(kCapital)),
    item(39, kSpacer),
    item(40, heading(kCapital)),
    item(41, figure(kCapital)),
    item(42, heading(kCapital)),
};

// The shared head ends at 42, so this tail starts at 43 and has to end on ValRep, here 115. Adding
// an item means renumbering every later band and any code that reads the report by fixed row, such
// as row 69 for the cost of capital.
constexpr auto kUsRows = expand<kUsRowCounts.ValRep>(kCommonHead, {
    items(43, 62, figure(kCapital)),
    item(63, kSingle),
    item(64, figure(kCapital)),
    item(65, kDouble),
    item(66, figure(kCapital)),
    item(67, kSpacer),
    item(68, text(0, "*WACC", kLabels).with_cell(" ")),
    item(69, text(0, "  Cost of Capital", kLabels).with_number(0)),
    item(70, kSpacer),
    item(71, heading(kCapChrg)),
    items(72, 75, figure(kCapChrg)),
    item(76, kSpacer),
    item(77, heading(kCapChrg)),
    items(78, 81, figure(kCapChrg)),
    item(82, kSpacer),
    item(83, heading(kSVA)),
    items(84, 86, figure(kSVA)),
    item(87, kSpacer),
    item(88, heading(kSVA)),
    items(89, 91, figure(kSVA)),
    item(92, kSpacer),
    item(93, heading(kEcRoce)),
    items(94, 98, figure(kEcRoce)),
    item(99, kSpacer),
    item(100, heading(kEcRoce)),
    items(101, 105, figure(kEcRoce)),
    item(106, kSpacer),
    item(107, heading(kSpread)),
    items(108, 110, figure(kSpread)),
    item(111, kSpacer),
    item(112, heading(kSpread)),
    items(113, 115, figure(kSpread)),
});

// Two more capital components than the US layout: every item from the closing
// capital on lies two higher.
constexpr auto kAusRows = expand<kAusRowCounts.ValRep>(kCommonHead, {
    items(43, 64, figure(kCapital)),
    item(65, kSingle),
    item(66, figure(kCapital)),
    item(67, kDouble),
    item(68, figure(kCapital)),
    item(69, kSpacer),
    item(70, text(0, "*WACC", kLabels).with_cell(" ")),
    item(71, text(0, "  Cost of Capital", kLabels).with_number(0)),
    item(72, kSpacer),
    item(73, heading(kCapChrg)),
    items(74, 77, figure(kCapChrg)),
    item(78, kSpacer),
    item(79, heading(kCapChrg)),
    items(80, 83, figure(kCapChrg)),
    item(84, kSpacer),
    item(85, heading(kSVA)),
    items(86, 88, figure(kSVA)),
    item(89, kSpacer),
    item(90, heading(kSVA)),
    items(91, 93, figure(kSVA)),
    item(94, kSpacer),
    item(95, heading(kEcRoce)),
    items(96, 100, figure(kEcRoce)),
    item(101, kSpacer),
    item(102, heading(kEcRoce)),
    items(103, 107, figure(kEcRoce)),
    item(108, kSpacer),
    item(109, heading(kSpread)),
    items(110, 112, figure(kSpread)),
    item(113, kSpacer),
    item(114, heading(kSpread)),
    items(115, 117, figure(kSpread)),
});

constexpr Layout kAusLayout{kAusRowCounts.ValRep, kAusRows};
constexpr Layout kUsLayout{kUsRowCounts.ValRep, kUsRows};

// The valuation table's blank items hold the empty text, not an empty cell.
constexpr Row empty_text(int16_t item) { return none(item).with_cell(""); }

// Sparse, unlike the report layouts: only items with a rule or an empty text are listed, and the
// list does not pass through expand, so gaps are allowed and numbers are not checked there.
constexpr Row kValuationCells[] = {
    empty_text(5),
    rule(9, kSingleRule),
    rule(11, kDoubleRule),
    empty_text(12),
    empty_text(19),
    rule(24, kDoubleRule),
    rule(27, kSingleRule),
    rule(29, kDoubleRule),
    empty_text(30),
    rule(35, kDoubleRule),
    empty_text(38),
    rule(40, kDoubleRule),
    empty_text(57),
    empty_text(61),
};

constexpr Layout kValuationLayout{kValuationRows, kValuationCells};

}  // namespace

// The reference is to a constant that lasts for the whole program, so callers may keep it.
const Layout& ValRes_Layout(bool aus) { return aus ? kAusLayout : kUsLayout; }
const Layout& Valuation_Layout() { return kValuationLayout; }

// Puts the report's figure rows back to 0, so it belongs before the report is worked out, not
// after. Captions go to ValRep_Labels and starting cells to ValueReportArr, two separate arrays
// that are each checked against the same layout.
void Initialise_ValRes_Details(AppState& state) {
  const Layout& layout = ValRes_Layout(is_aus_layout(state.company.CurrCountry));
  check_shape(layout, state.engine.ValueReportArr);
  Load_ValRes_Labels(state);
  write_cells(layout, state.engine.ValueReportArr);
}

void Load_ValRes_Labels(AppState& state) {
  const Layout& layout = ValRes_Layout(is_aus_layout(state.company.CurrCountry));
  check_shape(layout, state.engine.ValRep_Labels);
  Load_ValRes_Nopat_Labels(state);
  Load_ValRes_Capital_Labels(state);
  Load_ValRes_CapChrg_Labels(state);
  Load_ValRes_SVA_Labels(state);
  Load_ValRes_EcRoce_Labels(state);
  Load_ValRes_Spread_Labels(state);
  // The block loaders do not own the "*WACC" and "  Cost of Capital" captions; these are written
  // here, at items 70 and 71 for AUS or 68 and 69 for US.
  write_captions(layout, kLabels, state.engine.ValRep_Labels);
}

void Initialise_Valuation_Details(AppState& state) { write_cells(kValuationLayout, state.engine.ValuationArr); }

}  // namespace qv
