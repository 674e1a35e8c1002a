/*
 * Holds the profit and loss layout as two constant row tables, Australian and US, and writes its
 * captions into StatPL_Labels. A caption row names the loader that owns it, and a loader passes
 * its own name with a table to write_captions to have its rows written. Load_StatPL_Labels checks
 * the table's shape and then runs the loaders the country needs; Initialise_StatPL_Details wraps
 * it and also passes on the value table StatPLArr. The country code in the state selects the
 * table, except in the six US schedules, which are tied to the US one.
 */
#include "statpl_layout.h"

#include <string_view>

#include "label_rows.h"
#include "line_labels.h"

namespace qv {

using namespace layout;

namespace {

// Loaders of this layout: each writes the captions of its own rows.
constexpr std::string_view kStatPLLabels = "Load_StatPL_Labels";
// Has rows in both tables: Australian items 47-60 and US items 82-92. The rules inside such a
// range name no loader, so they are not captions of anyone's.
constexpr std::string_view kStatPLOthCost = "Load_StatPL_OthCost_Labels";
// Australian items 67-74 and US items 185-194.
constexpr std::string_view kStatPLExtItems = "Load_StatPL_ExtItems_Labels";

// Loaders of the schedule blocks.
constexpr std::string_view kStatPLOthInc = "Load_StatPL_OthInc_Labels";
// Australian items 25-33 and US items 138-149.
constexpr std::string_view kInterest = "Load_StatPL_Interest_Labels";
// Australian items 35-41 and US items 94-100.
constexpr std::string_view kNonOpCost = "Load_StatPL_NonOpCost_Labels";
// This name and the five after it occur in the US table alone. Here the rows are 35-39, numbers
// that the Australian table uses for non-operating expenses.
constexpr std::string_view kSellGenAdmin = "Load_StatPL_SellGenAdmin_Labels";
// US items 64-74.
constexpr std::string_view kStatPLPenRet = "Load_StatPL_PenRet_Labels";
// US items 76-80.
constexpr std::string_view kDefComp = "Load_StatPL_DefComp_Labels";
// US items 102-118, all beyond the 96 rows of the Australian table.
constexpr std::string_view kUnrealRealLoss = "Load_StatPL_UnrealRealLoss_Labels";
// US items 156-181, the longest block with a single owner.
constexpr std::string_view kDiscontOper = "Load_StatPL_DiscontOper_Labels";
// US items 196-201.
constexpr std::string_view kNetAccumEff = "Load_StatPL_NetAccumEff_Labels";

// Loaders that fill rows of this layout from elsewhere.
constexpr std::string_view kSAL = "Load_SAL_Labels";
// US items 19-33. The Australian table has fixed texts for its cost of goods sold (items 18-23)
// and gives them to Load_StatPL_Labels instead.
constexpr std::string_view kCOS = "Load_COS_Labels";
// US items 41-50; the Australian layout has a single line for variable expenses, item 43.
constexpr std::string_view kVAR = "Load_VAR_Labels";
// US items 52-62; the Australian counterpart is the single item 45.
constexpr std::string_view kFIX = "Load_FIX_Labels";

// Items 67 and 74 of the Australian layout are written by both
// Load_StatPL_Labels and Load_StatPL_ExtItems_Labels with the same text; the
// table gives them to the latter, which Load_StatPL_Labels always runs.
constexpr Row kStatPLAusRows[] = {
    none(1),
    none(2),
    text(3, "Sales", kStatPLLabels),
    // 4-15: other-income captions from Load_StatPL_OthInc_Labels
    text(4, "*OTHER INCOME", kStatPLOthInc),
    text(5, "Other Income", kStatPLOthInc),
    text(6, "Capital Income", kStatPLOthInc),
    text(7, "Interest Received", kStatPLOthInc),
    text(8, "Profit on Sale of Assets", kStatPLOthInc),
    text(9, "Foreign Exchange Gains", kStatPLOthInc),
    text(10, "Revaluation Increments", kStatPLOthInc),
    text(11, "Oth.Income Adjustment", kStatPLOthInc),
    rule(12, kSingleRule),
    text(13, "*TOTAL OTHER INCOME", kStatPLOthInc),
    rule(14, kSingleRule),
    text(15, "*TOTAL SALES & OTHER INCOME", kStatPLOthInc),
    rule(16, kSingleRule),
    text(17, "*Less TOTAL EXPENSES", kStatPLLabels),
    text(18, "*COST OF GOODS SOLD", kStatPLLabels),
    text(19, "Variable COS", kStatPLLabels),
    text(20, "Fixed COS", kStatPLLabels),
    text(21, "Depreciation COS", kStatPLLabels),
    rule(22, kSingleRule),
    text(23, "*TOTAL C.O.G.S.", kStatPLLabels),
    rule(24, kSingleRule),
    // 25-33: interest captions from Load_StatPL_Interest_Labels
    text(25, "*INTEREST", kInterest),
    text(26, "OverDraft Int.", kInterest),
    text(27, "Short Term Int.", kInterest),
    text(28, "Long Term Int.", kInterest),
    rule(29, kSingleRule),
    text(30, "*TOTAL INTEREST", kInterest),
    text(31, "Less Capitalised Int.", kInterest),
    rule(32, kSingleRule),
    text(33, "*NET INTEREST PAID", kInterest),
    rule(34, kSingleRule),
    // 35-41: non-operating expense captions from Load_StatPL_NonOpCost_Labels
    text(35, "*NON-OP.EXPENSES", kNonOpCost),
    text(36, "Other Losses", kNonOpCost),
    none(37),
    text(38, "Less Other Gains", kNonOpCost),
    text(39, "     Non-Op.Inc./Loss", kNonOpCost),
    rule(40, kSingleRule),
    text(41, "*NET NON-OP.EXPENSES", kNonOpCost),
    rule(42, kSingleRule),
    text(43, "VARIABLE EXPENSES", kStatPLLabels),
    rule(44, kSingleRule),
    text(45, "FIXED EXPENSES", kStatPLLabels),
    rule(46, kSingleRule),
    text(47, "*OTHER EXPENSES", kStatPLOthCost),
    text(48, "Depreciation&Amort.Expense", kStatPLOthCost),
    text(49, "Other Expenses", kStatPLOthCost),
    text(50, "Grs.Abn.NR Loss", kStatPLOthCost),
    text(51, "Loss on sale of Assets", kStatPLOthCost),
    text(52, "Foreign Exchange Loss", kStatPLOthCost),
    text(53, "Reval.Decrements", kStatPLOthCost),
    text(54, "W/Off of Res.&Dev.", kStatPLOthCost),
    text(55, "W/Off of Oth.Proj&Cap", kStatPLOthCost),
    text(56, "W/Off Fur.Exp.(C.Assets)", kStatPLOthCost),
    rule(57, kSingleRule),
    text(58, "*Total Other Expenses", kStatPLOthCost),
    rule(59, kSingleRule),
    text(60, "Tax Ben.Abn.NR Loss *", kStatPLOthCost),
    rule(61, kSingleRule),
    text(62, "*TOTAL EXPENSES (Manual)", kStatPLLabels),
    rule(63, kSingleRule),
    text(64, "Operating Profit", kStatPLLabels),
    text(65, "Income Tax", kStatPLLabels),
    rule(66, kSingleRule),
    text(67, "Op.Prof.AT&Before ExtItems", kStatPLExtItems),
    text(68, "EXTRAORD. ITEMS", kStatPLExtItems),
    text(69, "Profit (Loss)", kStatPLExtItems),
    text(70, "Income Tax", kStatPLExtItems),
    rule(71, kSingleRule),
    text(72, "*Net ExtraOrd.Items", kStatPLExtItems),
    rule(73, kSingleRule),
    text(74, "Op.Prof.AT&ExtItems", kStatPLExtItems),
    none(75),
    text(76, "Less Minority Interest", kStatPLLabels),
    rule(77, kSingleRule),
    text(78, "Net Prof.AT&Minority Interest", kStatPLLabels),
    text(79, "Ret.Prof.Begining-of-Year", kStatPLLabels),
    rule(80, kSingleRule),
    none(81),
    rule(82, kSingleRule),
    text(83, "*Less Other Appropriation", kStatPLLabels),
    text(84, "Transfer From Resrv", kStatPLLabels),
    none(85),
    text(86, "Less Ord.Dividends", kStatPLLabels),
    text(87, "     Pref. Dividends", kStatPLLabels),
    text(88, "     Trans. to Resrv", kStatPLLabels),
    rule(89, kSingleRule),
    text(90, "*Total Other Approp.", kStatPLLabels),
    rule(91, kSingleRule),
    text(92, "*RETAINED PROFIT END-OF-YEAR", kStatPLLabels),
    rule(93, kDoubleRule),
    none(94),
    none(95),
    // Footnote to item 60, one text joined from three pieces.
    text(96,
         "(* As the Tax benefit is already included in the "
         "Statutory Income Tax expense so it is not "
         "included in Total Other Expenses.)",
         kStatPLLabels),
};

// One entry for each item from 1 to 208, in order, with the empty ones written out as none. Rows
// made with by name a loader but carry no text, because their captions are line labels that can
// differ between companies. A single rule usually stands above a total and a double rule closes a
// block: 32 is single, 33 the total, 34 double. The Australian table has just one double rule,
// item 93. Items 92, 173, 175, 179 and 181 contain a typographic apostrophe, so the file must be
// saved in an encoding that keeps it.
constexpr Row kStatPLUsRows[] = {
    none(1),
    none(2),
    none(3),
    none(4),
    // 5-16: the analyst's sales labels and their total, from Load_SAL_Labels
    by(5, kSAL),
    by(6, kSAL),
    by(7, kSAL),
    by(8, kSAL),
    by(9, kSAL),
    by(10, kSAL),
    by(11, kSAL),
    by(12, kSAL),
    by(13, kSAL),
    by(14, kSAL),
    rule(15, kSingleRule),
    by(16, kSAL),
    rule(17, kDoubleRule),
    text(18, "*Less EXPENSES", kStatPLLabels),
    // 19-33: cost-of-sales captions, items 22-31 the analyst's cost-of-sales labels, from Load_COS_Labels
    by(19, kCOS),
    by(20, kCOS),
    by(21, kCOS),
    by(22, kCOS),
    by(23, kCOS),
    by(24, kCOS),
    by(25, kCOS),
    by(26, kCOS),
    by(27, kCOS),
    by(28, kCOS),
    by(29, kCOS),
    by(30, kCOS),
    by(31, kCOS),
    rule(32, kSingleRule),
    by(33, kCOS),
    rule(34, kDoubleRule),
    // 35-39: selling, general and administrative captions from Load_StatPL_SellGenAdmin_Labels
    text(35, "*SELLING, GENERAL & ADMIN.", kSellGenAdmin),
    text(36, "Selling,Gen.&Admin.-Variable Exp.", kSellGenAdmin),
    text(37, "Selling,Gen.&Admin.-Fixed Exp.", kSellGenAdmin),
    rule(38, kSingleRule),
    text(39, "*Total Selling,Gen.&Admin,", kSellGenAdmin),
    rule(40, kDoubleRule),
    // 41-50: variable-expense captions, items 44-47 the analyst's variable-expense labels, from Load_VAR_Labels
    by(41, kVAR),
    by(42, kVAR),
    by(43, kVAR),
    by(44, kVAR),
    by(45, kVAR),
    by(46, kVAR),
    by(47, kVAR),
    by(48, kVAR),
    rule(49, kSingleRule),
    by(50, kVAR),
    rule(51, kDoubleRule),
    // 52-62: fixed-expense captions, items 55-58 the analyst's fixed-expense labels, from Load_FIX_Labels
    by(52, kFIX),
    by(53, kFIX),
    by(54, kFIX),
    by(55, kFIX),
    by(56, kFIX),
    by(57, kFIX),
    by(58, kFIX),
    by(59, kFIX),
    by(60, kFIX),
    rule(61, kSingleRule),
    by(62, kFIX),
    rule(63, kDoubleRule),
    // 64-74: pension and retirement cost captions from Load_StatPL_PenRet_Labels
    text(64, "*Pension & Retirement Costs", kStatPLPenRet),
    text(65, "Service Cost", kStatPLPenRet),
    text(66, "Interest Proj.Ben.Obligat's", kStatPLPenRet),
    text(67, "Amort.Unrec.Prior Serv.Cost", kStatPLPenRet),
    text(68, "Amort.Unrec.Gains(Losses)", kStatPLPenRet),
    text(69, "Amort.Unrec.Prior Net Oblig.", kStatPLPenRet),
    rule(70, kSingleRule),
    text(71, "*Total", kStatPLPenRet),
    text(72, "Less actual return plan assets", kStatPLPenRet),
    rule(73, kSingleRule),
    text(74, "*Net Pension&Retirement Costs", kStatPLPenRet),
    rule(75, kDoubleRule),
    // 76-80: deferred-compensation captions from Load_StatPL_DefComp_Labels
    text(76, "*Deferred Compensation Costs", kDefComp),
    text(77, "Service cost", kDefComp),
    text(78, "Interest", kDefComp),
    rule(79, kSingleRule),
    text(80, "*Total Defd Compensation Cost", kDefComp),
    rule(81, kDoubleRule),
    text(82, "OTHER EXPENSES", kStatPLOthCost),
    text(83, "*From Continuing Operations:", kStatPLOthCost),
    text(84, "Restructuring Costs", kStatPLOthCost),
    text(85, "Other Expenses", kStatPLOthCost),
    text(86, "Foreign Exchange Loss", kStatPLOthCost),
    text(87, "Revaluation Decrement", kStatPLOthCost),
    text(88, "W/Off of Res.& Development", kStatPLOthCost),
    text(89, "W/Off of Oth.Project&Capital", kStatPLOthCost),
    text(90, "W/Off Further Expenditure(CA)", kStatPLOthCost),
    rule(91, kSingleRule),
    text(92, "*Total Oth.Exp.Cont.Oper’s", kStatPLOthCost),
    rule(93, kDoubleRule),
    // 94-100: non-operating expense captions from Load_StatPL_NonOpCost_Labels
    text(94, "*NON-OP.EXPENSES", kNonOpCost),
    text(95, "Other Losses", kNonOpCost),
    none(96),
    text(97, "Less Other Gains", kNonOpCost),
    text(98, "     Non-Op.Inc./Loss", kNonOpCost),
    rule(99, kSingleRule),
    text(100, "*NET NON-OP.EXPENSES", kNonOpCost),
    rule(101, kDoubleRule),
    // 102-118: unrealised and realised loss captions from Load_StatPL_UnrealRealLoss_Labels
    text(102, "*UNREALIZED & REALIZED LOSSES", kUnrealRealLoss),
    text(103, "*Unrealized Losses :", kUnrealRealLoss),
    text(104, "    Securities for Trading(CA)", kUnrealRealLoss),
    text(105, "    to Property Plant&Equip.(OA)", kUnrealRealLoss),
    text(106, "    to Investment(Oth.Assets)", kUnrealRealLoss),
    rule(107, kSingleRule),
    text(108, "    Total Unrealized Losses", kUnrealRealLoss),
    rule(109, kSingleRule),
    text(110, "*Realized Losses :", kUnrealRealLoss),
    text(111, "    to Property Plant&Equip.(OA)", kUnrealRealLoss),
    text(112, "    Securities for Trading (C.A.)", kUnrealRealLoss),
    text(113, "    to Other Curr.Assets", kUnrealRealLoss),
    text(114, "    to Investment (Oth.Assets)", kUnrealRealLoss),
    rule(115, kSingleRule),
    text(116, "    Total Realized Losses", kUnrealRealLoss),
    rule(117, kSingleRule),
    text(118, "*Total Realized & Unrealized Losses", kUnrealRealLoss),
    rule(119, kDoubleRule),
    text(120, "*TOTAL EXPENSES (Manual)", kStatPLLabels),
    rule(121, kDoubleRule),
    text(122, "*Operating Income", kStatPLLabels),
    none(123),
    // 124-136: other-income captions from Load_StatPL_OthInc_Labels
    text(124, "*OTHER INCOME", kStatPLOthInc),
    text(125, "From Continuing Operations:", kStatPLOthInc),
    text(126, "Other Income", kStatPLOthInc),
    text(127, "Capital income", kStatPLOthInc),
    text(128, "Foreign Exch. Gain", kStatPLOthInc),
    text(129, "Other Income adjustments", kStatPLOthInc),
    text(130, "Realized gains-to PPE (O.Assets)", kStatPLOthInc),
    text(131, "Unrealiz.gains-Securities for trading", kStatPLOthInc),
    text(132, "Realized gains-Securities for trading", kStatPLOthInc),
    text(133, "Realized gains-to Other Curr. Assets", kStatPLOthInc),
    text(134, "Realized gains-to Investments(O.A.)", kStatPLOthInc),
    rule(135, kSingleRule),
    text(136, "*Total Oth.Inc.From Cont.Oper's", kStatPLOthInc),
    rule(137, kDoubleRule),
    // 138-149: interest captions from Load_StatPL_Interest_Labels
    text(138, "*NET INTEREST EXPENSE", kInterest),
    text(139, "Overdraft Interest", kInterest),
    text(140, "Short term interest", kInterest),
    text(141, "Long term interest", kInterest),
    rule(142, kSingleRule),
    text(143, "*Total Interest Paid", kInterest),
    text(144, "Less Capitalized Interest", kInterest),
    rule(145, kSingleRule),
    text(146, "*Net Interest Paid", kInterest),
    text(147, "Less Interest received", kInterest),
    rule(148, kSingleRule),
    text(149, "*Net Interest Paid(Received)", kInterest),
    rule(150, kDoubleRule),
    text(151, "*Inc.Continuing Oper's Bef.Tax", kStatPLLabels),
    text(152, "Income Tax", kStatPLLabels),
    rule(153, kSingleRule),
    text(154, "*Income Continuing Operations", kStatPLLabels),
    rule(155, kDoubleRule),
    // 156-181: discontinued-operations captions from Load_StatPL_DiscontOper_Labels
    text(156, "*Discontinued Operations", kDiscontOper),
    text(157, "*Income:", kDiscontOper),
    text(158, "Gross Income", kDiscontOper),
    text(159, "Less Tax", kDiscontOper),
    text(160, "*Net Income", kDiscontOper),
    none(161),
    text(162, "Gross gain sale disc.oper's", kDiscontOper),
    text(163, "Less Tax", kDiscontOper),
    text(164, "*Net gain sale disc.oper's", kDiscontOper),
    rule(165, kSingleRule),
    text(166, "*Tot.Oth.Inc.Discont.Oper's.", kDiscontOper),
    rule(167, kDoubleRule),
    text(168, "*Less Expenses:", kDiscontOper),
    text(169, "Gross Loss", kDiscontOper),
    text(170, "Less Tax Benefit", kDiscontOper),
    text(171, "*Net Loss", kDiscontOper),
    none(172),
    text(173, "Gross Loss sale disc.oper’s", kDiscontOper),
    text(174, "Less Tax benefit", kDiscontOper),
    text(175, "*Net Loss on sale disc.oper’s", kDiscontOper),
    none(176),
    text(177, "Termination Benefits(Expense)", kDiscontOper),
    rule(178, kSingleRule),
    text(179, "*Tot.Oth.Expense Disc.Oper’s.", kDiscontOper),
    rule(180, kDoubleRule),
    text(181, "*Net Oth.Inc.(Loss).Discont.Oper’s.", kDiscontOper),
    rule(182, kDoubleRule),
    text(183, "*Inc.Bef.Extr.Items&Cum.Ch.Acc.Pol.", kStatPLLabels),
    none(184),
    text(185, "*NET EXTRAORD.INCOME(LOSS)", kStatPLExtItems),
    text(186, "Ext.Inc.(Loss)", kStatPLExtItems),
    text(187, "Tax on Extr.Inc.(Loss)", kStatPLExtItems),
    text(188, "*Net Extraord.Income(Loss)", kStatPLExtItems),
    none(189),
    text(190, "Other: Extraord.Income(Loss)", kStatPLExtItems),
    text(191, "Tax Other Extraord.Income", kStatPLExtItems),
    text(192, "*Net Other Extraord.Inc.(Loss)", kStatPLExtItems),
    rule(193, kSingleRule),
    text(194, "*Total Net Oth.Extraord.Inc.(Loss)", kStatPLExtItems),
    rule(195, kDoubleRule),
    // 196-201: cumulative-effect captions from Load_StatPL_NetAccumEff_Labels
    text(196, "*NET CUM.EFFECT ON PRIOR YRS OF ACC.CH", kNetAccumEff),
    text(197, "Income", kNetAccumEff),
    text(198, "Expense - Variable", kNetAccumEff),
    text(199, "Expense - Fixed", kNetAccumEff),
    rule(200, kSingleRule),
    text(201, "*Net Cum.Eff.Prior Yrs.Acc.Change", kNetAccumEff),
    rule(202, kDoubleRule),
    text(203, "*Net Income", kStatPLLabels),
    text(204, "Less Pref'd Stock Dividends", kStatPLLabels),
    text(205, "     Minority Interest", kStatPLLabels),
    rule(206, kSingleRule),
    text(207, "*Net Inc.(Loss)Common S/Holders", kStatPLLabels),
    rule(208, kDoubleRule),
};

// The row count and the rows are given separately, so a row added to or removed from a table above
// does not change the count by itself; the two have to be edited together.
constexpr Layout kStatPLAusLayout{kAusRowCounts.StatPL, kStatPLAusRows};
constexpr Layout kStatPLUsLayout{kUsRowCounts.StatPL, kStatPLUsRows};

// Reads the country code afresh on each call and keeps nothing. If the code changes after the
// tables were dimensioned, the next loader therefore picks the other layout although the tables
// still have the old shape.
const Layout& current_statpl_layout(const AppState& state) {
  return StatPL_Layout(is_aus_layout(state.company.CurrCountry));
}

}  // namespace

// Returns a reference to one of two constants with static lifetime, so callers may hold on to it,
// and no state is needed to ask for either layout.
const Layout& StatPL_Layout(bool aus) { return aus ? kStatPLAusLayout : kStatPLUsLayout; }

// Caption loading is passed in as a callback, so initialise_details decides when it runs relative
// to its own work on StatPLArr. The captions go straight into state.engine.StatPL_Labels and not
// through `tables`, of which just the `pl` member is used here.
void Initialise_StatPL_Details(AppState& state, const StatementWrites& tables) {
  initialise_details(current_statpl_layout(state), state.engine.StatPLArr, tables.pl,
                     [&] { Load_StatPL_Labels(state); });
}

// Fills the captions of the whole layout. It is the one place that knows which loaders a country
// needs: the Australian layout takes its own captions and the five shared loaders, the US layout
// also the four line-label loaders and the six US schedules.
void Load_StatPL_Labels(AppState& state) {
  const bool aus = is_aus_layout(state.company.CurrCountry);
  const Layout& layout = StatPL_Layout(aus);
  TextTable& labels = state.engine.StatPL_Labels;
  // Comes before the first write, so if the check raises an error no caption has been touched yet.
  check_shape(layout, labels);
  if (aus) {
    // The US loaders must stay out of this branch. Load_StatPL_SellGenAdmin_Labels, for example,
    // would put its heading on item 35, which is "*NON-OP.EXPENSES" in the Australian layout.
    write_captions(layout, kStatPLLabels, labels);
  } else {
    // The default line labels (company code 0), the layout's own captions,
    // then the US schedules. None of these write the same item.
    Load_SAL_Labels(state, 0, 0);
    // Fills items 19-31 and 33; the table above knows these rows by owner alone, so without this
    // call they would have no caption.
    Load_COS_Labels(state, 0, 0);
    // Fills items 41-48 and 50 in the same way.
    Load_VAR_Labels(state, 0, 0);
    // Fills items 52-60 and 62 in the same way.
    Load_FIX_Labels(state, 0, 0);
    // Writes the eleven US captions that belong to no block: 18, 120, 122, 151, 152, 154, 183,
    // 203, 204, 205 and 207.
    write_captions(layout, kStatPLLabels, labels);
    // From here to the end of the branch come the schedules with no Australian rows. They use the
    // US table without looking at the country, which is right here because this branch has already
    // established it.
    Load_StatPL_SellGenAdmin_Labels(state);
    Load_StatPL_PenRet_Labels(state);
    Load_StatPL_DefComp_Labels(state);
    Load_StatPL_UnrealRealLoss_Labels(state);
    Load_StatPL_DiscontOper_Labels(state);
    Load_StatPL_NetAccumEff_Labels(state);
  }
  // The last five loaders have rows in both tables and look up the country themselves, so they
  // serve both branches. This one fills items 4-15 in the Australian layout and 124-136 in the US
  // layout.
  Load_StatPL_OthInc_Labels(state);
  Load_StatPL_Interest_Labels(state);
  Load_StatPL_NonOpCost_Labels(state);
  Load_StatPL_OthCost_Labels(state);
  // The Australian layout also depends on this call for items 67 and 74, the operating profit
  // before and after extraordinary items; without it both would stay without a caption.
  Load_StatPL_ExtItems_Labels(state);
}

// Takes its table from the current country. In the Australian layout it covers items 47 to 56, 58
// and 60, the last being the tax benefit line that the footnote in item 96 explains. In the US
// layout it covers 82 to 90 and 92.
void Load_StatPL_OthCost_Labels(AppState& state) {
  write_captions(current_statpl_layout(state), kStatPLOthCost, state.engine.StatPL_Labels);
}

// The Australian block has one set of extraordinary lines, framed by the profit before (67) and
// after (74) them. The US block has two sets, 186-188 and 190-192, with a joint total in item 194,
// so the two do not match line by line.
void Load_StatPL_ExtItems_Labels(AppState& state) {
  write_captions(current_statpl_layout(state), kStatPLExtItems, state.engine.StatPL_Labels);
}

// Interest received is one of the Australian captions here (item 7). The US rows have no such
// line, because that layout deducts it in the interest block.
void Load_StatPL_OthInc_Labels(AppState& state) {
  write_captions(current_statpl_layout(state), kStatPLOthInc, state.engine.StatPL_Labels);
}
// The blocks end differently. The Australian one stops at the net interest paid, item 33; the US
// one goes on from the same figure in item 146 with interest received (147) and a second net line
// (149).
void Load_StatPL_Interest_Labels(AppState& state) {
  write_captions(current_statpl_layout(state), kInterest, state.engine.StatPL_Labels);
}
// Both tables hold the same five texts, with the US items 59 higher: 35 becomes 94 and 41 becomes
// 100. A change of wording has to be made in both tables to keep them alike.
void Load_StatPL_NonOpCost_Labels(AppState& state) {
  write_captions(current_statpl_layout(state), kNonOpCost, state.engine.StatPL_Labels);
}

// The US schedules: US items whatever the country code.
void Load_StatPL_SellGenAdmin_Labels(AppState& state) {
  // The US table is named directly, so the country code has no say. Call this just for tables of
  // US shape: on Australian ones items 35 to 39 mean something else.
  write_captions(kStatPLUsLayout, kSellGenAdmin, state.engine.StatPL_Labels);
}
// Writes items 64-69, 71, 72 and 74. Item 64 is "Operating Profit" in the Australian layout, so
// the same condition on the shape applies.
void Load_StatPL_PenRet_Labels(AppState& state) {
  write_captions(kStatPLUsLayout, kStatPLPenRet, state.engine.StatPL_Labels);
}
// Writes items 76-78 and 80; the Australian item 76 is "Less Minority Interest".
void Load_StatPL_DefComp_Labels(AppState& state) {
  write_captions(kStatPLUsLayout, kDefComp, state.engine.StatPL_Labels);
}
// The unrealized lines (103-108) and the realized lines (110-116) each have their own total, and
// item 118 joins the two. The text for property, plant and equipment is identical in items 105 and
// 111, so a row must be identified by its item number and not by its caption.
void Load_StatPL_UnrealRealLoss_Labels(AppState& state) {
  write_captions(kStatPLUsLayout, kUnrealRealLoss, state.engine.StatPL_Labels);
}
// Captions repeat here too: "Less Tax" stands in items 159 and 163, once for the income and once
// for the gain on sale. Income runs to its total in 166, expenses to theirs in 179, and item 181
// is the net line of both.
void Load_StatPL_DiscontOper_Labels(AppState& state) {
  write_captions(kStatPLUsLayout, kDiscontOper, state.engine.StatPL_Labels);
}
// Writes items 196-199 and 201, the last block before the net income lines that Load_StatPL_Labels
// owns.
void Load_StatPL_NetAccumEff_Labels(AppState& state) {
  write_captions(kStatPLUsLayout, kNetAccumEff, state.engine.StatPL_Labels);
}

}  // namespace qv
