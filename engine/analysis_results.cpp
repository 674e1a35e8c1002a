// The per-period results of the analysis: NOPAT, capital, capital charge,
// economic value, economic return on capital and spread, their lines in the
// value report and the key-results tables.
#include <cstdint>
#include <string>

#include "analysis.h"
#include "analysis_support.h"
#include "cost_of_capital_rows.h"
#include "statement_item.h"
#include "us_rows.h"

namespace qv {
namespace {

using analysis::LayoutRows;
using namespace graph_item;

// The value-based or the statutory side of the analysis: the item of its
// NOPAT, of its opening capital (closing and average follow) and the stored
// series of its three charges. Its results lie at fixed distances from the
// capital: charges + 10, economic values + 18, returns + 26, spreads + 34.
struct Side {
  int nopat;
  int capital;
  // Pointers to members let one routine write the stored series of either side.
  PeriodArray<float> GraphData_Series::*charges[3];
};
// With the capital at items 5 to 7, the charges fall at 15 to 17, the economic values at 23 to 25,
// the returns at 31 to 33 and the spreads at 39 to 41.
constexpr Side kVBA{kVBANopat,
                    kVBAOpenCap,
                    {&GraphData_Series::VBAOpenCapChrg, &GraphData_Series::VBACloseCapChrg,
                     &GraphData_Series::VBAAvgCapChrg}};
// The same distances from item 9 give charges at 19 to 21, economic values at 27 to 29, returns at
// 35 to 37 and spreads at 43 to 45.
constexpr Side kStat{kStatNopat,
                     kStatOpenCap,
                     {&GraphData_Series::StatOpenCapChrg, &GraphData_Series::StatCloseCapChrg,
                      &GraphData_Series::StatAvgCapChrg}};

// The analysis steps of one recalculation over periods 1 to NumYrs.
class AnalysisRun {
 public:
  // Keeps references into the state, so the state must outlive the run. The row layout and the
  // number of periods are fixed here, and a later change of country or NumYrs would not reach a
  // run already made.
  explicit AnalysisRun(AppState& state)
      : state_(state),
        e_(state.engine),
        a_(state.engine.Analysis),
        g_(state.engine.Analysis.GraphDataRec),
        vr_(state.engine.ValueReportArr),
        row_(state.company),
        n_(state.company.NumYrs) {}

  void Calc_VBA_Nopat();
  void Calc_Stat_Nopat();
  void Calc_Capital();
  void Calc_CapChrg(const Side& side);
  void Load_ValRep_Capital();
  void Load_ValRep_CapChrg();
  void Calc_EcnV(const Side& side, int first_vr);
  void Calc_EcRoce(const Side& side, int first_vr);
  void Calc_Spread(const Side& side, int first_vr);
  void Load_KeyResults_Grid(Table& table, int b);
  void Fill_Spacers();

 private:
  // Reads an item back as stored. Charges are held as two-decimal text, so later steps work from
  // the rounded figure.
  double number(int item, int p) const { return cell_to_double(g_(item, p)); }
  // Raises an overflow error when the cell does not fit in 16 bits, for instance 40000 months.
  int16_t months(int p) const { return cell_to_int16(e_.StatPLArr(pl::Months, p)); }
  // The tax rate on interest of period p (WACC_Arr wacc::TaxIntDebt by its
  // leading number, per cent) as a fraction in single precision.
  float interest_tax_rate(int p) const {
    // A cell of "12.5% nominal" gives 0.125, and text without a leading number, such as "none",
    // gives 0.
    return static_cast<float>(cell_leading_number(e_.WACC_Arr(wacc::TaxIntDebt, p)) / 100);
  }

