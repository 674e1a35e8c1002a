// The inputs of the analysis: the P&L lines and tax balances behind the two
// NOPATs, and the components of the statutory capital, which also go into the
// capital block of the value report.
#include <cstdint>
#include <initializer_list>

#include "analysis.h"
#include "analysis_support.h"
#include "row_names.h"
#include "value_based_rows.h"

namespace qv {
namespace {

using analysis::LayoutRows;
using analysis::single_amount;

int32_t amount(const Table& t, int row, int p) { return cell_to_int32(t(row, p)); }

// The 32-bit sum of BSArr items of period p.
int32_t bs_sum(const AppState& state, std::initializer_list<int> rows, int p) {
  // Every step is checked, so a running total beyond 32 bits raises the error even if a later row
  // would bring it back into range.
  int32_t total = 0;
  for (int row : rows) total = add32(total, amount(state.engine.BSArr, row, p));
  return total;
}

// The cell negated, its kind kept where the negative fits: text reads as a
// double, an empty cell gives 0, null raises 94.
Cell negated(const Cell& c) {
  const double v = c.number();
  switch (c.kind()) {
    // -32768 has no 16-bit negative and becomes the 32-bit 32768; in the same way the lowest
    // 32-bit value becomes a double on the next line.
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
  // row(x, y) gives the first row for the Australian layout and the second for the US one, so the
  // loops below need no branch of their own.
  const LayoutRows row(state.company);
  const Table& pl = state.engine.StatPLArr;
  // Periods after NumYrs are not written and keep what Initialise_Arrays left; with NumYrs at 0
  // nothing is loaded.
  for (int p = 1; p <= state.company.NumYrs; ++p) {
    StatNopat_Inputs& in = state.engine.Analysis.StatNopat[p];
    in.ProfitBTax = amount(pl, row(aus::pl::Prof_BTax, us::pl::IncContOperBT), p);
    in.IncTax = amount(pl, row(aus::pl::Tax, us::pl::Tax), p);
    in.IntReceived = amount(pl, row(aus::pl::IntRecv, us::pl::IntRecv), p);
    in.IntPaid = amount(pl, row(aus::pl::Net_Int, us::pl::Net_Int), p);
    in.NonOperExp = amount(pl, row(aus::pl::NonOpCost, us::pl::NonOpCost), p);
  }
}

// One capital component of the value report.
struct Component {
  // The kind decides which fields count: Copy, Minus and MinusVBABS use a, Sum and Difference use
  // a and b, and the two reader kinds use only the function. The helpers below leave the others at
  // 0 or null, and component_value does not look at them.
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
// For a reader that returns a positive amount although the report shows it as a liability;
// Get_Other_Provisions is the one used this way. Get_Other_CL and Get_Other_NCL already return
// negatives and go through reader, since negating them again would turn them into assets.
constexpr Component minus_reader(int32_t (*f)(AppState&, int16_t)) { return {Component::MinusReader, 0, 0, f}; }

// Value-report items 43 on, in order: assets positive, liabilities negative.
// clang-format off
const Component kUsComponents[] = {
    copy(ub::NetAccntRecvble), copy(ub::OthRecvble), copy(ub::NetStock),
    reader(Get_Other_CA),
    copy(ub::Net_Intang), sum(ub::Net_Invst, ub::Net_Patents),
    reader(Get_Other_NCA),
    copy(ub::NetPPE), copy(ub::Cap_WIP), copy(ub::SecurityTrade), difference(ub::PrepaidPension, ub::EmpCompBen),
    minus_reader(Get_Other_Provisions),
    minus(ub::AccntPayable_CL), minus(ub::OthAccntPayable), minus_vba(25), minus(ub::Accrual),
    reader(Get_Other_CL),
    minus(ub::AccntPayable_NCL), minus_vba(57),
    reader(Get_Other_NCL),
};
// The place in the list is the row in the report: the first entry goes to item 43, the 22nd to
// item 64, and the 20 US entries end at item 62. Inserting or removing an entry moves all those
// after it. An item listed here on its own must stay out of the Get_Other_ sums of the same
// layout, or it would count twice.
const Component kAusComponents[] = {
    copy(ab::Net_Debtors), copy(ab::Oth_Debtors), copy(ab::DefExp_CA), copy(ab::NetStock), copy(ab::UnearnInc_CA),
    reader(Get_Other_CA),
    copy(ab::Net_Intang), copy(ab::Net_DefExp), copy(ab::Net_Patents), sum(ab::Net_Invst, ab::Net_Receivables),
    reader(Get_Other_NCA),
    copy(ab::NetPPE), copy(ab::Cap_WIP),
    minus_reader(Get_Other_Provisions),
    minus(ab::Tr_Cred), minus(ab::Oth_Cred), minus_vba(19), minus(ab::Accrual),
    reader(Get_Other_CL),
    minus(ab::Cred), minus_vba(41),
    reader(Get_Other_NCL),
};
// clang-format on
static_assert(std::size(kUsComponents) == 20 && std::size(kAusComponents) == 22);

// Copy hands the cell on as it is, whatever its kind, and the two negating kinds go through
// negated; the remaining kinds give whole 32-bit amounts.
Cell component_value(AppState& state, const Component& c, int16_t p) {
  const Table& bs = state.engine.BSArr;
  switch (c.kind) {
    case Component::Copy: return bs(c.a, p);
    case Component::Minus: return negated(bs(c.a, p));
    case Component::MinusVBABS: return negated(state.engine.VBABS_Arr(c.a, p));
    // Both items are rounded before they are added, so 0.5 and 0.5 give 0 + 0 = 0.
    case Component::Sum: return Cell(add32(amount(bs, c.a, p), amount(bs, c.b, p)));
    case Component::Difference: return Cell(sub32(amount(bs, c.a, p), amount(bs, c.b, p)));
    case Component::Reader: return Cell(c.reader(state, p));
    case Component::MinusReader: return Cell(neg32(c.reader(state, p)));
  }
  // Reached only by a kind outside the enumeration; the empty cell gives the function a value on
  // every path.
  return Cell();
}

// Fills two places per period: the deferred tax figures go to CapComponents, the listed components
// to the value report. Cells are written as they are worked out, so an error partway leaves the
// earlier ones in place.
void Load_Capital_Components(AppState& state) {
  const LayoutRows row(state.company);
  EngineState& e = state.engine;
  const Table& bs = e.BSArr;
  for (int period = 1; period <= state.company.NumYrs; ++period) {
    // The readers take a 16-bit period, while the loop counts in int.
    const auto p = static_cast<int16_t>(period);
    Capital_Components& cc = e.Analysis.CapComponents[p];
    // The US benefit adds the two assets in single precision before rounding.
    cc.FITB = row.aus()
                  ? single_amount(bs(ab::FITB, p))
                  : whole_amount(cell_to_single(bs(ub::DefdIncTax_OA, p)) + cell_to_single(bs(ub::DefIncTax_CA, p)));
    cc.CurrProvDefTax = single_amount(bs(row(ab::Prov_DefTax_CL, ub::Prov_DefTax_CL), p));
    cc.NonCurrProvDefTax = single_amount(bs(row(ab::Prov_DefTax_NCL, ub::Prov_DefTax_NCL), p));

    // Starts again for each period, so the lists fill the same rows in every column.
    int item = value_report::FirstCapitalComponent;
    if (row.aus()) {
      for (const Component& c : kAusComponents) e.ValueReportArr(item++, p) = component_value(state, c, p);
    } else {
      for (const Component& c : kUsComponents) e.ValueReportArr(item++, p) = component_value(state, c, p);
    }
  }
}

void Load_VBANopat_Details(AppState& state) {
  const LayoutRows row(state.company);
  const Table& vba = state.engine.VBAPL_Arr;
  for (int p = 1; p <= state.company.NumYrs; ++p) {
    VBANopat_Inputs& in = state.engine.Analysis.VBANopat[p];
    in.EBIT = amount(vba, row(vba::aus::pl::EBIT, vba::us::pl::EBIT), p);
    in.IncTax = amount(vba, row(vba::aus::pl::IncomeTax, vba::us::pl::IncomeTax), p);
    in.NetInterest = amount(vba, row(vba::aus::pl::NetInterest, vba::us::pl::NetInterest), p);
    in.OperProfitBTax = amount(vba, row(vba::aus::pl::ProfitBeforeTax, vba::us::pl::ProfitBeforeTax), p);
  }
}

// Reads the same deferred tax rows as Load_Capital_Components but rounds differently, so the two
// records can disagree slightly and neither can stand in for the other.
void Load_Balance_Details(AppState& state) {
  const LayoutRows row(state.company);
  const Table& bs = state.engine.BSArr;
  for (int p = 1; p <= state.company.NumYrs; ++p) {
    Balance_Details& b = state.engine.Analysis.Balances[p];
    b.CurrDefIncTax = amount(bs, row(ab::Prov_DefTax_CL, ub::Prov_DefTax_CL), p);
    b.NonCurrDefIncTax = amount(bs, row(ab::Prov_DefTax_NCL, ub::Prov_DefTax_NCL), p);
    // The two US items are rounded one by one here: 0.5 and 0.5 give 0, where the sum in single
    // precision in CapComponents gives 1.
    b.FITB = row.aus() ? amount(bs, ab::FITB, p) : bs_sum(state, {ub::DefIncTax_CA, ub::DefdIncTax_OA}, p);
  }
}

}  // namespace

// The first four steps read only the statutory and value-based tables and none reads what another
// writes, so their order decides only which error is raised first.
void Load_Details(AppState& state) {
  Load_StatNopat_Details(state);
  Load_Capital_Components(state);
  Load_VBANopat_Details(state);
  Load_Balance_Details(state);
  Load_Data_From_Record(state);
}

// The US layout gathers here the current assets that have no component of their own. The
// Australian list already carries DefExp_CA and UnearnInc_CA separately, so its branch takes
// Other_CA alone.
int32_t Get_Other_CA(AppState& state, int16_t p) {
  if (LayoutRows(state.company).aus()) return single_amount(state.engine.BSArr(ab::Other_CA, p));
  return bs_sum(state, {ub::PrepaidExp, ub::DefExp_CA, ub::UnearnInc_CA, ub::OthDefDebit_CA, ub::Other_CA}, p);
}

// The same split as for current assets: Net_DefExp and Net_Receivables are summed here for the US
// layout but stand in the component list for the Australian one.
int32_t Get_Other_NCA(AppState& state, int16_t p) {
  if (LayoutRows(state.company).aus()) return amount(state.engine.BSArr, ab::TONCA, p);
  return bs_sum(state, {ub::Net_DefExp, ub::Net_Receivables, ub::TONCA, ub::OthDefDebit_OA, ub::UnearnInc_OA}, p);
}

// The items are added as positive amounts and negated once at the end: 30 and 12 give -42.
int32_t Get_Other_CL(AppState& state, int16_t p) {
  if (LayoutRows(state.company).aus()) return neg32(amount(state.engine.BSArr, ab::Oth_CL, p));
  return neg32(bs_sum(state,
                      {ub::OthContingProv_CL, ub::WarrantyProv, ub::ProvCOSRet, ub::AccruedCOPRet, ub::Oth_CL,
                       ub::DefdCredit_CL, ub::AccruedPrefDiv_CL},
                      p));
}

// Negative like Get_Other_CL, so the component list takes it without a further change of sign.
int32_t Get_Other_NCL(AppState& state, int16_t p) {
  if (LayoutRows(state.company).aus()) return neg32(amount(state.engine.BSArr, ab::Oth_NCL, p));
  return neg32(bs_sum(
      state, {ub::AccruedPrefDiv_NCL, ub::OthContingProv_NCL, ub::OthLiab, ub::DefdCredit_NCL, ub::OthCommitment}, p));
}

// Current and non-current provisions together, returned positive, unlike the two liability readers
// above: provisions of 70 come back as 70 and reach the value report as -70 through minus_reader.
// A caller that adds them to the other components has to change the sign itself.
int32_t Get_Other_Provisions(AppState& state, int16_t p) {
  if (LayoutRows(state.company).aus())
    return bs_sum(
        state, {ab::Prov_Empl_CL, ab::Prov_Oth_CL, ab::AdvInc_CL, ab::Prov_Empl_NCL, ab::Prov_Oth_NCL, ab::AdvInc_NCL},
        p);
  return bs_sum(state,
                {ub::TermBenAccrued_CL, ub::DefCompLiab_CL, ub::PostEmpBen_CL, ub::OthEmployeeOblig_CL,
                 ub::TermBenAccrued_NCL, ub::DefCompLiab_NCL, ub::PostEmpBen_NCL, ub::OthEmployeeOblig_NCL},
                p);
}

}  // namespace qv
