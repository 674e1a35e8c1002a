// The whole recalculation chain on the benchmark-sized companies (24 periods,
// every figure filled, every switch on, a constant projection of 20 periods)
// against stored fingerprints of every engine table: a change anywhere in the
// chain that moves one bit of one cell shows here.
//
// Each table is fingerprinted as its shape and a 64-bit FNV-1a hash of its
// cells (kind, the exact bits of the number, the text). To find the cell
// behind a mismatch, run the test with QV_CHAIN_DUMP=<folder> before and after
// the change: it writes every table cell by cell, one file per company, ready
// for diff.
#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "recalc_driver.h"
#include "recalc_fixture.h"
#include "test_errors.h"

namespace qv {
namespace {

// The hash depends on the order and width of everything fed into it. Feeding the same figures in
// another order or as another type changes the print, although no table has changed.
class Fingerprint {
 public:
  // The order of the two steps matters: FNV-1a mixes the byte in before it multiplies. The product
  // wraps at 64 bits, as unsigned arithmetic does. With n = 0 the hash stays as it was.
  void bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) {
      h_ ^= b[i];
      h_ *= 1099511628211ULL;
    }
  }
  // Takes the bytes as they lie in memory, so T must have no padding, and the stored prints hold
  // for one byte order and one width of size_t. The callers pass only unsigned integers; doubles
  // are turned into their bits first.
  template <typename T>
  void value(const T& v) {
    bytes(&v, sizeof v);
  }
  // The length goes in before the characters, so that the neighbours "ab", "c" and "a", "bc" do
  // not give the same hash.
  void text(const std::string& s) {
    value(s.size());
    bytes(s.data(), s.size());
  }
  uint64_t hash() const { return h_; }

 private:
  // The starting value of 64-bit FNV-1a, cbf29ce484222325 in hex. A table without cells keeps it,
  // as the stored "0x0" print of ChangeEqtyArr for AUS shows.
  uint64_t h_ = 14695981039346656037ULL;
};

// The exact form of one cell: kind, then the bits of its number or its text.
std::string exact(const Cell& c) {
  char buf[64];
  switch (c.kind()) {
    case Cell::Kind::Empty: return "empty";
    case Cell::Kind::Null: return "null";
    case Cell::Kind::Text: return "text \"" + c.text() + "\"";
    default:
      // 17 significant digits identify a double, and the hex bits also tell apart values such as 0
      // and -0. The number takes at most 24 characters, so with a two-digit kind the text has 47
      // and fits the buffer.
      std::snprintf(buf, sizeof buf, "num%d %.17g %016" PRIx64, static_cast<int>(c.kind()), c.number(),
                    std::bit_cast<uint64_t>(c.number()));
      return buf;
  }
}

// The tables of one company: name -> (shape and hash, full dump).
struct Snapshot {
  // Sorted by name, so the lines of a failure message come in the same order in each run; the dump
  // follows the order of the add calls.
  std::map<std::string, std::string> prints;
  std::ostringstream dump;

  // Cells are taken row by row. The kind goes into the hash next to number and text, so an empty
  // cell and a stored 0 differ even where both read as 0. The dimensions are not hashed but stand
  // in front of the hash in the print.
  void add(const std::string& name, const Table& t) {
    Fingerprint f;
    dump << "== " << name << " " << t.rows() << "x" << t.cols() << "\n";
    for (int r = 1; r <= t.rows(); ++r)
      for (int c = 1; c <= t.cols(); ++c) {
        const Cell& cell = t(r, c);
        f.value(static_cast<uint8_t>(cell.kind()));
        f.value(std::bit_cast<uint64_t>(cell.number()));
        f.text(cell.text());
        dump << name << "(" << r << "," << c << ") " << exact(cell) << "\n";
      }
    record(name, std::to_string(t.rows()) + "x" + std::to_string(t.cols()), f.hash());
  }
  void add(const std::string& name, const TextTable& t) {
    Fingerprint f;
    for (int i = 1; i <= t.size(); ++i) {
      f.text(t(i));
      dump << name << "(" << i << ") \"" << t(i) << "\"\n";
    }
    record(name, std::to_string(t.size()), f.hash());
  }
  // Plain numbers, one per line of the dump.
  void add_numbers(const std::string& name, const std::vector<double>& v) {
    Fingerprint f;
    for (size_t i = 0; i < v.size(); ++i) {
      f.value(std::bit_cast<uint64_t>(v[i]));
      dump << name << "[" << i << "] " << exact(Cell(v[i])) << "\n";
    }
    record(name, std::to_string(v.size()), f.hash());
  }
  void record(const std::string& name, const std::string& shape, uint64_t h) {
    char buf[32];
    // Padding to 16 digits keeps leading zeros, as in "0302cd300be5a245"; without it the text
    // would not match the stored one. A name used twice would replace the earlier print, so each
    // table needs its own.
    std::snprintf(buf, sizeof buf, "%016" PRIx64, h);
    prints[name] = shape + " " + buf;
  }
};

