#pragma once
// Where the rules live: each works figures out of a year column (or of the
// periods) and writes nothing; CompanyDocument writes what they give, and an
// open edit previews it.
//
// The P&L of either layout and its schedules:
// profit_loss_rules.h  what both layouts share: Operating_Profit_Of
//                      (Prof_BTax), Interest_Totals, Three_Line_Total;
//                      the Australian P&L: AU_PL_Totals (OpProfAT_B,
//                      OpProfAT_A, Net_Prof),
//                      Operating_Profit_After_Tax_Cells (as the P&L loads),
//                      After_Tax (NetExtItems_B),
//                      Other_Appropriation_Total;
//                      the US P&L: US_PL_Totals (OperIncome ..
//                      NetIncCommonSH), Two_Nets and Discont_Op_Totals (the
//                      income side), Pension_Cost_Totals, Loss_Totals and
//                      Recompute_Period_Expenses (the expenses summary);
//                      PL_Column_Totals: what a P&L amount sets going in its
//                      column (the totals above, the cost record; what
//                      follows it in the changes in equity is
//                      PL_Column_Follow_Up's)
//
// The balance sheet of either layout:
// balance_sheet_rules.h  AU_BS_Totals, US_BS_Totals, Balance_Difference
//                      (TA, TL, TNA or TLSE, Diff); Stock_Totals and the
//                      other schedules whose sums have a shape of their own
// au_retained_profit_rules.h  Retained_Profit_Rolled (the P&L's opening and
//                      closing retained profit), Retained_Profit_Copied,
//                      Retained_Profit_Aligned, Balance_Differences_From,
//                      Equity_Totals_From: the Australian balance sheet's
//                      follow-up of the P&L's retained profit over the
//                      periods
//
// The US changes in equity:
// changes_in_equity_rules.h  Retained_Earnings_Rolled, Retained_Earnings_Moved,
//                      Follow_US_Net_Income, PL_Column_Follow_Up: the
//                      retained-earnings roll and its move with the net
//                      income; Changes_In_Equity_Worked_Out,
//                      US_Equity_Totals_From_Statement, Balance_Sheet_Mirror_Of
//
// Shared by the statements:
// section_rules.h      every section's rule (the lines a section's other
//                      lines work out), in the tables Balance_Sheet_Rules,
//                      Profit_Loss_Rules and Changes_In_Equity_Rules
// cost_record.h        the cost-reconciliation record: Cost_Record_After,
//                      Sales_Change, Operating_Profit_Change,
//                      Expenses_Difference, Automatic_Expenses_Of
// item_amount.h        AmountOfItem, ItemAmount: how a rule reads a line of
//                      the column and gives one it works out
// column_sums.h        the shapes of a sum: Sum_Lines, Net_Then_Lines,
//                      Lines_Then_Added, Named_Total
// passing_total.h      a total beyond 32 bits named with its line and period
// operating_profit_after_tax.h (business_library/)  the rule of OpProfAT_B,
//                      shared with the saved P&L record and the engine
