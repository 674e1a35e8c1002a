/*
 * Describes every row of the value-based P&L in two constant tables and writes captions and
 * separators from them. A row holds its item number and is a fixed caption, a copy of a statutory
 * caption, a rule or a blank; caption rows also carry the name of the loader that writes them. The
 * country code picks the table, the shared helpers of layout_rows.h do the writing, and the
 * initialiser runs the caption loader as its first step. For the US layout that loader goes on to
 * the detail, which reads StatPL_Labels, so those captions have to be there beforehand.
 */
#include "vbapl_layout.h"

#include <string_view>


namespace qv {

using namespace layout;

namespace {

// This name is both the tag on the rows and the argument given to write_captions, which is how one
// table can serve two loaders: in the US table items 1-30 carry this tag and the detail items the
// other. A new caption row needs the tag of the loader that is meant to write it.
constexpr std::string_view kVBAPLLabels = "Load_VBAPL_Labels";
// The US detail items 32-116. Its prefixed() rows copy the statutory P&L
// caption of the item named as it stands when the loader runs: the sales
// block (P&L items 4-14 and 16; item 4 has no caption), the cost-of-sales
// labels (22-31), the variable-expense block (41-48) and the fixed-expense
// block (52-59).
constexpr std::string_view kOther = "Load_VBAPL_Other_Labels";

// Rules written into periods 2 to 44 only: the value-based P&L of the first
// period has a figure in its bottom line alone, so period 1 carries only the
// rules around that line (written for every period with rule()).
constexpr Row single_rule(int16_t item) { return rule(item, kSingleRule, Periods::FromSecond); }
// Used under totals, as at item 5 below the total income of item 4. The rows that must also show
// in period 1 call rule() directly instead: item 46 in the Australian table, items 29 and 31 in
// the US one.
constexpr Row double_rule(int16_t item) { return rule(item, kDoubleRule, Periods::FromSecond); }

// Items 1 to 46 each have one row in ascending order, with none() holding the place of a blank, so
// a gap or a repeated number is easy to spot. The split is 28 captions, 10 single rules, 3 double
// rules and 5 blanks. Inserting an item means renumbering all that follow, along with the code
// that reads them by number.
constexpr Row kVBAPLAusRows[] = {
    text(1, "SALES", kVBAPLLabels),
    text(2, "Add Other Income", kVBAPLLabels),
    single_rule(3),
    text(4, "*TOTAL INCOME", kVBAPLLabels),
    double_rule(5),
    none(6),
    text(7, "*EXPENSES", kVBAPLLabels),
    text(8, "-Cost of Goods Sold", kVBAPLLabels),
    text(9, "-Variable Expenses", kVBAPLLabels),
    text(10, "-Fixed Expenses", kVBAPLLabels),
    text(11, "-Other Expenses", kVBAPLLabels),
    single_rule(12),
    text(13, "*TOTAL EXPENSES", kVBAPLLabels),
    double_rule(14),
    none(15),
    text(16, "*E.B.I.T", kVBAPLLabels),
    text(17, "Less Net Interest", kVBAPLLabels),
    single_rule(18),
    text(19, "*OPER. PROFIT-B.TAX", kVBAPLLabels),
    text(20, "Less INCOME TAX", kVBAPLLabels),
    single_rule(21),
    text(22, "*OPER. PROFIT-A.TAX", kVBAPLLabels),
    single_rule(23),
    none(24),
    // 25, 26, 28 and 31 follow the analyst's extraordinary-items label once a
    // company's labels are loaded; a reset writes these texts.
    text(25, "Prof(Loss) Ext.Items", kVBAPLLabels),
    text(26, "Inc.Tax Ext.Items", kVBAPLLabels),
    none(27),
    text(28, "*Prof(Loss)Ext.Items-A.Tax", kVBAPLLabels),
    single_rule(29),
    none(30),
    text(31, "*Op.&Ext.Prof(Loss)-A.Tax", kVBAPLLabels),
    text(32, "Less Non-Oper.Expenses/Inc.", kVBAPLLabels),
    single_rule(33),
    text(34, "*Net Profit After Tax", kVBAPLLabels),
    text(35, "Less Outside Eqty Int.", kVBAPLLabels),
    single_rule(36),
    text(37, "*Net Prof.A.Tax&Min.Int.", kVBAPLLabels),
    text(38, "*Ret.Prof.Beg.-of-Year", kVBAPLLabels),
    text(39, "Trans.From Reserves", kVBAPLLabels),
    single_rule(40),
    text(41, "Tot.Avail.for Approp.", kVBAPLLabels),
    text(42, "Dividends Paid", kVBAPLLabels),
    text(43, "Trans. To Reserves", kVBAPLLabels),
    single_rule(44),
    text(45, "*RET.PROF.END-OF-YEAR", kVBAPLLabels),
    rule(46, kDoubleRule),
};

// The last argument that matters in a prefixed() row is the statutory item it copies, and its
// distance from the row's own number changes by block: 28 for items 32-44 (32 copies 4, 44 copies
// 16), 32 for 54-63, 28 for 69-76 and 31 for 83-90. Moving a block therefore changes the first
// number of its rows but not the statutory one. Item 43 is a rule, so statutory item 15 is not
// copied.
constexpr Row kVBAPLUsRows[] = {
    text(1, "Sales", kVBAPLLabels),
    text(2, "Other Income", kVBAPLLabels),
    single_rule(3),
    text(4, "*Total Income", kVBAPLLabels),
    double_rule(5),
    text(6, "*Less Expenses", kVBAPLLabels),
    text(7, "Cost of Sales", kVBAPLLabels),
    text(8, "Other:  Variable Expenses", kVBAPLLabels),
    text(9, "Other:  Fixed Expenses", kVBAPLLabels),
    text(10, "Other Expenses", kVBAPLLabels),
    single_rule(11),
    text(12, "*Total Expenses", kVBAPLLabels),
    double_rule(13),
    text(14, "*E.B.I.T.", kVBAPLLabels),
    text(15, "Net Interest Expense", kVBAPLLabels),
    single_rule(16),
    text(17, "*Operating Income Before Tax", kVBAPLLabels),
    text(18, "Less Income Tax", kVBAPLLabels),
    single_rule(19),
    text(20, "*Operating Income After Tax", kVBAPLLabels),
    // 21 and 23 follow the analyst's extraordinary-items label once a
    // company's labels are loaded; a reset writes these texts.
    text(21, "Net Extraord.Income(Loss)", kVBAPLLabels),
    single_rule(22),
    text(23, "*Oper.& Extraord.Inc.(Loss)After Tax", kVBAPLLabels),
    text(24, "Less Non Oper.Expenses (Income)", kVBAPLLabels),
    single_rule(25),
    text(26, "*Net Income After Tax", kVBAPLLabels),
    text(27, "Less  Prefered Stock Dividends", kVBAPLLabels),
    text(28, "      Minority Interest", kVBAPLLabels),
    rule(29, kSingleRule),
    text(30, "*Net Income(loss)to common s/h's", kVBAPLLabels),
    rule(31, kDoubleRule),
    // 32-116: the detail of income and expenses by schedule.
    prefixed(32, "", 4, kOther),
    prefixed(33, "", 5, kOther),
    prefixed(34, "", 6, kOther),
    prefixed(35, "", 7, kOther),
    prefixed(36, "", 8, kOther),
    prefixed(37, "", 9, kOther),
    prefixed(38, "", 10, kOther),
    prefixed(39, "", 11, kOther),
    prefixed(40, "", 12, kOther),
    prefixed(41, "", 13, kOther),
    prefixed(42, "", 14, kOther),
    single_rule(43),
    prefixed(44, "", 16, kOther),
    single_rule(45),
    text(46, "*Other Income", kOther),
    text(47, "Tot.Oth.Inc.Cont.Oper's", kOther),
    text(48, "VBA Tot.Net Oth.Inc.Discont.Oper's", kOther),
    text(49, "NetCumEffectonPriorYrsofAcc.Ch.", kOther),
    single_rule(50),
    text(51, "*VBA Other Income", kOther),
    double_rule(52),
    text(53, "*Cost of Sales", kOther),
    prefixed(54, "", 22, kOther),
    prefixed(55, "", 23, kOther),
    prefixed(56, "", 24, kOther),
    prefixed(57, "", 25, kOther),
    prefixed(58, "", 26, kOther),
    prefixed(59, "", 27, kOther),
    prefixed(60, "", 28, kOther),
    prefixed(61, "", 29, kOther),
    prefixed(62, "", 30, kOther),
    prefixed(63, "", 31, kOther),
    text(64, "Fixed Cost of Sales", kOther),
    text(65, "Depreciation cost of sales", kOther),
    single_rule(66),
    text(67, "*Cost of Sales", kOther),
    double_rule(68),
    prefixed(69, "", 41, kOther),
    prefixed(70, "", 42, kOther),
    prefixed(71, "", 43, kOther),
    prefixed(72, "", 44, kOther),
    prefixed(73, "", 45, kOther),
    prefixed(74, "", 46, kOther),
    prefixed(75, "", 47, kOther),
    prefixed(76, "", 48, kOther),
    text(77, "Selling, Gen.& Admin.-Var.Exp.", kOther),
    text(78, "Net Pension & Retirement Costs", kOther),
    text(79, "Total Def. Compensation Cost", kOther),
    single_rule(80),
    text(81, "*Total Variable Expenses", kOther),
    double_rule(82),
    prefixed(83, "", 52, kOther),
    prefixed(84, "", 53, kOther),
    prefixed(85, "", 54, kOther),
    prefixed(86, "", 55, kOther),
    prefixed(87, "", 56, kOther),
    prefixed(88, "", 57, kOther),
    prefixed(89, "", 58, kOther),
    prefixed(90, "", 59, kOther),
    text(91, "Selling, Gen.& Admin.-Fix.Exp.", kOther),
    text(92, "Net Pension & Retirement Costs", kOther),
    text(93, "Total Def. Compensation Cost", kOther),
    text(94, "CVA Oth: Fix.Exp.Dep.& Amort", kOther),
    single_rule(95),
    text(96, "*Total Fixed Expenses", kOther),
    double_rule(97),
    text(98, "*Other Expenses", kOther),
    text(99, "VBA Tot.Oth.Exp.Cont.Oper's", kOther),
    text(100, "VBA Tot.Net Oth.(Loss) Discont.Oper", kOther),
    text(101, "Total Unrealized & Realized Losses", kOther),
    text(102, "Net Cum.Effect on Prior Yrs.of Acc.Ch.", kOther),
    single_rule(103),
    text(104, "*VBA Other Expenses", kOther),
    double_rule(105),
    text(106, "*Non Operating Expenses", kOther),
    text(107, "Other Losses", kOther),
    none(108),
    text(109, "Less Other Gains", kOther),
    text(110, "Non Operating Income/Loss", kOther),
    none(111),
    text(112, "*Net Non Operating Expenses (Income)", kOther),
    text(113, "*VBA Tot.Net Oth.Inc.(Loss) Discont.Oper", kOther),
    text(114, "Net Cum.Effect on Prior Yrs.of Acc.Ch.", kOther),
    single_rule(115),
    text(116, "*VBA Non-Op.Expenses (Income)", kOther),
    double_rule(117),
};

// The size comes from the shared row counts and not from the length of the array, so the count and
// the last item, 46 here and 117 in the US table, have to be changed together.
constexpr Layout kVBAPLAusLayout{kAusRowCounts.VBAPL, kVBAPLAusRows};
constexpr Layout kVBAPLUsLayout{kUsRowCounts.VBAPL, kVBAPLUsRows};

}  // namespace

// Both layouts are constants that live as long as the program, so the reference stays valid and
// the caller owns nothing.
const Layout& VBAPL_Layout(bool aus) { return aus ? kVBAPLAusLayout : kVBAPLUsLayout; }

void Initialise_VBAPL_Details(AppState& state) {
  // The lambda hands this layout's own caption step to the shared helper, which adds the separator
  // cells after it. Going through Load_VBAPL_Labels also brings in the US detail without a second
  // call here.
  initialise_details(VBAPL_Layout(is_aus_layout(state.company.CurrCountry)), state.engine.VBAPL_Arr,
                     [&] { Load_VBAPL_Labels(state); });
}

void Load_VBAPL_Labels(AppState& state) {
  const bool aus = is_aus_layout(state.company.CurrCountry);
  // Writes only the rows tagged with this name: items up to 45 in the Australian table, up to 30
  // in the US one. None of them is a copy, so no statutory table is passed.
  write_captions(VBAPL_Layout(aus), kVBAPLLabels, state.engine.VBAPL_Labels);
  // The Australian table has no rows with the detail tag. Every other country code takes the US
  // table and so gets the detail as well.
  if (!aus) Load_VBAPL_Other_Labels(state);
}

void Load_VBAPL_Other_Labels(AppState& state) {
  // The US table is named outright, so the country code plays no part and an Australian-shaped
  // label table raises 9. The statutory captions are the source for the prefixed() rows; if they
  // change later, the copies keep the old text until this runs again.
  write_captions(kVBAPLUsLayout, kOther, state.engine.VBAPL_Labels, &state.engine.StatPL_Labels);
}

}  // namespace qv