template <int R, int C>
std::vector<double> numbers_of(const BoundedMatrix<R, C>& m) {
  std::vector<double> v;
  for (int r = 1; r <= R; ++r)
    for (int c = 1; c <= C; ++c) v.push_back(m(r, c));
  return v;
}

// Each name must also be a key in stored(), and the other way round, because the golden test
// compares the number of tables as well. The plain-number lists are known by position only: a
// figure put in or moved changes the print of its whole list.
void snapshot_engine(const EngineState& e, Snapshot& s) {
  s.add("StatPLArr", e.StatPLArr);
  s.add("BSArr", e.BSArr);
  s.add("AdjArr", e.AdjArr);
  s.add("ChangeEqtyArr", e.ChangeEqtyArr);
  s.add("AuditArr", e.AuditArr);
  s.add("Audit_Labels", e.Audit_Labels);
  s.add("VBAPL_Arr", e.VBAPL_Arr);
  s.add("VBAPL_Labels", e.VBAPL_Labels);
  s.add("VBABS_Arr", e.VBABS_Arr);
  s.add("VBABS_Labels", e.VBABS_Labels);
  s.add("ValueReportArr", e.ValueReportArr);
  s.add("ValRep_Labels", e.ValRep_Labels);
  s.add("ValuationArr", e.ValuationArr);
  s.add("Valuation_Labels", e.Valuation_Labels);
  s.add("Valuation_Dates", e.Valuation_Dates);
  s.add("SpecificProjArr", e.ProjectionSettings.SpecificProjArr);
  s.add("WACC_Arr", e.WACC_Arr);
  s.add("Cap_Arr", e.Cap_Arr);
  s.add("Cap_WO_Arr", e.Cap_WO_Arr);
  s.add("GraphDataRec", e.Analysis.GraphDataRec);
  s.add("GraphData_Labels", e.Analysis.GraphData_Labels);
  s.add("OpenBal_Arr", e.Analysis.OpenBal_Arr);
  s.add("CloseBal_Arr", e.Analysis.CloseBal_Arr);
  s.add("AvrgBal_Arr", e.Analysis.AvrgBal_Arr);
  s.add_numbers("VBA_Dep_Matrix", numbers_of(e.VBA_Dep_Matrix));
  s.add_numbers("Stat_Dep_Matrix", numbers_of(e.Stat_Dep_Matrix));

  std::vector<double> accum, costs, series, nopat, records;
  // Three numbers per entry make the 144 of the stored shape. Entry k starts at index 3(k - 1), so
  // AccumCF[91] in a dump is the adjustment of entry 31.
  for (int i = 1; i <= kAccumCFEntries; ++i) {
    accum.push_back(e.AccumCF_Arr[i].Amount);
    accum.push_back(e.AccumCF_Arr[i].Adjustment);
    accum.push_back(e.AccumCF_Calc[i]);
  }
  const GraphData_Series& g = e.GraphSeries;
  // Goes over all 44 period columns and not just the 24 filled ones, so a stray write into a later
  // column shows too. That gives 3 x 44 = 132 cost figures, 13 x 44 = 572 series figures and 15 x
  // 44 = 660 analysis inputs.
  for (int p = 1; p <= kPeriodCols; ++p) {
    const CostRec& c = e.CostRec_Arr[p];
    costs.insert(costs.end(), {double(c.Detailed), double(c.Automatic), double(c.Difference)});
    for (const PeriodArray<float>* a :
         {&g.VBAOpenCap, &g.VBACloseCap, &g.VBAAvgCap, &g.StatOpenCap, &g.StatCloseCap, &g.StatAvgCap,
          &g.VBAOpenCapChrg, &g.VBACloseCapChrg, &g.VBAAvgCapChrg, &g.StatOpenCapChrg, &g.StatCloseCapChrg,
          &g.StatAvgCapChrg, &g.CostOfCapital})
      series.push_back((*a)[p]);
    const AnalysisEngine& a = e.Analysis;
    nopat.insert(nopat.end(),
                 {double(a.StatNopat[p].ProfitBTax), double(a.StatNopat[p].IncTax), double(a.StatNopat[p].IntReceived),
                  double(a.StatNopat[p].IntPaid), double(a.StatNopat[p].NonOperExp),
                  double(a.CapComponents[p].FITB), double(a.CapComponents[p].CurrProvDefTax),
                  double(a.CapComponents[p].NonCurrProvDefTax), double(a.VBANopat[p].EBIT),
                  double(a.VBANopat[p].IncTax), double(a.VBANopat[p].NetInterest),
                  double(a.VBANopat[p].OperProfitBTax), double(a.Balances[p].CurrDefIncTax),
                  double(a.Balances[p].NonCurrDefIncTax), double(a.Balances[p].FITB)});
  }
  // Adds 19 numbers per history entry. The loop takes every element of the array, 45 according to
  // the stored shape, which makes 855 numbers per record.
  auto add_history = [&](const HistoryArray& h) {
    for (const History_Entry& x : h)
      records.insert(records.end(),
                     {double(x.Start_Yr), double(x.Original_Val), x.Amount_Amort, x.Open_WrittenDown,
                      double(x.Years_Left), double(x.Years_To_Dep), double(x.Mnth), double(x.MnthRem),
                      double(x.Percent_Dep), double(x.count), double(x.VBA_Start_Yr), x.VBA_Amount_Amort,
                      x.VBA_Open_WrittenDown, double(x.VBA_Years_Left), double(x.VBA_Years_To_Dep),
                      double(x.VBA_Mnth), double(x.VBA_MnthRem), double(x.VBA_Percent), double(x.VBA_count)});
  };
  // Each of these three blocks holds 44 amortisation figures, 855 history figures and TOS, 900 in
  // all. The asset blocks therefore start at index 2700.
  for (const CapExp_Record* r : {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP}) {
    for (int p = 1; p <= kPeriodCols; ++p) records.push_back(r->VBA_Amort[p]);
    add_history(r->History);
    records.push_back(r->TOS);
  }
  for (int i = 1; i <= kNumAssets; ++i) {
    const Asset_Record& r = e.Asset_Recs[i];
    // Statutory and value-based depreciation alternate by period. An asset block has 88 + 855 + 1
    // = 944 numbers, so asset k starts at index 2700 + 944(k - 1), and the five assets bring the
    // list to the stored 7420.
    for (int p = 1; p <= kPeriodCols; ++p) records.insert(records.end(), {r.Cap_DepWB[p], r.VBA_Dep[p]});
    add_history(r.History);
    records.push_back(r.TOS);
  }
  s.add_numbers("AccumCF", accum);
  s.add_numbers("CostRec_Arr", costs);
  s.add_numbers("GraphSeries", series);
  s.add_numbers("AnalysisInputs", nopat);
  s.add_numbers("CapitalRecords", records);
  s.add_numbers("ValuationCounts", {double(e.NumValPeriods)});
}

