/*
 * Builds the P&L rows of the adjustment trail for one period. A step reads cells through
 * PeriodCells, gathers row numbers and amounts in a TrailRows buffer and writes the buffer at its
 * end, so a failed read or an overflowing sum leaves the step's own rows as they were. Long runs
 * of similar rows come from Line tables that add_lines works through; the other rows are built
 * directly. Because each partial sum is checked, the order in which rows are gathered can decide
 * whether a total overflows.
 */
#include "pl_adjustments.h"

#include <array>
#include <span>
#include <utility>

#include "period_cells.h"
#include "row_names.h"
#include "trail_period_steps.h"

namespace qv {
namespace {

using Switch = int16_t AdjustmentSwitches::*;
using S = AdjustmentSwitches;

// The rows of one step in write order, gathered while the cells are read and
// written together afterwards.
class TrailRows {
 public:
  explicit TrailRows(PeriodCells& cells) : cells_(cells) {}

  // Hands the amount back so that a caller can gather a row and keep its value for a later sum.
  // The fullest step, the US fixed expenses, gathers 16 rows; a 25th would raise 9.
  int32_t add(int row, int32_t amount) {
    if (n_ == rows_.size()) raise(kSubscript);
    rows_[n_++] = {row, amount};
    return amount;
  }
  // The sum of every row gathered so far, added in order.
  int32_t sum() const {
    // Call this before the total row is gathered, and only on a buffer without subtotals, since
    // those would be counted twice.
    int32_t total = 0;
    for (size_t i = 0; i < n_; ++i) total = add32(total, rows_[i].second);
    return total;
  }
  void write() const {
    for (size_t i = 0; i < n_; ++i) cells_.write(rows_[i].first, rows_[i].second);
  }

