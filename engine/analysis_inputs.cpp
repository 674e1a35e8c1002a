// The inputs of the analysis: the P&L lines and tax balances behind the two
// NOPATs, and the components of the statutory capital, which also go into the
// capital block of the value report.
#include <cstdint>
#include <initializer_list>

#include "analysis.h"
#include "analysis_support.h"
#include "aus_rows.h"

namespace qv {
namespace {

using analysis::LayoutRows;
using analysis::single_amount;

int32_t amount(const Table& t, int row, int p) { return cell_to_int32(t(row, p)); }

// The 32-bit sum of BSArr items of period p.
int32_t bs_sum(const AppState& state, std::initializer_list<int> rows, int p) {
  int32_t total = 0;
  for (int row : rows) total = add32(total, amount(state.engine.BSArr, row, p));
  return total;
}

// The cell negated, its kind kept where the negative fits: text reads as a
// double, an empty cell gives 0, null raises 94.
Cell negated(const Cell& c) {
  const double v = c.number();
  switch (c.kind()) {
    case Cell::Kind::Int16: return v == INT16_MIN ? Cell(static_cast<int32_t>(-v)) : Cell(static_cast<int16_t>(-v));
    case Cell::Kind::Int32: return v == INT32_MIN ? Cell(-v) : Cell(static_cast<int32_t>(-v));
    case Cell::Kind::Single: return Cell(static_cast<float>(-v));
    case Cell::Kind::Double: return Cell(-v);
    case Cell::Kind::Empty: return Cell(int16_t{0});
    case Cell::Kind::Bool: return Cell(static_cast<int16_t>(-v));
    default: return Cell(-cell_to_double(c));
  }
}

void Load_StatNopat_Details(AppState& state) {
  const LayoutRows row(state.company);
  const Table& pl = state.engine.StatPLArr;
  for (int p = 1; p <= state.company.NumYrs; ++p) {
    StatNopat_Inputs& in = state.engine.Analysis.StatNopat[p];
    in.ProfitBTax = amount(pl, row(64, 151), p);
    in.IncTax = amount(pl, row(65, 152), p);
    in.IntReceived = amount(pl, row(7, 147), p);
    in.IntPaid = amount(pl, row(33, 146), p);
    in.NonOperExp = amount(pl, row(41, 100), p);
  }
}

// One capital component of the value report.
struct Component {
  enum Kind { Copy, Minus, MinusVBABS, Sum, Difference, Reader, MinusReader } kind;
  int a = 0, b = 0;  // BSArr (or VBABS_Arr) items
  int32_t (*reader)(AppState&, int16_t) = nullptr;
};
constexpr Component copy(int a) { return {Component::Copy, a}; }
constexpr Component minus(int a) { return {Component::Minus, a}; }
constexpr Component minus_vba(int a) { return {Component::MinusVBABS, a}; }
constexpr Component sum(int a, int b) { return {Component::Sum, a, b}; }
constexpr Component difference(int a, int b) { return {Component::Difference, a, b}; }
constexpr Component reader(int32_t (*f)(AppState&, int16_t)) { return {Component::Reader, 0, 0, f}; }
constexpr Component minus_reader(int32_t (*f)(AppState&, int16_t)) { return {Component::MinusReader, 0, 0, f}; }

// Value-report items 43 on, in order: assets positive, liabilities negative.
const Component kUsComponents[] = {
    copy(4),        copy(7),           copy(24),
    reader(Get_Other_CA),
    copy(36),       sum(52, 44),
    reader(Get_Other_NCA),
    copy(67),       copy(69),          copy(13),        difference(194, 195),
    minus_reader(Get_Other_Provisions),
    minus(83),      minus(87),         minus_vba(25),   minus(88),
    reader(Get_Other_CL),
    minus(117),     minus_vba(57),
    reader(Get_Other_NCL),
};
const Component kAusComponents[] = {
    copy(5),        copy(7),           copy(11),        copy(22),        copy(24),
    reader(Get_Other_CA),
    copy(33),       copy(39),          copy(45),        sum(57, 51),
    reader(Get_Other_NCA),
    copy(73),       copy(76),
    minus_reader(Get_Other_Provisions),
    minus(87),      minus(88),         minus_vba(19),   minus(89),
    reader(Get_Other_CL),
    minus(115),     minus_vba(41),
    reader(Get_Other_NCL),
};
static_assert(std::size(kUsComponents) == 20 && std::size(kAusComponents) == 22);

Cell component_value(AppState& state, const Component& c, int16_t p) {
  const Table& bs = state.engine.BSArr;
  switch (c.kind) {
    case Component::Copy: return bs(c.a, p);
    case Component::Minus: return negated(bs(c.a, p));
    case Component::MinusVBABS: return negated(state.engine.VBABS_Arr(c.a, p));
    case Component::Sum: return Cell(add32(amount(bs, c.a, p), amount(bs, c.b, p)));
    case Component::Difference: return Cell(sub32(amount(bs, c.a, p), amount(bs, c.b, p)));
    case Component::Reader: return Cell(c.reader(state, p));
    case Component::MinusReader: return Cell(neg32(c.reader(state, p)));
  }
  return Cell();
}

void Load_Capital_Components(AppState& state) {
  const LayoutRows row(state.company);
  EngineState& e = state.engine;
  const Table& bs = e.BSArr;
  for (int period = 1; period <= state.company.NumYrs; ++period) {
    const auto p = static_cast<int16_t>(period);
    Capital_Components& cc = e.Analysis.CapComponents[p];
    // The US benefit adds the two assets in single precision before rounding.
    cc.FITB = row.aus() ? single_amount(bs(78, p))
                        : whole_amount(cell_to_single(bs(71, p)) + cell_to_single(bs(29, p)));
    cc.CurrProvDefTax = single_amount(bs(row(102, 101), p));
    cc.NonCurrProvDefTax = single_amount(bs(row(129, 136), p));

    int item = 43;
    if (row.aus()) {
      for (const Component& c : kAusComponents) e.ValueReportArr(item++, p) = component_value(state, c, p);
    } else {
      for (const Component& c : kUsComponents) e.ValueReportArr(item++, p) = component_value(state, c, p);
    }
  }
}

void Load_VBANopat_Details(AppState& state) {
  const LayoutRows row(state.company);
  const Table& pl = state.engine.VBAPL_Arr;
  for (int p = 1; p <= state.company.NumYrs; ++p) {
    VBANopat_Inputs& in = state.engine.Analysis.VBANopat[p];
    in.EBIT = amount(pl, row(16, 14), p);
    in.IncTax = amount(pl, row(20, 18), p);
    in.NetInterest = amount(pl, row(17, 15), p);
    in.OperProfitBTax = amount(pl, row(19, 17), p);
  }
}

void Load_Balance_Details(AppState& state) {
  const LayoutRows row(state.company);
  const Table& bs = state.engine.BSArr;
  for (int p = 1; p <= state.company.NumYrs; ++p) {
    Balance_Details& b = state.engine.Analysis.Balances[p];
    b.CurrDefIncTax = amount(bs, row(102, 101), p);
    b.NonCurrDefIncTax = amount(bs, row(129, 136), p);
    b.FITB = row.aus() ? amount(bs, 78, p) : bs_sum(state, {29, 71}, p);
  }
}

}  // namespace

void Load_Details(AppState& state) {
  Load_StatNopat_Details(state);
  Load_Capital_Components(state);
  Load_VBANopat_Details(state);
  Load_Balance_Details(state);
  Load_Data_From_Record(state);
}

int32_t Get_Other_CA(AppState& state, int16_t p) {
  if (LayoutRows(state.company).aus()) return single_amount(state.engine.BSArr(aus::bs::Other_CA, p));
  return bs_sum(state, {6, 11, 28, 26, 27}, p);
}

int32_t Get_Other_NCA(AppState& state, int16_t p) {
  if (LayoutRows(state.company).aus()) return amount(state.engine.BSArr, 67, p);
  return bs_sum(state, {40, 48, 61, 72, 75}, p);
}

int32_t Get_Other_CL(AppState& state, int16_t p) {
  if (LayoutRows(state.company).aus()) return neg32(amount(state.engine.BSArr, 110, p));
  return neg32(bs_sum(state, {104, 105, 106, 107, 112, 111, 99}, p));
}

int32_t Get_Other_NCL(AppState& state, int16_t p) {
  if (LayoutRows(state.company).aus()) return neg32(amount(state.engine.BSArr, 133, p));
  return neg32(bs_sum(state, {131, 134, 140, 141, 143}, p));
}

int32_t Get_Other_Provisions(AppState& state, int16_t p) {
  if (LayoutRows(state.company).aus()) return bs_sum(state, {103, 104, 109, 126, 127, 134}, p);
  return bs_sum(state, {85, 86, 102, 103, 119, 120, 132, 133}, p);
}

}  // namespace qv