// The benchmark's company: 24 periods, constant projection of 20 periods.
std::unique_ptr<AppState> bench_company(const std::string& country) {
  auto company = testing::make_full_company(country, 24);
  Projection_Settings& ps = company->engine.ProjectionSettings;
  ps.ProjectionMethod = 1;
  ps.numprojyears = 20;
  ps.Nopat = 5;
  ps.Capital = 3;
  return company;
}

// Shape and hash per table, as stored from a run of the chain before it was
// made faster (ValuationArr since the summary items of the columns other
// than the summary column are emptied).
const std::map<std::string, std::map<std::string, std::string>>& stored() {
  // Each print is the shape, a space and 16 hex digits, in the exact form that record() writes,
  // since the two are compared as text. CapitalRecords, Cap_Arr, Cap_WO_Arr and WACC_Arr have the
  // same prints in both countries, so a mismatch in only one of them points to something that
  // depends on the layout.
  static const std::map<std::string, std::map<std::string, std::string>> prints = {
      {"US",
       {
          {"AccumCF", "144 e59f9845bbb77022"},
          {"AdjArr", "50x44 badce50f51b37547"},
          {"AnalysisInputs", "660 52435ce35167af43"},
          {"AuditArr", "634x44 d0d7e82a30485c22"},
          {"Audit_Labels", "634 cf9243665ecbcf65"},
          {"AvrgBal_Arr", "13x44 5e6bf731a8ca29b9"},
          {"BSArr", "196x44 2c08ee8da53c43c6"},
          {"Cap_Arr", "20x44 54163629f668ea75"},
          {"Cap_WO_Arr", "20x44 d809d99e65910a59"},
          {"CapitalRecords", "7420 cab327f57780b0a5"},
          {"ChangeEqtyArr", "40x44 8d1bc3c8a859e786"},
          {"CloseBal_Arr", "13x44 0acd61d56981c3bf"},
          {"CostRec_Arr", "132 714cc8db9fb945a5"},
          {"GraphDataRec", "45x44 ea2f387c4fe21b80"},
          {"GraphData_Labels", "45 9cccbb9b79c47545"},
          {"GraphSeries", "572 15beef7b8a13f88f"},
          {"OpenBal_Arr", "13x44 7f5a68110363b74f"},
          {"SpecificProjArr", "12x21 a8b5e70dce572825"},
          {"StatPLArr", "208x44 330a1566aa8154da"},
          {"Stat_Dep_Matrix", "2992 98d65e770e9fb125"},
          {"VBABS_Arr", "180x44 3d84c9c1854d6599"},
          {"VBABS_Labels", "180 78e7f76b5c14a3a5"},
          {"VBAPL_Arr", "117x44 e2f94fe8668e457c"},
          {"VBAPL_Labels", "117 0302cd300be5a245"},
          {"VBA_Dep_Matrix", "2992 98d65e770e9fb125"},
          {"ValRep_Labels", "115 e29be6aad729e905"},
          {"ValuationArr", "146x45 c82e96615cb1a50f"},
          {"ValuationCounts", "1 a99aec3228cdaa73"},
          {"Valuation_Dates", "44x2 bf2bd96a0898eac9"},
          {"Valuation_Labels", "146 a35541ff35b6fe65"},
          {"ValueReportArr", "115x44 1b8f0171566b6f6f"},
          {"WACC_Arr", "15x44 bd19282728300431"},
       }},
      {"AUS",
       {
          {"AccumCF", "144 9950d515e66736af"},
          {"AdjArr", "47x44 6d1d1919e993a4c7"},
          {"AnalysisInputs", "660 ff5eca5ac3410713"},
          {"AuditArr", "376x44 2c6d72add6cb689c"},
          {"Audit_Labels", "376 0ba06bba280f2e25"},
          {"AvrgBal_Arr", "13x44 aeab25882b194ecb"},
          {"BSArr", "161x44 0f0916506492e313"},
          {"Cap_Arr", "20x44 54163629f668ea75"},
          {"Cap_WO_Arr", "20x44 d809d99e65910a59"},
          {"CapitalRecords", "7420 cab327f57780b0a5"},
          {"ChangeEqtyArr", "0x0 cbf29ce484222325"},
          {"CloseBal_Arr", "13x44 41a28b7426d8ac95"},
          {"CostRec_Arr", "132 714cc8db9fb945a5"},
          {"GraphDataRec", "45x44 b2d9494d3d392f00"},
          {"GraphData_Labels", "45 9cccbb9b79c47545"},
          {"GraphSeries", "572 ae5a0962aa5ab0d2"},
          {"OpenBal_Arr", "13x44 89c28f39e38346ad"},
          {"SpecificProjArr", "12x21 a8b5e70dce572825"},
          {"StatPLArr", "96x44 0c6ced122558f64e"},
          {"Stat_Dep_Matrix", "2992 98d65e770e9fb125"},
          {"VBABS_Arr", "128x44 be633bb44d50c74f"},
          {"VBABS_Labels", "128 51d88627df287325"},
          {"VBAPL_Arr", "46x44 5515c5525831eb2d"},
          {"VBAPL_Labels", "46 37fa3da8a9a40fe5"},
          {"VBA_Dep_Matrix", "2992 98d65e770e9fb125"},
          {"ValRep_Labels", "117 0302cd300be5a245"},
          {"ValuationArr", "146x45 b92929813d3a85f5"},
          {"ValuationCounts", "1 a99aec3228cdaa73"},
          {"Valuation_Dates", "44x2 bf2bd96a0898eac9"},
          {"Valuation_Labels", "146 a35541ff35b6fe65"},
          {"ValueReportArr", "117x44 56cd22a2c1ad947a"},
          {"WACC_Arr", "15x44 bd19282728300431"},
       }},
  };
  return prints;
}

