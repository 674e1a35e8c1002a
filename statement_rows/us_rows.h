/*
 * Fixes at compile time the row numbers that code filling, storing or printing the three
 * statements must agree on; nothing here calculates a figure. In each namespace the named rows
 * come first and kItems then ties them to field, caption and file lines, so a moved row is changed
 * in one place. The P&L and the balance sheet also size their tables by passing kItems and
 * ClosingRule to table_rows. The statements lean on each other: eleven equity rows of the balance
 * sheet have no field and point through kBalanceSheetMirror to the changes in equity, whose net
 * income in turn is the P&L's.
 */
#pragma once
// The items of the US layout's statements, each once: its row in the
// statement table, its stored field, the caption the layout shows for it,
// its line of the exchange file and its line of the transfer file (0 where
// it has none). The statement of changes in shareholders' equity is the US
// layout's alone. The constants are named after the stored fields; the few
// rows without a field of their own are named after what they hold.

#include <cstdint>

#include "statement_item.h"

namespace qv::us::pl {

// clang-format off
inline constexpr int16_t Sales1 = 5;
inline constexpr int16_t Sales2 = 6;
inline constexpr int16_t Sales3 = 7;
inline constexpr int16_t Sales4 = 8;
inline constexpr int16_t Sales5 = 9;
inline constexpr int16_t Sales6 = 10;
inline constexpr int16_t Sales7 = 11;
inline constexpr int16_t Sales8 = 12;
inline constexpr int16_t Sales9 = 13;
inline constexpr int16_t Sales10 = 14;
// Row 15 has no constant, so the sales rows and their total are not contiguous. A loop over the
// ten sales lines runs from Sales1 to Sales10, rows 5 to 14, and must not be stretched to the row
// before the total. The same kind of gap stands before many totals further down.
inline constexpr int16_t Tot_Sales = 16;
// Headings of the cost of sales and of the variable and fixed expenses,
// captioned when the names are loaded; headings, not items.
inline constexpr int16_t CostOfSalesLabel = 19;
inline constexpr int16_t FCS = 20;
// From Sales1 to TotCOS the items carry a null caption, so code that prints captions from kItems
// has to expect null and take the text from elsewhere. The same holds from OthTax_V to TotFixExp.
inline constexpr int16_t DepCOS = 21;
inline constexpr int16_t Costs1 = 22;
inline constexpr int16_t Costs2 = 23;
inline constexpr int16_t Costs3 = 24;
inline constexpr int16_t Costs4 = 25;
inline constexpr int16_t Costs5 = 26;
inline constexpr int16_t Costs6 = 27;
inline constexpr int16_t Costs7 = 28;
inline constexpr int16_t Costs8 = 29;
inline constexpr int16_t Costs9 = 30;
inline constexpr int16_t Costs10 = 31;
// Closes the cost of sales, whose item rows run from FCS at 20 to Costs10 at 31. Row 32 is
// unnamed, and the heading at 19 is not in kItems, so walking the items goes straight from
// Tot_Sales to FCS.
inline constexpr int16_t TotCOS = 33;
// The two selling and administration rows and their total do have fixed captions, although they
// sit between two groups without any. A test for a null caption must therefore be made for each
// item and not for a whole range of rows.
inline constexpr int16_t SellGenAdmin_VarExp = 36;
inline constexpr int16_t SellGenAdmin_FixExp = 37;
inline constexpr int16_t TotSellGenAdmin = 39;
// Absent from kItems, like CostOfSalesLabel, FixExpLabel and ExtItemsLabel. Code that walks the
// items never meets these headings and has to address them by constant, for instance when it sets
// their text.
inline constexpr int16_t VarExpLabel = 41;
// The variable and the fixed block have the same shape up to a point: OthTax_V at 42 and OthTax_F
// at 53 are 11 rows apart, and so are OthVarExp at 48 and OthFixExp at 59. DepExpense at 60 exists
// only in the fixed block, so the totals at 50 and 62 are 12 rows apart and the offset can't be
// used for them.
inline constexpr int16_t OthTax_V = 42;
inline constexpr int16_t ESOPCompExp_V = 43;
inline constexpr int16_t VarExp1 = 44;
inline constexpr int16_t VarExp2 = 45;
inline constexpr int16_t VarExp3 = 46;
inline constexpr int16_t VarExp4 = 47;
inline constexpr int16_t OthVarExp = 48;
inline constexpr int16_t TotVarExp = 50;
inline constexpr int16_t FixExpLabel = 52;
inline constexpr int16_t OthTax_F = 53;
inline constexpr int16_t ESOPCompExp_F = 54;
inline constexpr int16_t FixExp1 = 55;
inline constexpr int16_t FixExp2 = 56;
inline constexpr int16_t FixExp3 = 57;
inline constexpr int16_t FixExp4 = 58;
inline constexpr int16_t OthFixExp = 59;
// A separate item from DepCOS at row 21: each has its own field and exchange line, 46 here and 16
// there. Code that needs the whole depreciation charge has to look at both rows.
inline constexpr int16_t DepExpense = 60;
inline constexpr int16_t TotFixExp = 62;
// The caption differs from that of ServiceCost_DC at row 77 only in the case of one letter,
// "Service Cost" against "Service cost". Captions are for display and can't identify an item; use
// the constant or the field name.
inline constexpr int16_t ServiceCost_PR = 65;
inline constexpr int16_t ProjBenObligInt = 66;
inline constexpr int16_t UnrecPriorSerCostAmort = 67;
inline constexpr int16_t UnrecGainsAmort = 68;
inline constexpr int16_t UnrecPriorNetObligAmort = 69;
inline constexpr int16_t TotPenRetCosts = 71;
// The word "Less" in a caption is the only hint here that an amount is deducted. The item has no
// sign or operator, so code that totals this block must know by itself that row 72 lies between
// the total at 71 and the net at 74.
inline constexpr int16_t PlanAssetRet = 72;
inline constexpr int16_t NetPenRetCosts = 74;
inline constexpr int16_t ServiceCost_DC = 77;
inline constexpr int16_t Interest_DC = 78;
inline constexpr int16_t TotDefCompCost = 80;
inline constexpr int16_t RestructCost = 84;
inline constexpr int16_t OthExpense = 85;
inline constexpr int16_t FE_Losses_PL = 86;
inline constexpr int16_t Rev_Decr_PL = 87;
inline constexpr int16_t RD_WO = 88;
inline constexpr int16_t Oth_Proj_WO = 89;
inline constexpr int16_t WOFurExp = 90;
// The caption is spelt with a typographic apostrophe, while Tot_OthInc at row 136 has the plain
// one. A text comparison has to use the same character, and in a multibyte encoding such as UTF-8
// the caption is longer in bytes than in visible characters, which matters for fixed-width output.
inline constexpr int16_t TotOthExpContOper = 92;
inline constexpr int16_t OthLoss = 95;
inline constexpr int16_t OthGains = 97;
// The five leading spaces of the caption are as wide as the "Less " that opens the caption of the
// row above, so the two texts line up in a fixed-pitch font. Trimming captions would lose this;
// MinorityInt_PL at row 205 is indented in the same way.
inline constexpr int16_t NonOpInc = 98;
inline constexpr int16_t NonOpCost = 100;
// From here to TotRealLoss at 116 the captions are indented by four spaces and name only the kind
// of asset. Rows 105 and 111 even share the same text, "to Property Plant&Equip.(OA)", so a
// caption taken out of its block doesn't say whether the loss is realized or unrealized.
inline constexpr int16_t UnrealLoss_SecTrad = 104;
inline constexpr int16_t UnrealLoss_PPE = 105;
inline constexpr int16_t UnrealLoss_Invest = 106;
// A total whose caption has no leading asterisk, like TotRealLoss at row 116. The asterisk is
// therefore no reliable mark of a total, and a caption can't be used to pick out the calculated
// rows.
inline constexpr int16_t TotUnrealLoss = 108;
inline constexpr int16_t RealLoss_PPE = 111;
inline constexpr int16_t RealLoss_SecTrad = 112;
inline constexpr int16_t RealLoss_OthCA = 113;
inline constexpr int16_t RealLoss_Invest = 114;
inline constexpr int16_t TotRealLoss = 116;
inline constexpr int16_t TotUnrealRealLoss = 118;
// One row serves two stored fields. Its single entry in kItems names Tot_Costs first and Aut_Costs
// second, with a caption that reads "(Manual)" and one exchange line, 81.
inline constexpr int16_t Tot_Costs = 120;
// An alias for row 120, kept out of kItems as an entry of its own. A second entry would list the
// same row twice, and anything done once per item, such as writing an exchange line, would then
// happen twice for it. Writing through either constant changes the same table cell.
inline constexpr int16_t Aut_Costs = 120;  // the same row
inline constexpr int16_t OperIncome = 122;
inline constexpr int16_t OthInc = 126;
inline constexpr int16_t CapInc = 127;
inline constexpr int16_t FEGains = 128;
inline constexpr int16_t OthIncAdj = 129;
inline constexpr int16_t RealGain_PPE = 130;
// The only unrealized gain among the other income rows, placed between two realized ones. Its loss
// counterpart, UnrealLoss_SecTrad, is at row 104, so gains and losses of the same asset can't be
// paired by a fixed row offset.
inline constexpr int16_t UnrealGain_SecTrad = 131;
inline constexpr int16_t RealGain_SecTrad = 132;
inline constexpr int16_t RealGain_OthCA = 133;
inline constexpr int16_t RealGain_Inv = 134;
inline constexpr int16_t Tot_OthInc = 136;
// Has a line in both files: 93 in the exchange file and 22 in the transfer file. STInt and LTInt
// right below have 0 for the transfer file, so a transfer that walks the items has to skip zeros
// and not treat them as a line number.
inline constexpr int16_t ODInt = 139;
inline constexpr int16_t STInt = 140;
inline constexpr int16_t LTInt = 141;
inline constexpr int16_t Tot_Int = 143;
inline constexpr int16_t CapInt = 144;
inline constexpr int16_t Net_Int = 146;
inline constexpr int16_t IntRecv = 147;
inline constexpr int16_t NetIntPaid = 149;
inline constexpr int16_t IncContOperBT = 151;
// The whole tax on continuing operations is this one row. The taxes further down, such as
// TaxGrossInc at 159 or Ext_IncTax at 187, are items of their own with their own fields, so a
// search for the tax charge by caption or name finds several rows.
inline constexpr int16_t Tax = 152;
inline constexpr int16_t IncContOperAT = 154;
inline constexpr int16_t GrossIncome = 158;
inline constexpr int16_t TaxGrossInc = 159;
// Captioned "*Net Income", exactly like NetIncome at row 203, although this one follows the gross
// income and tax of rows 158 and 159. The statement's final net income, which the changes in
// equity refer to, is row 203.
inline constexpr int16_t NetGrossIncome = 160;
inline constexpr int16_t GrossGainSaleDiscOper = 162;
// Shares the caption "Less Tax" with TaxGrossInc at row 159. Only the constant and the stored
// field tell the two apart.
inline constexpr int16_t TaxGrossGainSaleDiscOper = 163;
inline constexpr int16_t NetGainSaleDiscOper = 164;
inline constexpr int16_t TotOthIncDiscontOper = 166;
inline constexpr int16_t GrossLoss = 169;
inline constexpr int16_t TaxBen = 170;
inline constexpr int16_t NetLoss = 171;
inline constexpr int16_t GrossLossSaleDiscOper = 173;
inline constexpr int16_t TaxBenLossSaleDiscOper = 174;
inline constexpr int16_t NetLossSaleDiscOper = 175;
inline constexpr int16_t TerminBenefit = 177;
inline constexpr int16_t TotOthExpDiscOper = 179;
inline constexpr int16_t NetOthIncDiscOper = 181;
inline constexpr int16_t IncBefExtrItem = 183;
// The heading of the extraordinary items, built from the name the analyst
// gives them; a heading, not an item of the statement.
inline constexpr int16_t ExtItemsLabel = 185;
// Follows directly on its heading at row 185, which is built at run time and is not in kItems.
// Moving this block means moving that heading constant as well, as no check ties the two together.
inline constexpr int16_t Ext_Income = 186;
inline constexpr int16_t Ext_IncTax = 187;
// Another row with two stored fields: the entry in kItems lists NetExtItems_B first and
// NetExtItems_A second. Code that handles only the first field name of an item would miss the
// second one, here and at Tot_Costs.
inline constexpr int16_t NetExtItems_B = 188;
inline constexpr int16_t NetExtItems_A = 188;  // the same row
inline constexpr int16_t OthExtInc = 190;
inline constexpr int16_t TaxOthExtInc = 191;
inline constexpr int16_t NetOthExtInc = 192;
inline constexpr int16_t TotNetOthExtInc = 194;
// The captions of rows 197 to 199 are just "Income", "Expense - Variable" and "Expense - Fixed"
// and make sense only inside this block. A list that shows items singly needs more than the
// caption to tell them from the main income and expense rows.
inline constexpr int16_t Income_CumEffect = 197;
inline constexpr int16_t VarExp_CumEffect = 198;
inline constexpr int16_t FixExp_CumEffect = 199;
inline constexpr int16_t Net_CumEffect = 201;
// The figure that the changes in equity show at their own row 15. The exchange line for it is 132,
// given here; the equity statement's entry has 0 so that the P&L remains the one source.
inline constexpr int16_t NetIncome = 203;
inline constexpr int16_t PrefStockDiv = 204;
inline constexpr int16_t MinorityInt_PL = 205;
// The last item, directly above ClosingRule at 208. An item added below this one needs row 208 or
// later, so ClosingRule has to move down first; otherwise the rule and the item would share a row.
inline constexpr int16_t NetIncCommonSH = 207;

// Every item of the profit and loss (StatPLArr, StatPL), in row order.
inline constexpr StatementItem kItems[] = {
    {Sales1, "Sales1", nullptr, nullptr, 4, 0},
    {Sales2, "Sales2", nullptr, nullptr, 5, 0},
    {Sales3, "Sales3", nullptr, nullptr, 6, 0},
    {Sales4, "Sales4", nullptr, nullptr, 7, 0},
    {Sales5, "Sales5", nullptr, nullptr, 8, 0},
    {Sales6, "Sales6", nullptr, nullptr, 9, 0},
    {Sales7, "Sales7", nullptr, nullptr, 10, 0},
    {Sales8, "Sales8", nullptr, nullptr, 11, 0},
    {Sales9, "Sales9", nullptr, nullptr, 12, 0},
    {Sales10, "Sales10", nullptr, nullptr, 13, 0},
    {Tot_Sales, "Tot_Sales", nullptr, nullptr, 14, 0},
    {FCS, "FCS", nullptr, nullptr, 15, 16},
    {DepCOS, "DepCOS", nullptr, nullptr, 16, 0},
    {Costs1, "Costs1", nullptr, nullptr, 17, 0},
    {Costs2, "Costs2", nullptr, nullptr, 18, 0},
    {Costs3, "Costs3", nullptr, nullptr, 19, 0},
    {Costs4, "Costs4", nullptr, nullptr, 20, 0},
    {Costs5, "Costs5", nullptr, nullptr, 21, 0},
    {Costs6, "Costs6", nullptr, nullptr, 22, 0},
    {Costs7, "Costs7", nullptr, nullptr, 23, 0},
    {Costs8, "Costs8", nullptr, nullptr, 24, 0},
    {Costs9, "Costs9", nullptr, nullptr, 25, 0},
    {Costs10, "Costs10", nullptr, nullptr, 26, 0},
    {TotCOS, "TotCOS", nullptr, nullptr, 27, 0},
    {SellGenAdmin_VarExp, "SellGenAdmin_VarExp", nullptr, "Selling,Gen.&Admin.-Variable Exp.", 28, 0},
    {SellGenAdmin_FixExp, "SellGenAdmin_FixExp", nullptr, "Selling,Gen.&Admin.-Fixed Exp.", 29, 0},
    {TotSellGenAdmin, "TotSellGenAdmin", nullptr, "*Total Selling,Gen.&Admin,", 30, 0},
    {OthTax_V, "OthTax_V", nullptr, nullptr, 31, 0},
    {ESOPCompExp_V, "ESOPCompExp_V", nullptr, nullptr, 32, 0},
    {VarExp1, "VarExp1", nullptr, nullptr, 33, 0},
    {VarExp2, "VarExp2", nullptr, nullptr, 34, 0},
    {VarExp3, "VarExp3", nullptr, nullptr, 35, 0},
    {VarExp4, "VarExp4", nullptr, nullptr, 36, 0},
    {OthVarExp, "OthVarExp", nullptr, nullptr, 37, 0},
    {TotVarExp, "TotVarExp", nullptr, nullptr, 38, 0},
    {OthTax_F, "OthTax_F", nullptr, nullptr, 39, 0},
    {ESOPCompExp_F, "ESOPCompExp_F", nullptr, nullptr, 40, 0},
    {FixExp1, "FixExp1", nullptr, nullptr, 41, 0},
    {FixExp2, "FixExp2", nullptr, nullptr, 42, 0},
    {FixExp3, "FixExp3", nullptr, nullptr, 43, 0},
    {FixExp4, "FixExp4", nullptr, nullptr, 44, 0},
    {OthFixExp, "OthFixExp", nullptr, nullptr, 45, 0},
    {DepExpense, "DepExpense", nullptr, nullptr, 46, 0},
    {TotFixExp, "TotFixExp", nullptr, nullptr, 47, 0},
    {ServiceCost_PR, "ServiceCost_PR", nullptr, "Service Cost", 48, 0},
    {ProjBenObligInt, "ProjBenObligInt", nullptr, "Interest Proj.Ben.Obligat's", 49, 0},
    {UnrecPriorSerCostAmort, "UnrecPriorSerCostAmort", nullptr, "Amort.Unrec.Prior Serv.Cost", 50, 0},
    {UnrecGainsAmort, "UnrecGainsAmort", nullptr, "Amort.Unrec.Gains(Losses)", 51, 0},
    {UnrecPriorNetObligAmort, "UnrecPriorNetObligAmort", nullptr, "Amort.Unrec.Prior Net Oblig.", 52, 0},
    {TotPenRetCosts, "TotPenRetCosts", nullptr, "*Total", 53, 0},
    {PlanAssetRet, "PlanAssetRet", nullptr, "Less actual return plan assets", 54, 0},
    {NetPenRetCosts, "NetPenRetCosts", nullptr, "*Net Pension&Retirement Costs", 55, 0},
    {ServiceCost_DC, "ServiceCost_DC", nullptr, "Service cost", 56, 0},
    {Interest_DC, "Interest_DC", nullptr, "Interest", 57, 0},
    {TotDefCompCost, "TotDefCompCost", nullptr, "*Total Defd Compensation Cost", 58, 0},
    {RestructCost, "RestructCost", nullptr, "Restructuring Costs", 59, 0},
    {OthExpense, "OthExpense", nullptr, "Other Expenses", 60, 0},
    {FE_Losses_PL, "FE_Losses_PL", nullptr, "Foreign Exchange Loss", 61, 0},
    {Rev_Decr_PL, "Rev_Decr_PL", nullptr, "Revaluation Decrement", 62, 0},
    {RD_WO, "RD_WO", nullptr, "W/Off of Res.& Development", 63, 0},
    {Oth_Proj_WO, "Oth_Proj_WO", nullptr, "W/Off of Oth.Project&Capital", 64, 0},
    {WOFurExp, "WOFurExp", nullptr, "W/Off Further Expenditure(CA)", 65, 0},
    {TotOthExpContOper, "TotOthExpContOper", nullptr, "*Total Oth.Exp.Cont.Oper’s", 66, 0},
    {OthLoss, "OthLoss", nullptr, "Other Losses", 67, 0},
    {OthGains, "OthGains", nullptr, "Less Other Gains", 68, 0},
    {NonOpInc, "NonOpInc", nullptr, "     Non-Op.Inc./Loss", 69, 0},
    {NonOpCost, "NonOpCost", nullptr, "*NET NON-OP.EXPENSES", 70, 0},
    {UnrealLoss_SecTrad, "UnrealLoss_SecTrad", nullptr, "    Securities for Trading(CA)", 71, 0},
    {UnrealLoss_PPE, "UnrealLoss_PPE", nullptr, "    to Property Plant&Equip.(OA)", 72, 0},
    {UnrealLoss_Invest, "UnrealLoss_Invest", nullptr, "    to Investment(Oth.Assets)", 73, 0},
    {TotUnrealLoss, "TotUnrealLoss", nullptr, "    Total Unrealized Losses", 74, 0},
    {RealLoss_PPE, "RealLoss_PPE", nullptr, "    to Property Plant&Equip.(OA)", 75, 0},
    {RealLoss_SecTrad, "RealLoss_SecTrad", nullptr, "    Securities for Trading (C.A.)", 76, 0},
    {RealLoss_OthCA, "RealLoss_OthCA", nullptr, "    to Other Curr.Assets", 77, 0},
    {RealLoss_Invest, "RealLoss_Invest", nullptr, "    to Investment (Oth.Assets)", 78, 0},
    {TotRealLoss, "TotRealLoss", nullptr, "    Total Realized Losses", 79, 0},
    {TotUnrealRealLoss, "TotUnrealRealLoss", nullptr, "*Total Realized & Unrealized Losses", 80, 0},
    {Tot_Costs, "Tot_Costs", "Aut_Costs", "*TOTAL EXPENSES (Manual)", 81, 0},
    {OperIncome, "OperIncome", nullptr, "*Operating Income", 82, 0},
    {OthInc, "OthInc", nullptr, "Other Income", 83, 0},
    {CapInc, "CapInc", nullptr, "Capital income", 84, 0},
    {FEGains, "FEGains", nullptr, "Foreign Exch. Gain", 85, 0},
    {OthIncAdj, "OthIncAdj", nullptr, "Other Income adjustments", 86, 0},
    {RealGain_PPE, "RealGain_PPE", nullptr, "Realized gains-to PPE (O.Assets)", 87, 0},
    {UnrealGain_SecTrad, "UnrealGain_SecTrad", nullptr, "Unrealiz.gains-Securities for trading", 88, 0},
    {RealGain_SecTrad, "RealGain_SecTrad", nullptr, "Realized gains-Securities for trading", 89, 0},
    {RealGain_OthCA, "RealGain_OthCA", nullptr, "Realized gains-to Other Curr. Assets", 90, 0},
    {RealGain_Inv, "RealGain_Inv", nullptr, "Realized gains-to Investments(O.A.)", 91, 0},
    {Tot_OthInc, "Tot_OthInc", nullptr, "*Total Oth.Inc.From Cont.Oper's", 92, 0},
    {ODInt, "ODInt", nullptr, "Overdraft Interest", 93, 22},
    {STInt, "STInt", nullptr, "Short term interest", 94, 0},
    {LTInt, "LTInt", nullptr, "Long term interest", 95, 0},
    {Tot_Int, "Tot_Int", nullptr, "*Total Interest Paid", 96, 0},
    {CapInt, "CapInt", nullptr, "Less Capitalized Interest", 97, 0},
    {Net_Int, "Net_Int", nullptr, "*Net Interest Paid", 98, 0},
    {IntRecv, "IntRecv", nullptr, "Less Interest received", 99, 24},
    {NetIntPaid, "NetIntPaid", nullptr, "*Net Interest Paid(Received)", 100, 0},
    {IncContOperBT, "IncContOperBT", nullptr, "*Inc.Continuing Oper's Bef.Tax", 101, 0},
    {Tax, "Tax", nullptr, "Income Tax", 102, 0},
    {IncContOperAT, "IncContOperAT", nullptr, "*Income Continuing Operations", 103, 0},
    {GrossIncome, "GrossIncome", nullptr, "Gross Income", 104, 0},
    {TaxGrossInc, "TaxGrossInc", nullptr, "Less Tax", 105, 0},
    {NetGrossIncome, "NetGrossIncome", nullptr, "*Net Income", 106, 0},
    {GrossGainSaleDiscOper, "GrossGainSaleDiscOper", nullptr, "Gross gain sale disc.oper's", 107, 0},
    {TaxGrossGainSaleDiscOper, "TaxGrossGainSaleDiscOper", nullptr, "Less Tax", 108, 0},
    {NetGainSaleDiscOper, "NetGainSaleDiscOper", nullptr, "*Net gain sale disc.oper's", 109, 0},
    {TotOthIncDiscontOper, "TotOthIncDiscontOper", nullptr, "*Tot.Oth.Inc.Discont.Oper's.", 110, 0},
    {GrossLoss, "GrossLoss", nullptr, "Gross Loss", 111, 0},
    {TaxBen, "TaxBen", nullptr, "Less Tax Benefit", 112, 0},
    {NetLoss, "NetLoss", nullptr, "*Net Loss", 113, 0},
    {GrossLossSaleDiscOper, "GrossLossSaleDiscOper", nullptr, "Gross Loss sale disc.oper’s", 114, 0},
    {TaxBenLossSaleDiscOper, "TaxBenLossSaleDiscOper", nullptr, "Less Tax benefit", 115, 0},
    {NetLossSaleDiscOper, "NetLossSaleDiscOper", nullptr, "*Net Loss on sale disc.oper’s", 116, 0},
    {TerminBenefit, "TerminBenefit", nullptr, "Termination Benefits(Expense)", 117, 0},
    {TotOthExpDiscOper, "TotOthExpDiscOper", nullptr, "*Tot.Oth.Expense Disc.Oper’s.", 118, 0},
    {NetOthIncDiscOper, "NetOthIncDiscOper", nullptr, "*Net Oth.Inc.(Loss).Discont.Oper’s.", 119, 0},
    {IncBefExtrItem, "IncBefExtrItem", nullptr, "*Inc.Bef.Extr.Items&Cum.Ch.Acc.Pol.", 120, 0},
    {Ext_Income, "Ext_Income", nullptr, "Ext.Inc.(Loss)", 121, 0},
    {Ext_IncTax, "Ext_IncTax", nullptr, "Tax on Extr.Inc.(Loss)", 122, 0},
    {NetExtItems_B, "NetExtItems_B", "NetExtItems_A", "*Net Extraord.Income(Loss)", 123, 0},
    {OthExtInc, "OthExtInc", nullptr, "Other: Extraord.Income(Loss)", 124, 0},
    {TaxOthExtInc, "TaxOthExtInc", nullptr, "Tax Other Extraord.Income", 125, 0},
    {NetOthExtInc, "NetOthExtInc", nullptr, "*Net Other Extraord.Inc.(Loss)", 126, 0},
    {TotNetOthExtInc, "TotNetOthExtInc", nullptr, "*Total Net Oth.Extraord.Inc.(Loss)", 127, 0},
    {Income_CumEffect, "Income_CumEffect", nullptr, "Income", 128, 0},
    {VarExp_CumEffect, "VarExp_CumEffect", nullptr, "Expense - Variable", 129, 0},
    {FixExp_CumEffect, "FixExp_CumEffect", nullptr, "Expense - Fixed", 130, 0},
    {Net_CumEffect, "Net_CumEffect", nullptr, "*Net Cum.Eff.Prior Yrs.Acc.Change", 131, 0},
    {NetIncome, "NetIncome", nullptr, "*Net Income", 132, 0},
    {PrefStockDiv, "PrefStockDiv", nullptr, "Less Pref'd Stock Dividends", 133, 0},
    {MinorityInt_PL, "MinorityInt_PL", nullptr, "     Minority Interest", 134, 0},
    {NetIncCommonSH, "NetIncCommonSH", nullptr, "*Net Inc.(Loss)Common S/Holders", 135, 0},
};
// clang-format on

// The printed statement's closing rule, below the items.
inline constexpr int16_t ClosingRule = 208;
// The rows of the P&L table (StatPLArr).
inline constexpr int16_t kTableRows = table_rows(kItems, ClosingRule);

}  // namespace qv::us::pl

