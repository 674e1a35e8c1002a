/*
 * Describes the Australian profit and loss and balance sheet as row constants plus one list each,
 * from which other code can loop over the items instead of naming them. In both namespaces the
 * constants come first, kItems is built from them, and table_rows then takes the list together
 * with a row below the last item to give the table's size. The two lists share one run of exchange
 * lines, 4 to 57 and then 58 to 161, so a line inserted in the first would collide with those
 * after it. Balance-sheet entries also carry their section.
 */
#pragma once
// The items of the Australian layout's statements, each once: its row in the
// statement table, its stored field, the caption the layout shows for it,
// its line of the exchange file and its line of the transfer file (0 where
// it has none). The constants are named after the stored fields; the few
// rows without a field of their own are named after what they hold.

#include <cstdint>

#include "statement_item.h"

namespace qv::aus::pl {

// clang-format off
inline constexpr int16_t Sales = 3;
// Rows 5 to 11 are the single kinds of other income, and their total follows at 13. Rows 4, 12 and
// 14 have no constant and no entry in kItems, so a loop over the list passes them by.
inline constexpr int16_t OthInc = 5;
inline constexpr int16_t CapInc = 6;
inline constexpr int16_t IntRecv = 7;
inline constexpr int16_t ProfAsset = 8;
inline constexpr int16_t FEGains = 9;
inline constexpr int16_t RevalIncr = 10;
inline constexpr int16_t OthIncAdj = 11;
// Many subtotal captions start with a star, but the star is no test for a total: TOTAL ASSETS and
// TOTAL LIABILITIES have none, and Tax_Abn_NR_Loss ends with one.
inline constexpr int16_t Tot_OthInc = 13;
inline constexpr int16_t Tot_Sales = 15;
inline constexpr int16_t VCS = 19;
inline constexpr int16_t FCS = 20;
// The transfer line is 0 although the two rows above have 13 and 16. Zero means that the item has
// no such line, so it must be skipped and not used as a position.
inline constexpr int16_t DepCOS = 21;
inline constexpr int16_t COGS = 23;
// Of the three interest kinds only this one has a transfer line (22); STInt and LTInt have 0, as
// has their total.
inline constexpr int16_t ODInt = 26;
inline constexpr int16_t STInt = 27;
inline constexpr int16_t LTInt = 28;
inline constexpr int16_t Tot_Int = 30;
// Stands between the total at 30 and the net at 33, outside the interest kinds at 26 to 28. The
// caption begins with Less, but nothing here fixes the sign of the stored figure.
inline constexpr int16_t CapInt = 31;
inline constexpr int16_t Net_Int = 33;
inline constexpr int16_t OthLoss = 36;
inline constexpr int16_t OthGains = 38;
// The caption starts with five blanks that indent it under the line above. They are part of the
// string, so a comparison with trimmed text fails.
inline constexpr int16_t NonOpInc = 39;
inline constexpr int16_t NonOpCost = 41;
inline constexpr int16_t V_Costs = 43;
inline constexpr int16_t F_Costs = 45;
// Rows 48 to 56 are nine single expenses without a gap, followed by their total Oth_Costs at 58.
// An expense added to this group needs a free row, and 57 is the only one before the total.
inline constexpr int16_t DepExpense = 48;
inline constexpr int16_t OthExpense = 49;
inline constexpr int16_t Gr_Abn_NR_Loss = 50;
inline constexpr int16_t LossAsset = 51;
inline constexpr int16_t FE_Losses_PL = 52;
inline constexpr int16_t Rev_Decr_PL = 53;
inline constexpr int16_t RD_WO = 54;
inline constexpr int16_t Oth_Proj_WO = 55;
inline constexpr int16_t WOFurExp = 56;
inline constexpr int16_t Oth_Costs = 58;
// Lies below the total at 58, so it is not one of the rows 48 to 56 that the total closes.
inline constexpr int16_t Tax_Abn_NR_Loss = 60;
// Two stored fields share this row. kItems lists it once, with Aut_Costs as the entry's second
// name, so a loop does not visit row 62 twice; writing through either constant changes the same
// cell.
inline constexpr int16_t Tot_Costs = 62;
inline constexpr int16_t Aut_Costs = 62;  // the same row
inline constexpr int16_t Prof_BTax = 64;
inline constexpr int16_t Tax = 65;
inline constexpr int16_t OpProfAT_B = 67;
// The heading of the extraordinary items, which the analyst may rename (the
// EXT line label).
inline constexpr int16_t ExtItemsLabel = 68;
inline constexpr int16_t Ext_Prof = 69;
// The caption Income Tax also belongs to Tax at row 65, so an item cannot be found by its caption
// alone; the row or the field name tells them apart.
inline constexpr int16_t Ext_Tax = 70;
// Shares its row as Tot_Costs does: one entry in kItems, with NetExtItems_A as the second name.
inline constexpr int16_t NetExtItems_B = 72;
inline constexpr int16_t NetExtItems_A = 72;  // the same row
inline constexpr int16_t OpProfAT_A = 74;
inline constexpr int16_t MinorityInt_PL = 76;
inline constexpr int16_t Net_Prof = 78;
// The next entry in kItems, NetAndOpening, has neither field name nor caption and no line in
// either file. Building a string from its null pointers would fail, so test them first. The
// exchange lines go from 51 here to 52 at Trans_Fr_Res.
inline constexpr int16_t Ret_Prof_BYr = 79;
// The profit available: the net profit and the opening retained profit.
inline constexpr int16_t NetAndOpening = 81;
// The heading of the other appropriations; a heading, not an item.
inline constexpr int16_t OthApprLabel = 83;
// Unlike the heading at 68, the heading at 83 is not in kItems, so a loop over the list never
// reaches it; code that needs that row must name OthApprLabel.
inline constexpr int16_t Trans_Fr_Res = 84;
inline constexpr int16_t OrdDiv = 86;
inline constexpr int16_t PrefDiv = 87;
inline constexpr int16_t Trans_To_Res = 88;
inline constexpr int16_t Av_Approp = 90;
// The last item, at 92. The table reaches further because Footnote, at 96, is passed to table_rows
// along with the list. The balance sheet shows this figure in the rows of bs::kRetainedProfitRows,
// so a change here concerns those rows too.
inline constexpr int16_t Ret_Prof_EYr = 92;

// Every item of the profit and loss (StatPLArr, StatPL), in row order.
inline constexpr StatementItem kItems[] = {
    {Sales, "Sales", nullptr, "Sales", 4, 0},
    {OthInc, "OthInc", nullptr, "Other Income", 5, 0},
    {CapInc, "CapInc", nullptr, "Capital Income", 6, 0},
    {IntRecv, "IntRecv", nullptr, "Interest Received", 7, 24},
    {ProfAsset, "ProfAsset", nullptr, "Profit on Sale of Assets", 8, 0},
    {FEGains, "FEGains", nullptr, "Foreign Exchange Gains", 9, 0},
    {RevalIncr, "RevalIncr", nullptr, "Revaluation Increments", 10, 0},
    {OthIncAdj, "OthIncAdj", nullptr, "Oth.Income Adjustment", 11, 0},
    {Tot_OthInc, "Tot_OthInc", nullptr, "*TOTAL OTHER INCOME", 12, 0},
    {Tot_Sales, "Tot_Sales", nullptr, "*TOTAL SALES & OTHER INCOME", 13, 0},
    {VCS, "VCS", nullptr, "Variable COS", 14, 13},
    {FCS, "FCS", nullptr, "Fixed COS", 15, 16},
    {DepCOS, "DepCOS", nullptr, "Depreciation COS", 16, 0},
    {COGS, "COGS", nullptr, "*TOTAL C.O.G.S.", 17, 0},
    {ODInt, "ODInt", nullptr, "OverDraft Int.", 18, 22},
    {STInt, "STInt", nullptr, "Short Term Int.", 19, 0},
    {LTInt, "LTInt", nullptr, "Long Term Int.", 20, 0},
    {Tot_Int, "Tot_Int", nullptr, "*TOTAL INTEREST", 21, 0},
    {CapInt, "CapInt", nullptr, "Less Capitalised Int.", 22, 0},
    {Net_Int, "Net_Int", nullptr, "*NET INTEREST PAID", 23, 0},
    {OthLoss, "OthLoss", nullptr, "Other Losses", 24, 29},
    {OthGains, "OthGains", nullptr, "Less Other Gains", 25, 0},
    {NonOpInc, "NonOpInc", nullptr, "     Non-Op.Inc./Loss", 26, 0},
    {NonOpCost, "NonOpCost", nullptr, "*NET NON-OP.EXPENSES", 27, 0},
    {V_Costs, "V_Costs", nullptr, "VARIABLE EXPENSES", 28, 0},
    {F_Costs, "F_Costs", nullptr, "FIXED EXPENSES", 29, 0},
    {DepExpense, "DepExpense", nullptr, "Depreciation&Amort.Expense", 30, 0},
    {OthExpense, "OthExpense", nullptr, "Other Expenses", 31, 0},
    {Gr_Abn_NR_Loss, "Gr_Abn_NR_Loss", nullptr, "Grs.Abn.NR Loss", 32, 0},
    {LossAsset, "LossAsset", nullptr, "Loss on sale of Assets", 33, 0},
    {FE_Losses_PL, "FE_Losses_PL", nullptr, "Foreign Exchange Loss", 34, 0},
    {Rev_Decr_PL, "Rev_Decr_PL", nullptr, "Reval.Decrements", 35, 0},
    {RD_WO, "RD_WO", nullptr, "W/Off of Res.&Dev.", 36, 0},
    {Oth_Proj_WO, "Oth_Proj_WO", nullptr, "W/Off of Oth.Proj&Cap", 37, 0},
    {WOFurExp, "WOFurExp", nullptr, "W/Off Fur.Exp.(C.Assets)", 38, 0},
    {Oth_Costs, "Oth_Costs", nullptr, "*Total Other Expenses", 39, 0},
    {Tax_Abn_NR_Loss, "Tax_Abn_NR_Loss", nullptr, "Tax Ben.Abn.NR Loss *", 40, 0},
    {Tot_Costs, "Tot_Costs", "Aut_Costs", "*TOTAL EXPENSES (Manual)", 41, 0},
    {Prof_BTax, "Prof_BTax", nullptr, "Operating Profit", 42, 0},
    {Tax, "Tax", nullptr, "Income Tax", 43, 0},
    {OpProfAT_B, "OpProfAT_B", nullptr, "Op.Prof.AT&Before ExtItems", 44, 0},
    {ExtItemsLabel, nullptr, nullptr, "EXTRAORD. ITEMS", 0, 0},
    {Ext_Prof, "Ext_Prof", nullptr, "Profit (Loss)", 45, 0},
    {Ext_Tax, "Ext_Tax", nullptr, "Income Tax", 46, 0},
    {NetExtItems_B, "NetExtItems_B", "NetExtItems_A", "*Net ExtraOrd.Items", 47, 0},
    {OpProfAT_A, "OpProfAT_A", nullptr, "Op.Prof.AT&ExtItems", 48, 0},
    {MinorityInt_PL, "MinorityInt_PL", nullptr, "Less Minority Interest", 49, 0},
    {Net_Prof, "Net_Prof", nullptr, "Net Prof.AT&Minority Interest", 50, 0},
    {Ret_Prof_BYr, "Ret_Prof_BYr", nullptr, "Ret.Prof.Begining-of-Year", 51, 0},
    {NetAndOpening, nullptr, nullptr, nullptr, 0, 0},
    {Trans_Fr_Res, "Trans_Fr_Res", nullptr, "Transfer From Resrv", 52, 0},
    {OrdDiv, "OrdDiv", nullptr, "Less Ord.Dividends", 53, 32},
    {PrefDiv, "PrefDiv", nullptr, "     Pref. Dividends", 54, 31},
    {Trans_To_Res, "Trans_To_Res", nullptr, "     Trans. to Resrv", 55, 0},
    {Av_Approp, "Av_Approp", nullptr, "*Total Other Approp.", 56, 0},
    {Ret_Prof_EYr, "Ret_Prof_EYr", nullptr, "*RETAINED PROFIT END-OF-YEAR", 57, 0},
};
// clang-format on

// The printed statement's footnote, below its closing rule; no item.
inline constexpr int16_t Footnote = 96;
// The rows of the P&L table (StatPLArr).
inline constexpr int16_t kTableRows = table_rows(kItems, Footnote);

}  // namespace qv::aus::pl

