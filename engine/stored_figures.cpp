/*
 * Takes a snapshot of a company's stored values and later tells whether the live state still
 * matches it. The large tables are copied and compared cell by cell, so that a number typed as
 * text equals the same number computed; the remaining values are written into one string and
 * compared as text. Snapshot and check go through the same two functions, stored_tables and
 * write_rest, whose fixed order is what pairs an old value with its new one.
 */
#include "stored_figures.h"

#include <charconv>
#include <type_traits>

#include "adjustment_switches.h"
#include <cstdio>
#include <optional>

namespace qv {
namespace {

// The tables compared cell by cell, in one order.
std::vector<const Table*> stored_tables(const AppState& state) {
  const EngineState& e = state.engine;
  // The position in this list is a table's only identity: tables_[i] is compared with entry i of a
  // fresh list. The pointers lead into the live state and are not kept.
  return {&e.StatPLArr.table(), &e.BSArr.table(), &e.ChangeEqtyArr.table(), &e.AdjArr,
          &e.WACC_Arr,  &e.Cap_Arr, &e.Cap_WO_Arr,    &e.ProjectionSettings.SpecificProjArr};
}

// The number a cell stands for: a number cell's, or text that is a number
// as a whole (blanks around it aside); nothing for any other cell.
std::optional<double> number_of(const Cell& c) {
  if (c.is_number()) return c.number();
  if (!c.is_text()) return std::nullopt;
  const std::string& t = c.text();
  // from_chars accepts neither leading blanks nor a plus sign, so both are stepped over first: "
  // +12 " is parsed as "12" and gives 12, while "12a" stops at the "a", short of the end, and
  // counts as text.
  size_t first = t.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  size_t last = t.find_last_not_of(' ');
  if (t[first] == '+') ++first;
  double value = 0;
  const char* begin = t.data() + first;
  const char* end = t.data() + last + 1;
  const auto [stop, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Every other stored value written out, each with its kind, so that two
// texts are equal exactly when the values are.
class Writer {
 public:
  std::string text;

  void number(double v) {
    char buffer[40];
    // 17 significant digits bring any double back exactly, so two different values never print
    // alike. The bar ends the value; without it 1 then 23 would read like 12 then 3.
    std::snprintf(buffer, sizeof buffer, "%.17g|", v);
    text += buffer;
  }
  void single(float v) {
    char buffer[40];
    // 9 significant digits are enough to tell any two floats apart.
    std::snprintf(buffer, sizeof buffer, "%.9g|", static_cast<double>(v));
    text += buffer;
  }
  // The length goes first because the text may itself hold a bar: "a|b" becomes "3:a|b|" and
  // cannot pass for two shorter texts.
  void words(const std::string& s) { text += std::to_string(s.size()) + ":" + s + "|"; }
  void cell(const Cell& c) {
    // A number typed as text is written as a number, so "1000" and 1000 both give "n1000|". The
    // leading letter keeps numbers and texts apart.
    if (const std::optional<double> n = number_of(c)) {
      text += "n";
      number(*n);
    } else {
      text += "t";
      words(c.text());
    }
  }
  void maybe(const std::optional<double>& v) {
    // A missing value gets a mark of its own, so it differs from a stored 0, which is written
    // "0|".
    if (v) number(*v);
    else text += "-|";
  }
  void labels(const TextTable& t) {
    for (int i = 1; i <= t.size(); ++i) words(t(i));
  }
  template <typename T>
  void periods(const PeriodArray<T>& values) {
    for (const T& v : values) {
      if constexpr (std::is_same_v<T, float>)
        single(v);
      else
        number(static_cast<double>(v));
    }
  }
  void history(const HistoryArray& h) {
    for (const History_Entry& x : h) {
      for (double v : {double(x.Start_Yr), double(x.Original_Val), x.Amount_Amort, x.Open_WrittenDown,
                       double(x.Years_Left), double(x.Years_To_Dep), double(x.Mnth), double(x.count),
                       double(x.VBA_Start_Yr), x.VBA_Amount_Amort, x.VBA_Open_WrittenDown, double(x.VBA_Years_Left),
                       double(x.VBA_Years_To_Dep), double(x.VBA_Mnth), double(x.VBA_count)})
        number(v);
      for (float v : {x.MnthRem, x.Percent_Dep, x.VBA_MnthRem, x.VBA_Percent}) single(v);
      words(x.Method);
    }
  }
};

// Values carry no names in the text, so their place identifies them. A newly stored field has to
// be written here, or a change to it goes unnoticed.
std::string write_rest(const AppState& state) {
  const CompanyState& c = state.company;
  const EngineState& e = state.engine;
  Writer w;
  w.number(c.CurrYearEndMonth);
  w.number(c.NumYrs);
  w.labels(e.StatPL_Labels);
  w.labels(e.GRP_Labels);

  // The switches as their fields keep them: an adjustment on or off (a
  // yes/no field, whatever number says "on"), a code as it stands.
  for (const SwitchDef& def : kAdjustmentSwitches) {
    const int16_t v = switch_ref(e, def);
    // An on/off switch of -1 and one of 1 both write 1, while codes 2 and 3 stay different.
    w.number(def.kind == SwitchKind::OnOff ? (v != 0 ? 1 : 0) : v);
  }

  for (const CapExp_Record* r : {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP}) {
    w.periods(r->WO_CapExp);
    w.periods(r->WO_Month);
    w.periods(r->VBA_Amort);
    w.periods(r->Years_To_Dep);
    w.words(r->Method);
    w.words(r->Allocation);
    w.single(r->Percent_Dep);
    w.history(r->History);
    w.number(r->TOS);
    w.number(r->RollOver);
  }
  for (const Asset_Record& a : e.Asset_Recs) {
    w.periods(a.Cap_WO);
    w.periods(a.Cap_DepWB);
    w.periods(a.VBA_Dep);
    w.periods(a.Stat_Years_To_Dep);
    w.periods(a.VBA_Years_To_Dep);
    w.words(a.Method);
    w.words(a.Allocation);
    w.words(a.ItemName);
    w.single(a.Stat_Percent_Dep);
    w.single(a.VBA_Percent_Dep);
    w.history(a.History);
    w.number(a.TOS);
    w.number(a.RollOver);
  }
  for (const AccumCF_Entry& x : e.AccumCF_Arr) {
    w.number(x.Amount);
    w.number(x.Adjustment);
  }
  for (const CostRec& x : e.CostRec_Arr) {
    w.number(x.Detailed);
    w.number(x.Automatic);
    w.number(x.Difference);
  }

  const GraphData_Series& g = e.GraphSeries;
  for (const PeriodArray<float>* series :
       {&g.VBAOpenCap, &g.VBACloseCap, &g.VBAAvgCap, &g.StatOpenCap, &g.StatCloseCap, &g.StatAvgCap,
        &g.VBAOpenCapChrg, &g.VBACloseCapChrg, &g.VBAAvgCapChrg, &g.StatOpenCapChrg, &g.StatCloseCapChrg,
        &g.StatAvgCapChrg, &g.CostOfCapital})
    w.periods(*series);
  w.number(g.ConSol);
  w.words(g.EcnV_Label);

  const Projection_Settings& p = e.ProjectionSettings;
  w.cell(p.StartYear);
  w.cell(p.EndYear);
  // The current end values are left out: the valuation screen works them
  // out afresh whenever it shows, from what is compared here, and nothing
  // reads them back.
  for (double v : {double(p.ValuationMethod), double(p.EndValueMethod), double(p.ProjectData),
                   double(p.ProjectionMethod), double(p.numprojyears), p.Nopat, p.Capital, p.VBANomSWC, p.StatNomSWC,
                   double(p.OverwriteDefaultWACC)})
    w.number(v);
  w.single(p.NominatedWacc);
  w.single(p.GrowthRate);

  w.maybe(c.ValResults.tgprice);
  w.maybe(c.ValResults.vfg);
  w.maybe(c.ValResults.vfgpercent);
  w.maybe(c.ValResults.MVA);
  w.single(static_cast<float>(c.PerpWACC));  // kept at single precision
  // The text is a member of a local object, which a plain return would copy; the move avoids that.
  return std::move(w.text);
}

bool same_table(const Table& a, const Table& b) {
  // Sizes are settled first, so the loops below can use the bounds of one table for both.
  if (a.rows() != b.rows() || a.cols() != b.cols()) return false;
  for (int r = 1; r <= a.rows(); ++r)
    for (int col = 1; col <= a.cols(); ++col)
      if (!Same_Stored_Value(a(r, col), b(r, col))) return false;
  return true;
}

}  // namespace

bool Same_Stored_Value(const Cell& a, const Cell& b) {
  const std::optional<double> x = number_of(a);
  const std::optional<double> y = number_of(b);
  if (x && y) {
    // One single-precision cell is enough to round both sides: 10.26f equals 10.26 here, though
    // the two differ as doubles.
    if (a.kind() == Cell::Kind::Single || b.kind() == Cell::Kind::Single)
      return static_cast<float>(*x) == static_cast<float>(*y);
    return *x == *y;
  }
  // A number never equals a cell without one, so an empty cell differs from 0.
  if (x || y) return false;
  // The kind is tested besides the text so that an empty cell and an empty text stay different.
  if (a.is_text() || b.is_text()) return a.text() == b.text() && a.is_text() == b.is_text();
  return a.kind() == b.kind();
}

// The tables are copied by value, so later edits of the state do not reach the snapshot.
StoredFigures::StoredFigures(const AppState& state) : rest_(write_rest(state)) {
  for (const Table* t : stored_tables(state)) tables_.push_back(*t);
}

bool StoredFigures::Same_As(const AppState& state) const {
  const std::vector<const Table*> now = stored_tables(state);
  // Tables come first and the first difference ends the check; the long text is rebuilt only when
  // they all match.
  for (size_t i = 0; i < now.size(); ++i)
    if (!same_table(tables_[i], *now[i])) return false;
  return rest_ == write_rest(state);
}

}  // namespace qv
