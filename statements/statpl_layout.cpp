#include "statpl_layout.h"

#include <string_view>

#include "label_rows.h"
#include "line_labels.h"

namespace qv {

using namespace layout;

namespace {

// Loaders of this layout: each writes the captions of its own rows.
constexpr std::string_view kLabels = "Load_StatPL_Labels";
constexpr std::string_view kOthCost = "Load_StatPL_OthCost_Labels";
constexpr std::string_view kExtItems = "Load_StatPL_ExtItems_Labels";

// Loaders of the schedule blocks.
constexpr std::string_view kOthInc = "Load_StatPL_OthInc_Labels";
constexpr std::string_view kInterest = "Load_StatPL_Interest_Labels";
constexpr std::string_view kNonOpCost = "Load_StatPL_NonOpCost_Labels";
constexpr std::string_view kSellGenAdmin = "Load_StatPL_SellGenAdmin_Labels";
constexpr std::string_view kPenRet = "Load_StatPL_PenRet_Labels";
constexpr std::string_view kDefComp = "Load_StatPL_DefComp_Labels";
constexpr std::string_view kUnrealRealLoss = "Load_StatPL_UnrealRealLoss_Labels";
constexpr std::string_view kDiscontOper = "Load_StatPL_DiscontOper_Labels";
constexpr std::string_view kNetAccumEff = "Load_StatPL_NetAccumEff_Labels";

// Loaders that fill rows of this layout from elsewhere.
constexpr std::string_view kSAL = "Load_SAL_Labels";
constexpr std::string_view kCOS = "Load_COS_Labels";
constexpr std::string_view kVAR = "Load_VAR_Labels";
constexpr std::string_view kFIX = "Load_FIX_Labels";

// Items 67 and 74 of the Australian layout are written by both
// Load_StatPL_Labels and Load_StatPL_ExtItems_Labels with the same text; the
// table gives them to the latter, which Load_StatPL_Labels always runs.
constexpr Row kAusRows[] = {
    none(1),
    none(2),
    text(3, "Sales", kLabels),
    // 4-15: other-income captions from Load_StatPL_OthInc_Labels
    text(4, "*OTHER INCOME", kOthInc),
    text(5, "Other Income", kOthInc),
    text(6, "Capital Income", kOthInc),
    text(7, "Interest Received", kOthInc),
    text(8, "Profit on Sale of Assets", kOthInc),
    text(9, "Foreign Exchange Gains", kOthInc),
    text(10, "Revaluation Increments", kOthInc),
    text(11, "Oth.Income Adjustment", kOthInc),
    rule(12, kSingleRule),
    text(13, "*TOTAL OTHER INCOME", kOthInc),
    rule(14, kSingleRule),
    text(15, "*TOTAL SALES & OTHER INCOME", kOthInc),
    rule(16, kSingleRule),
    text(17, "*Less TOTAL EXPENSES", kLabels),
    text(18, "*COST OF GOODS SOLD", kLabels),
    text(19, "Variable COS", kLabels),
    text(20, "Fixed COS", kLabels),
    text(21, "Depreciation COS", kLabels),
    rule(22, kSingleRule),
    text(23, "*TOTAL C.O.G.S.", kLabels),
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
    text(43, "VARIABLE EXPENSES", kLabels),
    rule(44, kSingleRule),
    text(45, "FIXED EXPENSES", kLabels),
    rule(46, kSingleRule),
    text(47, "*OTHER EXPENSES", kOthCost),
    text(48, "Depreciation&Amort.Expense", kOthCost),
    text(49, "Other Expenses", kOthCost),
    text(50, "Grs.Abn.NR Loss", kOthCost),
    text(51, "Loss on sale of Assets", kOthCost),
    text(52, "Foreign Exchange Loss", kOthCost),
    text(53, "Reval.Decrements", kOthCost),
    text(54, "W/Off of Res.&Dev.", kOthCost),
    text(55, "W/Off of Oth.Proj&Cap", kOthCost),
    text(56, "W/Off Fur.Exp.(C.Assets)", kOthCost),
    rule(57, kSingleRule),
    text(58, "*Total Other Expenses", kOthCost),
    rule(59, kSingleRule),
    text(60, "Tax Ben.Abn.NR Loss *", kOthCost),
    rule(61, kSingleRule),
    text(62, "*TOTAL EXPENSES (Manual)", kLabels),
    rule(63, kSingleRule),
    text(64, "Operating Profit", kLabels),
    text(65, "Income Tax", kLabels),
    rule(66, kSingleRule),
    text(67, "Op.Prof.AT&Before ExtItems", kExtItems),
    text(68, "EXTRAORD. ITEMS", kExtItems),
    text(69, "Profit (Loss)", kExtItems),
    text(70, "Income Tax", kExtItems),
    rule(71, kSingleRule),
    text(72, "*Net ExtraOrd.Items", kExtItems),
    rule(73, kSingleRule),
    text(74, "Op.Prof.AT&ExtItems", kExtItems),
    none(75),
    text(76, "Less Minority Interest", kLabels),
    rule(77, kSingleRule),
    text(78, "Net Prof.AT&Minority Interest", kLabels),
    text(79, "Ret.Prof.Begining-of-Year", kLabels),
    rule(80, kSingleRule),
    none(81),
    rule(82, kSingleRule),
    text(83, "*Less Other Appropriation", kLabels),
    text(84, "Transfer From Resrv", kLabels),
    none(85),
    text(86, "Less Ord.Dividends", kLabels),
    text(87, "     Pref. Dividends", kLabels),
    text(88, "     Trans. to Resrv", kLabels),
    rule(89, kSingleRule),
    text(90, "*Total Other Approp.", kLabels),
    rule(91, kSingleRule),
    text(92, "*RETAINED PROFIT END-OF-YEAR", kLabels),
    rule(93, kDoubleRule),
    none(94),
    none(95),
    // Footnote to item 60, one text joined from three pieces.
    text(96,
         "(* As the Tax benefit is already included in the "
         "Statutory Income Tax expense so it is not "
         "included in Total Other Expenses.)",
         kLabels),
};

constexpr Row kUsRows[] = {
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
    text(18, "*Less EXPENSES", kLabels),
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
    text(64, "*Pension & Retirement Costs", kPenRet),
    text(65, "Service Cost", kPenRet),
    text(66, "Interest Proj.Ben.Obligat's", kPenRet),
    text(67, "Amort.Unrec.Prior Serv.Cost", kPenRet),
    text(68, "Amort.Unrec.Gains(Losses)", kPenRet),
    text(69, "Amort.Unrec.Prior Net Oblig.", kPenRet),
    rule(70, kSingleRule),
    text(71, "*Total", kPenRet),
    text(72, "Less actual return plan assets", kPenRet),
    rule(73, kSingleRule),
    text(74, "*Net Pension&Retirement Costs", kPenRet),
    rule(75, kDoubleRule),
    // 76-80: deferred-compensation captions from Load_StatPL_DefComp_Labels
    text(76, "*Deferred Compensation Costs", kDefComp),
    text(77, "Service cost", kDefComp),
    text(78, "Interest", kDefComp),
    rule(79, kSingleRule),
    text(80, "*Total Defd Compensation Cost", kDefComp),
    rule(81, kDoubleRule),
    text(82, "OTHER EXPENSES", kOthCost),
    text(83, "*From Continuing Operations:", kOthCost),
    text(84, "Restructuring Costs", kOthCost),
    text(85, "Other Expenses", kOthCost),
    text(86, "Foreign Exchange Loss", kOthCost),
    text(87, "Revaluation Decrement", kOthCost),
    text(88, "W/Off of Res.& Development", kOthCost),
    text(89, "W/Off of Oth.Project&Capital", kOthCost),
    text(90, "W/Off Further Expenditure(CA)", kOthCost),
    rule(91, kSingleRule),
    text(92, "*Total Oth.Exp.Cont.Oper’s", kOthCost),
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
    text(120, "*TOTAL EXPENSES (Manual)", kLabels),
    rule(121, kDoubleRule),
    text(122, "*Operating Income", kLabels),
    none(123),
    // 124-136: other-income captions from Load_StatPL_OthInc_Labels
    text(124, "*OTHER INCOME", kOthInc),
    text(125, "From Continuing Operations:", kOthInc),
    text(126, "Other Income", kOthInc),
    text(127, "Capital income", kOthInc),
    text(128, "Foreign Exch. Gain", kOthInc),
    text(129, "Other Income adjustments", kOthInc),
    text(130, "Realized gains-to PPE (O.Assets)", kOthInc),
    text(131, "Unrealiz.gains-Securities for trading", kOthInc),
    text(132, "Realized gains-Securities for trading", kOthInc),
    text(133, "Realized gains-to Other Curr. Assets", kOthInc),
    text(134, "Realized gains-to Investments(O.A.)", kOthInc),
    rule(135, kSingleRule),
    text(136, "*Total Oth.Inc.From Cont.Oper's", kOthInc),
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
    text(151, "*Inc.Continuing Oper's Bef.Tax", kLabels),
    text(152, "Income Tax", kLabels),
    rule(153, kSingleRule),
    text(154, "*Income Continuing Operations", kLabels),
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
    text(183, "*Inc.Bef.Extr.Items&Cum.Ch.Acc.Pol.", kLabels),
    none(184),
    text(185, "*NET EXTRAORD.INCOME(LOSS)", kExtItems),
    text(186, "Ext.Inc.(Loss)", kExtItems),
    text(187, "Tax on Extr.Inc.(Loss)", kExtItems),
    text(188, "*Net Extraord.Income(Loss)", kExtItems),
    none(189),
    text(190, "Other: Extraord.Income(Loss)", kExtItems),
    text(191, "Tax Other Extraord.Income", kExtItems),
    text(192, "*Net Other Extraord.Inc.(Loss)", kExtItems),
    rule(193, kSingleRule),
    text(194, "*Total Net Oth.Extraord.Inc.(Loss)", kExtItems),
    rule(195, kDoubleRule),
    // 196-201: cumulative-effect captions from Load_StatPL_NetAccumEff_Labels
    text(196, "*NET CUM.EFFECT ON PRIOR YRS OF ACC.CH", kNetAccumEff),
    text(197, "Income", kNetAccumEff),
    text(198, "Expense - Variable", kNetAccumEff),
    text(199, "Expense - Fixed", kNetAccumEff),
    rule(200, kSingleRule),
    text(201, "*Net Cum.Eff.Prior Yrs.Acc.Change", kNetAccumEff),
    rule(202, kDoubleRule),
    text(203, "*Net Income", kLabels),
    text(204, "Less Pref'd Stock Dividends", kLabels),
    text(205, "     Minority Interest", kLabels),
    rule(206, kSingleRule),
    text(207, "*Net Inc.(Loss)Common S/Holders", kLabels),
    rule(208, kDoubleRule),
};

constexpr Layout kAusLayout{kAusRowCounts.StatPL, kAusRows};
constexpr Layout kUsLayout{kUsRowCounts.StatPL, kUsRows};

const Layout& current_layout(const AppState& state) {
  return StatPL_Layout(is_aus_layout(state.company.CurrCountry));
}

}  // namespace

const Layout& StatPL_Layout(bool aus) { return aus ? kAusLayout : kUsLayout; }

void Initialise_StatPL_Details(AppState& state) {
  const Layout& layout = current_layout(state);
  check_shape(layout, state.engine.StatPLArr);
  Load_StatPL_Labels(state);
  write_cells(layout, state.engine.StatPLArr);
}

void Load_StatPL_Labels(AppState& state) {
  const bool aus = is_aus_layout(state.company.CurrCountry);
  const Layout& layout = StatPL_Layout(aus);
  TextTable& labels = state.engine.StatPL_Labels;
  check_shape(layout, labels);
  if (aus) {
    write_captions(layout, kLabels, labels);
  } else {
    // The default line labels (company code 0), the layout's own captions,
    // then the US schedules. None of these write the same item.
    Load_SAL_Labels(state, 0, 0);
    Load_COS_Labels(state, 0, 0);
    Load_VAR_Labels(state, 0, 0);
    Load_FIX_Labels(state, 0, 0);
    write_captions(layout, kLabels, labels);
    Load_StatPL_SellGenAdmin_Labels(state);
    Load_StatPL_PenRet_Labels(state);
    Load_StatPL_DefComp_Labels(state);
    Load_StatPL_UnrealRealLoss_Labels(state);
    Load_StatPL_DiscontOper_Labels(state);
    Load_StatPL_NetAccumEff_Labels(state);
  }
  Load_StatPL_OthInc_Labels(state);
  Load_StatPL_Interest_Labels(state);
  Load_StatPL_NonOpCost_Labels(state);
  Load_StatPL_OthCost_Labels(state);
  Load_StatPL_ExtItems_Labels(state);
}

void Load_StatPL_OthCost_Labels(AppState& state) {
  write_captions(current_layout(state), kOthCost, state.engine.StatPL_Labels);
}

void Load_StatPL_ExtItems_Labels(AppState& state) {
  write_captions(current_layout(state), kExtItems, state.engine.StatPL_Labels);
}

void Load_StatPL_OthInc_Labels(AppState& state) {
  write_captions(current_layout(state), kOthInc, state.engine.StatPL_Labels);
}
void Load_StatPL_Interest_Labels(AppState& state) {
  write_captions(current_layout(state), kInterest, state.engine.StatPL_Labels);
}
void Load_StatPL_NonOpCost_Labels(AppState& state) {
  write_captions(current_layout(state), kNonOpCost, state.engine.StatPL_Labels);
}

// The US schedules: US items whatever the country code.
void Load_StatPL_SellGenAdmin_Labels(AppState& state) {
  write_captions(kUsLayout, kSellGenAdmin, state.engine.StatPL_Labels);
}
void Load_StatPL_PenRet_Labels(AppState& state) { write_captions(kUsLayout, kPenRet, state.engine.StatPL_Labels); }
void Load_StatPL_DefComp_Labels(AppState& state) { write_captions(kUsLayout, kDefComp, state.engine.StatPL_Labels); }
void Load_StatPL_UnrealRealLoss_Labels(AppState& state) {
  write_captions(kUsLayout, kUnrealRealLoss, state.engine.StatPL_Labels);
}
void Load_StatPL_DiscontOper_Labels(AppState& state) {
  write_captions(kUsLayout, kDiscontOper, state.engine.StatPL_Labels);
}
void Load_StatPL_NetAccumEff_Labels(AppState& state) {
  write_captions(kUsLayout, kNetAccumEff, state.engine.StatPL_Labels);
}

}  // namespace qv