TEST(ChainGolden, EveryTableMatchesTheStoredRun) {
  for (const char* country : {"US", "AUS"}) {
    auto s = bench_company(country);
    // The second run starts from the first one's tables, as a recalculation
    // after an edit does.
    for (int run = 1; run <= 2; ++run) {
      // An error ends the whole test here, so when US fails AUS is not run.
      ASSERT_EQ(testing::error_of([&] { Run_Recalculation_Chain(*s); }), 0) << country;
      Snapshot snap;
      snapshot_engine(s->engine, snap);
      // Written before the comparison, so the dump is there whether or not the prints match. Each
      // company gives two files, such as chain_US_run1.txt and chain_US_run2.txt. The folder must
      // exist already: the stream does not create it and reports nothing when it cannot open the
      // file.
      if (const char* dir = std::getenv("QV_CHAIN_DUMP")) {
        std::ofstream(std::string(dir) + "/chain_" + country + "_run" + std::to_string(run) + ".txt")
            << snap.dump.str();
      }
      const auto& want = stored().at(country);
      std::ostringstream actual;
      // Builds the lines in the source form of stored(), ready to be pasted there when a change of
      // the figures is intended. They appear only when the number of tables differs; a single
      // mismatch prints its own pair below.
      for (const auto& [name, print] : snap.prints) actual << "          {\"" << name << "\", \"" << print << "\"},\n";
      // Catches a table that is stored but no longer in the snapshot, which the loop below cannot
      // see because it goes over the snapshot's names.
      EXPECT_EQ(want.size(), snap.prints.size()) << country << " run " << run << ", actual:\n" << actual.str();
      for (const auto& [name, print] : snap.prints) {
        // With find, a table that has no stored print is reported as a failure of its own, where
        // at() would throw and end the test.
        const auto it = want.find(name);
        EXPECT_TRUE(it != want.end() && it->second == print)
            << country << " run " << run << " table " << name << ": " << print << " against "
            << (it == want.end() ? std::string("nothing stored") : it->second);
      }
    }
  }
}