  AppState& state_;
  EngineState& e_;
  AnalysisEngine& a_;
  Table& g_;
  Table& vr_;
  LayoutRows row_;
  int n_;
};

// Takes the adjusted tax from EBIT. The adjusted tax is the income tax, the tax on net interest
// and the movement of the tax balances since the period before. Period 1 has no earlier balance,
// so its NOPAT is 0 and its report lines are left as they were.
void AnalysisRun::Calc_VBA_Nopat() {
  if (n_ >= 1) g_(kVBANopat, 1) = Cell(int16_t{0});
  for (int p = 2; p <= n_; ++p) {
    const Balance_Details& now = a_.Balances[p];
    const Balance_Details& before = a_.Balances[p - 1];
    const VBANopat_Inputs& in = a_.VBANopat[p];
    // The deferred taxes count as earlier less later and the benefit as later less earlier.
    // Deferred tax going from 50 to 20 and a benefit from 10 to 15 give 30 + 5 = 35, which raises
    // the adjusted tax.
    const int32_t current = sub32(before.CurrDefIncTax, now.CurrDefIncTax);
    const int32_t non_current = sub32(before.NonCurrDefIncTax, now.NonCurrDefIncTax);
    const int32_t benefit = sub32(now.FITB, before.FITB);
    const int32_t movement = sum32({current, non_current, benefit});
    // Without operating profit no tax is reckoned on the interest, whatever rate the cell holds.
    const float rate = in.OperProfitBTax != 0 ? interest_tax_rate(p) : 0.0f;
    const double interest_tax = static_cast<double>(rate) * in.NetInterest;
    const double adjusted_tax = movement + (interest_tax + in.IncTax);
    // NOPAT and the adjusted tax are rounded apart, so the printed lines need not add up: EBIT
    // 1000 with a tax of 12.5 shows "988" and "13".
    const Cell nopat(format_number(in.EBIT - adjusted_tax, kPicWhole));

    g_(kVBANopat, p) = nopat;
    vr_(2, p) = Cell(static_cast<double>(in.EBIT));
    vr_(4, p) = Cell(static_cast<double>(in.IncTax));
    vr_(5, p) = Cell(format_number(interest_tax, kPicGroupedRate));
    vr_(6, p) = Cell(current);
    vr_(7, p) = Cell(non_current);
    vr_(8, p) = Cell(benefit);
    vr_(10, p) = Cell(format_number(adjusted_tax, kPicWhole));
    vr_(12, p) = nopat;
  }
}

// Works upwards from profit before tax: non-operating expenses and net interest are added back to
// reach EBIT, then tax and the balance movements come off. Period 1 is treated as in
// Calc_VBA_Nopat.
void AnalysisRun::Calc_Stat_Nopat() {
  // Narrower than the row layout: a code such as "UK" uses the US rows but does not get the two
  // extra profit items.
  const bool us = is_us_exact(state_.company.CurrCountry);
  if (n_ >= 1) g_(kStatNopat, 1) = Cell(int16_t{0});
  for (int p = 2; p <= n_; ++p) {
    const StatNopat_Inputs& in = a_.StatNopat[p];
    const Capital_Components& now = a_.CapComponents[p];
    const Capital_Components& before = a_.CapComponents[p - 1];
    int32_t profit = add32(in.ProfitBTax, in.NonOperExp);
    if (us) {
      // Discontinued operations and the effect of accounting changes count
      // as operating profit.
      profit = sum32({profit, cell_to_int32(e_.StatPLArr(us::pl::NetOthIncDiscOper, p)),
                                cell_to_int32(e_.StatPLArr(us::pl::Net_CumEffect, p))});
    }
    const int32_t net_interest = sub32(in.IntPaid, in.IntReceived);
    const int32_t ebit = add32(net_interest, profit);
    // The test is on profit before net interest is added, not on EBIT.
    const float rate = profit != 0 ? interest_tax_rate(p) : 0.0f;
    const double interest_tax = static_cast<double>(rate) * net_interest;
    const double tax = interest_tax + in.IncTax;
    const int32_t current = sub32(before.CurrProvDefTax, now.CurrProvDefTax);
    const int32_t non_current = sub32(before.NonCurrProvDefTax, now.NonCurrProvDefTax);
    const int32_t benefit = sub32(now.FITB, before.FITB);
    const int32_t movement = sum32({current, non_current, benefit});
    // Rounded to a whole number before it is formatted, with halves going to the even neighbour:
    // 1234.5 becomes 1234 and 1235.5 becomes 1236. Formatting the unrounded amount, as
    // Calc_VBA_Nopat does, could give another last digit.
    const int32_t nopat = whole_amount(ebit - (tax + movement));
    const Cell nopat_text(format_number(nopat, kPicWhole));

    g_(kStatNopat, p) = nopat_text;
    vr_(15, p) = Cell(static_cast<double>(in.IntPaid));
    vr_(16, p) = Cell(static_cast<double>(in.IntReceived));
    vr_(18, p) = Cell(static_cast<double>(net_interest));
    vr_(20, p) = Cell(static_cast<double>(profit));
    vr_(22, p) = Cell(static_cast<double>(ebit));
    vr_(25, p) = Cell(static_cast<double>(in.IncTax));
    vr_(26, p) = Cell(format_number(interest_tax, kPicGroupedRate));
    vr_(27, p) = Cell(static_cast<double>(current));
    vr_(28, p) = Cell(static_cast<double>(non_current));
    vr_(29, p) = Cell(static_cast<double>(benefit));
    vr_(31, p) = Cell(format_number(tax + movement, kPicWhole));
    vr_(33, p) = nopat_text;
  }
}

// Closing capital comes from the value-based balance sheet on one side and from the sum of the
// component lines in the value report on the other. Those lines must be loaded beforehand. Periods
// run upwards because each opening is the closing just stored for the period before.
void AnalysisRun::Calc_Capital() {
  GraphData_Series& series = e_.GraphSeries;
  const int vba_row = row_(51, 65);
  // The components fill report rows 43 to 64 in the Australian layout and 43 to 62 in the US one.
  // Liabilities are stored there as negatives, so a plain sum gives net capital.
  const int first = 43, last = row_(64, 62);
  for (int p = 1; p <= n_; ++p) {
    const int32_t vba_close = cell_to_int32(e_.VBABS_Arr(vba_row, p));
    int32_t stat_close = 0;
    for (int item = first; item <= last; ++item) stat_close = add32(stat_close, cell_to_int32(vr_(item, p)));

    float vba_open = 0, stat_avg = 0;
    double vba_avg = 0;
    int32_t stat_open = 0;
    if (p > 1) {
      // The opening passes through single precision, so above 2^24 it may differ slightly from the
      // closing it comes from. The statutory opening stays a 32-bit whole number.
      vba_open = cell_to_single(g_(6, p - 1));
      vba_avg = (vba_close + static_cast<double>(vba_open)) / 2;
      stat_open = cell_to_int32(g_(10, p - 1));
      // Added as whole numbers and halved as a double: 2000 and 2999 average 2499.5.
      stat_avg = static_cast<float>(add32(stat_close, stat_open) / 2.0);
      // Copies the cell itself, so the opening keeps the kind of the earlier closing.
      g_(9, p) = g_(10, p - 1);
    } else {
      g_(9, p) = Cell(stat_open);
    }
    g_(5, p) = Cell(vba_open);
    g_(6, p) = Cell(vba_close);
    g_(7, p) = Cell(vba_avg);
    g_(10, p) = Cell(stat_close);
    g_(11, p) = Cell(stat_avg);

    series.VBAOpenCap[p] = vba_open;
    series.VBACloseCap[p] = static_cast<float>(vba_close);
    series.VBAAvgCap[p] = static_cast<float>(vba_avg);
    series.StatOpenCap[p] = static_cast<float>(stat_open);
    series.StatCloseCap[p] = static_cast<float>(stat_close);
    series.StatAvgCap[p] = stat_avg;
  }
}

// The charge on each base: capital x WACC / 100 x months / 12, all in single
// precision; 0 in the opening period.
void AnalysisRun::Calc_CapChrg(const Side& side) {
  const int first_charge = side.capital + 10;
  for (int p = 1; p <= n_; ++p) {
    const float rate = cell_to_single(g_(kCostOfCapital, p)) / 100;
    const auto share = static_cast<float>(months(p) / 12.0);
    for (int base = 0; base < 3; ++base) {
      // The order of the single-precision multiplications affects the last bits. For example, 1000
      // at 10.25% over 7 months gives about 59.7917.
      const float charge = p == 1 ? 0.0f : cell_to_single(g_(side.capital + base, p)) * rate * share;
      // The table gets the rounded text "59.79" while the series gets the unrounded charge.
      // Load_GraphDataRec, when asked for, later replaces the series value with the rounded one.
      g_(first_charge + base, p) = Cell(format_number(charge, kPicTwoDecimals));
      (e_.GraphSeries.*side.charges[base])[p] = charge;
    }
  }
}

// Copies from the table rather than from Calc_Capital's own values, so it serves consolidated
// companies too, whose items hold the stored series.
void AnalysisRun::Load_ValRep_Capital() {
  struct Copy {
    int item;
    int aus_row, us_row;
  };
  // The statutory closing and average lie below the component lines, and the Australian layout has
  // two more of those, hence 66 against 64 and 68 against 66.
  const Copy copies[] = {{5, 36, 36}, {6, 37, 37}, {7, 38, 38}, {9, 41, 41}, {10, 66, 64}, {11, 68, 66}};
  for (int p = 1; p <= n_; ++p)
    for (const Copy& c : copies) vr_(row_(c.aus_row, c.us_row), p) = g_(c.item, p);
}

void AnalysisRun::Load_ValRep_CapChrg() {
  struct Block {
    int first_charge;  // of the three charges
    int aus_row, us_row;  // the period share, then the three charges
  };
  // Australian rows 74 and 80, or US rows 72 and 78, take the period share, and the three rows
  // after each take the charges.
  const Block blocks[] = {{15, 74, 72}, {19, 80, 78}};
  for (int p = 1; p <= n_; ++p) {
    const auto share = static_cast<float>(months(p) / 12.0);
    for (const Block& b : blocks) {
      const int row = row_(b.aus_row, b.us_row);
      vr_(row, p) = Cell(share);
      for (int base = 0; base < 3; ++base) vr_(row + 1 + base, p) = g_(b.first_charge + base, p);
    }
  }
}

// NOPAT less the charge of each base, held to two decimals.
void AnalysisRun::Calc_EcnV(const Side& side, int first_vr) {
  const int first_charge = side.capital + 10, first_value = side.capital + 18;
  for (int p = 1; p <= n_; ++p) {
    // Period 1 is set to zero outright, whatever its items hold.
    const double nopat = p == 1 ? 0.0 : number(side.nopat, p);
    for (int base = 0; base < 3; ++base) {
      // The charge is read back from its cell: a NOPAT of 100 less "58.33" gives 41.67.
      Cell& value = g_(first_value + base, p);
      if (p == 1)
        value = Cell(int16_t{0});
      else
        value = Cell(round_by_picture(nopat - number(first_charge + base, p), kPicRate));
      vr_(first_vr + base, p) = value;
    }
  }
}

// The period's NOPAT annualised (12 / months) as a percentage of the capital
// of each base; 0 for the opening period, a period of no months and a base of
// no capital.
void AnalysisRun::Calc_EcRoce(const Side& side, int first_vr) {
  const int first_return = side.capital + 26;
  for (int p = 1; p <= n_; ++p) {
    const int16_t m = months(p);
    // Keeps the division by the months away from zero.
    const bool counted = p > 1 && m != 0;
    const double annual = counted ? 12.0 / m * number(side.nopat, p) : 0.0;
    vr_(first_vr, p) = counted ? Cell(static_cast<float>(12.0 / m)) : Cell(int16_t{0});
    vr_(first_vr + 1, p) = Cell(annual);
    for (int base = 0; base < 3; ++base) {
      Cell& ret = g_(first_return + base, p);
      if (p == 1) {
        ret = Cell(int16_t{0});
      } else {
        // Each base is tested by itself, so a closing capital of 0 gives a return of 0 while the
        // opening and average bases still get theirs.
        const double capital = number(side.capital + base, p);
        ret = Cell(round_by_picture(capital != 0 ? annual / capital * 100 : 0.0, kPicRate));
      }
      vr_(first_vr + 2 + base, p) = ret;
    }
  }
}

// The return of each base less the cost of capital.
void AnalysisRun::Calc_Spread(const Side& side, int first_vr) {
  const int first_return = side.capital + 26, first_spread = side.capital + 34;
  for (int p = 1; p <= n_; ++p) {
    const double cost = p == 1 ? 0.0 : number(kCostOfCapital, p);
    for (int base = 0; base < 3; ++base) {
      Cell& spread = g_(first_spread + base, p);
      if (p == 1)
        spread = Cell(int16_t{0});
      else
        spread = Cell(format_number(number(first_return + base, p) - cost, kPicTwoDecimals));
      vr_(first_vr + base, p) = spread;
    }
  }
}

// Picks out the items of one capital base. For the closing base, 6, row 8 is item 24 and row 13 is
// item 44.
void AnalysisRun::Load_KeyResults_Grid(Table& table, int b) {
  for (int p = 1; p <= n_; ++p) {
    for (int row = 1; row <= kKeyResultsRows; ++row) {
      const Cell& item = g_(analysis::key_results_item(row, b), p);
      // The last row turns the spread's text into a number. Period 1 holds a numeric zero already
      // and is copied as it is.
      if (row == kKeyResultsRows && p > 1)
        table(row, p) = Cell(round_by_picture(cell_to_double(item), kPicFixedTwo));
      else
        table(row, p) = item;  // assigned in place: a text cell keeps its holder
    }
  }
}

// These items lie between the groups of results. Periods past NumYrs keep the zero that
// Initialise_Arrays gave them.
void AnalysisRun::Fill_Spacers() {
  const Cell spacer(" ");
  for (int p = 1; p <= n_; ++p)
    for (int item : {2, 4, 8, 12, 14, 18, 22, 26, 30, 34, 38, 42}) g_(item, p) = spacer;
}

}  // namespace

// Needs Initialise_Arrays and then Load_Details to have run. Each step reads what earlier ones
// left in the table: NOPAT and capital, then charges, economic values, returns and spreads, and
// last the key-results copies.
void Calculate_Details(AppState& state, VbBool LoadGraphDataRec) {
  AnalysisRun run(state);
  EngineState& e = state.engine;
  const LayoutRows row(state.company);

  run.Calc_VBA_Nopat();
  run.Calc_Stat_Nopat();
  // A consolidated company keeps the capital and charges taken from its stored series. Working
  // them out here would overwrite them.
  if (e.GraphSeries.ConSol == 0) {
    run.Calc_Capital();
    run.Calc_CapChrg(kVBA);
    run.Calc_CapChrg(kStat);
    // Must follow both charge steps, since it copies their rounded items and the cost of capital
    // into the series.
    if (LoadGraphDataRec != 0) Load_GraphDataRec(state);
  }
  run.Load_ValRep_Capital();
  run.Load_ValRep_CapChrg();
  run.Calc_EcnV(kVBA, row(86, 84));
  run.Calc_EcnV(kStat, row(91, 89));
  // A return block takes five rows, not three, so the statutory one starts seven rows further down
  // instead of five.
  run.Calc_EcRoce(kVBA, row(96, 94));
  run.Calc_EcRoce(kStat, row(103, 101));
  run.Calc_Spread(kVBA, row(110, 108));
  run.Calc_Spread(kStat, row(115, 113));
  // Copies finished items, so it has to come after the spreads.
  run.Load_KeyResults_Grid(e.Analysis.OpenBal_Arr, 5);
  run.Load_KeyResults_Grid(e.Analysis.CloseBal_Arr, 6);
  run.Load_KeyResults_Grid(e.Analysis.AvrgBal_Arr, 7);
  run.Fill_Spacers();
}

}  // namespace qv