 private:
  // Held by reference, so the PeriodCells must outlive the buffer.
  PeriodCells& cells_;
  std::array<std::pair<int, int32_t>, 24> rows_{};
  size_t n_ = 0;
};

// One adjustment row: its value, taken from an item of the period, counts
// while its switch is on. A row or item of 0 does not exist in that layout.
enum class LineFrom : uint8_t {
  NegStatPL,  // -P(item): income taken out, expense added back
  AdjText,    // A(item): an additional adjustment with its own sign
  Fall,       // S'(item) - S(item)
  Rise,       // S(item) - S'(item)
};
// The switch is a pointer to a member, so the tables can be constants; add_lines applies it to the
// switches of the engine at hand.
struct Line {
  int16_t aus_row, us_row;
  LineFrom from;
  int16_t aus_item, us_item;
  Switch sw;
};

void add_lines(TrailRows& rows, const PeriodCells& c, std::span<const Line> lines) {
  for (const Line& l : lines) {
    const int row = c.row(l.aus_row, l.us_row);
    // This test must come before any read: an entry with row 0 also has item 0 in that layout,
    // which is no real cell.
    if (row == 0) continue;
    const int item = c.row(l.aus_item, l.us_item);
    // The lambda runs only while the switch is on, so a switched-off item may hold text that is no
    // number. The row is gathered either way, and its 0 replaces an amount left by an earlier run.
    rows.add(row, c.when(c.sw().*l.sw, [&] {
      switch (l.from) {
        case LineFrom::NegStatPL: return neg32(c.P(item));
        case LineFrom::AdjText: return c.A(item);
        case LineFrom::Fall: return c.fall(item);
        case LineFrom::Rise: return c.rise(item);
      }
      // None of the four cases gets here; the line gives the lambda a result on every path.
      return 0;
    }));
  }
}

// One switch can govern different items by layout: ProfAsset takes out ProfAsset in the Australian
// rows and RealGain_PPE in the US ones.
constexpr Line kOthIncAdjustmentLines[] = {
    {13, 166, LineFrom::NegStatPL, ap::ProfAsset, up::RealGain_PPE, &S::ProfAsset},
    {14, 167, LineFrom::NegStatPL, ap::FEGains, up::FEGains, &S::FEGains},
    {15, 0, LineFrom::NegStatPL, ap::RevalIncr, 0, &S::RevalIncr},
    {16, 168, LineFrom::NegStatPL, ap::OthIncAdj, up::OthIncAdj, &S::OthIncAdj},
    {17, 169, LineFrom::NegStatPL, ap::CapInc, up::CapInc, &S::CapInc},
    {18, 170, LineFrom::AdjText, aa::MN_IncrInc, ua::MN_IncrInc, &S::MN_IncrInc},
    {19, 171, LineFrom::AdjText, aa::MN_IncrARR, ua::MN_IncrARR, &S::MN_IncrARR},
    {0, 172, LineFrom::NegStatPL, 0, up::UnrealGain_SecTrad, &S::UnrealGain_SecTrad},
    {0, 173, LineFrom::NegStatPL, 0, up::RealGain_SecTrad, &S::RealGain_SecTrad},
    {0, 174, LineFrom::NegStatPL, 0, up::RealGain_OthCA, &S::RealGain_OthCA},
    {0, 175, LineFrom::NegStatPL, 0, up::RealGain_Inv, &S::RealGain_Inv},
};

// Other expenses before and after the obsolete-stock and depreciation rows.
constexpr Line kOthExpLinesBefore[] = {
    {71, 0, LineFrom::NegStatPL, ap::LossAsset, 0, &S::LossAsset},
    {72, 116, LineFrom::NegStatPL, ap::FE_Losses_PL, up::FE_Losses_PL, &S::FE_Losses_PL},
    {73, 117, LineFrom::NegStatPL, ap::Rev_Decr_PL, up::Rev_Decr_PL, &S::Rev_Decr_PL},
    {74, 118, LineFrom::NegStatPL, ap::RD_WO, up::RD_WO, &S::RD_WO},
    {75, 119, LineFrom::NegStatPL, ap::Oth_Proj_WO, up::Oth_Proj_WO, &S::Oth_Proj_WO},
};
// Kept apart from the first table because rows 76 to 78 (US 120) are worked out by code of their
// own and belong between the two.
constexpr Line kOthExpLinesAfter[] = {
    {81, 122, LineFrom::NegStatPL, ap::WOFurExp, up::WOFurExp, &S::WOExp},
    {82, 0, LineFrom::NegStatPL, ap::Gr_Abn_NR_Loss, 0, &S::Gr_Abn_NR_Loss},
};

// Fixed expenses: the write-backs of provisions, accumulated amortisation
// and deferred items, by their movement in the period.
constexpr Line kFixExpAdjustmentLines[] = {
    {0, 46, LineFrom::Fall, 0, ub::PostEmpBen_CL, &S::PostEmpBen_CL},
    {0, 47, LineFrom::Fall, 0, ub::PostEmpBen_NCL, &S::PostEmpBen_NCL},
    {0, 48, LineFrom::Rise, 0, ub::OthDefDebit_CA, &S::OthDefDebit_CA},
    {0, 49, LineFrom::Rise, 0, ub::OthDefDebit_OA, &S::OthDefDebit_NCA},
    {40, 50, LineFrom::Fall, ab::Prov_Amort, ub::Prov_Amort, &S::Prov_Amort},
    {41, 51, LineFrom::Fall, ab::AccumAmort_DE, ub::AccumAmort_DE, &S::AccumAmort_DE},
    {42, 52, LineFrom::Fall, ab::AccumAmort_P, ub::AccumAmort_P, &S::AccumAmort_P},
    {43, 53, LineFrom::Fall, ab::ProvDDebt_R, ub::AllowDbtfulLoan, &S::ProvDDebt_R},
    {44, 54, LineFrom::Fall, ab::Prov_Dim, ub::AllowDiminution, &S::Prov_Dim},
    {45, 55, LineFrom::Fall, ab::Prov_DDebts, ub::AllowDbtfulAccnt, &S::Prov_DDebts},
    {46, 56, LineFrom::Fall, ab::Prov_Empl_CL, ub::OthEmployeeOblig_CL, &S::Prov_Empl_CL},
    {47, 57, LineFrom::Fall, ab::Prov_Empl_NCL, ub::OthEmployeeOblig_NCL, &S::Prov_Empl_NCL},
    {48, 58, LineFrom::Fall, ab::Prov_Oth_CL, ub::OthContingProv_CL, &S::Prov_Oth_CL},
    {49, 59, LineFrom::Fall, ab::Prov_Oth_NCL, ub::OthContingProv_NCL, &S::Prov_Oth_NCL},
};

// A statutory row, its adjustment and their value-based sum.
void add_block(TrailRows& rows, int stat_row, int32_t stat, int adj_row, int32_t adj, int total_row) {
  rows.add(stat_row, stat);
  rows.add(adj_row, adj);
  // A statutory 400 with an adjustment of -400 gives a total of 0.
  rows.add(total_row, add32(stat, adj));
}

}  // namespace

// The total is the plain sum of the gathered rows, so a negated item removes itself: a statutory
// 1000 with a switched-on gain of 250 gathers 1000 and -250 and ends at 750.
void Calc_OthInc_Adjustments(AppState& state, int16_t p) {
  PeriodCells c(state, p);
  TrailRows rows(c);
  rows.add(c.row(11, 165), c.P(c.row(ap::Tot_OthInc, up::Tot_OthInc)));
  // No switch governs this row, so the Australian total differs from the statutory one even with
  // every switch off.
  if (c.aus()) rows.add(12, neg32(c.P(ap::IntRecv)));  // interest received, netted in the interest section
  add_lines(rows, c, kOthIncAdjustmentLines);
  // The sum is taken before add stores the new row, so the total does not include itself.
  rows.add(c.row(21, 177), rows.sum());
  rows.write();
}

void Calc_OthExp_Adjustments(AppState& state, int16_t p) {
  PeriodCells c(state, p);
  const AdjustmentSwitches& sw = c.sw();
  TrailRows rows(c);
  rows.add(c.row(70, 115), c.P(c.row(ap::Oth_Costs, up::TotOthExpContOper)));
  add_lines(rows, c, kOthExpLinesBefore);
  int32_t obsolete = 0;
  // Tests the ProvObs switch itself, so its result is gathered without a further condition.
  Calc_ProvObs_Movement(state, obsolete, p);
  rows.add(c.row(76, 120), obsolete);
  if (c.aus()) {
    // Depreciation in other costs and in cost of sales; with ProvDep on the
    // movement of the provision for depreciation replaces both.
    const int32_t d_oc = rows.add(77, c.when(sw.DepExp_OC, [&] { return neg32(c.P(ap::DepExpense)); }));
    // Gets no row of its own; it reaches the trail only through row 78.
    const int32_t d_cos = c.when(sw.DepExp_COGS, [&] { return neg32(c.P(ap::DepCOS)); });
    const int32_t statutory_dep = add32(d_oc, d_cos);
    if (sw.ProvDep != 0) {
      // Period 1 has no column before it, so its opening provision counts as 0.
      const int32_t previous = p > 1 ? c.S_prev(ab::ProvDep) : 0;
      // statutory_dep is already negative, so subtracting it adds the depreciation back. With 80
      // and 20 switched on and a provision going from 600 to 500, this is 600 - 500 + 100 = 200.
      rows.add(78, sub32(sub32(previous, c.S(ab::ProvDep)), statutory_dep));
    } else {
      // With 80 and 20 this row is 100; together with the -80 of row 77 it leaves 20, the
      // cost-of-sales part.
      rows.add(78, neg32(statutory_dep));
    }
  }
  add_lines(rows, c, kOthExpLinesAfter);
  rows.add(c.row(84, 124), rows.sum());
  rows.write();
}

void Calc_ProvObs_Movement(AppState& state, int32_t& amount, int16_t p) {
  const PeriodCells c(state, p);
  const int item = c.row(ab::ProvObs, ub::ProvObs);
  // Period 1 is handled apart because fall would read the column before it. The amount is set in
  // every case, so the caller's old value never survives.
  amount = c.when(c.sw().ProvObs, [&] { return p == 1 ? c.S(item) : c.fall(item); });
}

void Calc_Interest_Adjustments(AppState& state, int16_t p) {
  PeriodCells c(state, p);
  const AdjustmentSwitches& sw = c.sw();
  TrailRows rows(c);
  if (c.aus()) {
    const int32_t net = add32(rows.add(87, c.P(ap::Net_Int)), rows.add(88, neg32(c.P(ap::IntRecv))));
    rows.add(90, net);
    // N converts the whole cell, so a text such as "12a" raises 13 here, where A would read it as
    // 12.
    const int32_t leases = rows.add(91, c.when(sw.Int_Chrge, [&] { return c.N(aa::Int_Chrge); }));
    const int32_t capitalised = rows.add(92, c.when(sw.CapInt, [&] { return c.P(ap::CapInt); }));
    // net already holds rows 87 and 88, so the terms are named one by one; rows.sum() would count
    // them twice.
    rows.add(94, sum32({net, leases, capitalised}));
  } else {
    const int32_t net = rows.add(180, c.P(up::NetIntPaid));
    const int32_t capitalised = rows.add(181, c.when(sw.CapInt, [&] { return c.P(up::CapInt); }));
    const int32_t leases = rows.add(182, c.when(sw.Int_Chrge, [&] { return c.N(ua::Int_Chrge); }));
    rows.add(184, sum32({net, capitalised, leases}));
  }
  rows.write();
}

void Calc_ExtItems_Tax_Adjustments(AppState& state, int16_t p) {
  PeriodCells c(state, p);
  const AdjustmentSwitches& sw = c.sw();
  TrailRows rows(c);
  if (c.aus()) {
    const int32_t items = c.P(ap::Ext_Prof);
    add_block(rows, 97, items, 98, c.when(sw.ExtItems, [&] { return neg32(items); }), 100);
    const int32_t items_tax = c.P(ap::Ext_Tax);
    // The tax enters with its sign turned: 120 gives -120, an adjustment of 120 and a total of 0
    // when the switch is on.
    add_block(rows, 102, neg32(items_tax), 103, c.when(sw.ExtItems, [&] { return items_tax; }), 105);
    // Here the adjustment adds an item and does not cancel the statutory one: 900 with a
    // switched-on 30 gives 930.
    add_block(rows, 108, c.P(ap::Tax), 109, c.when(sw.Tax_Abn_NR_Loss, [&] { return c.P(ap::Tax_Abn_NR_Loss); }),
              111);
  } else {
    struct UsBlock {
      int first_row, item;
      Switch sw;
    };
    // Each block fills three rows in a run from first_row. An item and its tax share a switch, so
    // they are taken out together or not at all.
    constexpr UsBlock kBlocks[] = {{205, up::Ext_Income, &S::ExtInc},
                                   {209, up::Ext_IncTax, &S::ExtInc},
                                   {213, up::OthExtInc, &S::OthExtInc},
                                   {217, up::TaxOthExtInc, &S::OthExtInc}};
    for (const UsBlock& b : kBlocks) {
      const int32_t stat = c.P(b.item);
      add_block(rows, b.first_row, stat, b.first_row + 1, c.when(sw.*b.sw, [&] { return neg32(stat); }),
                b.first_row + 2);
    }
  }
  rows.write();
}

void Calc_DefComp_Adjustments_US(AppState& state, int16_t p) {
  PeriodCells c(state, p);
  // This one switch also governs the fall of DefCompLiab_NCL and the removal of the interest row.
  const bool on = c.sw().DefCompLiab_CL != 0;
  TrailRows rows(c);
  const int32_t service = rows.add(101, c.P(up::ServiceCost_DC));
  const int32_t interest = c.P(up::Interest_DC);
  // With the switch on the interest is paid out of the liabilities: their
  // fall plus the interest replaces the interest row.
  const int32_t liability =
      rows.add(102, on ? sum32({c.fall(ub::DefCompLiab_CL), c.fall(ub::DefCompLiab_NCL), interest}) : 0);
  rows.add(103, add32(service, liability));
  rows.add(105, interest);
  const int32_t interest_adj = rows.add(106, on ? neg32(interest) : 0);
  rows.add(107, add32(interest, interest_adj));
  // The statutory total, which does not depend on the switch.
  rows.add(109, add32(service, interest));
  // With a service cost of 1000, interest of 20 and liabilities falling by 100 and 50, the switch
  // gives 1000 + 170 + 20 - 20 = 1170; without it the result is 1020.
  rows.add(111, sum32({service, liability, interest, interest_adj}));
  rows.write();
}

void Calc_FixExp_Adjustments(AppState& state, int16_t p) {
  PeriodCells c(state, p);
  // A buffer of its own keeps these rows out of rows.sum().
  TrailRows esop(c);  // US rows 41-43, outside the fixed-expense total
  TrailRows rows(c);
  if (c.aus()) {
    // Fixed expenses count only when the total expenses were entered.
    const int32_t entered_total = c.P(ap::Tot_Costs);
    // F_Costs is not read when the total is 0, so a faulty cell there raises nothing.
    rows.add(39, entered_total != 0 ? c.P(ap::F_Costs) : 0);
  } else {
    add_block(esop, 41, c.P(up::ESOPCompExp_F), 42,
              c.when(c.sw().DecrESOPCompExp_Fix, [&] { return neg32(c.N(ua::DecrESOPCompExp_Fix)); }), 43);
    rows.add(45, c.P(up::OthFixExp));
  }
  add_lines(rows, c, kFixExpAdjustmentLines);
  const int32_t own = rows.sum();
  // This call writes rows of its own at once, so it comes after the step's own reads and sum have
  // succeeded.
  const int32_t additional = Calc_AT_FixExp_Other(state, p);
  rows.add(c.row(67, 77), add32(own, additional));
  // In the Australian layout this buffer is empty and nothing is written.
  esop.write();
  rows.write();
}

}  // namespace qv
