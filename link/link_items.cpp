// Caption lists of the linkable items, per data type and layout.

#include "link_items.h"

#include <initializer_list>

#include "country_code.h"

namespace qv {
namespace {

using Captions = std::initializer_list<const char*>;

// Writes the captions from `item` on and advances it past them.
void write_run(LinkItemTable& items, int16_t& item, Captions captions) {
  // The post-increment leaves `item` on the first free number: starting at 3, ten captions fill
  // items 3 to 12 and `item` ends at 13. Just the Name in column 1 is assigned, so whatever else
  // an entry holds stays as it was.
  for (const char* c : captions) items.at(item++, 1).Name = c;
}
// `first` is a copy, so the advance made by write_run is dropped here and callers can pass a
// literal start. The last item written is `first` plus the list length minus 1, for example 16 +
// 22 - 1 = 37.
void write_at(LinkItemTable& items, int16_t first, Captions captions) { write_run(items, first, captions); }

// The counts and the captions branch on the same test, which keeps table sizes and lists on one
// layout. A spelling it rejects falls through to the US branch.
bool aus_country(const std::string& country) { return is_aus_any_case(country); }

}  // namespace

// These totals are kept by hand and must equal the lengths of the lists below. One more caption in
// a P&L section raises PL by one and shifts the number of the items after it, and those numbers
// are the keys of the links.
LinkItemCounts Link_Item_Counts(const std::string& country) {
  // The values follow the field order PL, BS, Adj, SHEqty. The Australian layout has no
  // changes-in-equity items, hence its 0.
  return aus_country(country) ? LinkItemCounts{42, 81, 15, 0} : LinkItemCounts{100, 105, 18, 19};
}

// Call this before the loaders, because they write into the entries dimensioned here. Calling it
// again afterwards drops the captions, so the lists must then be loaded once more.
void Dimension_Link_Tables(LinkState& link, const std::string& country) {
  const LinkItemCounts n = Link_Item_Counts(country);
  link.NumPLItems = n.PL;
  link.NumBSItems = n.BS;
  link.NumAdjItems = n.Adj;
  link.NumSHEqtyItems = n.SHEqty;
  // Items are numbered from 1 and the loaders write up to the count itself, so the count has to be
  // a valid index and not one past the end.
  link.LinkPLItems.dimension(n.PL, 1);
  link.LinkBSItems.dimension(n.BS, 1);
  link.LinkAdjItems.dimension(n.Adj, 1);
  // With a count of 0 for AUS this table has no items to fill, which is why Load_All_Item_Lists
  // skips the equity list for that country.
  link.LinkSHEqtyItems.dimension(n.SHEqty, 1);
  // The sign tables take the same counts as the link tables, so one item number fits both. Change
  // the two groups together.
  link.SignPLArr.dimension(n.PL);
  link.SignBSArr.dimension(n.BS);
  link.SignAdjArr.dimension(n.Adj);
  link.SignSHEqtyArr.dimension(n.SHEqty);
}

// A section builder knows no absolute numbers; its place comes from `item`. Load_PL_Item_List
// enters here with 3 in both layouts and goes on with 4 for AUS and 13 for US.
void Load_PL_Sales_Items(LinkItemTable& items, const std::string& country, int16_t& item) {
  if (aus_country(country)) {
    write_run(items, item, {"Statutory Sales"});
  } else {
    write_run(items, item, {"Sale1", "Sale2", "Sale3", "Sale4", "Sale5", "Sale6", "Sale7", "Sale8", "Sale9", "Sale10"});
  }
}

// The two layouts put this section in different places: right after sales for AUS (items 4 to 10),
// but below Operating Income for US (items 68 to 76). The start must therefore come from the
// caller.
void Load_PL_OthInc_Items(LinkItemTable& items, const std::string& country, int16_t& item) {
  if (aus_country(country)) {
    write_run(items, item,
              {"Other Income", "Capital Income", "Interest Received", "Profit Sale of assets", "Forgn Exchange Gains",
               "Reval. Increments", "Other Inc. Adjustments"});
  } else {
    write_run(items, item,
              {"Other Income", "Capital income", "Forgn Exch. Gain", "Other Inc.Adjustments", "Realz.gains-to PPE (OA)",
               "Unreal.gains-Secur.Trading", "Realz.gains-Sec.Trading", "Realz.gains-to Oth.CA",
               "Realz.gains-to Invest.(OA)"});
  }
}

// AUS fills items 11 to 13. The US list fills 13 to 26 and ends with the selling, general and
// administrative captions at 25 and 26.
void Load_PL_COS_Items(LinkItemTable& items, const std::string& country, int16_t& item) {
  if (aus_country(country)) {
    write_run(items, item, {"Variable C.O.S", "Fixed C.O.S.", "Depreciation C.O.S."});
  } else {
    write_run(items, item,
              {"Fixed Cost of Sales", "Depreciation COS", "Costs1", "Costs2", "Costs3", "Costs4", "Costs5", "Costs6",
               "Costs7", "Costs8", "Costs9", "Costs10", "Selling,Gen.&Admin.(Var)", "Selling,Gen.&Admin.(Fixed)"});
  }
}

// AUS fills items 14 to 17, US 77 to 81. The US list has a fifth caption for interest received,
// which the AUS layout carries among its other income instead, as item 6.
void Load_PL_Interest_Items(LinkItemTable& items, const std::string& country, int16_t& item) {
  if (aus_country(country)) {
    write_run(items, item,
              {"OverDraft Interest", "Short Term Interest", "Long Term Interest", "Capitalised Interest"});
  } else {
    write_run(items, item,
              {"Overdraft Interest", "Short term interest", "Long term interest", "Capitalized Interest",
               "Interest received"});
  }
}

// AUS fills items 18 to 20. For US this is the last section before Operating Income and fills 57
// to 66.
void Load_PL_NonOp_Items(LinkItemTable& items, const std::string& country, int16_t& item) {
  if (aus_country(country)) {
    write_run(items, item, {"Other Losses", "Other Gains", "Non Oper.Income/Loss"});
  } else {
    write_run(items, item,
              {"Other Losses", "Other Gains", "Non-Op.Inc./Loss", "Unreal.Loss-Secur.Trading(CA)",
               "Unreal.Loss-to P.P.& Equip.(OA)", "Unreal.Loss-to Invest.(OA)", "Realiz.Loss-to P.P.& Equip.(OA)",
               "Realiz.Loss-Secur.Trading(CA)", "Realiz.Loss-to Oth.CA", "Realiz.Loss-to Invest.(OA)"});
  }
}

// AUS has a single item here, number 21, where US has seven, 27 to 33.
void Load_PL_VarExp_Items(LinkItemTable& items, const std::string& country, int16_t& item) {
  if (aus_country(country)) {
    write_run(items, item, {"Variable Expenses"});
  } else {
    write_run(items, item,
              {"Other Taxes & Duties(Var)", "Stat.ESOP Comp.Exp(Var)", "Variable Expenses1", "Variable Expenses2",
               "Variable Expenses3", "Variable Expenses4", "Other Var.Expenses"});
  }
}

// AUS again has one item, number 22. The US list is the longest P&L section with sixteen captions,
// items 34 to 49.
void Load_PL_FixExp_Items(LinkItemTable& items, const std::string& country, int16_t& item) {
  if (aus_country(country)) {
    write_run(items, item, {"Fixed Expenses"});
  } else {
    write_run(items, item,
              {"Other Taxes & Duties(Fixed)", "Stat.ESOP Comp.Exp(Fixed)", "Fixed Expenses1", "Fixed Expenses2",
               "Fixed Expenses3", "Fixed Expenses4", "Other Fixed Expenses", "Dep.& Amort.Expense(Fixed)",
               "Service Cost(Pen.Ret.)", "Interest Proj.Ben.Obligat's", "Amort.Unrec.Prior Serv.Cost",
               "Amort.Unrec.Gains(Losses)", "Amort.Unrec.Prior Net Oblig.", "Actual return plan assets",
               "Service cost(Defd.Comp.)", "Interest(Defd.Comp.)"});
  }
}

// AUS fills items 23 to 32, directly before Operating Profit at 33. US fills 50 to 56, with the
// non-operating section still to come before its operating line.
void Load_PL_OthCost_Items(LinkItemTable& items, const std::string& country, int16_t& item) {
  if (aus_country(country)) {
    write_run(items, item,
              {"Depreciation Expense", "Other Expense", "Gross Abn. NR Loss", "Loss Sale of assets",
               "For. Exchange Loss", "Reval. Decrements", "W/O Research & Dev.", "W/O Other Proj./Cap.",
               "W/O Further Expen.(CA)", "Tax Ben. Abn. NR Loss"});
  } else {
    write_run(items, item,
              {"Restructuring Costs", "Other Expenses", "Foreign Exchange Loss", "Revaluation Decrement",
               "W/O Res.& Development", "W/O Oth.Project & Capital", "W/O Further Expend.(CA)"});
  }
}

// The captions pair an amount with its tax, so their order matters: AUS has items 35 and 36, US
// starts at 92 and ends at 98 with the cumulative effect captions.
void Load_PL_ExtItem_Items(LinkItemTable& items, const std::string& country, int16_t& item) {
  if (aus_country(country)) {
    write_run(items, item, {"Extraord.Items Prof/Loss", "Extraord.Items Inc.Tax"});
  } else {
    write_run(items, item,
              {"Extraord.Income/Loss", "Tax on Extraord.Income/Loss", "Other Extraord.Income/Loss",
               "Tax Other Extraord.Income/Loss", "Cumm.Effect - Income", "Cumm.Effect - Expense(Var)",
               "Cumm.Effect - Expense(Fix)"});
  }
}

void Load_PL_DiscontOper_Items(LinkItemTable& items, const std::string& country, int16_t& item) {
  // The Australian layout has no such section. Returning before any write leaves `item` unchanged,
  // so a caller could go on numbering without a gap.
  if (aus_country(country)) return;
  write_run(items, item,
            {"Grss Inc.Discont.Opers.", "Tax Inc.Discont.Opers.", "Grss Gain Sale Disc.oper's",
             "Tax Gain Sale Disc.oper's", "Gross Loss Sale Disc.oper's", "Tax Ben.Sale Disc.oper's",
             "Grss Loss Sale Disc.oper\u2019s", "Tax Ben.Sale Disc.oper's", "Termination Benef.(Expense)"});
}

// One running number passes through the sections, so the order of the calls is the item numbering.
// Swapping two calls would leave the captions valid but attach existing links to other items. At
// the end `item` is one past the count: 43 for AUS, 101 for US.
void Load_PL_Item_List(LinkItemTable& items, const std::string& country) {
  int16_t item = 1;
  // Both layouts share items 1 and 2, so the first section starts at 3.
  write_run(items, item, {"Year", "No. Months"});
  if (aus_country(country)) {
    Load_PL_Sales_Items(items, country, item);
    Load_PL_OthInc_Items(items, country, item);
    Load_PL_COS_Items(items, country, item);
    Load_PL_Interest_Items(items, country, item);
    Load_PL_NonOp_Items(items, country, item);
    Load_PL_VarExp_Items(items, country, item);
    Load_PL_FixExp_Items(items, country, item);
    Load_PL_OthCost_Items(items, country, item);
    // These two captions belong to no section and are written in place as items 33 and 34, between
    // other costs and extraordinary items.
    write_run(items, item, {"Operating Profit", "Income Tax"});
    Load_PL_ExtItem_Items(items, country, item);
    // The closing six captions take items 37 to 42 and so reach the AUS count of 42 exactly.
    write_run(items, item,
              {"Minority Interest", "Retained Prof.Beg.Year", "Transf.From Reserves", "Ordinary Dividend",
               "Preference Dividend", "Transfer to Reserves"});
  } else {
    // The US order puts the cost sections straight after sales and holds other income and interest
    // back until after the operating line.
    Load_PL_Sales_Items(items, country, item);
    Load_PL_COS_Items(items, country, item);
    Load_PL_VarExp_Items(items, country, item);
    Load_PL_FixExp_Items(items, country, item);
    Load_PL_OthCost_Items(items, country, item);
    Load_PL_NonOp_Items(items, country, item);
    // Item 67 closes the operating part; the 66 items before it are the two period items and six
    // sections of 10, 14, 7, 16, 7 and 10 captions.
    write_run(items, item, {"Operating Income"});
    Load_PL_OthInc_Items(items, country, item);
    Load_PL_Interest_Items(items, country, item);
    // Other income (68 to 76) and interest (77 to 81) come first, which puts the tax item at 82.
    write_run(items, item, {"Income Tax"});
    Load_PL_DiscontOper_Items(items, country, item);
    Load_PL_ExtItem_Items(items, country, item);
    // Items 99 and 100 complete the US count of 100.
    write_run(items, item, {"Prefrd Stock Dividend", "Minority Interest"});
  }
}

// Unlike the P&L sections, the balance-sheet lists start at fixed numbers. Adding a caption here
// would overlap the next list unless the later starts and the BS count move too. AUS fills items 1
// to 15, US 1 to 20.
void Load_BS_CA_Item_List(LinkItemTable& items, const std::string& country) {
  if (aus_country(country)) {
    write_at(items, 1,
             {"Trade Debtors-CA", "Provision D/Debt-CA", "Other Debtors-CA", "Loans-Equity-CA", "Loans-Debt-CA",
              "Short Term Deposits-CA", "Deferred Expend.-CA", "Cash-CA", "Raw Material-CA", "Work-in-Progress-CA",
              "Finished Goods-CA", "Other Stocks-CA", "Prov.for Obsol.-CA", "Unearned Income-CA",
              "Other Current Assets"});
  } else {
    write_at(items, 1,
             {"Accounts Receivable(CA)", "Allow.Dbtful Accnts(CA)", "Prepaid Expenses(CA)", "Other Receivables(CA)",
              "Loans - Equity(CA)", "Loans-Debt(CA)", "Short term deposit(CA)", "Deferd Expenditure(CA)", "Cash(CA)",
              "Secur.for Trading(CA)", "Prepaid Pension(CA)", "Raw Material(CA)", "Work-in-Progress(CA)",
              "Finished Goods(CA)", "Other Stock(CA)", "Prov.Obsol.Stock(CA)", "Other Deferred Debits(CA)",
              "Other Current Assets(CA)", "Unearned Income(CA)", "Deferred Inc.Taxes(CA)"});
  }
}

// Continues where the current assets stop: AUS has 22 captions, items 16 to 37, and US has 24,
// items 21 to 44.
void Load_BS_NCA_Item_List(LinkItemTable& items, const std::string& country) {
  if (aus_country(country)) {
    write_at(items, 16,
             {"Tot.Intang/Goodwill-NCA", "Prov. Amort.-NCA", "Defd.Expend.&Chrges-NCA", "Accum. Amort(DefdExp)-NCA",
              "Patents Trade Mrks-NCA", "Accum. Amort(Patents)-NCA", "Receivables-NCA", "Prov.Doubtful Debts-NCA",
              "Investments-NCA", "Prov.Diminution-NCA", "Invests-Assoc.Co.Eqty-NCA", "Inventories-NCA",
              "Prepayments-NCA", "Other NCAs-NCA", "Unearned Income-NCA", "Prop.Plant Equip.(Gross)",
              "Prov.for Depreciation-NCA", "Construction In Progress-NCA", "Other Debt-NCA", "FITB-NCA",
              "Owing-reld Co.-Debt-NCA", "Owing-reld Co.-Eqty-NCA"});
  } else {
    write_at(items, 21,
             {"Tot.Intangibles/Goodwill(OA)", "Prov.for amortisation(OA)", "Deferred Expenditure(OA)",
              "Accum.Amortisation(DefdExp)(OA)", "Patents Trade Marks(OA)", "Accum.Amortisation(Patent)(OA)",
              "Receivables(Other Loans)(OA)", "Allow.for Dbtful Loans(OA)", "Investments(OA)",
              "Provision for Diminution(OA)", "Investment-Assoc.Co.Eqty(OA)", "Inventories(OA)", "Prepayments(OA)",
              "Other Investments(OA)", "Prepaid Retire.Costs(OA)", "Prop.Plant&Equip.(Gross)(OA)",
              "Prov.for Depreciation(OA)", "Construct.-in-Progress(OA)", "Other Loans-Debt(OA)",
              "Deferred Income Taxes(OA)", "Other Deferred Debits(OA)", "Assoc. Co. Loans-Debt(OA)",
              "Assoc. Co. Loans-Equity(OA)", "Unearned Income(OA)"});
  }
}

// AUS fills 38 to 55 with 18 captions, US 45 to 70 with 26. Either start is one past the last
// non-current asset of its layout.
void Load_BS_CL_Item_List(LinkItemTable& items, const std::string& country) {
  if (aus_country(country)) {
    write_at(items, 38,
             {"Trade Creditors-CL", "Other Creditors-CL", "Accruals-CL", "Loans-Equity-CL", "Bank-Over-Draft-CL",
              "Bank Loans-CL", "Term Loans-CL", "Bill Facilities-CL", "Leases-CL", "Hire/Purchase-CL", "Other Debt-CL",
              "Prov.for Dividend-CL", "Prov.Income Tax-CL", "Prov.Deferred Tax-CL", "Prov.Empl.Entitlement-CL",
              "Other Provisions-CL", "Income in Advance-CL", "Other Curr. Liabilities."});
  } else {
    write_at(items, 45,
             {"Accounts Payable(CL)", "Employee Comp.&Benefits(CL)", "Termination Ben.Accrued(CL)",
              "Def'd Compen.Liab.(CL)", "Oth.Accounts Payable(CL)", "Accruals(CL)", "Loans-Equity(CL)",
              "Bank Overdraft(CL)", "Bank Loans(CL)", "Term Loans(CL)", "Bill Facilities(CL)", "Leases(CL)",
              "Hire/Purchase(CL)", "Other Debt(CL)", "Dividends Payable(CL)", "Accrued Pref'd Dividends(CL)",
              "Accrued Inc.Tax(Cur.Tax Prov)(CL)", "Deferred Income Tax(CL)", "Post Employment Benefits(CL)",
              "Oth.Employee Obligations(CL)", "Other Conting.&Prov.(CL)", "Warranty Provision(CL)",
              "Provision Cost Sales Returns(CL)", "Accrued Cost Proc.Returned Sales(CL)",
              "Def'd Credits(Inc.in Adv.)(CL)", "Other Curr.Liab.(CL)"});
  }
}

// AUS fills 56 to 71 with 16 captions, US 71 to 93 with 23. Number 71 thus means a different item
// in each layout.
void Load_BS_NCL_Item_List(LinkItemTable& items, const std::string& country) {
  if (aus_country(country)) {
    write_at(items, 56,
             {"Creditors-NCL", "Co.Loans-Equity-NCL", "Co.Loans-Debt-NCL", "Bank Loans-NCL", "Term Loans-NCL",
              "Bill Facilities-NCL", "Leases-NCL", "Hire/Purchase-NCL", "Other Debts-NCL", "Prov. for Dividend-NCL",
              "Prov. Empl. Entlmnt.-NCL", "Other Provisions-NCL", "Prov. Income Tax-NCL", "Prov. Deferred Tax-NCL",
              "Other Non Curr. Liabs.", "Income in Advance-NCL"});
  } else {
    write_at(items, 71,
             {"Accounts Payable(OL)", "Employee Comp&Benefits(OL)", "Termination Ben.Accrued(OL)",
              "Def'd Comp.Liability(OL)", "Assoc.Co.Loans-Equity(OL)", "Assoc.Co.Loans-Debt(OL)", "Bank Loans(OL)",
              "Term Loans(OL)", "Bill Facilities(OL)", "Leases(OL)", "Hire/Purchase(OL)", "Other Debt(OL)",
              "Dividends Payable(OL)", "Accrued Pref'd Dividends(OL)", "Post Employment Benefits(OL)",
              "Oth.Employee Oblig.(OL)", "Oth.Conting.&Prov.(OL)", "Accrued Inc.Tax(Tax Prov)(OL)",
              "Deferred Income Tax(OL)", "Other Liabilities(OL)", "Def'd Credits(Inc.in Adv.)(OL)",
              "Minority Interest(OL)", "Other commitments(OL)"});
  }
}

// The last list must end on the BS count: 72 + 10 - 1 = 81 for AUS and 94 + 12 - 1 = 105 for US.
void Load_BS_SE_Item_List(LinkItemTable& items, const std::string& country) {
  if (aus_country(country)) {
    write_at(items, 72,
             {"Issued Capital$", "Convertible Notes", "Share Premium", "Capital Profits", "Asset Revaluation",
              "Foreign Curr.Trans.", "Other Reserves", "Minority Interest", "No.Issued Shares",
              "No.Convertible Notes"});
  } else {
    write_at(items, 94,
             {"Annuity Particip.Asset", "Unrecog.Prior Serv.Cost", "Unrecog.Net Oblig.(1/1/86)",
              "Unrecognized Net Loss", "PV Benefit Oblig.(Actuarial)", "PV Post Retirement Oblig's",
              "Unrecog.Net Benefits(1/1/86)", "Unrecognized Net Gain", "Plan Assets Fair Value",
              "No. of Issued Shares", "No. of Preferred Stock", "No. of Common Stock Equiv."});
  }
}

// The five lists cover separate ranges without gaps, so the order of these calls does not affect
// the result; together they fill the whole table.
void Load_BS_Item_List(LinkItemTable& items, const std::string& country) {
  Load_BS_CA_Item_List(items, country);
  Load_BS_NCA_Item_List(items, country);
  Load_BS_CL_Item_List(items, country);
  Load_BS_NCL_Item_List(items, country);
  Load_BS_SE_Item_List(items, country);
}

// The common captions have different numbers in the two layouts. "Discount Factor(%)" is item 15
// for AUS but 18 for US, so a number can't be carried over from one country to the other.
void Load_Adj_Item_List(LinkItemTable& items, const std::string& country) {
  if (aus_country(country)) {
    write_at(items, 1,
             {"Decrease Fixed Exp.(NCA)", "Increase Income", "Asset Reval.(to Profit)", "Asset Reval.(to Resrv.)",
              "Decrease Fixed Exp.(CA)", "Transf.Pricing-Incr.to Oth.Dtors", "Transf.Pricing-Incr.to Bank",
              "Transf.Pricing-Incr.to Oth.Creds", "Transf.Pricing-Decr.to Bank", "Total Stock Increase",
              "Amnt Payable: <= 1 Yr", ">1 Yr  & <= 2 Yrs", ">2 Yrs & <= 5 Yrs", ">5 Yrs", "Discount Factor(%)"});
  } else {
    write_at(items, 1,
             {"Decr.Fixed Expenditure (O.A.)", "Increase Income", "Asset Revaluation(to Profit)",
              "Asset Revaluation(to Reserve)", "Decr.Fixed Expenditure(C.A.)", "Decr.ESOP Comp.Exp.(Var)",
              "Decr.ESOP Comp.Exp.(Fix)", "Decrease Plan Asset Value", "Transf.Pricing-Incr.Other Recv.",
              "Transf.Pricing-Incr.to Bank", "Transf.Pricing-Incr.Oth.Acc.Payable", "Transf.Pricing-Decr.to Bank",
              "Total LIFO Reserve", "Amnt Payable: <= 1 Yr", ">1 Yr  & <= 2 Yrs", ">2 Yrs & <= 5 Yrs", ">5 Yrs",
              "Discount Factor(%)"});
  }
}

// There is no country test here, so the table must already have 19 items; Dimension_Link_Tables
// gives it that many for a country other than AUS. Some captions repeat, such as items 5 and 12,
// and are told apart by number.
void Load_SHEqty_Item_List(LinkItemTable& items) {
  write_at(items, 1,
           {"Common Shares", "Preferred Stock", "Convertible Securities", "Balnce at Begin.of Year",
            "Adjust.for Re-Organization", "Other", "Forgn Curr.Translation", "Balance at Begin.of Year",
            "Dividends Declared", "Other Changes", "Pooling Interest Adjust.", "Adjust.for Re-Organization",
            "Gain on Investment", "Tax on Investment Gain", "Unrealiz.Gain on Invest.", "Tax Unrealiz.Invest.Gain",
            "ESOP Oblig.& Defd.Chrges", "Treasury Shares", "Minimum Pension Liab.Adjust."});
}

// The tables must have been dimensioned for the same country. With AUS sizes and US lists, for
// example, the P&L captions would run on to item 100 in a table made for 42.
void Load_All_Item_Lists(LinkState& link, const std::string& country) {
  if (!is_aus_any_case(country)) Load_SHEqty_Item_List(link.LinkSHEqtyItems);
  Load_PL_Item_List(link.LinkPLItems, country);
  Load_BS_Item_List(link.LinkBSItems, country);
  Load_Adj_Item_List(link.LinkAdjItems, country);
}

// The result is zero-based while items count from 1, so item n is at index n - 1. A count of 0 or
// less gives an empty list; a larger one must stay within the table's items, as it is not compared
// with them here.
std::vector<std::string> Item_Captions(const LinkItemTable& items, int count) {
  std::vector<std::string> out;
  for (int n = 1; n <= count; ++n) out.push_back(items.caption(n));
  return out;
}

}  // namespace qv
