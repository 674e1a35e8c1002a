/*
 * Describes the value report and the valuation table as constant row tables and writes them into
 * the state's arrays. The report is put together at compile time from a common head, a country's
 * capital components and a common tail, and the join accepts only a gapless run of items. At run
 * time the country code selects one of the two finished layouts, and the public functions pass it
 * to the shared writers for captions or cells. A row carries its item number, caption, loader tag
 * and starting cell, so a change to the report is normally a change to a row. The valuation table
 * is sparse and has no country variant.
 */
#include "value_report_layout.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

namespace qv {

using namespace layout;

namespace {

// These tags tie a row to the loader that writes its caption. A row and its loader must use the
// same constant: a row tagged with another one is written by that other loader instead. This first
// tag belongs to the two cost-of-capital rows, which Load_ValRes_Labels writes itself.
constexpr std::string_view kValRepLabels = "Load_ValRes_Labels";
constexpr std::string_view kNopat = "Load_ValRes_Nopat_Labels";
constexpr std::string_view kValRepCapital = "Load_ValRes_Capital_Labels";
constexpr std::string_view kCapChrg = "Load_ValRes_CapChrg_Labels";
constexpr std::string_view kSVA = "Load_ValRes_SVA_Labels";
constexpr std::string_view kEcRoce = "Load_ValRes_EcRoce_Labels";
constexpr std::string_view kSpread = "Load_ValRes_Spread_Labels";

// Starting cells: a heading and a spacer hold " ", a figure the number 0.
constexpr Row heading(int16_t i, std::string_view caption, std::string_view loader) {
  // A heading has a caption but no figure; its cells get a blank so that they don't show the 0 of
  // a figure row.
  return text(i, caption, loader).with_cell(" ");
}
constexpr Row figure(int16_t i, std::string_view caption, std::string_view loader) {
  // Stored as a number, not as the text "0", so the cell has a numeric value from the start.
  return text(i, caption, loader).with_number(0);
}
// Blank like a heading, but without caption and loader tag, so no caption loader has text for it.
constexpr Row spacer(int16_t i) { return none(i).with_cell(" "); }
constexpr Row single(int16_t i) { return rule(i, kSingleRule); }
constexpr Row dbl(int16_t i) { return rule(i, kDoubleRule); }

// NOPAT and the start of the capital block, the same items in both layouts.
constexpr Row kCommonHead[] = {
    heading(1, "*VBA NOPAT", kNopat),
    figure(2, "EBIT", kNopat),
    heading(3, "*Less Adjusted Tax", kNopat),
    figure(4, "Inc. Tax", kNopat),
    figure(5, "Net Int. * Eff.Tax Rate", kNopat),
    figure(6, "Change Deferred Inc.Tax(CL)", kNopat),
    figure(7, "Change Deferred Inc.Tax(OL)", kNopat),
    figure(8, "Change F.I.T.B (CA & OA)", kNopat),
    single(9),
    figure(10, "*Adjusted Inc. Tax", kNopat),
    single(11),
    figure(12, "*VBA NOPAT", kNopat),
    dbl(13),
    heading(14, "*STATUTORY NOPAT", kNopat),
    figure(15, "Interest Paid", kNopat),
    figure(16, "Less Interest Received", kNopat),
    single(17),
    figure(18, "*Net Interest", kNopat),
    dbl(19),
    figure(20, "Add Profit BTax", kNopat),
    single(21),
    figure(22, "*E.B.I.T", kNopat),
    dbl(23),
    heading(24, "*Less Adjusted Tax", kNopat),
    figure(25, "Inc.Tax Expense", kNopat),
    figure(26, "Net Int. * Eff.Tax Rate", kNopat),
    figure(27, "Change Prov.Def.Tax(CL)", kNopat),
    figure(28, "Change Prov.Def.Tax(NCL)", kNopat),
    figure(29, "Change F.I.T.Benefit", kNopat),
    single(30),
    figure(31, "*Adjusted Income Tax", kNopat),
    dbl(32),
    figure(33, "*STATUTORY NOPAT", kNopat),
    dbl(34),
    heading(35, "*VBA CAPITAL", kValRepCapital),
    figure(36, "Opening Capital", kValRepCapital),
    figure(37, "Closing Capital", kValRepCapital),
    figure(38, "Average Capital", kValRepCapital),
    spacer(39),
    heading(40, "*STATUTORY CAPITAL", kValRepCapital),
    figure(41, "*Opening Capital", kValRepCapital),
    heading(42, "*Closing Capital:", kValRepCapital),
};

// The balance-sheet components of the statutory closing capital.
constexpr Row kUsComponents[] = {
    figure(43, "Net Accounts Receivables", kValRepCapital),
    figure(44, "Other Receivables", kValRepCapital),
    figure(45, "Net Stock", kValRepCapital),
    figure(46, "Other CA", kValRepCapital),
    figure(47, "Net Intangibles", kValRepCapital),
    figure(48, "Net Patents & Investments", kValRepCapital),
    figure(49, "Total Other Assets", kValRepCapital),
    figure(50, "Net Property, Plant & Equip.", kValRepCapital),
    figure(51, "Construction-In-Progress", kValRepCapital),
    figure(52, "Security for Trading", kValRepCapital),
    figure(53, "Prepaid Pension (Retire.) Cost", kValRepCapital),
    figure(54, "- Oth.Emp.Entitlement & Prov.(CL&OL)", kValRepCapital),
    figure(55, "- Accounts Payable (CL)", kValRepCapital),
    figure(56, "- Other Accounts Payable (CL)", kValRepCapital),
    figure(57, "- Accrued Inc.Tax(Cur.Tax Prov.-CL)", kValRepCapital),
    figure(58, "- Accruals", kValRepCapital),
    figure(59, "- Other CL", kValRepCapital),
    figure(60, "- Accounts Payable (OL)", kValRepCapital),
    figure(61, "- Accrued Inc.Tax(Tax Prov.-OL)", kValRepCapital),
    figure(62, "- Other Liabilities", kValRepCapital),
};

// 22 components, items 43-64, against 20 in the US table, items 43-62. This difference is the
// shift of 2 given to the tail. Adding a component to one table moves that country's tail by one
// more, so the shift and the country's row count must change with it.
constexpr Row kAusComponents[] = {
    figure(43, "Net Debtors", kValRepCapital),
    figure(44, "Other Debtors", kValRepCapital),
    figure(45, "Deferred Expenditure (CA)", kValRepCapital),
    figure(46, "Net Stock", kValRepCapital),
    figure(47, "Unearned Income (CA)", kValRepCapital),
    figure(48, "Other CA", kValRepCapital),
    figure(49, "Net Intangibles", kValRepCapital),
    figure(50, "Net Deferred Expend.(NCA)", kValRepCapital),
    figure(51, "Net Patents", kValRepCapital),
    figure(52, "Net Receivables & Investments", kValRepCapital),
    figure(53, "Total Other NCA", kValRepCapital),
    figure(54, "Net Property, Plant & Equip.", kValRepCapital),
    figure(55, "Construction-In-Progress", kValRepCapital),
    figure(56, "- Inc.In Adv.& Oth.Prov.(CL&NCL)", kValRepCapital),
    figure(57, "- Trade Creditors", kValRepCapital),
    figure(58, "- Other Creditors", kValRepCapital),
    figure(59, "- Provision Income Tax (CL)", kValRepCapital),
    figure(60, "- Accruals", kValRepCapital),
    figure(61, "- Other CL", kValRepCapital),
    figure(62, "- Creditors (NCL)", kValRepCapital),
    figure(63, "- Provision Income Tax (NCL)", kValRepCapital),
    figure(64, "- Other NCL", kValRepCapital),
};

// From the closing capital to the end, by the US items; the Australian layout
// lists two more capital components, so its items are `shift` = 2 higher.
constexpr size_t kTailRows = 53;
// Returns the 53 closing rows with their item numbers raised by `shift`. The rows are written
// once, with the US numbers 63-115; a shift of 2 gives 65-117, so "*WACC" moves from 68 to 70.
// Captions, tags and starting cells are the same for both countries.
constexpr std::array<Row, kTailRows> tail(int16_t shift) {
  constexpr Row us[kTailRows] = {
      single(63),
      figure(64, "*Closing Capital", kValRepCapital),
      dbl(65),
      figure(66, "*Average Capital", kValRepCapital),
      spacer(67),
      heading(68, "*WACC", kValRepLabels),
      figure(69, "  Cost of Capital", kValRepLabels),
      spacer(70),
      heading(71, "*VBA CAPITAL CHARGE", kCapChrg),
      figure(72, "Periods (Month / 12)", kCapChrg),
      figure(73, "Open.Cap.Chrg(Open.Cap.*WACC*Periods)", kCapChrg),
      figure(74, "Clos.Cap.Chrg(Clos.Cap.*WACC*Periods)", kCapChrg),
      figure(75, "Avrg.Cap.Chrg(Avrg.Cap.*WACC*Periods)", kCapChrg),
      spacer(76),
      heading(77, "*STATUTORY CAPITAL CHARGE", kCapChrg),
      figure(78, "Periods (Month / 12)", kCapChrg),
      figure(79, "Open.Cap.Chrg(Open.Cap.*WACC*Periods)", kCapChrg),
      figure(80, "Clos.Cap.Chrg(Clos.Cap.*WACC*Periods)", kCapChrg),
      figure(81, "Avrg.Cap.Chrg(Avrg.Cap.*WACC*Periods)", kCapChrg),
      spacer(82),
      // The SVA captions have no closing bracket.
      heading(83, "*VBA SVA", kSVA),
      figure(84, "Open. SVA(VBA NOPAT - VBA Open.Cap.Chrg", kSVA),
      figure(85, "Clos. SVA(VBA NOPAT - VBA Clos.Cap.Chrg", kSVA),
      figure(86, "Avrg. SVA(VBA NOPAT - VBA Avrg.Cap.Chrg", kSVA),
      spacer(87),
      heading(88, "*STATUTORY SVA", kSVA),
      figure(89, "Open. SVA(STAT NOPAT - STAT Open.Cap.Chrg", kSVA),
      figure(90, "Clos. SVA(STAT NOPAT - STAT Clos.Cap.Chrg", kSVA),
      figure(91, "Avrg. SVA(STAT NOPAT - STAT Avrg.Cap.Chrg", kSVA),
      spacer(92),
      heading(93, "*VBA ECROCE", kEcRoce),
      figure(94, "Periods (12 / Months)", kEcRoce),
      figure(95, "NOPAT (VBA NOPAT * Periods)", kEcRoce),
      figure(96, "Open. EcRoce [(NOPAT / Open.Cap.) * 100]", kEcRoce),
      figure(97, "Clos. EcRoce [(NOPAT / Clos.Cap.) * 100]", kEcRoce),
      figure(98, "Avrg. EcRoce [(NOPAT / Avrg.Cap.) * 100]", kEcRoce),
      spacer(99),
      heading(100, "*STATUTORY ECROCE", kEcRoce),
      figure(101, "Periods (12 / Months)", kEcRoce),
      figure(102, "NOPAT (Stat. NOPAT * Periods)", kEcRoce),
      figure(103, "Open. EcRoce [(NOPAT / Open.Cap.) * 100]", kEcRoce),
      figure(104, "Clos. EcRoce [(NOPAT / Clos.Cap.) * 100]", kEcRoce),
      figure(105, "Avrg. EcRoce [(NOPAT / Avrg.Cap.) * 100]", kEcRoce),
      spacer(106),
      heading(107, "*VBA CAPITAL SPREAD", kSpread),
      figure(108, "Open.Cap.Spread(Open.EcRoce - WACC)", kSpread),
      figure(109, "Clos.Cap.Spread(Clos.EcRoce - WACC)", kSpread),
      figure(110, "Avrg.Cap.Spread(Avrg.EcRoce - WACC)", kSpread),
      spacer(111),
      heading(112, "*STATUTORY CAPITAL SPREAD", kSpread),
      figure(113, "Open.Cap.Spread(Open.EcRoce - WACC)", kSpread),
      figure(114, "Clos.Cap.Spread(Clos.EcRoce - WACC)", kSpread),
      figure(115, "Avrg.Cap.Spread(Avrg.EcRoce - WACC)", kSpread),
  };
  std::array<Row, kTailRows> rows{};
  for (size_t k = 0; k < kTailRows; ++k) {
    // The whole row is copied first and only its item replaced, so a field added to Row later is
    // carried along.
    rows[k] = us[k];
    // The sum of two int16_t values is an int, hence the cast back.
    rows[k].item = static_cast<int16_t>(us[k].item + shift);
  }
  return rows;
}

// The rows of parts that follow each other, checked to give one row per item
// 1..N in order; anything else fails to compile.
template <size_t N>
constexpr std::array<Row, N> join(std::initializer_list<std::span<const Row>> parts) {
  // N comes from the country's row counts, so the result has the length the report table is
  // expected to have. For the US that is 42 + 20 + 53 = 115 rows, for Australia 42 + 22 + 53 =
  // 117.
  std::array<Row, N> rows{};
  size_t n = 0;
  for (std::span<const Row> part : parts) {
    for (const Row& r : part) {
      // The bound is tested first, so a surplus row never reaches the write below. The item test
      // then catches a gap, a duplicate or a swapped row: with a shift of 0 the Australian tail
      // would offer item 63 where 65 is due. The results initialise constexpr variables, so
      // reaching the throw stops the build.
      if (n == N || r.item != static_cast<int16_t>(n + 1)) throw "rows must cover the items in order";
      rows[n++] = r;
    }
  }
  // The loop can't notice rows missing at the end, since those it saw were in order; this test
  // does.
  if (n != N) throw "rows must cover every item";
  return rows;
}

// Shift 0 keeps the numbers as written in the tail.
constexpr auto kUsTail = tail(0);
constexpr auto kAusTail = tail(2);
// The parts must be listed in item order, as join doesn't sort them. They differ in length, and
// the spans let arrays of different sizes share one list.
constexpr auto kValRepUsRows = join<kUsRowCounts.ValRep>({kCommonHead, kUsComponents, kUsTail});
constexpr auto kValRepAusRows = join<kAusRowCounts.ValRep>({kCommonHead, kAusComponents, kAusTail});

// The layouts and their row arrays have static storage, so references to them stay valid for the
// whole run.
constexpr Layout kValRepAusLayout{kAusRowCounts.ValRep, kValRepAusRows};
constexpr Layout kValRepUsLayout{kUsRowCounts.ValRep, kValRepUsRows};

// The valuation table's blank items hold the empty text, not an empty cell.
constexpr Row empty_text(int16_t item) { return none(item).with_cell(""); }

// Lists only the items with fixed content; the others have no row, so writing this layout leaves
// their cells alone. The rows don't pass through join, so the compiler doesn't check their item
// numbers.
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

// Reads the country at the time of the call, so changing CurrCountry later makes the next call use
// the other layout, whatever shape the tables have. Codes other than "AUS", the empty one
// included, get the US rows.
const Layout& current_valrep_layout(const AppState& state) {
  return is_aus_layout(state.company.CurrCountry) ? kValRepAusLayout : kValRepUsLayout;
}

// Shared body of the block loaders: the same layout is passed each time and the tag selects the
// rows whose captions are written. Cells are not touched.
void load_valrep_captions(AppState& state, std::string_view loader) {
  write_captions(current_valrep_layout(state), loader, state.engine.ValRep_Labels);
}

}  // namespace

// Takes the layout from the argument, not from the state, so a caller can look at either one
// whatever the current country is.
const Layout& ValRes_Layout(bool aus) { return aus ? kValRepAusLayout : kValRepUsLayout; }
const Layout& Valuation_Layout() { return kValuationLayout; }

// The caption loading is handed over as a callback, so the shared routine decides when it runs
// relative to its own work on the cells. The lambda holds `state` by reference and is meant for
// use during this call only.
void Initialise_ValRes_Details(AppState& state) {
  initialise_details(current_valrep_layout(state), state.engine.ValueReportArr, [&] { Load_ValRes_Labels(state); });
}

// Replaces whatever column p holds, figures included, with the starting content. Captions are not
// reloaded.
void Initialise_ValRes_Column(AppState& state, int16_t p) {
  write_period_cells(current_valrep_layout(state), state.engine.ValueReportArr, p);
}

void Load_ValRes_Labels(AppState& state) {
  const Layout& layout = current_valrep_layout(state);
  // Checked before the first block, so a table of the wrong shape is refused before a caption is
  // written.
  check_shape(layout, state.engine.ValRep_Labels);
  Load_ValRes_Nopat_Labels(state);
  Load_ValRes_Capital_Labels(state);
  Load_ValRes_CapChrg_Labels(state);
  Load_ValRes_SVA_Labels(state);
  Load_ValRes_EcRoce_Labels(state);
  Load_ValRes_Spread_Labels(state);
  // The rows left over are the two tagged for this function. An item has one row and a row one
  // tag, so the blocks don't overlap and this step overwrites none of their captions.
  write_captions(layout, kValRepLabels, state.engine.ValRep_Labels);
}

// The block loaders can be called singly to restore one block's captions without disturbing the
// others.
void Load_ValRes_Nopat_Labels(AppState& state) { load_valrep_captions(state, kNopat); }
// This block draws on all three parts of the report: the end of the head, the components and the
// tail's closing and average capital. For the US these last two are items 64 and 66, for Australia
// 66 and 68.
void Load_ValRes_Capital_Labels(AppState& state) { load_valrep_captions(state, kValRepCapital); }
void Load_ValRes_CapChrg_Labels(AppState& state) { load_valrep_captions(state, kCapChrg); }
void Load_ValRes_SVA_Labels(AppState& state) { load_valrep_captions(state, kSVA); }
void Load_ValRes_EcRoce_Labels(AppState& state) { load_valrep_captions(state, kEcRoce); }
void Load_ValRes_Spread_Labels(AppState& state) { load_valrep_captions(state, kSpread); }

// Works without the country code, as there is one table for all. Only the 14 listed items are
// written, so figures in other rows survive a repeated call.
void Initialise_Valuation_Details(AppState& state) { write_cells(kValuationLayout, state.engine.ValuationArr); }

}  // namespace qv
