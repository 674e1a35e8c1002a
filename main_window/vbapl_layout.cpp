/*
 * Describes the value-based P&L table row by row for two layouts, Australian and US, and writes
 * either one into the engine's tables. Each item of a layout is a caption, a ruled line, a blank,
 * or a row whose caption another loader supplies. The layout is picked from the company's country;
 * captions go to VBAPL_Labels and rules to the cells of VBAPL_Arr. A reset goes through
 * Initialise_VBAPL_Details, while Load_VBAPL_Labels can also run alone and then leaves the cells
 * untouched.
 */
#include "vbapl_layout.h"

#include <string_view>

#include "stand_ins.h"

namespace qv {

using namespace layout;

namespace {

// The loader names tag the rows. Load_VBAPL_Labels passes kLabels to write_captions, so rows
// tagged kOther keep whatever caption they already hold.
constexpr std::string_view kLabels = "Load_VBAPL_Labels";
// Fills the US detail items 32-116, repeating statutory P&L captions.
constexpr std::string_view kOther = "Load_VBAPL_Other_Labels";

// Rules written into periods 2 to 44 only: the value-based P&L of the first
// period has a figure in its bottom line alone, so period 1 carries only the
// rules around that line (written for every period with rule()).
constexpr Row single_rule(int16_t item) { return rule(item, kSingleRule, Periods::FromSecond); }
// In the Australian layout double_rule(14) leaves period 1 empty, while rule(46, kDoubleRule)
// under the bottom line is written in period 1 as well.
constexpr Row double_rule(int16_t item) { return rule(item, kDoubleRule, Periods::FromSecond); }

// Items run from 1 to 46 without a gap, in order. Blank lines are listed with none() so that each
// item of the table has its row here; an added or removed item shifts the numbers of those below
// it and the row count must follow.
constexpr Row kAusRows[] = {
    text(1, "SALES", kLabels),
    text(2, "Add Other Income", kLabels),
    single_rule(3),
    text(4, "*TOTAL INCOME", kLabels),
    double_rule(5),
    none(6),
    text(7, "*EXPENSES", kLabels),
    text(8, "-Cost of Goods Sold", kLabels),
    text(9, "-Variable Expenses", kLabels),
    text(10, "-Fixed Expenses", kLabels),
    text(11, "-Other Expenses", kLabels),
    single_rule(12),
    text(13, "*TOTAL EXPENSES", kLabels),
    double_rule(14),
    none(15),
    text(16, "*E.B.I.T", kLabels),
    text(17, "Less Net Interest", kLabels),
    single_rule(18),
    text(19, "*OPER. PROFIT-B.TAX", kLabels),
    text(20, "Less INCOME TAX", kLabels),
    single_rule(21),
    text(22, "*OPER. PROFIT-A.TAX", kLabels),
    single_rule(23),
    none(24),
    // 25, 26, 28 and 31 follow the analyst's extraordinary-items label once a
    // company's labels are loaded; a reset writes these texts.
    text(25, "Prof(Loss) Ext.Items", kLabels),
    text(26, "Inc.Tax Ext.Items", kLabels),
    none(27),
    text(28, "*Prof(Loss)Ext.Items-A.Tax", kLabels),
    single_rule(29),
    none(30),
    text(31, "*Op.&Ext.Prof(Loss)-A.Tax", kLabels),
    text(32, "Less Non-Oper.Expenses/Inc.", kLabels),
    single_rule(33),
    text(34, "*Net Profit After Tax", kLabels),
    text(35, "Less Outside Eqty Int.", kLabels),
    single_rule(36),
    text(37, "*Net Prof.A.Tax&Min.Int.", kLabels),
    text(38, "*Ret.Prof.Beg.-of-Year", kLabels),
    text(39, "Trans.From Reserves", kLabels),
    single_rule(40),
    text(41, "Tot.Avail.for Approp.", kLabels),
    text(42, "Dividends Paid", kLabels),
    text(43, "Trans. To Reserves", kLabels),
    single_rule(44),
    text(45, "*RET.PROF.END-OF-YEAR", kLabels),
    rule(46, kDoubleRule),
};

// Items run from 1 to 117 without a gap. Items 1 to 31 are the summary with texts of their own;
// from 32 on the table gives only the place of captions, rules and blanks, and by() names the
// loader that supplies the words. Items 29 and 31 enclose the bottom line, item 30, and so use
// rule() to appear in period 1 too.
constexpr Row kUsRows[] = {
    text(1, "Sales", kLabels),
    text(2, "Other Income", kLabels),
    single_rule(3),
    text(4, "*Total Income", kLabels),
    double_rule(5),
    text(6, "*Less Expenses", kLabels),
    text(7, "Cost of Sales", kLabels),
    text(8, "Other:  Variable Expenses", kLabels),
    text(9, "Other:  Fixed Expenses", kLabels),
    text(10, "Other Expenses", kLabels),
    single_rule(11),
    text(12, "*Total Expenses", kLabels),
    double_rule(13),
    text(14, "*E.B.I.T.", kLabels),
    text(15, "Net Interest Expense", kLabels),
    single_rule(16),
    text(17, "*Operating Income Before Tax", kLabels),
    text(18, "Less Income Tax", kLabels),
    single_rule(19),
    text(20, "*Operating Income After Tax", kLabels),
    // 21 and 23 follow the analyst's extraordinary-items label once a
    // company's labels are loaded; a reset writes these texts.
    text(21, "Net Extraord.Income(Loss)", kLabels),
    single_rule(22),
    text(23, "*Oper.& Extraord.Inc.(Loss)After Tax", kLabels),
    text(24, "Less Non Oper.Expenses (Income)", kLabels),
    single_rule(25),
    text(26, "*Net Income After Tax", kLabels),
    text(27, "Less  Prefered Stock Dividends", kLabels),
    text(28, "      Minority Interest", kLabels),
    rule(29, kSingleRule),
    text(30, "*Net Income(loss)to common s/h's", kLabels),
    rule(31, kDoubleRule),
    // 32-116: the detail of income and expenses by schedule.
    by(32, kOther),
    by(33, kOther),
    by(34, kOther),
    by(35, kOther),
    by(36, kOther),
    by(37, kOther),
    by(38, kOther),
    by(39, kOther),
    by(40, kOther),
    by(41, kOther),
    by(42, kOther),
    single_rule(43),
    by(44, kOther),
    single_rule(45),
    by(46, kOther),
    by(47, kOther),
    by(48, kOther),
    by(49, kOther),
    single_rule(50),
    by(51, kOther),
    double_rule(52),
    by(53, kOther),
    by(54, kOther),
    by(55, kOther),
    by(56, kOther),
    by(57, kOther),
    by(58, kOther),
    by(59, kOther),
    by(60, kOther),
    by(61, kOther),
    by(62, kOther),
    by(63, kOther),
    by(64, kOther),
    by(65, kOther),
    single_rule(66),
    by(67, kOther),
    double_rule(68),
    by(69, kOther),
    by(70, kOther),
    by(71, kOther),
    by(72, kOther),
    by(73, kOther),
    by(74, kOther),
    by(75, kOther),
    by(76, kOther),
    by(77, kOther),
    by(78, kOther),
    by(79, kOther),
    single_rule(80),
    by(81, kOther),
    double_rule(82),
    by(83, kOther),
    by(84, kOther),
    by(85, kOther),
    by(86, kOther),
    by(87, kOther),
    by(88, kOther),
    by(89, kOther),
    by(90, kOther),
    by(91, kOther),
    by(92, kOther),
    by(93, kOther),
    by(94, kOther),
    single_rule(95),
    by(96, kOther),
    double_rule(97),
    by(98, kOther),
    by(99, kOther),
    by(100, kOther),
    by(101, kOther),
    by(102, kOther),
    single_rule(103),
    by(104, kOther),
    double_rule(105),
    by(106, kOther),
    by(107, kOther),
    none(108),
    by(109, kOther),
    by(110, kOther),
    none(111),
    by(112, kOther),
    by(113, kOther),
    by(114, kOther),
    single_rule(115),
    by(116, kOther),
    double_rule(117),
};

// The row count comes from the shared counts rather than from the length of the array, so both
// must agree: 46 items for this layout and 117 for the US one.
constexpr Layout kAusLayout{kAusRowCounts.VBAPL, kAusRows};
constexpr Layout kUsLayout{kUsRowCounts.VBAPL, kUsRows};

}  // namespace

// The reference is to a constant with static lifetime, so a caller may keep it.
const Layout& VBAPL_Layout(bool aus) { return aus ? kAusLayout : kUsLayout; }

// The shape is checked before anything is written. If the tables are dimensioned for the other
// country, the error leaves captions and cells as they were instead of half filled.
void Initialise_VBAPL_Details(AppState& state) {
  const Layout& layout = VBAPL_Layout(is_aus_layout(state.company.CurrCountry));
  check_shape(layout, state.engine.VBAPL_Arr);
  Load_VBAPL_Labels(state);
  // Uses the same layout that was checked above, so the rules land in rows that exist.
  write_cells(layout, state.engine.VBAPL_Arr);
}

// Writes the captions of the chosen layout without touching the cells. It can be called without
// Initialise_VBAPL_Details, and tables of the other country's shape raise a subscript error here
// too.
void Load_VBAPL_Labels(AppState& state) {
  const bool aus = is_aus_layout(state.company.CurrCountry);
  write_captions(VBAPL_Layout(aus), kLabels, state.engine.VBAPL_Labels);
  // The detail captions exist only in the US layout, which every country that is not Australian by
  // is_aus_layout gets, the UK included. They are loaded after the summary captions, items 1 to
  // 30.
  if (!aus) Load_VBAPL_Other_Labels(state);
}

}  // namespace qv