namespace qv::us::bs {

// clang-format off
inline constexpr int16_t AccntRecvble = 2;
// A balance-sheet row number. Many rows of the statements have equal numbers, for example row 5 in
// the P&L is Sales1 and row 5 in the changes in equity is a heading, and all are plain int16_t.
// The compiler won't notice a row used with the wrong table, so the namespace prefix is what keeps
// them apart.
inline constexpr int16_t AllowDbtfulAccnt = 3;
// Exchange lines carry on from the P&L: its last item is 135, AccntRecvble is 136 and this row is
// 138. Inserting a line in the P&L would therefore shift or collide with the numbers here, and
// both ends of the exchange file would have to change together.
inline constexpr int16_t NetAccntRecvble = 4;
inline constexpr int16_t PrepaidExp = 6;
inline constexpr int16_t OthRecvble = 7;
inline constexpr int16_t Loans_Eqty_CA = 8;
inline constexpr int16_t Loans_Debt_CA = 9;
inline constexpr int16_t ST_Dep_Dt = 10;
// Differs from DefExp at row 38 in section, and in caption only by a capital letter: "Deferred
// expenditure" here, "Deferred Expenditure" there. The section in kItems, not the text, says which
// of them is current.
inline constexpr int16_t DefExp_CA = 11;
inline constexpr int16_t Cash = 12;
inline constexpr int16_t SecurityTrade = 13;
// One of three rows about prepaid pension cost: this one is a current asset, PrepaidRetCost at 63
// is non-current and PrepaidPension at 194 belongs to the post-retirement section. Each has its
// own field and exchange line, so setting one doesn't set the others.
inline constexpr int16_t PrepaidPension_CA = 14;
inline constexpr int16_t RM = 16;
inline constexpr int16_t WIP = 17;
inline constexpr int16_t FG = 18;
inline constexpr int16_t Oth_Stock = 19;
inline constexpr int16_t Tot_Stock = 21;
// Captioned "Less Prov.for obsolete stock" and placed between the total at 21 and the net at 24.
// Both of those have fields of their own, so a change to this row leaves the stored net stock
// stale until whatever calculates it has run again.
inline constexpr int16_t ProvObs = 22;
inline constexpr int16_t NetStock = 24;
inline constexpr int16_t OthDefDebit_CA = 26;
inline constexpr int16_t Other_CA = 27;
inline constexpr int16_t UnearnInc_CA = 28;
inline constexpr int16_t DefIncTax_CA = 29;
// The last row tagged CurrentAssets. The section tag covers totals as well as the rows they sum,
// so adding up every item of a section would count amounts more than once, for example stock at
// rows 16 to 19, then again at 21 and 24.
inline constexpr int16_t TCA = 31;
// First item of the NonCurrentAssets section, three rows below the current total. The caption
// begins with "Total", yet the row is the gross figure above a provision at 35 and a net at 36,
// not the sum of rows printed above it.
inline constexpr int16_t Intang = 34;
inline constexpr int16_t Prov_Amort = 35;
inline constexpr int16_t Net_Intang = 36;
inline constexpr int16_t DefExp = 38;
inline constexpr int16_t AccumAmort_DE = 39;
inline constexpr int16_t Net_DefExp = 40;
inline constexpr int16_t Patents = 42;
inline constexpr int16_t AccumAmort_P = 43;
inline constexpr int16_t Net_Patents = 44;
inline constexpr int16_t Receivables = 46;
inline constexpr int16_t AllowDbtfulLoan = 47;
inline constexpr int16_t Net_Receivables = 48;
inline constexpr int16_t Invest = 50;
inline constexpr int16_t AllowDiminution = 51;
inline constexpr int16_t Net_Invst = 52;
inline constexpr int16_t Inv_Eqty = 54;
// Invent, Invest at row 50 and Inv_Eqty at row 54 are close in spelling but are inventories,
// investments and associated-company equity. A mistyped name would still compile, since all three
// are valid row constants.
inline constexpr int16_t Invent = 57;
inline constexpr int16_t Prepay = 58;
inline constexpr int16_t Oth_Inv = 59;
inline constexpr int16_t TONCA = 61;
inline constexpr int16_t PrepaidRetCost = 63;
inline constexpr int16_t PPE = 65;
inline constexpr int16_t ProvDep = 66;
inline constexpr int16_t NetPPE = 67;
inline constexpr int16_t Cap_WIP = 69;
// Tagged NonCurrentAssets in kItems, with the caption "Other Loans-Debt", in spite of the ending
// that current-asset names such as Loans_Debt_CA have. Go by the section given in the table and
// never derive it from the end of a name.
inline constexpr int16_t Oth_Dt_CA = 70;
inline constexpr int16_t DefdIncTax_OA = 71;
inline constexpr int16_t OthDefDebit_OA = 72;
inline constexpr int16_t Owing_Debt = 73;
inline constexpr int16_t Owing_Eqty = 74;
inline constexpr int16_t UnearnInc_OA = 75;
inline constexpr int16_t TOA = 77;
// Total assets has no section of its own and is tagged NonCurrentAssets, as the total of
// liabilities at row 147 is tagged NonCurrentLiabilities. Code that treats a section as a unit
// therefore carries the grand total along with the last section above it.
inline constexpr int16_t TA = 79;
// First row of the CurrentLiabilities section. Its caption, "Accounts Payable", returns unchanged
// at AccntPayable_NCL, and many captions below repeat in the same way, so the section is needed
// next to the caption to identify the row.
inline constexpr int16_t AccntPayable_CL = 83;
inline constexpr int16_t EmplCompBen_CL = 84;
inline constexpr int16_t TermBenAccrued_CL = 85;
inline constexpr int16_t DefCompLiab_CL = 86;
inline constexpr int16_t OthAccntPayable = 87;
inline constexpr int16_t Accrual = 88;
// The non-current counterpart is spelt Loans_Eqty_NCL, not LoansEqty_NCL. The constants and the
// field strings in kItems share these spellings, so renaming a constant for consistency must leave
// the string alone unless the stored field is renamed too.
inline constexpr int16_t LoansEqty = 89;
inline constexpr int16_t Ov_Draft = 90;
inline constexpr int16_t Bnk_Loans_CL = 91;
inline constexpr int16_t Trm_Loans_CL = 92;
inline constexpr int16_t Bill_Fac_CL = 93;
inline constexpr int16_t Leases_CL = 94;
inline constexpr int16_t Hire_CL = 95;
inline constexpr int16_t Oth_Dbt_CL = 96;
inline constexpr int16_t DivPayable_CL = 98;
inline constexpr int16_t AccruedPrefDiv_CL = 99;
// Here the accrued and deferred tax rows come before the employee obligations, while in the
// non-current section they come after them. Accrued tax goes from row 100 to 135, a step of 35,
// but post-employment benefits go from 102 to 132, a step of 30.
inline constexpr int16_t AccruedIncTax_CL = 100;
inline constexpr int16_t Prov_DefTax_CL = 101;
inline constexpr int16_t PostEmpBen_CL = 102;
inline constexpr int16_t OthEmployeeOblig_CL = 103;
inline constexpr int16_t OthContingProv_CL = 104;
// Rows 105 to 107 have no counterpart among the non-current provisions, which is one reason why
// the two liability sections differ in length and can't be handled as parallel arrays.
inline constexpr int16_t WarrantyProv = 105;
inline constexpr int16_t ProvCOSRet = 106;
inline constexpr int16_t AccruedCOPRet = 107;
inline constexpr int16_t TotProv_CL = 109;
inline constexpr int16_t DefdCredit_CL = 111;
inline constexpr int16_t Oth_CL = 112;
inline constexpr int16_t TCL = 114;
// Moving a debt between the current and the non-current section needs a pair of constants for each
// item, as the distance varies: AccntPayable goes from 83 to 117, a step of 34, and Bnk_Loans from
// 91 to 123, a step of 32.
inline constexpr int16_t AccntPayable_NCL = 117;
inline constexpr int16_t EmplCompBen_NCL = 118;
inline constexpr int16_t TermBenAccrued_NCL = 119;
inline constexpr int16_t DefCompLiab_NCL = 120;
inline constexpr int16_t Loans_Eqty_NCL = 121;
inline constexpr int16_t Loans_Debt_NCL = 122;
inline constexpr int16_t Bnk_Loans_NCL = 123;
inline constexpr int16_t Trm_Loans_NCL = 124;
inline constexpr int16_t Bill_Fac_NCL = 125;
inline constexpr int16_t Leases_NCL = 126;
inline constexpr int16_t Hire_NCL = 127;
inline constexpr int16_t Oth_Dbt_NCL = 128;
inline constexpr int16_t DivPayable_NCL = 130;
inline constexpr int16_t AccruedPrefDiv_NCL = 131;
inline constexpr int16_t PostEmpBen_NCL = 132;
inline constexpr int16_t OthEmployeeOblig_NCL = 133;
inline constexpr int16_t OthContingProv_NCL = 134;
inline constexpr int16_t AccruedIncTax_NCL = 135;
inline constexpr int16_t Prov_DefTax_NCL = 136;
inline constexpr int16_t TotProv_NCL = 138;
inline constexpr int16_t OthLiab = 140;
inline constexpr int16_t DefdCredit_NCL = 141;
inline constexpr int16_t MinInterest_NCL = 142;
inline constexpr int16_t OthCommitment = 143;
inline constexpr int16_t TOL = 145;
// Ends the liabilities. The next exchange line, 247, belongs to Total_SE at row 159, because the
// eight equity rows in between are stored with the changes in equity and take no line here.
inline constexpr int16_t TL = 147;
inline constexpr int16_t CommonShares = 150;
inline constexpr int16_t PrefStock = 151;
inline constexpr int16_t ConvSec = 152;
inline constexpr int16_t AddPaidInCap = 153;
// This row and Oth_Res stand in the opposite order in the changes in equity: rows 154 and 155 here
// match rows 11 and 10 there. This is why the mirror is a list of pairs and not a shift by a
// constant.
inline constexpr int16_t For_Cur = 154;
inline constexpr int16_t Oth_Res = 155;
// Mirrors the closing balance after adjustments, not the one before them at row 19 of the changes
// in equity. It is also the first of the three rows in kRetainedEarningsRows, with TSE and TLSE,
// so a change of that balance has to reach all three or the sheet shows figures that don't agree.
inline constexpr int16_t RetEarnEYrAfterAdj = 156;
inline constexpr int16_t TotNetInvestGain = 157;
inline constexpr int16_t Total_SE = 159;
// The mirrored rows resume here, after the stored total at 159, and run to row 163. The null field
// names in the equity section are thus not one unbroken run, so test each item and not a range.
inline constexpr int16_t ESOPOblig = 161;
inline constexpr int16_t TreasuryShares = 162;
inline constexpr int16_t MinPensionLiab = 163;
inline constexpr int16_t TSE = 165;
inline constexpr int16_t TLSE = 167;
inline constexpr int16_t Diff = 169;
// Rows 171 to 173 hold numbers of shares, yet they are tagged ShareholdersEquity with the money
// rows. Code that converts, scales or sums the amounts of a section has to treat these three
// apart.
inline constexpr int16_t Num_Shares = 171;
inline constexpr int16_t NumPrefStock = 172;
inline constexpr int16_t NumCommonStockEquiv = 173;
// Starts the PostRetirement section, which lies below the balance of assets and liabilities. Its
// items still take exchange lines, 254 to 267, in the same run as the rest of the sheet.
inline constexpr int16_t AnnuityPartAsset = 176;
inline constexpr int16_t UnrecogPriorServCost = 177;
inline constexpr int16_t UnrecogNetOblig = 178;
inline constexpr int16_t UnrecogNetLoss = 179;
inline constexpr int16_t TotalPart1 = 181;
inline constexpr int16_t PVBenOblig = 183;
inline constexpr int16_t PVPostRetOblig = 184;
inline constexpr int16_t UnrecogNetBen = 185;
inline constexpr int16_t UnrecogNetGain = 186;
// Captioned "*Total" just like TotalPart1 at row 181. The first follows rows 176 to 179 and this
// one follows rows 183 to 186, and the captions of those four begin with a minus sign that is only
// text.
inline constexpr int16_t TotalPart2 = 188;
inline constexpr int16_t NetPrepayObligBefPlanAsset = 190;
inline constexpr int16_t PlanAssetFairVal = 192;
inline constexpr int16_t PrepaidPension = 194;
// Spelt without the "l" of EmplCompBen_CL and EmplCompBen_NCL, and a different item from both: row
// 195 against 84 and 118. It is the last item and touches ClosingRule at 196, so a row added at
// the end has to push the rule down first.
inline constexpr int16_t EmpCompBen = 195;

// Every item of the balance sheet (BSArr, StatBSheet), in row order.
inline constexpr StatementItem kItems[] = {
    {AccntRecvble, "AccntRecvble", nullptr, "Accounts Receivable", 136, 0, BsSection::CurrentAssets},
    {AllowDbtfulAccnt, "AllowDbtfulAccnt", nullptr, "Less Allow.for Doubtful Accnts", 137, 0, BsSection::CurrentAssets},
    {NetAccntRecvble, "NetAccntRecvble", nullptr, "*Net Accounts Receivable", 138, 0, BsSection::CurrentAssets},
    {PrepaidExp, "PrepaidExp", nullptr, "Prepaid Expenses", 139, 0, BsSection::CurrentAssets},
    {OthRecvble, "OthRecvble", nullptr, "Other Receivables", 140, 0, BsSection::CurrentAssets},
    {Loans_Eqty_CA, "Loans_Eqty_CA", nullptr, "Loans - Equity", 141, 0, BsSection::CurrentAssets},
    {Loans_Debt_CA, "Loans_Debt_CA", nullptr, "Loans-Debt", 142, 0, BsSection::CurrentAssets},
    {ST_Dep_Dt, "ST_Dep_Dt", nullptr, "Short term deposit", 143, 0, BsSection::CurrentAssets},
    {DefExp_CA, "DefExp_CA", nullptr, "Deferred expenditure", 144, 0, BsSection::CurrentAssets},
    {Cash, "Cash", nullptr, "Cash", 145, 0, BsSection::CurrentAssets},
    {SecurityTrade, "SecurityTrade", nullptr, "Securities for Trading", 146, 0, BsSection::CurrentAssets},
    {PrepaidPension_CA, "PrepaidPension_CA", nullptr, "Prepaid Pension(Retire.Cost)", 147, 0, BsSection::CurrentAssets},
    {RM, "RM", nullptr, "Raw Material", 148, 0, BsSection::CurrentAssets},
    {WIP, "WIP", nullptr, "Work-in-Progress", 149, 0, BsSection::CurrentAssets},
    {FG, "FG", nullptr, "Finished Goods", 150, 0, BsSection::CurrentAssets},
    {Oth_Stock, "Oth_Stock", nullptr, "Other Stock", 151, 0, BsSection::CurrentAssets},
    {Tot_Stock, "Tot_Stock", nullptr, "*Total Stock", 152, 0, BsSection::CurrentAssets},
    {ProvObs, "ProvObs", nullptr, "Less Prov.for obsolete stock", 153, 0, BsSection::CurrentAssets},
    {NetStock, "NetStock", nullptr, "*Net Stock", 154, 0, BsSection::CurrentAssets},
    {OthDefDebit_CA, "OthDefDebit_CA", nullptr, "Other Deferred Debits", 155, 0, BsSection::CurrentAssets},
    {Other_CA, "Other_CA", nullptr, "Other Current Assets", 156, 0, BsSection::CurrentAssets},
    {UnearnInc_CA, "UnearnInc_CA", nullptr, "Unearned Income", 157, 0, BsSection::CurrentAssets},
    {DefIncTax_CA, "DefIncTax_CA", nullptr, "Deferred Income Taxes", 158, 0, BsSection::CurrentAssets},
    {TCA, "TCA", nullptr, "*Total Current Assets", 159, 0, BsSection::CurrentAssets},
    {Intang, "Intang", nullptr, "Total Intangibles/Goodwill", 160, 0, BsSection::NonCurrentAssets},
    {Prov_Amort, "Prov_Amort", nullptr, "Provision for amortisation", 161, 0, BsSection::NonCurrentAssets},
    {Net_Intang, "Net_Intang", nullptr, "*Net Intangibles/Goodwill", 162, 0, BsSection::NonCurrentAssets},
    {DefExp, "DefExp", nullptr, "Deferred Expenditure", 163, 0, BsSection::NonCurrentAssets},
    {AccumAmort_DE, "AccumAmort_DE", nullptr, "Accumulated amortisation", 164, 0, BsSection::NonCurrentAssets},
    {Net_DefExp, "Net_DefExp", nullptr, "*Net Deferred Expenditure", 165, 0, BsSection::NonCurrentAssets},
    {Patents, "Patents", nullptr, "Patents & Trade Marks", 166, 0, BsSection::NonCurrentAssets},
    {AccumAmort_P, "AccumAmort_P", nullptr, "Accumulated amortisation", 167, 0, BsSection::NonCurrentAssets},
    {Net_Patents, "Net_Patents", nullptr, "*Net Patents & Trade Marks", 168, 0, BsSection::NonCurrentAssets},
    {Receivables, "Receivables", nullptr, "Receivables (Other Loans)", 169, 0, BsSection::NonCurrentAssets},
    {AllowDbtfulLoan, "AllowDbtfulLoan", nullptr, "Less Allow.for Doubtful Loans", 170, 0, BsSection::NonCurrentAssets},
    {Net_Receivables, "Net_Receivables", nullptr, "*Net Receivables", 171, 0, BsSection::NonCurrentAssets},
    {Invest, "Invest", nullptr, "Investments", 172, 0, BsSection::NonCurrentAssets},
    {AllowDiminution, "AllowDiminution", nullptr, "Provision for Diminution", 173, 0, BsSection::NonCurrentAssets},
    {Net_Invst, "Net_Invst", nullptr, "*Net Investments", 174, 0, BsSection::NonCurrentAssets},
    {Inv_Eqty, "Inv_Eqty", nullptr, "Investment-Assoc.Co.Equity", 175, 0, BsSection::NonCurrentAssets},
    {Invent, "Invent", nullptr, "Inventories", 176, 0, BsSection::NonCurrentAssets},
    {Prepay, "Prepay", nullptr, "Prepayments", 177, 0, BsSection::NonCurrentAssets},
    {Oth_Inv, "Oth_Inv", nullptr, "Other Investments", 178, 0, BsSection::NonCurrentAssets},
    {TONCA, "TONCA", nullptr, "*Total Other Assets", 179, 0, BsSection::NonCurrentAssets},
    {PrepaidRetCost, "PrepaidRetCost", nullptr, "Prepaid Retire.(Pension)Costs", 180, 0, BsSection::NonCurrentAssets},
    {PPE, "PPE", nullptr, "Property Plant&Equipment(Gross)", 181, 0, BsSection::NonCurrentAssets},
    {ProvDep, "ProvDep", nullptr, "Less Prov.for Depreciation", 182, 0, BsSection::NonCurrentAssets},
    {NetPPE, "NetPPE", nullptr, "*Property Plant&Equipment(Net)", 183, 0, BsSection::NonCurrentAssets},
    {Cap_WIP, "Cap_WIP", nullptr, "Construction-in-Progress", 184, 0, BsSection::NonCurrentAssets},
    {Oth_Dt_CA, "Oth_Dt_CA", nullptr, "Other Loans-Debt", 185, 0, BsSection::NonCurrentAssets},
    {DefdIncTax_OA, "DefdIncTax_OA", nullptr, "Deferred Income Taxes", 186, 0, BsSection::NonCurrentAssets},
    {OthDefDebit_OA, "OthDefDebit_OA", nullptr, "Other Deferred Debits", 187, 0, BsSection::NonCurrentAssets},
    {Owing_Debt, "Owing_Debt", nullptr, "Assoc. Co. Loans - Debt", 188, 0, BsSection::NonCurrentAssets},
    {Owing_Eqty, "Owing_Eqty", nullptr, "Assoc. Co. Loans - Equity", 189, 0, BsSection::NonCurrentAssets},
    {UnearnInc_OA, "UnearnInc_OA", nullptr, "Unearned Income", 190, 0, BsSection::NonCurrentAssets},
    {TOA, "TOA", nullptr, "*Total Other Assets", 191, 0, BsSection::NonCurrentAssets},
    {TA, "TA", nullptr, "*TOTAL ASSETS", 192, 0, BsSection::NonCurrentAssets},
    {AccntPayable_CL, "AccntPayable_CL", nullptr, "Accounts Payable", 193, 0, BsSection::CurrentLiabilities},
    {EmplCompBen_CL, "EmplCompBen_CL", nullptr, "Employee Compensation&Benefits", 194, 0, BsSection::CurrentLiabilities},
    {TermBenAccrued_CL, "TermBenAccrued_CL", nullptr, "Termination Benefits Accrued", 195, 0, BsSection::CurrentLiabilities},
    {DefCompLiab_CL, "DefCompLiab_CL", nullptr, "Deferred Compensation Liab.", 196, 0, BsSection::CurrentLiabilities},
    {OthAccntPayable, "OthAccntPayable", nullptr, "Other Accounts Payable", 197, 0, BsSection::CurrentLiabilities},
    {Accrual, "Accrual", nullptr, "Accruals", 198, 0, BsSection::CurrentLiabilities},
    {LoansEqty, "LoansEqty", nullptr, "Loans - Equity", 199, 0, BsSection::CurrentLiabilities},
    {Ov_Draft, "Ov_Draft", nullptr, "Bank Overdraft", 200, 0, BsSection::CurrentLiabilities},
    {Bnk_Loans_CL, "Bnk_Loans_CL", nullptr, "Bank Loans", 201, 0, BsSection::CurrentLiabilities},
    {Trm_Loans_CL, "Trm_Loans_CL", nullptr, "Term Loans", 202, 0, BsSection::CurrentLiabilities},
    {Bill_Fac_CL, "Bill_Fac_CL", nullptr, "Bill Facilities", 203, 0, BsSection::CurrentLiabilities},
    {Leases_CL, "Leases_CL", nullptr, "Leases", 204, 0, BsSection::CurrentLiabilities},
    {Hire_CL, "Hire_CL", nullptr, "Hire/Purchase", 205, 0, BsSection::CurrentLiabilities},
    {Oth_Dbt_CL, "Oth_Dbt_CL", nullptr, "Other Debt", 206, 0, BsSection::CurrentLiabilities},
    {DivPayable_CL, "DivPayable_CL", nullptr, "Dividends Payable", 207, 0, BsSection::CurrentLiabilities},
    {AccruedPrefDiv_CL, "AccruedPrefDiv_CL", nullptr, "Accrued Preferred Dividends", 208, 0, BsSection::CurrentLiabilities},
    {AccruedIncTax_CL, "AccruedIncTax_CL", nullptr, "Accrued Inc.Tax(Cur.Tax Prov)", 209, 0, BsSection::CurrentLiabilities},
    {Prov_DefTax_CL, "Prov_DefTax_CL", nullptr, "Deferred Income Tax", 210, 0, BsSection::CurrentLiabilities},
    {PostEmpBen_CL, "PostEmpBen_CL", nullptr, "Post Employment Benefits", 211, 0, BsSection::CurrentLiabilities},
    {OthEmployeeOblig_CL, "OthEmployeeOblig_CL", nullptr, "Other Employee Obligations", 212, 0, BsSection::CurrentLiabilities},
    {OthContingProv_CL, "OthContingProv_CL", nullptr, "Other Contingencies&Provisions", 213, 0, BsSection::CurrentLiabilities},
    {WarrantyProv, "WarrantyProv", nullptr, "Warranty Provision", 214, 0, BsSection::CurrentLiabilities},
    {ProvCOSRet, "ProvCOSRet", nullptr, "Provision Cost Sales Returns", 215, 0, BsSection::CurrentLiabilities},
    {AccruedCOPRet, "AccruedCOPRet", nullptr, "Accrued Cost Proc.Returned Sales", 216, 0, BsSection::CurrentLiabilities},
    {TotProv_CL, "TotProv_CL", nullptr, "*Total Provisions", 217, 0, BsSection::CurrentLiabilities},
    {DefdCredit_CL, "DefdCredit_CL", nullptr, "Def'd Credits(Income in Advance)", 218, 0, BsSection::CurrentLiabilities},
    {Oth_CL, "Oth_CL", nullptr, "Other Current Liabilities", 219, 0, BsSection::CurrentLiabilities},
    {TCL, "TCL", nullptr, "*Total Current Liabilities", 220, 0, BsSection::CurrentLiabilities},
    {AccntPayable_NCL, "AccntPayable_NCL", nullptr, "Accounts Payable", 221, 0, BsSection::NonCurrentLiabilities},
    {EmplCompBen_NCL, "EmplCompBen_NCL", nullptr, "Employee Compensation & Benefits", 222, 0, BsSection::NonCurrentLiabilities},
    {TermBenAccrued_NCL, "TermBenAccrued_NCL", nullptr, "Termination Benefits Accrued", 223, 0, BsSection::NonCurrentLiabilities},
    {DefCompLiab_NCL, "DefCompLiab_NCL", nullptr, "Deferred Compensation Liability", 224, 0, BsSection::NonCurrentLiabilities},
    {Loans_Eqty_NCL, "Loans_Eqty_NCL", nullptr, "Assoc. Co. Loans - Equity", 225, 0, BsSection::NonCurrentLiabilities},
    {Loans_Debt_NCL, "Loans_Debt_NCL", nullptr, "Assoc. Co. Loans - Debt", 226, 0, BsSection::NonCurrentLiabilities},
    {Bnk_Loans_NCL, "Bnk_Loans_NCL", nullptr, "Bank Loans", 227, 0, BsSection::NonCurrentLiabilities},
    {Trm_Loans_NCL, "Trm_Loans_NCL", nullptr, "Term Loans", 228, 0, BsSection::NonCurrentLiabilities},
    {Bill_Fac_NCL, "Bill_Fac_NCL", nullptr, "Bill Facilities", 229, 0, BsSection::NonCurrentLiabilities},
    {Leases_NCL, "Leases_NCL", nullptr, "Leases", 230, 0, BsSection::NonCurrentLiabilities},
    {Hire_NCL, "Hire_NCL", nullptr, "Hire/Purchase", 231, 0, BsSection::NonCurrentLiabilities},
    {Oth_Dbt_NCL, "Oth_Dbt_NCL", nullptr, "Other Debt", 232, 0, BsSection::NonCurrentLiabilities},
    {DivPayable_NCL, "DivPayable_NCL", nullptr, "Dividends Payable", 233, 0, BsSection::NonCurrentLiabilities},
    {AccruedPrefDiv_NCL, "AccruedPrefDiv_NCL", nullptr, "Accrued Preferred Dividends", 234, 0, BsSection::NonCurrentLiabilities},
    {PostEmpBen_NCL, "PostEmpBen_NCL", nullptr, "Post Employment Benefits", 235, 0, BsSection::NonCurrentLiabilities},
    {OthEmployeeOblig_NCL, "OthEmployeeOblig_NCL", nullptr, "Other Employee Obligations", 236, 0, BsSection::NonCurrentLiabilities},
    {OthContingProv_NCL, "OthContingProv_NCL", nullptr, "Other Contingencies&Provisions", 237, 0, BsSection::NonCurrentLiabilities},
    {AccruedIncTax_NCL, "AccruedIncTax_NCL", nullptr, "Accrued Income Tax(Tax Prov)", 238, 0, BsSection::NonCurrentLiabilities},
    {Prov_DefTax_NCL, "Prov_DefTax_NCL", nullptr, "Deferred Income Tax", 239, 0, BsSection::NonCurrentLiabilities},
    {TotProv_NCL, "TotProv_NCL", nullptr, "*Total Provisions", 240, 0, BsSection::NonCurrentLiabilities},
    {OthLiab, "OthLiab", nullptr, "Other Liabilities", 241, 0, BsSection::NonCurrentLiabilities},
    {DefdCredit_NCL, "DefdCredit_NCL", nullptr, "Def'd Credits(Income in Advance)", 242, 0, BsSection::NonCurrentLiabilities},
    {MinInterest_NCL, "MinInterest_NCL", nullptr, "Minority Interest", 243, 0, BsSection::NonCurrentLiabilities},
    {OthCommitment, "OthCommitment", nullptr, "Other commitments", 244, 0, BsSection::NonCurrentLiabilities},
    {TOL, "TOL", nullptr, "*Total Other Liabilities", 245, 0, BsSection::NonCurrentLiabilities},
    {TL, "TL", nullptr, "*TOTAL LIABILITIES", 246, 0, BsSection::NonCurrentLiabilities},
    {CommonShares, nullptr, nullptr, "Common Shares", 0, 0, BsSection::ShareholdersEquity},
    {PrefStock, nullptr, nullptr, "Preferred Stock", 0, 0, BsSection::ShareholdersEquity},
    {ConvSec, nullptr, nullptr, "Convertible Securities", 0, 0, BsSection::ShareholdersEquity},
    {AddPaidInCap, nullptr, nullptr, "Additional Paid-in-Capital", 0, 0, BsSection::ShareholdersEquity},
    {For_Cur, nullptr, nullptr, "Foreign Currency Translation", 0, 0, BsSection::ShareholdersEquity},
    {Oth_Res, nullptr, nullptr, "Other", 0, 0, BsSection::ShareholdersEquity},
    {RetEarnEYrAfterAdj, nullptr, nullptr, "Retained Earnings End.Yr", 0, 0, BsSection::ShareholdersEquity},
    {TotNetInvestGain, nullptr, nullptr, "Net Investment Gains (Losses)", 0, 0, BsSection::ShareholdersEquity},
    {Total_SE, "Total_SE", nullptr, "*Total", 247, 0, BsSection::ShareholdersEquity},
    {ESOPOblig, nullptr, nullptr, "Less ESOP Oblig's & Def.Charges", 0, 0, BsSection::ShareholdersEquity},
    {TreasuryShares, nullptr, nullptr, "Less Treasury Stock", 0, 0, BsSection::ShareholdersEquity},
    {MinPensionLiab, nullptr, nullptr, "Less:Minimum Pension Liab.Adjust.", 0, 0, BsSection::ShareholdersEquity},
    {TSE, "TSE", nullptr, "*Total Stockholders' Equity", 248, 0, BsSection::ShareholdersEquity},
    {TLSE, "TLSE", nullptr, "*Total Liab's & S/holders' Equity", 249, 0, BsSection::ShareholdersEquity},
    {Diff, "Diff", nullptr, "Difference", 250, 0, BsSection::ShareholdersEquity},
    {Num_Shares, "Num_Shares", nullptr, "No. of Issued Shares", 251, 0, BsSection::ShareholdersEquity},
    {NumPrefStock, "NumPrefStock", nullptr, "No of Preferred Stock", 252, 0, BsSection::ShareholdersEquity},
    {NumCommonStockEquiv, "NumCommonStockEquiv", nullptr, "No. of Common Stock Equivalents", 253, 0, BsSection::ShareholdersEquity},
    {AnnuityPartAsset, "AnnuityPartAsset", nullptr, "Annuity Participation Asset", 254, 0, BsSection::PostRetirement},
    {UnrecogPriorServCost, "UnrecogPriorServCost", nullptr, "Unrecognized Prior Service Cost", 255, 0, BsSection::PostRetirement},
    {UnrecogNetOblig, "UnrecogNetOblig", nullptr, "Unrecognized Net Obligations(1/1/86)", 256, 0, BsSection::PostRetirement},
    {UnrecogNetLoss, "UnrecogNetLoss", nullptr, "Unrecognized Net Loss", 257, 0, BsSection::PostRetirement},
    {TotalPart1, "TotalPart1", nullptr, "*Total", 258, 0, BsSection::PostRetirement},
    {PVBenOblig, "PVBenOblig", nullptr, "- PV Benefit Obligations(Actuarial)", 259, 0, BsSection::PostRetirement},
    {PVPostRetOblig, "PVPostRetOblig", nullptr, "- PV Post Retirement Oblig's", 260, 0, BsSection::PostRetirement},
    {UnrecogNetBen, "UnrecogNetBen", nullptr, "- Unrecognized Net Benefits(1/1/86)", 261, 0, BsSection::PostRetirement},
    {UnrecogNetGain, "UnrecogNetGain", nullptr, "- Unrecognized Net Gain", 262, 0, BsSection::PostRetirement},
    {TotalPart2, "TotalPart2", nullptr, "*Total", 263, 0, BsSection::PostRetirement},
    {NetPrepayObligBefPlanAsset, "NetPrepayObligBefPlanAsset", nullptr, "*Net Prepay.(Obligat.)Bef’Plan Assets", 264, 0, BsSection::PostRetirement},
    {PlanAssetFairVal, "PlanAssetFairVal", nullptr, "Plan Assets Fair Value", 265, 0, BsSection::PostRetirement},
    {PrepaidPension, "PrepaidPension", nullptr, "*Prepaid Pension(Retirement Cost)", 266, 0, BsSection::PostRetirement},
    {EmpCompBen, "EmpCompBen", nullptr, "*Employee Compensation&Benefit", 267, 0, BsSection::PostRetirement},
};
// clang-format on

// The heading of the stockholders' equity: no item, but the year roll-over
// moves it with its section.
inline constexpr int16_t EquityHeading = 149;
// The printed statement's closing rule, below the items.
inline constexpr int16_t ClosingRule = 196;
// The rows of the balance-sheet table (BSArr).
inline constexpr int16_t kTableRows = table_rows(kItems, ClosingRule);

// The rows that show the closing retained earnings after adjustments of
// the changes in equity (ce::RetEarnEYrAfterAdj): the retained earnings, the
// total stockholders' equity and the total of liabilities and equity.
inline constexpr int16_t kRetainedEarningsRows[] = {RetEarnEYrAfterAdj, TSE, TLSE};

}  // namespace qv::us::bs