namespace qv::aus::bs {

// clang-format off
inline constexpr int16_t Debtors = 2;
// Gross figure, provision and net figure come as a set with the net three rows below the gross: 2,
// 3 and 5 here. Tot_Stock, Intang, DefExp, Patents, Receivables, Invest and PPE begin sets spaced
// alike, for example 70, 71 and 73.
inline constexpr int16_t Prov_DDebts = 3;
inline constexpr int16_t Net_Debtors = 5;
inline constexpr int16_t Oth_Debtors = 7;
inline constexpr int16_t Loans_Eqty_CA = 8;
inline constexpr int16_t Loans_Debt_CA = 9;
inline constexpr int16_t ST_Dep_Dt = 10;
inline constexpr int16_t DefExp_CA = 11;
inline constexpr int16_t Cash = 12;
inline constexpr int16_t RM = 14;
inline constexpr int16_t WIP = 15;
inline constexpr int16_t FG = 16;
inline constexpr int16_t Oth_Stock = 17;
// Closes the stock kinds at 14 to 17 and is at the same time the gross figure for the provision at
// 20 and the net at 22.
inline constexpr int16_t Tot_Stock = 19;
inline constexpr int16_t ProvObs = 20;
inline constexpr int16_t NetStock = 22;
// Shares its caption with UnearnInc_NCA at row 65; the entries' sections differ, which tells the
// two apart.
inline constexpr int16_t UnearnInc_CA = 24;
inline constexpr int16_t Other_CA = 25;
// Last row of the CurrentAssets section; the entries from row 30 on are NonCurrentAssets.
inline constexpr int16_t TCA = 27;
inline constexpr int16_t Intang = 30;
inline constexpr int16_t Prov_Amort = 31;
inline constexpr int16_t Net_Intang = 33;
inline constexpr int16_t DefExp = 36;
inline constexpr int16_t AccumAmort_DE = 37;
inline constexpr int16_t Net_DefExp = 39;
inline constexpr int16_t Patents = 42;
// Has the same caption and the same section as AccumAmort_DE at row 37, so not even the two
// together identify an item. Use the row or the field name.
inline constexpr int16_t AccumAmort_P = 43;
inline constexpr int16_t Net_Patents = 45;
inline constexpr int16_t Receivables = 48;
inline constexpr int16_t ProvDDebt_R = 49;
inline constexpr int16_t Net_Receivables = 51;
inline constexpr int16_t Invest = 54;
inline constexpr int16_t Prov_Dim = 55;
inline constexpr int16_t Net_Invst = 57;
inline constexpr int16_t Inv_Eqty = 60;
inline constexpr int16_t Invent = 62;
inline constexpr int16_t Prepay = 63;
inline constexpr int16_t OthNCA = 64;
inline constexpr int16_t UnearnInc_NCA = 65;
inline constexpr int16_t TONCA = 67;
inline constexpr int16_t PPE = 70;
inline constexpr int16_t ProvDep = 71;
inline constexpr int16_t NetPPE = 73;
inline constexpr int16_t Cap_WIP = 76;
// Listed under NonCurrentAssets in spite of the ending CA, so take the section from the entry and
// not from the constant's name.
inline constexpr int16_t Oth_Dt_CA = 77;
inline constexpr int16_t FITB = 78;
inline constexpr int16_t Owing_Debt = 79;
inline constexpr int16_t Owing_Eqty = 80;
inline constexpr int16_t TNCA = 82;
// Filed under NonCurrentAssets although its caption covers all assets. The sections hold subtotals
// and totals beside the single items, so adding up a section counts amounts more than once: with
// 100 in Debtors, no provision and 100 in Net_Debtors, these rows alone would add up to 200.
inline constexpr int16_t TA = 84;
inline constexpr int16_t Tr_Cred = 87;
inline constexpr int16_t Oth_Cred = 88;
inline constexpr int16_t Accrual = 89;
// Has no ending for its section, unlike Loans_Eqty_CA at 8 and Loans_Eqty_NCL at 116; its entry
// puts it under CurrentLiabilities.
inline constexpr int16_t LoansEqty = 90;
inline constexpr int16_t Ov_Draft = 91;
// Rows 92 to 97 return in the same order 26 rows lower among the non-current liabilities:
// Bnk_Loans_NCL is 118 and Oth_Dbt_NCL 123. The overdraft above has no such partner.
inline constexpr int16_t Bnk_Loans_CL = 92;
inline constexpr int16_t Trm_Loans_CL = 93;
inline constexpr int16_t Bill_Fac_CL = 94;
inline constexpr int16_t Leases_CL = 95;
inline constexpr int16_t Hire_CL = 96;
inline constexpr int16_t Oth_Dbt_CL = 97;
// The provisions do not keep their order in the non-current part, so no fixed distance pairs them.
// Row 100 plus 25 gives Prov_Div_NCL, but 101 plus 25 gives Prov_Empl_NCL and not the income tax,
// which is at 128.
inline constexpr int16_t Prov_Div_CL = 100;
inline constexpr int16_t Prov_IncTax_CL = 101;
inline constexpr int16_t Prov_DefTax_CL = 102;
inline constexpr int16_t Prov_Empl_CL = 103;
inline constexpr int16_t Prov_Oth_CL = 104;
// The total of the provisions at 100 to 104, going by its caption; the non-current counterpart has
// a quite different name, TotProv_NCL.
inline constexpr int16_t TOF = 106;
// Comes before the other liabilities here but after them in the non-current part, where Oth_NCL is
// 133 and AdvInc_NCL 134.
inline constexpr int16_t AdvInc_CL = 109;
inline constexpr int16_t Oth_CL = 110;
inline constexpr int16_t TCL = 112;
inline constexpr int16_t Cred = 115;
inline constexpr int16_t Loans_Eqty_NCL = 116;
inline constexpr int16_t Loans_Debt_NCL = 117;
inline constexpr int16_t Bnk_Loans_NCL = 118;
inline constexpr int16_t Trm_Loans_NCL = 119;
inline constexpr int16_t Bill_Fac_NCL = 120;
inline constexpr int16_t Leases_NCL = 121;
inline constexpr int16_t Hire_NCL = 122;
inline constexpr int16_t Oth_Dbt_NCL = 123;
inline constexpr int16_t Prov_Div_NCL = 125;
inline constexpr int16_t Prov_Empl_NCL = 126;
inline constexpr int16_t Prov_Oth_NCL = 127;
inline constexpr int16_t Prov_IncTax_NCL = 128;
inline constexpr int16_t Prov_DefTax_NCL = 129;
inline constexpr int16_t TotProv_NCL = 131;
inline constexpr int16_t Oth_NCL = 133;
inline constexpr int16_t AdvInc_NCL = 134;
inline constexpr int16_t TNCL = 136;
// This total and the net assets at 140 are filed under NonCurrentLiabilities, the section of the
// rows just above them, although their captions reach beyond it.
inline constexpr int16_t TL = 138;
inline constexpr int16_t TNA = 140;
inline constexpr int16_t Iss_Cap = 143;
inline constexpr int16_t Conv_Notes = 144;
inline constexpr int16_t Sh_Prem = 145;
inline constexpr int16_t Cap_Prof = 146;
inline constexpr int16_t ARR = 147;
inline constexpr int16_t For_Cur = 148;
inline constexpr int16_t Oth_Res = 149;
// First of the three rows in kRetainedProfitRows, which are 150, 152 and 155. The rows between
// them are left out: 151 is no item and 153 is the minority interest.
inline constexpr int16_t Ret_Prof_EYr_BS = 150;
// The rule under the retained profits: no item, but the consolidation clears
// it with the retained profits.
inline constexpr int16_t RetainedRule = 151;
// The rule at 151 has no entry in kItems, so the exchange lines run on from 155 at row 150 to 156
// here, and clearing the items through the list leaves the rule as it is.
inline constexpr int16_t Eq_Ch_Ent = 152;
inline constexpr int16_t Min_In_BS = 153;
inline constexpr int16_t TSE = 155;
// By its caption, net assets less total equity: 500 at row 140 and 480 at row 155 would make 20,
// and a statement that balances makes 0.
inline constexpr int16_t Diff = 157;
// By their captions this row and the next hold numbers of shares and notes, not amounts, yet they
// are filed under ShareholdersEquity; leave them out of sums over that section.
inline constexpr int16_t Num_Shares = 159;
inline constexpr int16_t Num_Conv_Notes = 160;

// Every item of the balance sheet (BSArr, StatBSheet), in row order.
inline constexpr StatementItem kItems[] = {
    {Debtors, "Debtors", nullptr, "Trade Debtors", 58, 0, BsSection::CurrentAssets},
    {Prov_DDebts, "Prov_DDebts", nullptr, "Prov.D/Debt", 59, 0, BsSection::CurrentAssets},
    {Net_Debtors, "Net_Debtors", nullptr, "*Net Trade Debtors", 60, 0, BsSection::CurrentAssets},
    {Oth_Debtors, "Oth_Debtors", nullptr, "Other Debtors", 61, 0, BsSection::CurrentAssets},
    {Loans_Eqty_CA, "Loans_Eqty_CA", nullptr, "Loans-Equity", 62, 0, BsSection::CurrentAssets},
    {Loans_Debt_CA, "Loans_Debt_CA", nullptr, "Loans-Debt", 63, 0, BsSection::CurrentAssets},
    {ST_Dep_Dt, "ST_Dep_Dt", nullptr, "Shrt Trm Deposits", 64, 0, BsSection::CurrentAssets},
    {DefExp_CA, "DefExp_CA", nullptr, "Def'd Expend.", 65, 0, BsSection::CurrentAssets},
    {Cash, "Cash", nullptr, "Cash", 66, 0, BsSection::CurrentAssets},
    {RM, "RM", nullptr, "Raw Material", 67, 0, BsSection::CurrentAssets},
    {WIP, "WIP", nullptr, "Work-in-Progress", 68, 0, BsSection::CurrentAssets},
    {FG, "FG", nullptr, "Finished Goods", 69, 0, BsSection::CurrentAssets},
    {Oth_Stock, "Oth_Stock", nullptr, "Other Stock", 70, 0, BsSection::CurrentAssets},
    {Tot_Stock, "Tot_Stock", nullptr, "*Total Stock", 71, 0, BsSection::CurrentAssets},
    {ProvObs, "ProvObs", nullptr, "Prov.for Obsolescence", 72, 0, BsSection::CurrentAssets},
    {NetStock, "NetStock", nullptr, "*Net Stock", 73, 0, BsSection::CurrentAssets},
    {UnearnInc_CA, "UnearnInc_CA", nullptr, "Unearned Income", 74, 0, BsSection::CurrentAssets},
    {Other_CA, "Other_CA", nullptr, "Other Current Assets", 75, 0, BsSection::CurrentAssets},
    {TCA, "TCA", nullptr, "*TOTAL CURRENT ASSETS", 76, 0, BsSection::CurrentAssets},
    {Intang, "Intang", nullptr, "Tot.Intang/Goodwill", 77, 0, BsSection::NonCurrentAssets},
    {Prov_Amort, "Prov_Amort", nullptr, "Prov. Amortisation", 78, 0, BsSection::NonCurrentAssets},
    {Net_Intang, "Net_Intang", nullptr, "*Net Intang/Goodwill", 79, 0, BsSection::NonCurrentAssets},
    {DefExp, "DefExp", nullptr, "Def'd.Expend.&Chrges", 80, 0, BsSection::NonCurrentAssets},
    {AccumAmort_DE, "AccumAmort_DE", nullptr, "Accum. Amortisation", 81, 0, BsSection::NonCurrentAssets},
    {Net_DefExp, "Net_DefExp", nullptr, "*Net Def'd Exp.&Chrges", 82, 0, BsSection::NonCurrentAssets},
    {Patents, "Patents", nullptr, "Patents & Trade Mrks", 83, 0, BsSection::NonCurrentAssets},
    {AccumAmort_P, "AccumAmort_P", nullptr, "Accum. Amortisation", 84, 0, BsSection::NonCurrentAssets},
    {Net_Patents, "Net_Patents", nullptr, "*Net Patents&Trade Mrks", 85, 0, BsSection::NonCurrentAssets},
    {Receivables, "Receivables", nullptr, "Receivables", 86, 0, BsSection::NonCurrentAssets},
    {ProvDDebt_R, "ProvDDebt_R", nullptr, "Prov.D.Debts", 87, 0, BsSection::NonCurrentAssets},
    {Net_Receivables, "Net_Receivables", nullptr, "*Net Receivables", 88, 0, BsSection::NonCurrentAssets},
    {Invest, "Invest", nullptr, "Investments", 89, 0, BsSection::NonCurrentAssets},
    {Prov_Dim, "Prov_Dim", nullptr, "Prov. Diminution", 90, 0, BsSection::NonCurrentAssets},
    {Net_Invst, "Net_Invst", nullptr, "*Net Investments", 91, 0, BsSection::NonCurrentAssets},
    {Inv_Eqty, "Inv_Eqty", nullptr, "Invests-Assoc.Co.Eqty", 92, 0, BsSection::NonCurrentAssets},
    {Invent, "Invent", nullptr, "Inventories", 93, 0, BsSection::NonCurrentAssets},
    {Prepay, "Prepay", nullptr, "Prepayments", 94, 0, BsSection::NonCurrentAssets},
    {OthNCA, "OthNCA", nullptr, "Other NCA's", 95, 0, BsSection::NonCurrentAssets},
    {UnearnInc_NCA, "UnearnInc_NCA", nullptr, "Unearned Income", 96, 0, BsSection::NonCurrentAssets},
    {TONCA, "TONCA", nullptr, "*Total Other NCA", 97, 0, BsSection::NonCurrentAssets},
    {PPE, "PPE", nullptr, "Property Plant&Equip.(Gross)", 98, 0, BsSection::NonCurrentAssets},
    {ProvDep, "ProvDep", nullptr, "Less Prov. for Depreciation", 99, 0, BsSection::NonCurrentAssets},
    {NetPPE, "NetPPE", nullptr, "*Property Plant & Equip.(Net)", 100, 0, BsSection::NonCurrentAssets},
    {Cap_WIP, "Cap_WIP", nullptr, "Construction In Progress", 101, 0, BsSection::NonCurrentAssets},
    {Oth_Dt_CA, "Oth_Dt_CA", nullptr, "Other Debt", 102, 0, BsSection::NonCurrentAssets},
    {FITB, "FITB", nullptr, "FITB", 103, 0, BsSection::NonCurrentAssets},
    {Owing_Debt, "Owing_Debt", nullptr, "Owing-rel'd Co's-Debt", 104, 0, BsSection::NonCurrentAssets},
    {Owing_Eqty, "Owing_Eqty", nullptr, "Owing-rel'd Co's-Eqty", 105, 0, BsSection::NonCurrentAssets},
    {TNCA, "TNCA", nullptr, "*TOTAL NCA", 106, 0, BsSection::NonCurrentAssets},
    {TA, "TA", nullptr, "TOTAL ASSETS", 107, 0, BsSection::NonCurrentAssets},
    {Tr_Cred, "Tr_Cred", nullptr, "Trade Creditors", 108, 0, BsSection::CurrentLiabilities},
    {Oth_Cred, "Oth_Cred", nullptr, "Other Creditors", 109, 0, BsSection::CurrentLiabilities},
    {Accrual, "Accrual", nullptr, "Accruals", 110, 0, BsSection::CurrentLiabilities},
    {LoansEqty, "LoansEqty", nullptr, "Loans - Equity", 111, 0, BsSection::CurrentLiabilities},
    {Ov_Draft, "Ov_Draft", nullptr, "Bank-Over-Draft", 112, 0, BsSection::CurrentLiabilities},
    {Bnk_Loans_CL, "Bnk_Loans_CL", nullptr, "Bank Loans", 113, 0, BsSection::CurrentLiabilities},
    {Trm_Loans_CL, "Trm_Loans_CL", nullptr, "Term Loans", 114, 0, BsSection::CurrentLiabilities},
    {Bill_Fac_CL, "Bill_Fac_CL", nullptr, "Bill Facilities", 115, 0, BsSection::CurrentLiabilities},
    {Leases_CL, "Leases_CL", nullptr, "Leases", 116, 0, BsSection::CurrentLiabilities},
    {Hire_CL, "Hire_CL", nullptr, "Hire/Purchase", 117, 0, BsSection::CurrentLiabilities},
    {Oth_Dbt_CL, "Oth_Dbt_CL", nullptr, "Other Debt", 118, 0, BsSection::CurrentLiabilities},
    {Prov_Div_CL, "Prov_Div_CL", nullptr, "Prov.for Dividend", 119, 0, BsSection::CurrentLiabilities},
    {Prov_IncTax_CL, "Prov_IncTax_CL", nullptr, "Prov.Income Tax", 120, 0, BsSection::CurrentLiabilities},
    {Prov_DefTax_CL, "Prov_DefTax_CL", nullptr, "Prov.Deferred Tax", 121, 0, BsSection::CurrentLiabilities},
    {Prov_Empl_CL, "Prov_Empl_CL", nullptr, "Prov.Employee Entitlement", 122, 0, BsSection::CurrentLiabilities},
    {Prov_Oth_CL, "Prov_Oth_CL", nullptr, "Other Provisions", 123, 0, BsSection::CurrentLiabilities},
    {TOF, "TOF", nullptr, "*Total Provisions", 124, 0, BsSection::CurrentLiabilities},
    {AdvInc_CL, "AdvInc_CL", nullptr, "Income in advance", 125, 0, BsSection::CurrentLiabilities},
    {Oth_CL, "Oth_CL", nullptr, "Other Curr. Liabilities", 126, 0, BsSection::CurrentLiabilities},
    {TCL, "TCL", nullptr, "*TOTAL CURRENT LIABILITIES", 127, 0, BsSection::CurrentLiabilities},
    {Cred, "Cred", nullptr, "Creditors", 128, 0, BsSection::NonCurrentLiabilities},
    {Loans_Eqty_NCL, "Loans_Eqty_NCL", nullptr, "Co.Loans - Equity", 129, 0, BsSection::NonCurrentLiabilities},
    {Loans_Debt_NCL, "Loans_Debt_NCL", nullptr, "Co.Loans - Debt", 130, 0, BsSection::NonCurrentLiabilities},
    {Bnk_Loans_NCL, "Bnk_Loans_NCL", nullptr, "Bank Loans", 131, 0, BsSection::NonCurrentLiabilities},
    {Trm_Loans_NCL, "Trm_Loans_NCL", nullptr, "Term Loans", 132, 0, BsSection::NonCurrentLiabilities},
    {Bill_Fac_NCL, "Bill_Fac_NCL", nullptr, "Bill Facilities", 133, 0, BsSection::NonCurrentLiabilities},
    {Leases_NCL, "Leases_NCL", nullptr, "Leases", 134, 0, BsSection::NonCurrentLiabilities},
    {Hire_NCL, "Hire_NCL", nullptr, "Hire/Purchase", 135, 0, BsSection::NonCurrentLiabilities},
    {Oth_Dbt_NCL, "Oth_Dbt_NCL", nullptr, "Other Loans-Debts", 136, 0, BsSection::NonCurrentLiabilities},
    {Prov_Div_NCL, "Prov_Div_NCL", nullptr, "Prov. for Dividend", 137, 0, BsSection::NonCurrentLiabilities},
    {Prov_Empl_NCL, "Prov_Empl_NCL", nullptr, "Prov. Employee Entlmnt.", 138, 0, BsSection::NonCurrentLiabilities},
    {Prov_Oth_NCL, "Prov_Oth_NCL", nullptr, "Other Provisions", 139, 0, BsSection::NonCurrentLiabilities},
    {Prov_IncTax_NCL, "Prov_IncTax_NCL", nullptr, "Prov. Income Tax", 140, 0, BsSection::NonCurrentLiabilities},
    {Prov_DefTax_NCL, "Prov_DefTax_NCL", nullptr, "Prov. Deferred Tax", 141, 0, BsSection::NonCurrentLiabilities},
    {TotProv_NCL, "TotProv_NCL", nullptr, "*Total Provisions", 142, 0, BsSection::NonCurrentLiabilities},
    {Oth_NCL, "Oth_NCL", nullptr, "Other Non Curr. Liabs", 143, 0, BsSection::NonCurrentLiabilities},
    {AdvInc_NCL, "AdvInc_NCL", nullptr, "Income in advance", 144, 0, BsSection::NonCurrentLiabilities},
    {TNCL, "TNCL", nullptr, "*TOTAL NON CURRENT LIABILITIES", 145, 0, BsSection::NonCurrentLiabilities},
    {TL, "TL", nullptr, "TOTAL LIABILITIES", 146, 0, BsSection::NonCurrentLiabilities},
    {TNA, "TNA", nullptr, "TOTAL NET ASSETS", 147, 0, BsSection::NonCurrentLiabilities},
    {Iss_Cap, "Iss_Cap", nullptr, "Issued Capital$", 148, 0, BsSection::ShareholdersEquity},
    {Conv_Notes, "Conv_Notes", nullptr, "Convertible Notes", 149, 0, BsSection::ShareholdersEquity},
    {Sh_Prem, "Sh_Prem", nullptr, "Share Premium", 150, 0, BsSection::ShareholdersEquity},
    {Cap_Prof, "Cap_Prof", nullptr, "Capital Profits", 151, 0, BsSection::ShareholdersEquity},
    {ARR, "ARR", nullptr, "Asset Revaluation", 152, 0, BsSection::ShareholdersEquity},
    {For_Cur, "For_Cur", nullptr, "For.Curr.Trans.", 153, 0, BsSection::ShareholdersEquity},
    {Oth_Res, "Oth_Res", nullptr, "Other Reserves", 154, 0, BsSection::ShareholdersEquity},
    {Ret_Prof_EYr_BS, "Ret_Prof_EYr_BS", nullptr, "Retained Profits", 155, 0, BsSection::ShareholdersEquity},
    {Eq_Ch_Ent, "Eq_Ch_Ent", nullptr, "*Attrib.Memb.Chief Entity", 156, 0, BsSection::ShareholdersEquity},
    {Min_In_BS, "Min_In_BS", nullptr, "Minority Interest", 157, 0, BsSection::ShareholdersEquity},
    {TSE, "TSE", nullptr, "*TOT. SHAREHOLDERS EQTY", 158, 0, BsSection::ShareholdersEquity},
    {Diff, "Diff", nullptr, "Difference (TNA - Tot.Eqty)", 159, 0, BsSection::ShareholdersEquity},
    {Num_Shares, "Num_Shares", nullptr, "No.Issued Shares", 160, 0, BsSection::ShareholdersEquity},
    {Num_Conv_Notes, "Num_Conv_Notes", nullptr, "No.Conv. Notes", 161, 0, BsSection::ShareholdersEquity},
};
// clang-format on

// The printed statement's closing rule, below the items.
inline constexpr int16_t ClosingRule = 161;
// The rows of the balance-sheet table (BSArr).
inline constexpr int16_t kTableRows = table_rows(kItems, ClosingRule);

// The rows that show the P&L's closing retained profit (pl::Ret_Prof_EYr):
// the retained profit, the chief entity's equity and the total equity.
inline constexpr int16_t kRetainedProfitRows[] = {Ret_Prof_EYr_BS, Eq_Ch_Ent, TSE};

}  // namespace qv::aus::bs

