// Completion of the linked statements.

#include "link_completion.h"

#include <cmath>
#include <initializer_list>

#include "adjustment_rows.h"
#include "aus_rows.h"
#include "country_code.h"
#include "int16.h"
#include "link_placing.h"
#include "notifier.h"
#include "number_format.h"
#include "operating_profit_after_tax.h"
#include "us_rows.h"

namespace qv {

namespace ap = aus::pl;
namespace up = us::pl;
namespace ab = aus::bs;
namespace aa = aus::adj;
namespace ua = us::adj;
namespace uc = us::ce;

namespace {

// One period column of a linked table, read and written as 32-bit integers.
class Period {
 public:
  // Holds the table by reference, so the section steps can take a Period by value and still write
  // to the linked table. The table must outlive it and must not be replaced meanwhile.
  Period(Table& t, int p) : t_(t), p_(p) {}
  int32_t operator[](int row) const { return cell_to_int32(t_(row, p_)); }
  int32_t set(int row, int32_t v) {
    t_(row, p_) = Cell(v);
    return v;
  }
  // Rows a..b inclusive.
  int32_t sum(int a, int b) const {
    // Adds from the top row down with a check at each step, so a running total beyond 32 bits
    // raises even when a later negative row would bring the final sum back into range.
    int32_t total = 0;
    for (int r = a; r <= b; ++r) total = add32(total, (*this)[r]);
    return total;
  }
  int32_t add(std::initializer_list<int32_t> terms) const {
    int32_t total = 0;
    for (int32_t v : terms) total = add32(total, v);
    return total;
  }

