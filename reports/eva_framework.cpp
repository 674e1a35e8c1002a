/*
 * Works out the boxes of the economic-value-added framework from the engine's arrays, using the
 * rows of the current country's layout. The P&L side gives NOPAT and the cost of capital, and the
 * capital side then needs both for the charge and the EVA. Derived boxes are read back from the
 * texts of earlier boxes, so the order of the set calls matters.
 */
#include "eva_framework.h"

#include "country_code.h"
#include "number_format.h"
#include "statement_item.h"
#include "value_based_rows.h"

namespace qv {
namespace {

enum Box {
  kCostOfSales = 1,
  kExpense = 2,
  kTax = 3,
  kCurrentAssets = 4,
  kCurrentLiabilities = 5,
  kRevenue = 6,
  kGrossProfit = 7,
  kNopat = 8,
  kFixedAssets = 9,
  kWorkingCapital = 10,
  kCapitalCharge = 11,
  kWACC = 12,
  kTotalCapital = 13,
  kEVA = 14,
};

// The rows that differ between the two layouts; total income and adjusted tax are read from the
// same row in both.
struct FrameworkRows {
  int cost_of_sales;
  int expense_first;  // three rows from here
  int current_assets;
  int current_liabilities;
  int fixed_assets;
  int wacc;
};
// The values are matched to the fields by position, so they must keep the order of FrameworkRows.
constexpr FrameworkRows kAusFrameworkRows{vba::aus::pl::CostOfGoodsSold,    vba::aus::pl::VariableExpenses,
                                          vba::aus::bs::TotalCurrentAssets, vba::aus::bs::TotalCurrentLiabilities,
                                          vba::aus::bs::TotalNetNCA,        value_report::aus::CostOfCapital};
constexpr FrameworkRows kUsFrameworkRows{vba::us::pl::CostOfSales,         vba::us::pl::VariableExpenses,
                                         vba::us::bs::TotalCurrentAssets,  vba::us::bs::TotalCurrentLiabilities,
                                         vba::us::bs::TotalNetOtherAssets, value_report::us::CostOfCapital};

const FrameworkRows& rows(const AppState& s) {
  return is_aus_exact(s.company.CurrCountry) ? kAusFrameworkRows : kUsFrameworkRows;
}

}  // namespace

std::vector<std::string> EvaFramework::Period_List() const {
  std::vector<std::string> list{"Opening"};
  // Starting at 2 makes entry k stand for period k + 1: with NumYrs 4, entries 1 to 3 are periods
  // 2 to 4.
  for (int p = 2; p <= state_.company.NumYrs; ++p) list.push_back(cell_text(state_.engine.StatPLArr(pl::Heading, p)));
  return list;
}

void EvaFramework::Load() {
  // The period goes first because Base_Click works from the entry it sets. With NumYrs 4 this is
  // entry 3, so period 4 is shown on the capital of period 3.
  Period_Click(static_cast<int>(Period_List().size()) - 1);
  Base_Click(CapitalBase::Opening);
}

void EvaFramework::Load_Framework_PL(int p) {
  const EngineState& e = state_.engine;
  const FrameworkRows& r = rows(state_);
  boxes_.set(kRevenue, Raw_Box_Text(cell_to_double(e.VBAPL_Arr(vba::pl::TotalIncome, p))));
  boxes_.set(kCostOfSales, Raw_Box_Text(cell_to_double(e.VBAPL_Arr(r.cost_of_sales, p))));
  double expense = 0;
  for (int i = 0; i < 3; ++i) expense += cell_to_double(e.VBAPL_Arr(r.expense_first + i, p));
  boxes_.set(kExpense, Raw_Box_Text(expense));
  boxes_.set(kTax, Raw_Box_Text(cell_to_double(e.ValueReportArr(value_report::AdjustedTax, p))));
  boxes_.set(kGrossProfit, Raw_Box_Text(boxes_.value(kRevenue) - boxes_.value(kCostOfSales)));
  boxes_.set(kNopat, Raw_Box_Text(boxes_.value(kGrossProfit) - boxes_.value(kExpense) - boxes_.value(kTax)));
  // The cost of capital as it is stored.
  boxes_.set(kWACC, cell_text(e.ValueReportArr(r.wacc, p)));
  Format_Framework_Boxes();
}

void EvaFramework::GrabData(int q) {
  const EngineState& e = state_.engine;
  const FrameworkRows& r = rows(state_);
  capital_from(cell_to_double(e.VBABS_Arr(r.current_assets, q)), cell_to_double(e.VBABS_Arr(r.current_liabilities, q)),
               cell_to_double(e.VBABS_Arr(r.fixed_assets, q)));
}

void EvaFramework::Load_Average_Capital(int p) {
  const EngineState& e = state_.engine;
  const FrameworkRows& r = rows(state_);
  // The mean of this period and the one before: 100 and 140 give 120. The "Opening" entry is
  // stopped earlier, so p starts at 2.
  auto mean = [&](int row) { return (cell_to_double(e.VBABS_Arr(row, p)) + cell_to_double(e.VBABS_Arr(row, p - 1))) / 2; };
  capital_from(mean(r.current_assets), mean(r.current_liabilities), mean(r.fixed_assets));
}

// For example, current assets 500, current liabilities 200 and fixed assets 700 give working
// capital 300 and total capital 1,000. A cost of capital of 10 makes the charge 100, and a NOPAT
// of 150 leaves an EVA of 50.
void EvaFramework::capital_from(double current_assets, double current_liabilities, double fixed_assets) {
  boxes_.set(kCurrentAssets, Raw_Box_Text(current_assets));
  boxes_.set(kCurrentLiabilities, Raw_Box_Text(current_liabilities));
  boxes_.set(kFixedAssets, Raw_Box_Text(fixed_assets));
  boxes_.set(kWorkingCapital, Raw_Box_Text(boxes_.value(kCurrentAssets) - boxes_.value(kCurrentLiabilities)));
  boxes_.set(kTotalCapital, Raw_Box_Text(boxes_.value(kWorkingCapital) + boxes_.value(kFixedAssets)));
  // The whole period's charge, whatever its number of months.
  boxes_.set(kCapitalCharge, Raw_Box_Text(boxes_.value(kTotalCapital) * boxes_.value(kWACC) / 100));
  // From the whole-unit NOPAT on show.
  boxes_.set(kEVA, Raw_Box_Text(boxes_.value(kNopat) - boxes_.value(kCapitalCharge)));
  Format_Framework_Boxes();
}

void EvaFramework::Format_Framework_Boxes() {
  for (int b = 1; b <= kFrameworkBoxes; ++b) {
    // The cost of capital keeps its stored text, and blank boxes stay blank instead of turning
    // into 0.
    if (b == kWACC || boxes_.get(b).empty()) continue;
    boxes_.set(b, format_number(boxes_.value(b), kPicAmount));
  }
}

}  // namespace qv