// A chain run after the company's switches changed gives what a fresh state
// with those switches gives: nothing of the earlier run carries over.
TEST(ChainGolden, ARepeatedChainFollowsChangedSwitches) {
  for (const char* country : {"US", "AUS"}) {
    // One function changes both companies, so a difference between them can come only from the
    // earlier run.
    auto change = [](AppState& s) {
      testing::switch_everything_off(s);
      s.engine.Switches.Lifo = 1;
    };
    auto reused = bench_company(country);
    // This first run fills the tables under the old switches, so that there is something to carry
    // over.
    ASSERT_EQ(testing::error_of([&] { Run_Recalculation_Chain(*reused); }), 0) << country;
    change(*reused);
    ASSERT_EQ(testing::error_of([&] { Run_Recalculation_Chain(*reused); }), 0) << country;
    auto fresh = bench_company(country);
    change(*fresh);
    ASSERT_EQ(testing::error_of([&] { Run_Recalculation_Chain(*fresh); }), 0) << country;
    Snapshot a, b;
    snapshot_engine(reused->engine, a);
    snapshot_engine(fresh->engine, b);
    // The two runs are compared with each other and not with stored(), so this test needs no
    // update when the stored prints change. Both snapshots come from the same function and have
    // the same names, so the lookup in a.prints finds an entry each time.
    for (const auto& [name, print] : b.prints) EXPECT_EQ(a.prints[name], print) << country << " " << name;
  }
}

}  // namespace
}  // namespace qv