 private:
  Table& t_;
  int p_;
};

double get_double(const Table& t, int row, int p) { return cell_to_double(t(row, p)); }
int32_t whole(double v) { return cell_to_int32(Cell(v)); }

bool aus_settings(const LinkSettings& s) { return is_aus_any_case(s.Country); }
// The two country tests differ on purpose of use: a country that is not AUS takes the US rows, but
// the discontinued operations, the changes in equity and the post-retirement block also need this
// exact match. A country written "us" would therefore get the US layout without those three parts.
bool us_exact(const LinkSettings& s) { return is_us_exact(s.Country); }

void advance(const LinkSettings& s) {
  if (s.Progress) s.Progress(5);
}

// ---- P&L sections, one period ----

void Calc_StatPL_Sales(Period c, bool aus_layout) {
  if (!aus_layout) c.set(16, c.sum(5, 14));
}

// Must run before Calc_StatPL_Expenses, because the AUS total costs include the net interest of
// row 33. The US net interest (row 149) stays out of total costs and is taken off later, in the
// income before tax.
void Calc_StatPL_Interest(Period c, bool aus_layout) {
  if (aus_layout) {
    c.set(30, c.add({c[26], c[27], c[28]}));
    c.set(33, sub32(c[30], c[31]));
  } else {
    c.set(143, c.add({c[139], c[140], c[141]}));
    c.set(146, sub32(c[143], c[144]));
    c.set(149, sub32(c[146], c[147]));
  }
}

// Like the other cost steps, stores its subtotals and returns what the section adds to total
// costs. For the US that is two blocks, rows 33 and 39, whose joint sum has no row of its own
// here.
int32_t Calc_StatPL_COGS(Period c, bool aus_layout) {
  if (aus_layout) return c.set(23, c.add({c[19], c[20], c[21]}));
  c.set(33, c.sum(20, 31));
  c.set(39, add32(c[36], c[37]));
  return add32(c[33], c[39]);
}

int32_t Calc_StatPL_NonOpCost(Period c, bool aus_layout) {
  if (aus_layout) return c.set(41, sub32(c[36], add32(c[38], c[39])));
  c.set(100, sub32(c[95], add32(c[97], c[98])));
  c.set(108, c.add({c[104], c[105], c[106]}));
  c.set(116, c.sum(111, 114));
  c.set(118, add32(c[108], c[116]));
  return add32(c[100], c[118]);
}

// The AUS layout holds this cost in a single row, so nothing is computed and the retrieved value
// is passed on; the fixed costs in row 45 work the same way.
int32_t Calc_StatPL_VarExp(Period c, bool aus_layout) {
  if (aus_layout) return c[43];
  return c.set(50, c.sum(42, 48));
}

int32_t Calc_StatPL_FixExp(Period c, bool aus_layout) {
  if (aus_layout) return c[45];
  c.set(62, c.sum(53, 60));
  c.set(71, c.sum(65, 69));
  c.set(74, sub32(c[71], c[72]));
  c.set(80, add32(c[77], c[78]));
  return c.add({c[62], c[74], c[80]});
}

int32_t Calc_StatPL_OthCost(Period c, bool aus_layout) {
  if (aus_layout) return c.set(58, c.sum(48, 56));
  return c.set(92, c.sum(84, 90));
}

// Calls each cost step once, for the rows it writes as well as for its return value, then stores
// the sum as total costs. The AUS sum also reads row 33 from the table, so the interest step must
// have filled it for this period.
void Calc_StatPL_Expenses(Period c, bool aus_layout) {
  const int32_t cogs = Calc_StatPL_COGS(c, aus_layout);
  const int32_t nonop = Calc_StatPL_NonOpCost(c, aus_layout);
  const int32_t var = Calc_StatPL_VarExp(c, aus_layout);
  const int32_t fix = Calc_StatPL_FixExp(c, aus_layout);
  const int32_t oth = Calc_StatPL_OthCost(c, aus_layout);
  if (aus_layout)
    c.set(62, c.add({cogs, c[33], nonop, var, fix, oth}));
  else
    c.set(120, c.add({cogs, nonop, var, fix, oth}));
}

// For AUS, row 15 adds the other income to the sales of row 3 and becomes the income base of the
// profit decision. With sales of 1000 and other income of 10 the base is 1010, so this must run
// before that decision.
void Calc_StatPL_OthInc(Period c, bool aus_layout) {
  if (aus_layout) {
    c.set(13, c.sum(5, 11));
    c.set(15, add32(c[13], c[3]));
  } else {
    c.set(136, c.sum(126, 134));
  }
}

void Calc_StatPL_ExtItem(Period c, bool aus_layout) {
  if (aus_layout) {
    c.set(72, sub32(c[69], c[70]));
  } else {
    c.set(188, sub32(c[186], c[187]));
    c.set(192, sub32(c[190], c[191]));
    c.set(194, add32(c[188], c[192]));
    c.set(201, sub32(sub32(c[197], c[198]), c[199]));
  }
}

void Calc_StatPL_DiscontOper(Period c) {
  c.set(160, sub32(c[158], c[159]));
  c.set(164, sub32(c[162], c[163]));
  c.set(166, add32(c[160], c[164]));
  c.set(171, sub32(c[169], c[170]));
  c.set(175, sub32(c[173], c[174]));
  c.set(179, c.add({c[177], c[171], c[175]}));
  c.set(181, sub32(c[166], c[179]));
}

// Rows of the operating-profit decision.
struct OpProfitRows {
  int base;
  int expenses;
  int profit;
};
constexpr OpProfitRows kOpRowsAus{ap::Tot_Sales, ap::Tot_Costs, ap::Prof_BTax};
constexpr OpProfitRows kOpRowsUs{up::Tot_Sales, up::Tot_Costs, up::OperIncome};

// True when every linked period has a zero operating profit with a non-zero
// income base and non-zero expenses (so also for no period at all).
bool op_profit_missing(const Table& pl, int n, OpProfitRows rows) {
  // A single period with a retrieved profit, a zero base or zero expenses makes the answer false
  // for the whole run. With profits 0 and 150 the analyst is not asked, and the first period keeps
  // its 0 if it has expenses.
  for (int p = 1; p <= n; ++p) {
    if (get_double(pl, rows.profit, p) != 0 || get_double(pl, rows.base, p) == 0 ||
        get_double(pl, rows.expenses, p) == 0)
      return false;
  }
  return true;
}

bool ask_calculate(bool aus_layout) {
  MessageRequest q;
  q.text = std::string(aus_layout ? "Operating Profit" : "Operating Income") +
           " Before Tax currently has not been selected. " +
           "Let this value be calculated by the program? If you choose " +
           "No then you need to manually reconcile it yourself.";
  q.buttons = MsgButtons::YesNo;
  q.icon = MsgIcon::Question;
  return notify(q) == MsgAnswer::Yes;
}

// With base 1000 and expenses 800, calculate gives 200, even over a retrieved profit. Without it a
// retrieved 150 stays 150 and a zero stays 0, but a zero with no expenses becomes the full base of
// 1000.
double decided_profit(const Table& pl, int p, OpProfitRows rows, bool calculate) {
  const double base = get_double(pl, rows.base, p);
  const double expenses = get_double(pl, rows.expenses, p);
  const double profit = get_double(pl, rows.profit, p);
  if (calculate) return base - expenses;
  if (profit == 0 && base != 0 && expenses == 0) return base;
  return profit;
}

// Compares the total of the cost rows with the cost implied by sales less profit. Sales 1000,
// costs 800 and profit 150 give 800, 850 and -50. The difference is rounded from the unrounded
// inputs, not taken from the two stored numbers. Periods past the end of the record array are
// skipped without an error.
void write_cost_record(LinkState& link, const LinkSettings& s, int p, double detailed, double automatic) {
  if (!s.HasCostRecords || p > PeriodArray<CostRec>::upper()) return;
  CostRec& r = link.LinkedCostRec[p];
  r.Detailed = whole(detailed);
  r.Automatic = whole(automatic);
  r.Difference = whole(detailed - automatic);
}

// ---- Balance sheet sections, one period ----

void Calc_StatBS_CA(Period c, bool aus_layout) {
  if (aus_layout) {
    c.set(5, sub32(c[2], c[3]));
    c.set(19, c.sum(14, 17));
    c.set(22, sub32(c[19], c[20]));
    c.set(27, c.add({c.sum(7, 12), c[24], c[25], c[5], c[22]}));
  } else {
    c.set(4, sub32(c[2], c[3]));
    c.set(21, c.sum(16, 19));
    c.set(24, sub32(c[21], c[22]));
    c.set(31, c.add({c.sum(6, 14), c.sum(26, 29), c[4], c[24]}));
  }
}

void Calc_StatBS_NCA(Period c, bool aus_layout) {
  if (aus_layout) {
    // Each net row sits three below its gross row and two below its deduction, so 33 = 30 - 31. In
    // the US layout the offsets are two and one, so 36 = 34 - 35. A new row in this list must keep
    // that spacing.
    for (int net : {33, 39, 45, 51, 57}) c.set(net, sub32(c[net - 3], c[net - 2]));
    c.set(67, c.sum(62, 65));
    c.set(73, sub32(c[70], c[71]));
    c.set(82, c.add({c[33], c[39], c[45], c[51], c[57], c[60], c[67], c[73], c.sum(76, 80)}));
    // Total assets need the current assets of row 27, so Calc_StatBS_CA must have run for this
    // period; the US row 79 depends on row 31 in the same way.
    c.set(84, add32(c[27], c[82]));
  } else {
    for (int net : {36, 40, 44, 48, 52}) c.set(net, sub32(c[net - 2], c[net - 1]));
    c.set(61, c.sum(57, 59));
    c.set(67, sub32(c[65], c[66]));
    c.set(77, c.add({c[36], c[40], c[44], c[48], c[52], c[54], c[61], c[63], c[67], c.sum(69, 75)}));
    c.set(79, add32(c[31], c[77]));
  }
}

void Calc_StatBS_CL(Period c, bool aus_layout) {
  if (aus_layout) {
    c.set(106, c.sum(100, 104));
    c.set(112, c.add({c.sum(87, 97), c[109], c[110], c[106]}));
  } else {
    c.set(109, c.sum(98, 107));
    c.set(114, c.add({c.sum(83, 96), c[111], c[112], c[109]}));
  }
}

// Adds the current liabilities written by Calc_StatBS_CL to reach total liabilities. AUS goes on
// to net assets in row 140, which the equity step compares with total equity; the US layout leaves
// that comparison to Calc_StatBS_SE.
void Calc_StatBS_NCL(Period c, bool aus_layout) {
  if (aus_layout) {
    c.set(131, c.sum(125, 129));
    c.set(136, c.add({c.sum(115, 123), c[133], c[134], c[131]}));
    c.set(138, add32(c[112], c[136]));
    c.set(140, sub32(c[84], c[138]));
  } else {
    c.set(138, c.sum(130, 136));
    c.set(145, c.add({c.sum(117, 128), c.sum(140, 143), c[138]}));
    c.set(147, add32(c[114], c[145]));
  }
}

// US: the deductions (ESOP obligations, treasury stock, minimum pension
// liability) reduce the equity, as on the US balance-sheet screen.
void Calc_StatBS_SE(Period c, bool aus_layout) {
  if (aus_layout) {
    c.set(152, c.sum(143, 150));
    c.set(155, add32(c[152], c[153]));
    c.set(157, sub32(c[140], c[155]));
  } else {
    c.set(159, c.sum(150, 157));
    c.set(165, sub32(c[159], c.add({c[161], c[162], c[163]})));
    c.set(167, add32(c[165], c[147]));
    // Assets less equity less liabilities: 0 when the sheet balances, positive when assets are
    // larger. Rows 79 and 147 must already be final for this period.
    c.set(169, sub32(sub32(c[79], c[165]), c[147]));
  }
}

void Calc_StatBS_DefinedPostRet_Details(Period c) {
  c.set(181, c.sum(176, 179));
  c.set(188, c.sum(183, 186));
  c.set(190, sub32(c[181], c[188]));
  // The sign of the balance picks the row: a negative one goes to row 195 as a positive amount,
  // otherwise row 194 takes it, and the other row is set to 0. With row 190 at -200 and row 192 at
  // 150, x is -50, so row 195 gets 50.
  const int32_t x = add32(c[190], c[192]);
  if (x < 0) {
    c.set(195, sub32(0, x));
    c.set(194, 0);
  } else {
    c.set(194, x);
    c.set(195, 0);
  }
}

// ---- Operating leases ----

struct LeaseRows {
  int rate;
  int payments;    // first of four
  int total;
  int factors;     // first of four
  int values;      // first of four
  int total_value;
  int rate_text;
  int outstanding;
  int charge;
};
constexpr LeaseRows kLeaseAus{aa::Disc_Rate, aa::OPL_1,    aa::Tot_OPL, aa::DF_1,     aa::PV_1,
                              aa::Tot_PV_L,  aa::Int_Rate, aa::Lease,   aa::Int_Chrge};
constexpr LeaseRows kLeaseUs{ua::Disc_Rate, ua::OPL_1,    ua::Tot_OPL, ua::DF_1,     ua::PV_1,
                             ua::Tot_PV_L,  ua::Int_Rate, ua::Lease,   ua::Int_Chrge};
// Mid-points, in years, of the four payment bands.
constexpr double kBandYears[4] = {0.5, 1.5, 3.5, 7.5};

// Discounts the four payment bands of one period and stores the factors, present values, their
// total, the rate text and the interest charge. Only the payments and the rate are input; the rest
// is overwritten on each run.
void Calc_OpLease_Period(Table& adj, int p, const LeaseRows& rows) {
  Period c(adj, p);
  int32_t payments[4];
  for (int b = 0; b < 4; ++b) payments[b] = c[rows.payments + b];
  c.set(rows.total, c.add({payments[0], payments[1], payments[2], payments[3]}));
  const float r = cell_to_single(adj(rows.rate, p));
  const double x = 1.0 + static_cast<double>(r) / 100.0;
  // A rate of -100 or below has no discount base: every factor is 0.
  float factors[4];
  for (int b = 0; b < 4; ++b) {
    // At a rate of 10 the first band gives 1 / 1.1^0.5 = 0.953463. The test on x keeps a zero or
    // negative base away from pow, where the fractional exponents would give infinity or no
    // number.
    factors[b] = x > 0 ? static_cast<float>(1.0 / std::pow(x, kBandYears[b])) : 0.0f;
    adj(rows.factors + b, p) = Cell(factors[b]);
  }
  int32_t total_value = 0;
  for (int b = 0; b < 4; ++b) {
    int32_t value = 0;
    // A rate of 0 or below leaves the present values at 0 although the factors are stored: rate 0
    // writes four factors of 1 but no lease value.
    if (r > 0) {
      const double exact = static_cast<double>(factors[b]) * payments[b];
      // The product is rounded as number_text writes it, not from the raw double, so a value close
      // to a half can depend on that text. Example: 300 * 0.716351 = 214.905 becomes 215.
      value = whole(*parse_numeric_text(number_text(exact)));
    }
    c.set(rows.values + b, value);
    // Sums the rounded values, so the total agrees with the stored rows: 95 + 87 + 215 + 245 =
    // 642.
    total_value = add32(total_value, value);
  }
  c.set(rows.total_value, total_value);
  adj(rows.rate_text, p) = Cell(format_number(r, "####.00"));
  c.set(rows.outstanding, total_value);
  if (r > 0)
    adj(rows.charge, p) = Cell(static_cast<double>(r) / 100.0 * total_value);
  else
    adj(rows.charge, p) = Cell(int16_t{0});
}

}  // namespace

// Each row builds on rows written just above it, so the statements of the loop cannot be reordered
// freely. The section steps must have run first, since total costs, the income base and the
// appropriations are taken as they stand in the table.
void Calc_StatPL_RetInc_Aus(LinkState& link, const LinkSettings& settings, bool calculate) {
  Table& pl = link.LinkedPLArr;
  Table& bs = link.LinkedBSArr;
  for (int p = 1; p <= link.NumLinkedPeriods; ++p) {
    const double profit = decided_profit(pl, p, kOpRowsAus, calculate);
    pl(ap::Prof_BTax, p) = Cell(profit);
    pl(ap::OpProfAT_B, p) = Cell(Operating_Profit_After_Tax(profit, get_double(pl, ap::Tax, p)));
    // Not a no-op: it stores the value back as a double, so the row holds a number whatever kind
    // of cell was there before. The appropriation row below is treated alike.
    pl(ap::NetExtItems_B, p) = Cell(get_double(pl, ap::NetExtItems_B, p));
    pl(ap::OpProfAT_A, p) = Cell(get_double(pl, ap::NetExtItems_B, p) + get_double(pl, ap::OpProfAT_B, p));
    pl(ap::Net_Prof, p) = Cell(get_double(pl, ap::OpProfAT_A, p) - get_double(pl, ap::MinorityInt_PL, p));
    // Period 1 keeps its retrieved opening balance; a later period takes the closing balance of
    // the one before, replacing what was retrieved. The periods must therefore run upwards:
    // profits 1010, 1120 and 1230 from an opening 0 close at 1010, 2130 and 3360.
    pl(ap::Ret_Prof_BYr, p) =
        Cell(p == 1 ? get_double(pl, ap::Ret_Prof_BYr, p) : get_double(pl, ap::Ret_Prof_EYr, p - 1));
    pl(ap::NetAndOpening, p) = Cell(get_double(pl, ap::Net_Prof, p) + get_double(pl, ap::Ret_Prof_BYr, p));
    pl(ap::Av_Approp, p) = Cell(get_double(pl, ap::Av_Approp, p));
    const double retained = get_double(pl, ap::NetAndOpening, p) + get_double(pl, ap::Av_Approp, p);
    pl(ap::Ret_Prof_EYr, p) = Cell(retained);
    // Written here so that Calc_StatBS_Details, which runs afterwards, finds the retained profit
    // in the equity rows it adds up.
    for (int row : ab::kRetainedProfitRows) bs(row, p) = Cell(retained);
    bs(ab::Diff, p) = Cell(-retained);
    write_cost_record(link, settings, p, get_double(pl, ap::Tot_Costs, p), get_double(pl, ap::Tot_Sales, p) - profit);
  }
}

void Calc_StatPL_RetInc_US(LinkState& link, const LinkSettings& settings, bool calculate) {
  Table& pl = link.LinkedPLArr;
  for (int p = 1; p <= link.NumLinkedPeriods; ++p) {
    const double profit = decided_profit(pl, p, kOpRowsUs, calculate);
    write_cost_record(link, settings, p, get_double(pl, up::Tot_Costs, p), get_double(pl, up::Tot_Sales, p) - profit);
    pl(up::OperIncome, p) = Cell(profit);
    // Net interest paid reduces the income before tax, as on the US P&L screen.
    pl(up::IncContOperBT, p) = Cell(profit + get_double(pl, up::Tot_OthInc, p) - get_double(pl, up::NetIntPaid, p));
    pl(up::IncContOperAT, p) = Cell(get_double(pl, up::IncContOperBT, p) - get_double(pl, up::Tax, p));
    pl(up::IncBefExtrItem, p) = Cell(get_double(pl, up::IncContOperAT, p) + get_double(pl, up::NetOthIncDiscOper, p));
    pl(up::NetIncome, p) = Cell(get_double(pl, up::IncBefExtrItem, p) + get_double(pl, up::TotNetOthExtInc, p) +
                                get_double(pl, up::Net_CumEffect, p));
    pl(up::NetIncCommonSH, p) = Cell(get_double(pl, up::NetIncome, p) -
                                     (get_double(pl, up::MinorityInt_PL, p) + get_double(pl, up::PrefStockDiv, p)));
    // This is the net income that Calc_ChangeSHEqty_Details adds to retained earnings, so the P&L
    // must be completed first. The row count guards against a changes-in-equity table that was
    // never dimensioned.
    if (link.LinkedSHEqtyArr.rows() > 0) link.LinkedSHEqtyArr(uc::NetIncome, p) = pl(up::NetIncCommonSH, p);
  }
}

void Calc_StatPL_Details(LinkState& link, const LinkSettings& settings) {
  const bool aus_layout = aus_settings(settings);
  Table& pl = link.LinkedPLArr;
  for (int p = 1; p <= link.NumLinkedPeriods; ++p) {
    Period c(pl, p);
    Calc_StatPL_Sales(c, aus_layout);
    Calc_StatPL_Interest(c, aus_layout);
    Calc_StatPL_Expenses(c, aus_layout);
    Calc_StatPL_OthInc(c, aus_layout);
    Calc_StatPL_ExtItem(c, aus_layout);
    if (us_exact(settings)) Calc_StatPL_DiscontOper(c);
    if (aus_layout) Calc_StatPL_OthAppr(pl, settings.Country, static_cast<int16_t>(p));
  }
  const OpProfitRows& rows = aus_layout ? kOpRowsAus : kOpRowsUs;
  // The decision is made once for the whole run, after the section steps of the last period,
  // because it looks at the totals of all linked periods. The question appears only when the first
  // test holds.
  const bool calculate = op_profit_missing(pl, link.NumLinkedPeriods, rows) && ask_calculate(aus_layout);
  if (aus_layout)
    Calc_StatPL_RetInc_Aus(link, settings, calculate);
  else
    Calc_StatPL_RetInc_US(link, settings, calculate);
}

void Calc_ChangeSHEqty_Details(LinkState& link, const LinkSettings& settings) {
  if (!us_exact(settings)) return;
  Table& ce = link.LinkedSHEqtyArr;
  for (int p = 1; p <= link.NumLinkedPeriods; ++p) {
    Period c(ce, p);
    c.set(8, sub32(c[6], c[7]));
    // Carries row 19, the closing balance before adjustments, not row 24. An opening of 300 with
    // income 150 and dividends 40 closes at 410, and period 2 opens with 410 whatever was
    // retrieved for it.
    if (p > 1) c.set(14, Period(ce, p - 1)[19]);
    c.set(19, sub32(sub32(add32(c[14], c[15]), c[16]), c[17]));
    c.set(24, sub32(add32(c[19], c[21]), c[22]));
    c.set(29, sub32(c[27], c[28]));
    c.set(33, sub32(c[31], c[32]));
    c.set(35, add32(c[29], c[33]));
    // The balance sheet's equity rows that come from this statement, as the
    // US balance-sheet screen takes them.
    Period bs(link.LinkedBSArr, p);
    // These three rows lie within 150 to 157, which Calc_StatBS_SE sums, so this must happen
    // before the balance sheet is completed.
    bs.set(153, c[8]);
    bs.set(156, c[24]);
    bs.set(157, c[35]);
  }
}

// The order of the sections matters: total assets need the current assets, total liabilities need
// the current liabilities, and the equity step compares against both.
void Calc_StatBS_Details(LinkState& link, const LinkSettings& settings) {
  const bool aus_layout = aus_settings(settings);
  for (int p = 1; p <= link.NumLinkedPeriods; ++p) {
    Period c(link.LinkedBSArr, p);
    Calc_StatBS_CA(c, aus_layout);
    Calc_StatBS_NCA(c, aus_layout);
    Calc_StatBS_CL(c, aus_layout);
    Calc_StatBS_NCL(c, aus_layout);
    Calc_StatBS_SE(c, aus_layout);
    if (us_exact(settings)) Calc_StatBS_DefinedPostRet_Details(c);
  }
}

void Calc_OpLease_Details(LinkState& link, const LinkSettings& settings) {
  const LeaseRows& rows = aus_settings(settings) ? kLeaseAus : kLeaseUs;
  for (int p = 1; p <= link.NumLinkedPeriods; ++p) Calc_OpLease_Period(link.LinkedAdjArr, p, rows);
}

// The P&L comes first because it supplies retained profit or net income, then the US changes in
// equity, then the balance sheet that adds up what both wrote. The leases use only their own
// table. Progress reaches 15 in a run without the equity step and 20 for "US". An error leaves the
// steps already done in the tables.
void Complete_Linked_Statements(LinkState& link, const LinkSettings& settings) {
  Calc_StatPL_Details(link, settings);
  advance(settings);
  if (us_exact(settings)) {
    Calc_ChangeSHEqty_Details(link, settings);
    advance(settings);
  }
  Calc_StatBS_Details(link, settings);
  advance(settings);
  Calc_OpLease_Details(link, settings);
  advance(settings);
}

void Set_Linked_Year_Rows(Table& linked_pl, int16_t Y, int16_t L, int16_t M, int16_t NumCol) {
  for (int j = 1; j <= L; ++j) {
    // Y is the year of the last linked period: Y = 1999 and L = 3 give 1997, 1998 and 1999.
    // Earlier periods count as full years, so only the last one takes M.
    linked_pl(pl::Heading, j) = Cell(static_cast<int16_t>(Y - (L - j)));
    linked_pl(pl::Months, j) = Cell(static_cast<int16_t>(j == L ? M : 12));
  }
  // With L = 3, a table of 5 columns gets blanks in columns 4 and 5, while one of 4 columns keeps
  // column 4 as it was.
  if (L + 1 >= NumCol) return;
  for (int j = L + 1; j <= NumCol; ++j) {
    linked_pl(pl::Heading, j) = Cell(" ");
    linked_pl(pl::Months, j) = Cell(" ");
  }
}

}  // namespace qv
