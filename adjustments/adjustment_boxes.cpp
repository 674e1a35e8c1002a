/*
 * Builds one table of adjustment boxes per layout, giving for each box index its caption, role,
 * switch and partner. Both tables start from the US rows, and the Australian one then replaces the
 * boxes it shows itself. They are built once and handed out by reference, and the functions below
 * answer from them. Company data stays out of the tables: a caption with "{label}" is completed at
 * each call from the label in the state.
 */
#include "adjustment_boxes.h"

#include "aus_rows.h"
#include "us_rows.h"

namespace qv {
namespace {

struct Row {
  // The slot in the layout, not the place in the list. The same index can mean different boxes: 3
  // is "Depreciation Cost-Of-Sale" in the US rows and "Other Income" in the Australian ones.
  int index;
  // An ampersand is doubled so that it shows as one instead of marking a shortcut key.
  const char* caption;
  // Must be a name that find_switch knows, since the table stores what the lookup returns.
  const char* sw;      // switch name; nullptr for a box that follows another
  // Partners name each other: 9 points to 10 and 10 back to 9. A partner need not be a follower:
  // the Australian boxes 7 and 8 are a pair in which both have a switch of their own. -1 means no
  // partner.
  int partner = -1;
};

// US layout: every box is shown.
constexpr Row kUsRows[] = {
    {0, "Foreign Exchange Gains", "FEGains"},
    {1, "Other Income", "OthIncAdj"},
    {2, "Capital Income", "CapInc"},
    {3, "Depreciation Cost-Of-Sale", "DepExp_COGS"},
    {4, "Unrealiz.Gain - Security Trad.", "UnrealGain_SecTrad"},
    {5, "Realized Gain - Security Trad.", "RealGain_SecTrad"},
    {6, "Realized Gain - to PPE", "ProfAsset"},
    {7, "Realized Gain - to Other CA", "RealGain_OthCA"},
    {8, "Realized Gain - to Investment", "RealGain_Inv"},
    {9, "Gross Gain on Sale of Disc.Oper", "GrssGainSaleDiscOper", 10},
    {10, "Tax on Sale of Disc.Oper Gain", nullptr, 9},
    {11, "Gross Loss on Sale of Disc.Oper", "GrssLossSaleDiscOper", 12},
    {12, "Tax Benefit", nullptr, 11},
    {13, "{label}", "ExtInc", 14},
    {14, "Tax on {label}", nullptr, 13},
    {15, "Other {label}", "OthExtInc", 16},
    {16, "Tax Other {label}", nullptr, 15},
    {17, "Foreign Exchange Losses", "FE_Losses_PL"},
    {18, "Revaluation Decrement", "Rev_Decr_PL"},
    {19, "Research && Development  W/O", "RD_WO"},
    {20, "Other Project && Capitals W/O", "Oth_Proj_WO"},
    {21, "W/O Further Expenditure", "WOExp"},
    {22, "Capitalised Interest", "CapInt"},
    {23, "Depreciation Expense", "DepExp_OC"},
    {24, "Unrealiz. Loss - Security Trading - CA", "UnrealLoss_SecTrad"},
    {25, "Unrealiz. Loss - to PPE", "UnrealLoss_PPE"},
    {26, "Unrealiz. Loss - Investments - OA", "UnrealLoss_Inv"},
    {27, "Realized Loss - Security Trading", "RealLoss_SecTrad"},
    {28, "Realized Loss - to PPE", "LossAsset"},
    {29, "Realized Loss - to Other CA", "RealLoss_OthCA"},
    {30, "Realized Loss - Investment", "RealLoss_Inv"},
    {32, "Allowance Doubtful Accounts", "Prov_DDebts"},
    {33, "Deferred Expenditure", "DefExp"},
    {34, "Net Prepayment (Obligation)", "PrepaidPension"},
    {35, "Provision Obsolete Stock", "ProvObs"},
    {36, "Other Deferred Debits - CA", "OthDefDebit_CA"},
    {37, "Unearned Income -CA", "UnearnInc_CA"},
    {38, "Provision for Amortisation", "Prov_Amort"},
    {39, "Accum. Amortisation (Defd.Exp.)", "AccumAmort_DE"},
    {40, "Accum. Amortisation (Patents)", "AccumAmort_P"},
    {41, "Prov. Dbtful Debt (Receivables)", "ProvDDebt_R"},
    {42, "Provision  Diminution", "Prov_Dim"},
    {43, "Construction in Progress", "ConsIP"},
    {44, "Provision for Depreciation", "ProvDep"},
    {45, "Other Deferred Debits - OA", "OthDefDebit_NCA"},
    {46, "Unearned Income - OA", "UnearnInc_NCA"},
    {47, "Other Employee Obligations - CL", "Prov_Empl_CL"},
    {48, "Other Contingencies && Prov.- CL", "Prov_Oth_CL"},
    {49, "Deferred Credits(Inc.in Adv.) - CL", "AdvInc_CL"},
    {50, "Termination Benefit Accrued - CL", "TermBenAccrued_CL"},
    {51, "Deferred Compensation Liab.", "DefCompLiab_CL"},
    {52, "Post Employment Benefit - CL", "PostEmpBen_CL"},
    {53, "Warranty Provision", "WarrantyProv"},
    {54, "Prov.Cost-of-Sale Returns", "ProvCOSRet"},
    {55, "Accrued Cost-of-Produce Ret.", "AccruedCOPRet"},
    {56, "Oth. Employee Obligations - OL", "Prov_Empl_NCL"},
    {57, "Oth.Contingencies && Provisions - OL", "Prov_Oth_NCL"},
    {58, "Deferred Credits (Inc.in Adv.) - OL", "AdvInc_NCL"},
    {59, "Termination Benefit Accrued - OL", "TermBenAccrued_NCL"},
    {60, "Post Employment Benefit - OL", "PostEmpBen_NCL"},
    {61, "Asset Revaluation Reserv.", "ARR"},
    {62, "Foreign Currency Translation", "For_Cur"},
    {63, "Net Investment Gains", "NetInvGains", 64},
    {64, "Unamort.Invest.Tax Cred.", nullptr, 63},
    {65, "Adjust.for Re-Organization", "ReorgAdj_BYr"},
    {66, "Pooling of Interest", "PoolInt"},
    {67, "Adjust.for Re-Organization(RI)", "ReorgAdj_EYr"},
    {68, "Gain on Investment", "InvGain", 69},
    {69, "Tax on Investment Gain", nullptr, 68},
    {70, "Unrealiz.Gain on Investment", "UnrealInvGain", 71},
    {71, "Tax on Unrealiz.Investment Gain", nullptr, 70},
    {72, "Minimum Pension Liabilities", "MinPenLiab"},
    {73, "Decr. Fixed Expenses (Incr.to OA)", "DecrFixExp_NCA"},
    {74, "Decrease Fixed Expenses (Incr. to CA)", "DecrFixExp_CA"},
    {75, "Increase Income", "MN_IncrInc"},
    {76, "Increase Asset Reval. Resrv. (to Profit)", "MN_IncrARR"},
    {77, "Increase Asset Reval. Resrv. (to Resrv.)", "MN_IncrARRRes"},
    {78, "Transfer Pricing", "TransPrice"},
    {79, "PV of Operating Leases", "Tot_PV_L"},
    {80, "Stock Adjustment", "Lifo"},
    {81, "Decrease ESOP Comp.Expnse - Var Exp", "DecrESOPCompExp_Var"},
    {82, "Decrease ESOP Comp.Expnse - Fix Exp", "DecrESOPCompExp_Fix"},
    {83, "Decrease Plan Asset Value", "DecrPlanAssetVal"},
    {84, "Depreciation of Asset1", "Asset1"},
    {85, "Depreciation of Asset2", "Asset2"},
    {86, "Depreciation of Asset3", "Asset3"},
    {87, "Depreciation of Asset4", "Asset4"},
    {88, "Depreciation of Asset5", "Asset5"},
};

// Australian layout: the shown boxes that differ from the US ones, and the
// boxes both layouts share; the others are hidden with the caption designed
// on the form (the US one).
constexpr Row kAusRows[] = {
    {0, "Profit on Sale of Assets", "ProfAsset"},
    {1, "Foreign Exchange Gains", "FEGains"},
    {2, "Revaluation Increment", "RevalIncr"},
    {3, "Other Income", "OthIncAdj"},
    {4, "Capital Income", "CapInc"},
    {5, "{label}", "ExtItems"},
    {6, "Depreciation Cost-Of-Sale", "DepExp_COGS"},
    {7, "Grs.Abn.NR Loss", "Gr_Abn_NR_Loss", 8},
    {8, "Tax Abn.NR Loss", "Tax_Abn_NR_Loss", 7},
    {9, "Loss on Sale of Assets", "LossAsset"},
    {10, "Foreign Exchange Loss", "FE_Losses_PL"},
    {11, "Revaluation Decrement", "Rev_Decr_PL"},
    {12, "Research && Development W/O", "RD_WO"},
    {13, "Other Project && Capitals W/O", "Oth_Proj_WO"},
    {14, "W/O Further Exp.", "WOExp"},
    {15, "Capitalised Interest", "CapInt"},
    {16, "Depreciation Expense", "DepExp_OC"},
    {32, "Provision for Dbtful Debts", "Prov_DDebts"},
    {33, "Deferred Expenditure", "DefExp"},
    {34, "Prov. for Obsolete Stock", "ProvObs"},
    {35, "Unearned Income - CA", "UnearnInc_CA"},
    {36, "Provision for Amortisation", "Prov_Amort"},
    {37, "Accum. Amortisation (Defd.Exp.)", "AccumAmort_DE"},
    {38, "Accum. Amortisation (Patents)", "AccumAmort_P"},
    {39, "Prov. Dbtful Debt (Receivables)", "ProvDDebt_R"},
    {40, "Provision  for Diminution", "Prov_Dim"},
    {41, "Construction in Progress", "ConsIP"},
    {42, "Provision for Depreciation", "ProvDep"},
    {43, "Unearned Income - NCA", "UnearnInc_NCA"},
    {44, "Prov.Employee Entitlement - CL", "Prov_Empl_CL"},
    {45, "Other Provisions - CL", "Prov_Oth_CL"},
    {46, "Income in advance - CL", "AdvInc_CL"},
    {47, "Prov.Employee Entitlement - NCL", "Prov_Empl_NCL"},
    {48, "Other Provisions - NCL", "Prov_Oth_NCL"},
    {49, "Income in advance - NCL", "AdvInc_NCL"},
    {50, "Asset Revaluation Reserve", "ARR"},
    {51, "Foreign Currency Translation", "For_Cur"},
    {73, "Decr. Fixed Expenses (Incr.to NCA)", "DecrFixExp_NCA"},
};

// These US rows serve the Australian layout unchanged. Box 73 is left out because its caption
// differs there, and 81 to 83 because only the US layout shows them.
constexpr bool same_in_both_layouts(int index) { return (index >= 74 && index <= 80) || index >= 84; }

// Sets all four fields, so nothing of an earlier entry in the slot survives. Australian box 1
// first holds "Other Income" as a hidden US caption and ends as "Foreign Exchange Gains" with the
// switch FEGains.
void shown(AdjBoxLayout& layout, const Row& r) {
  AdjBoxDef& d = layout[static_cast<size_t>(r.index)];
  d.caption = r.caption;
  // A row without a switch name follows another box: US box 10, the tax on the gain, has none and
  // names box 9 as its partner.
  d.role = r.sw ? AdjBoxRole::Switch : AdjBoxRole::Follows;
  d.sw = r.sw ? find_switch(r.sw) : nullptr;
  // The narrow type is enough, as the largest partner in the tables is 71.
  d.partner = static_cast<int8_t>(r.partner);
}

AdjBoxLayout build(bool australian) {
  // An index that has no row, such as 31, keeps the values given here.
  AdjBoxLayout layout{};
  for (const Row& r : kUsRows) {
    // Each US box begins hidden, with its caption but without switch or partner. In the US layout
    // the next line shows it at once. In the Australian one box 78 is shown the same way, while
    // box 20 stays hidden and keeps the caption "Other Project && Capitals W/O".
    layout[static_cast<size_t>(r.index)] = {r.caption, AdjBoxRole::Hidden, nullptr, -1};
    if (!australian || same_in_both_layouts(r.index)) shown(layout, r);
  }
  // Has to come after the US loop, which would otherwise hide these boxes again.
  if (australian) {
    for (const Row& r : kAusRows) shown(layout, r);
  }
  return layout;
}

}  // namespace

const AdjBoxLayout& adjustment_boxes(bool australian) {
  // Both layouts are built on the first call, whichever one is asked for, and live until the
  // program ends, so callers may keep the reference.
  static const AdjBoxLayout aus = build(true);
  static const AdjBoxLayout us = build(false);
  return australian ? aus : us;
}

// Gives the row of StatPL_Labels that holds the analyst's label; the two layouts keep it in
// different places.
int extraordinary_label_row(bool australian) { return australian ? aus::pl::ExtItemsLabel : us::pl::Ext_Income; }

std::string adjustment_box_caption(const AppState& state, bool australian, int index) {
  // at() throws for an index outside the layout, a negative one included, since the cast makes it
  // very large. The caption is copied so that the shared table keeps its "{label}" mark.
  std::string caption = adjustment_boxes(australian).at(static_cast<size_t>(index)).caption;
  const auto at = caption.find("{label}");
  if (at == std::string::npos) return caption;
  // The label is the analyst's text: an ampersand in it shows as itself.
  std::string label;
  // Only the label has its ampersands doubled, because the captions in the tables already have
  // theirs. With the label "R&D", US box 14 becomes "Tax on R&&D".
  for (char ch : state.engine.StatPL_Labels(extraordinary_label_row(australian))) {
    label += ch;
    if (ch == '&') label += '&';
  }
  // 7 is the length of "{label}". One replacement is enough, as no caption holds the mark twice.
  return caption.replace(at, 7, label);
}

// Returns -1 for a box without a partner, which includes the hidden ones that have a row; callers
// must test for it before using the result as an index.
int adjustment_box_partner(bool australian, int index) {
  return adjustment_boxes(australian).at(static_cast<size_t>(index)).partner;
}

// Tells the three depreciation boxes by switch name, because their indexes differ between the
// layouts: DepExp_COGS is box 3 in the US and 6 in the Australian one, DepExp_OC 23 and 16,
// ProvDep 44 and 42.
bool is_trio_box(bool australian, int index) {
  const SwitchDef* sw = adjustment_boxes(australian).at(static_cast<size_t>(index)).sw;
  // Hidden boxes and followers have no switch to ask for a name.
  if (!sw) return false;
  // The view makes the comparisons below go by the characters of the name, not by its address.
  const std::string_view n = sw->name;
  return n == "DepExp_COGS" || n == "DepExp_OC" || n == "ProvDep";
}

}  // namespace qv
