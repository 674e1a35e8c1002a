#include "transfer_labels.h"

namespace qv {

// Short and long label of each line of the transfer file, line 1 first.
const std::array<TransferLabel, kTransferLines> kTransferLabels = {{
    {"Ostrapel", "Ostrapel"},  // 1
    {"Company", "Company"},  // 2
    {"Period", "Period"},  // 3
    {"Months", "Months"},  // 4
    {"BS Y", "Balance Sheet Year"},  // 5
    {"BS M", "Balance Sheet Month"},  // 6
    {"BS D", "Balance Sheet Day"},  // 7
    {"FYE M", "Financial Year-End Month"},  // 8
    {"FYE D", "Financial Year-End Day"},  // 9
    {"Periods", "Number of Periods"},  // 10
    {"Revd", "Operating revd"},  // 11
    {"% Cr sls", "% Credit Sales"},  // 12
    {"V COSd", "Variable cost salesd"},  // 13
    {"RM%VCOS", "Raw mat % Var COS"},  // 14
    {"Cr% VCOS", "Creditors % Var COS"},  // 15
    {"Fix COS", "Fixed Cost of sales"},  // 16
    {"Noncash1", "Depreciation COS"},  // 17
    {"V expense", "Variable expenses"},  // 18
    {"F expense", "Fixed expenses"},  // 19
    {"Noncash2", "Depreciation expense"},  // 20
    {"Other inc", "Other Income"},  // 21
    {"OD int", "Overdraft interest"},  // 22
    {"ST int", "Short term interest"},  // 23
    {"Cash int", "Interest received"},  // 24
    {"LT int", "Long term interest"},  // 25
    {"Tax", "Tax payable"},  // 26
    {"Tax%", "Corporate tax rate"},  // 27
    {"Other 1", "Non operating income"},  // 28
    {"Other 2", "Other Losses/(gains)"},  // 29
    {"Minority", "Minority profits"},  // 30
    {"Pref div", "Preference dividends"},  // 31
    {"Dividend", "Ordinary dividends"},  // 32
    {"Divonoff", "Dividend On/Off 1/0"},  // 33
    {"Trans to", "Transfer to reserve"},  // 34
    {"Trans fr", "Transfer from reserve"},  // 35
    {"F assets", "Property plant equip"},  // 36
    {"Investment", "Investments"},  // 37
    {"Intangible", "Intangibles"},  // 38
    {"Other FA", "Other fixed assets"},  // 39
    {"FG", "Finished Goods"},  // 40
    {"RM", "Raw materials"},  // 41
    {"WIP", "Work in progress"},  // 42
    {"Other inv", "Other inventory"},  // 43
    {"Debtors", "Trade Debtors"},  // 44
    {"Other CA", "Other Current Assets"},  // 45
    {"Trade cred", "Trade creditors"},  // 46
    {"Other cred", "Other Creditors"},  // 47
    {"Other CL", "Oth current liabilities"},  // 48
    {"Retained", "Total retained profits"},  // 49
    {"Share cap", "Share capital"},  // 50
    {"Dist res", "Distributable reserves"},  // 51
    {"NDR", "Non distrib reserves"},  // 52
    {"Outside", "Outside Equity"},  // 53
    {"Bank OD", "Bank overdraft"},  // 54
    {"Cash", "Cash and Deposits"},  // 55
    {"ST debt", "Short term debt"},  // 56
    {"LT debt", "Long term debt"},  // 57
    {"Tax prov", "Current tax provision"},  // 58
    {"Def tax", "Deferred tax provision"},  // 59
    {"Ftax ben", "Future tax benefit"},  // 60
    {"NCL", "Other capital balances"},  // 61
    {"Riskfree", "Risk free rate"},  // 62
    {"Mkt rate", "Stock market return"},  // 63
    {"Risk index", "Risk index (beta)"},  // 64
    {"Int%debt", "Int rate on debt"},  // 65
    {"Tax% int", "Tax shield of interest"},  // 66
    {"Tgt debt", "Target debt/capital"},  // 67
    {"Shares", "Number of shares"},  // 68
    {"Sh price", "Share price"},  // 69
    {"Emplyees", "Employees"},  // 70
}};

namespace {

// Both ends are included, and first must be at least 1: row 0 would turn into a huge unsigned
// index, which the array's operator[] does not check. The table must already have row last and two
// columns, as nothing here sizes it.
void load_label_rows(Table& TransLabels, int first, int last) {
  for (int row = first; row <= last; ++row) {
    // Table rows count from 1 and the array from 0, hence the minus 1: row 24 takes element 23,
    // "Cash int". An entry's place in the array therefore decides its line, so inserting or moving
    // one shifts the labels after it.
    TransLabels(row, 1) = Cell(kTransferLabels[static_cast<size_t>(row - 1)].short_label);
    TransLabels(row, 2) = Cell(kTransferLabels[static_cast<size_t>(row - 1)].long_label);
  }
}

}  // namespace

// Rows from 24 on are left as they were.
void Load_TransLabel_1_23(Table& TransLabels) { load_label_rows(TransLabels, 1, 23); }
// Starts right after the 23 of the loader above; moving either bound means moving its neighbour's
// too, or a row is skipped.
void Load_TransLabel_24_47(Table& TransLabels) { load_label_rows(TransLabels, 24, 47); }
// The last row, 70, reads element 69, "Emplyees".
void Load_TransLabel_48_70(Table& TransLabels) { load_label_rows(TransLabels, 48, 70); }

}  // namespace qv