// The statement of changes in shareholders' equity (ChangeEqtyArr,
// ChangeSHEqty): the items the US balance sheet's equity rows mirror, the
// retained earnings and the investment gains. Net income is no field of the
// record: it is the P&L's.
namespace qv::us::ce {

// clang-format off
inline constexpr int16_t CommonShares = 1;
// Rows here are numbered from 1 and reuse names of the balance sheet, so PrefStock is 2 in this
// namespace and 151 in bs. Importing both namespaces with using directives would make such names,
// and kItems too, ambiguous; qualify them instead.
inline constexpr int16_t PrefStock = 2;
inline constexpr int16_t ConvSec = 3;
inline constexpr int16_t AddPaidInCapLabel = 5;
inline constexpr int16_t BalBegYr = 6;
inline constexpr int16_t ReOrgAdj = 7;
// The balance sheet's additional paid-in capital mirrors this closing balance, row 8, and not the
// heading at row 5. The caption is "*Balance at End of Year", so it can't be matched with the
// balance sheet's caption "Additional Paid-in-Capital".
inline constexpr int16_t AddPaidInCap = 8;
inline constexpr int16_t Oth_Res = 10;
inline constexpr int16_t For_Cur = 11;
inline constexpr int16_t RetEarnLabel = 13;
inline constexpr int16_t RetEarnBegYr = 14;
// Has a row and a caption but no field, so loading this record by field name leaves the row unset
// and the value has to be brought over from pl::NetIncome. The exchange lines go from 307 at
// RetEarnBegYr to 309 at DivDeclared; anyone numbering new lines should not treat 308 as free.
inline constexpr int16_t NetIncome = 15;
inline constexpr int16_t DivDeclared = 16;
// The six leading spaces of the caption match the width of "Less: " in the row above, so the texts
// line up in a fixed-pitch font. They are part of the caption and should survive any clean-up of
// it.
inline constexpr int16_t OthCharges = 17;
inline constexpr int16_t RetEarnEYrBefAdj = 19;
inline constexpr int16_t PoolIntAdj = 21;
inline constexpr int16_t ReOrgAdj_RE = 22;
// The balance that leaves this statement: it is paired with bs row 156 and is the source behind
// the three rows of kRetainedEarningsRows. Editing an amount that feeds it, net income included,
// therefore also affects the balance sheet.
inline constexpr int16_t RetEarnEYrAfterAdj = 24;
inline constexpr int16_t InvestGainLabel = 26;
inline constexpr int16_t InvestGain = 27;
inline constexpr int16_t TaxInvestGain = 28;
inline constexpr int16_t NetInvestGain = 29;
inline constexpr int16_t UnrealInvestGain = 31;
inline constexpr int16_t TaxUnrealInvestGain = 32;
inline constexpr int16_t NetUnrealInvestGain = 33;
// Only this total reaches the balance sheet, at row 157. The realized and unrealized gains and
// their taxes, rows 27 to 33, have no row there and can be seen only in this statement.
inline constexpr int16_t TotNetInvestGain = 35;
inline constexpr int16_t ESOPOblig = 37;
inline constexpr int16_t TreasuryShares = 38;
inline constexpr int16_t MinPensionLiab = 39;

// Every item of the changes in equity, in row order. The net income's line
// of the exchange file is a copy of the P&L's, so it has none of its own.
inline constexpr StatementItem kItems[] = {
    {CommonShares, "CommonShares", nullptr, "Common Shares", 299, 0},
    {PrefStock, "PrefStock", nullptr, "Preferred Stock", 300, 0},
    {ConvSec, "ConvSec", nullptr, "Convertible Securities", 301, 0},
    {AddPaidInCapLabel, nullptr, nullptr, "*Additional Paid-in-Capital :", 0, 0},
    {BalBegYr, "BalBegYr", nullptr, "Balance at Begin.of Year", 302, 0},
    {ReOrgAdj, "ReOrgAdj", nullptr, "Less Adjust.for Re-Organization", 303, 0},
    {AddPaidInCap, "AddPaidInCap", nullptr, "*Balance at End of Year", 304, 0},
    {Oth_Res, "Oth_Res", nullptr, "Other", 305, 0},
    {For_Cur, "For_Cur", nullptr, "Foreign Currency Translation", 306, 0},
    {RetEarnLabel, nullptr, nullptr, "*Retained Earnings :", 0, 0},
    {RetEarnBegYr, "RetEarnBegYr", nullptr, "Balance at Begin.of Year", 307, 0},
    {NetIncome, nullptr, nullptr, "Net Income", 0, 0},
    {DivDeclared, "DivDeclared", nullptr, "Less: Dividends Declared", 309, 0},
    {OthCharges, "OthCharges", nullptr, "      Other Changes", 310, 0},
    {RetEarnEYrBefAdj, "RetEarnEYrBefAdj", nullptr, "*Ret.Earnings End.Yr Before Adjust.", 311, 0},
    {PoolIntAdj, "PoolIntAdj", nullptr, "Add Pooling of Interest Adjust.", 312, 0},
    {ReOrgAdj_RE, "ReOrgAdj_RE", nullptr, "Less Adjust.for Re-Organization", 313, 0},
    {RetEarnEYrAfterAdj, "RetEarnEYrAfterAdj", nullptr, "*Ret.Earnings End.Yr after Adjust.", 314, 0},
    {InvestGainLabel, nullptr, nullptr, "*Net Investment Gains (Losses) :", 0, 0},
    {InvestGain, "InvestGain", nullptr, "Gain on Investment", 315, 0},
    {TaxInvestGain, "TaxInvestGain", nullptr, "Tax on Investment Gain", 316, 0},
    {NetInvestGain, "NetInvestGain", nullptr, "*Net Investment Gain", 317, 0},
    {UnrealInvestGain, "UnrealInvestGain", nullptr, "Unrealized Gain on Investment", 318, 0},
    {TaxUnrealInvestGain, "TaxUnrealInvestGain", nullptr, "Tax Unrealiz. Investment Gain", 319, 0},
    {NetUnrealInvestGain, "NetUnrealInvestGain", nullptr, "*Net Unrealiz. Gain on Investment", 320, 0},
    {TotNetInvestGain, "TotNetInvestGain", nullptr, "*Total Net Investment Gain", 321, 0},
    {ESOPOblig, "ESOPOblig", nullptr, "Less: ESOP Obligations & Defd.Chrges", 322, 0},
    {TreasuryShares, "TreasuryShares", nullptr, "Less: Treasury Shares", 323, 0},
    {MinPensionLiab, "MinPensionLiab", nullptr, "Less: Minimum Pension Liab.Adjust.", 324, 0},
};
// clang-format on

// The equity rows of the balance sheet that mirror an item of this
// statement, in the balance sheet's order.
struct MirroredRow {
  // Comes first in each pair. Both members are int16_t and the pairs are filled by position, so
  // swapped values would compile without complaint and send the figure to the wrong row.
  int16_t bs_row;
  // Row in the changes in equity that holds the stored value. It is the source of the pair, since
  // the balance-sheet item it is paired with has no field of its own.
  int16_t ce_row;
};
// Each of the eleven balance-sheet items with a null field name appears here once; a new one needs
// a pair as well, or nothing here says where its figure comes from. Names with bs:: are rows of
// the balance sheet, and the unqualified ones resolve to this namespace, so {bs::For_Cur, For_Cur}
// is {154, 11} and not the same row twice.
inline constexpr MirroredRow kBalanceSheetMirror[] = {
    {bs::CommonShares, CommonShares},
    {bs::PrefStock, PrefStock},
    {bs::ConvSec, ConvSec},
    {bs::AddPaidInCap, AddPaidInCap},
    {bs::For_Cur, For_Cur},
    {bs::Oth_Res, Oth_Res},
    {bs::RetEarnEYrAfterAdj, RetEarnEYrAfterAdj},
    {bs::TotNetInvestGain, TotNetInvestGain},
    {bs::ESOPOblig, ESOPOblig},
    {bs::TreasuryShares, TreasuryShares},
    {bs::MinPensionLiab, MinPensionLiab},
};

}  // namespace qv::us::ce
