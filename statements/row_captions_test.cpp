// The schedule, trail and value-result captions and the trail's separator
// cells against the golden dump testdata/row_captions.tsv (written by
// tools/row_captions_golden.py from the layout design tables).

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "audit_trail_layout.h"
#include "layout_test_support.h"
#include "reset_all_tables.h"
#include "statement_table_test_support.h"
#include "statpl_layout.h"
#include "value_report_layout.h"
#include "vbapl_layout.h"

namespace qv {
namespace {

using testing::dimensioned_state;
using testing::expect_error;
using testing::item_set;
using testing::items_written_by;

// One line of the golden dump.
struct Entry {
  std::string kind;    // caption, copy or cell
  std::string list;    // caption list or table
  std::string layout;  // AUS or US
  std::string writer;  // the procedure that writes it
  int item = 0;
  std::string text;    // caption, or cell text
  std::string periods; // cells: "1", "2-44" or "1-44"
  int source = 0;      // copies: the StatPL_Labels item
};

std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> out;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, '\t')) out.push_back(field);
  if (!line.empty() && line.back() == '\t') out.emplace_back();
  return out;
}

const std::vector<Entry>& golden() {
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> out;
    const std::string path = QV_ROW_CAPTIONS_FILE;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      ADD_FAILURE() << "cannot read " << path;
      return out;
    }
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      const auto f = split_tabs(line);
      Entry e;
      e.kind = f.at(0);
      e.list = f.at(1);
      e.layout = f.at(2);
      e.writer = f.at(3);
      e.item = std::stoi(f.at(4));
      if (e.kind == "caption") e.text = f.at(5);
      if (e.kind == "copy") e.source = std::stoi(f.at(6));
      if (e.kind == "cell") {
        e.periods = f.at(5);
        e.text = f.at(6);
      }
      out.push_back(e);
    }
    return out;
  }();
  return entries;
}

std::vector<Entry> entries_where(const std::function<bool(const Entry&)>& keep) {
  std::vector<Entry> out;
  for (const Entry& e : golden()) {
    if (keep(e)) out.push_back(e);
  }
  return out;
}

std::set<int> golden_items(const std::string& list, const std::string& layout, const std::string& writer) {
  std::set<int> out;
  for (const Entry& e : golden()) {
    if (e.list == list && e.layout == layout && e.writer == writer) out.insert(e.item);
  }
  return out;
}

TextTable& list_of(AppState& s, const std::string& name) {
  EngineState& e = s.engine;
  if (name == "StatPL_Labels") return e.StatPL_Labels;
  if (name == "Audit_Labels") return e.Audit_Labels;
  if (name == "VBAPL_Labels") return e.VBAPL_Labels;
  if (name == "ValRep_Labels") return e.ValRep_Labels;
  ADD_FAILURE() << "unknown list " << name;
  static TextTable none;
  return none;
}

// The caption an entry expects, given the P&L captions it may copy.
std::string expected(const Entry& e, const AppState& s) {
  return e.kind == "copy" ? s.engine.StatPL_Labels(e.source) : e.text;
}

bool in_periods(const std::string& periods, int p) {
  if (periods == "1") return p == 1;
  if (periods == "2-44") return p >= 2;
  return true;
}

using Loader = void (*)(AppState&);

// Every loader of the golden dump, with the country codes its callers run
// it for.
struct LoaderCase {
  const char* name;
  Loader load;
  bool both_layouts;  // otherwise the US layout alone
};

const LoaderCase kLoaders[] = {
    {"Load_StatPL_OthInc_Labels", Load_StatPL_OthInc_Labels, true},
    {"Load_StatPL_Interest_Labels", Load_StatPL_Interest_Labels, true},
    {"Load_StatPL_NonOpCost_Labels", Load_StatPL_NonOpCost_Labels, true},
    {"Load_StatPL_SellGenAdmin_Labels", Load_StatPL_SellGenAdmin_Labels, false},
    {"Load_StatPL_PenRet_Labels", Load_StatPL_PenRet_Labels, false},
    {"Load_StatPL_DefComp_Labels", Load_StatPL_DefComp_Labels, false},
    {"Load_StatPL_UnrealRealLoss_Labels", Load_StatPL_UnrealRealLoss_Labels, false},
    {"Load_StatPL_DiscontOper_Labels", Load_StatPL_DiscontOper_Labels, false},
    {"Load_StatPL_NetAccumEff_Labels", Load_StatPL_NetAccumEff_Labels, false},
    {"Load_AT_FixExp_Labels", Load_AT_FixExp_Labels, true},
    {"Load_AT_VarExp_Labels", Load_AT_VarExp_Labels, true},  // writes nothing for "AUS"
    {"Load_AT_PPE_Prov_Labels", Load_AT_PPE_Prov_Labels, true},
    {"Load_AT_OthCAAdj_Labels", Load_AT_OthCAAdj_Labels, true},
    {"Load_AT_PenRet_Labels", Load_AT_PenRet_Labels, false},
    {"Load_AT_PoolInt_Labels", Load_AT_PoolInt_Labels, false},
    {"Load_VBAPL_Other_Labels", Load_VBAPL_Other_Labels, false},
    {"Load_ValRes_Nopat_Labels", Load_ValRes_Nopat_Labels, true},
    {"Load_ValRes_Capital_Labels", Load_ValRes_Capital_Labels, true},
    {"Load_ValRes_CapChrg_Labels", Load_ValRes_CapChrg_Labels, true},
    {"Load_ValRes_SVA_Labels", Load_ValRes_SVA_Labels, true},
    {"Load_ValRes_EcRoce_Labels", Load_ValRes_EcRoce_Labels, true},
    {"Load_ValRes_Spread_Labels", Load_ValRes_Spread_Labels, true},
};

// The list a loader writes, by its name.
std::string list_of_loader(const std::string& name) {
  if (name.rfind("Load_StatPL_", 0) == 0) return "StatPL_Labels";
  if (name.rfind("Load_AT_", 0) == 0) return "Audit_Labels";
  if (name.rfind("Load_VBAPL_", 0) == 0) return "VBAPL_Labels";
  return "ValRep_Labels";
}

// A state dimensioned for the country with the statutory P&L captions loaded.
std::unique_ptr<AppState> with_pl_captions(const std::string& country) {
  auto s = dimensioned_state(country);
  Initialise_StatPL_Details(*s, test_writes(*s));
  return s;
}

// The golden dump itself holds what the layout design states about it.
TEST(RowCaptionsGolden, CountsOfTheDesign) {
  auto count = [](const std::string& list, const std::string& layout, const std::string& kind = "") {
    return entries_where([&](const Entry& e) {
             return e.list == list && e.layout == layout && (kind.empty() || e.kind == kind);
           }).size();
  };
  EXPECT_EQ(count("StatPL_Labels", "US"), 80u);
  EXPECT_EQ(count("StatPL_Labels", "AUS"), 22u);
  EXPECT_EQ(golden_items("StatPL_Labels", "AUS", "Load_StatPL_OthInc_Labels").size() +
                golden_items("StatPL_Labels", "AUS", "Load_StatPL_Interest_Labels").size(),
            17u);
  std::set<int> aus_pl;
  for (const Entry& e : entries_where([](const Entry& e) { return e.list == "StatPL_Labels" && e.layout == "AUS"; }))
    aus_pl.insert(e.item);
  EXPECT_EQ(aus_pl, item_set("4-11, 13, 15, 25-28, 30, 31, 33, 35, 36, 38, 39, 41"));

  const std::map<std::string, std::pair<size_t, size_t>> trail = {
      {"Load_AT_FixExp_Labels", {28, 39}},   {"Load_AT_VarExp_Labels", {0, 8}},
      {"Load_AT_PPE_Prov_Labels", {12, 12}}, {"Load_AT_OthCAAdj_Labels", {10, 19}},
      {"Load_AT_PenRet_Labels", {0, 22}},    {"Load_AT_PoolInt_Labels", {0, 31}},
  };
  for (const auto& [loader, n] : trail) {
    EXPECT_EQ(golden_items("Audit_Labels", "AUS", loader).size(), n.first) << loader;
    EXPECT_EQ(golden_items("Audit_Labels", "US", loader).size(), n.second) << loader;
  }
  // Separator cells per period column: 78 / 61 in the Australian layout,
  // 73 / 44 in the US layout.
  for (const auto& [layout, later, first] : {std::tuple{"AUS", 78, 61}, std::tuple{"US", 73, 44}}) {
    int in_first = 0, in_later = 0;
    for (const Entry& e : entries_where([&](const Entry& e) { return e.kind == "cell" && e.layout == layout; })) {
      in_first += in_periods(e.periods, 1);
      in_later += in_periods(e.periods, 2);
    }
    EXPECT_EQ(in_first, first) << layout;
    EXPECT_EQ(in_later, later) << layout;
  }
  EXPECT_EQ(count("VBAPL_Labels", "US", "copy"), 38u);
  EXPECT_EQ(count("VBAPL_Labels", "US", "caption"), 32u);
}

// Each loader, run on a list filled with a marker, writes exactly its golden
// items with their golden captions, for every code it is run for.
TEST(RowCaptionsGolden, EachLoaderWritesItsOwnItems) {
  for (const char* country : {"AUS", "US", "UK"}) {
    const bool aus = std::string(country) == "AUS";
    const std::string layout = aus ? "AUS" : "US";
    for (const LoaderCase& l : kLoaders) {
      if (aus && !l.both_layouts) continue;
      SCOPED_TRACE(std::string(country) + " " + l.name);
      auto s = with_pl_captions(country);
      const std::string list = list_of_loader(l.name);
      TextTable& labels = list_of(*s, list);
      const std::set<int> written = items_written_by(*s, labels, l.load);
      EXPECT_EQ(written, golden_items(list, layout, l.name));
      for (const Entry& e : golden()) {
        if (e.list == list && e.layout == layout && e.writer == l.name) {
          EXPECT_EQ(labels(e.item), expected(e, *s)) << "item " << e.item;
        }
      }
    }
  }
}

// The callers never run a loader on a list of the other layout's size; one
// that does raises 9 and writes nothing.
TEST(RowCaptionsGolden, ListOfTheOtherLayoutRaises9) {
  for (const LoaderCase& l : kLoaders) {
    SCOPED_TRACE(l.name);
    // The US-only loaders test no country: an Australian-sized list under
    // any code; the others: a list of the other size than the code selects.
    for (const char* country : {"AUS", "US"}) {
      if (!l.both_layouts && std::string(country) == "US") continue;
      auto s = l.both_layouts ? testing::state_of_other_shape(country) : dimensioned_state(country);
      if (std::string(l.name) == "Load_AT_VarExp_Labels" && std::string(country) == "AUS") continue;
      TextTable& labels = list_of(*s, list_of_loader(l.name));
      for (int i = 1; i <= labels.size(); ++i) labels(i) = "kept";
      const TextTable before = labels;
      expect_error(kSubscript, [&] { l.load(*s); });
      EXPECT_EQ(testing::changed_items(before, labels), std::set<int>{}) << country;
    }
  }
}

// The trail's separator cells: item, period, text.
std::set<std::tuple<int, int, std::string>> trail_rules(const AppState& s) {
  std::set<std::tuple<int, int, std::string>> out;
  const Table& t = s.engine.AuditArr;
  for (int item = 1; item <= t.rows(); ++item) {
    for (int p = 1; p <= kPeriodCols; ++p) {
      const Cell& c = t(item, p);
      if (c.is_text() && (c.text() == "________" || c.text() == "========")) out.emplace(item, p, c.text());
    }
  }
  return out;
}

std::unique_ptr<AppState> reset_for(const std::vector<std::string>& countries) {
  auto s = std::make_unique<AppState>();
  RecordingMainWindowView view;
  for (const std::string& c : countries) {
    s->company.CurrCountry = c;
    Initialisation(*s, test_writes(*s), view);
  }
  return s;
}

// After the whole reset every golden caption is in its list and every golden
// separator cell in the trail, the trail holding no other rule; "UK" has the
// US captions except the pension and equity blocks of the trail.
TEST(RowCaptionsGolden, WholeResetMatchesTheDump) {
  for (const char* country : {"AUS", "US", "UK"}) {
    SCOPED_TRACE(country);
    const std::string layout = std::string(country) == "AUS" ? "AUS" : "US";
    auto s = reset_for({country});
    int compared = 0;
    std::set<std::tuple<int, int, std::string>> want_rules;
    for (const Entry& e : golden()) {
      if (e.layout != layout) continue;
      if (e.kind == "cell") {
        for (int p = 1; p <= kPeriodCols; ++p) {
          if (in_periods(e.periods, p)) want_rules.emplace(e.item, p, e.text);
        }
        continue;
      }
      const bool us_code_only = e.writer == "Load_AT_PenRet_Labels" || e.writer == "Load_AT_PoolInt_Labels";
      const std::string want = us_code_only && std::string(country) == "UK" ? " " : expected(e, *s);
      EXPECT_EQ(list_of(*s, e.list)(e.item), want) << e.list << " item " << e.item << " of " << e.writer;
      ++compared;
    }
    EXPECT_EQ(trail_rules(*s), want_rules);
    EXPECT_GE(compared, 165);
  }
}

// The four caption lists and the trail's separators of a reset.
std::vector<std::string> caption_dump(const AppState& s) {
  std::vector<std::string> out;
  for (const TextTable* l : {&s.engine.StatPL_Labels, &s.engine.Audit_Labels, &s.engine.VBAPL_Labels,
                             &s.engine.ValRep_Labels}) {
    out.push_back("--- " + std::to_string(l->size()));
    for (int i = 1; i <= l->size(); ++i) out.push_back(l->at(i));
  }
  for (const auto& [item, p, text] : trail_rules(s))
    out.push_back(std::to_string(item) + "/" + std::to_string(p) + " " + text);
  return out;
}

// A reset for one country leaves no caption or separator of the one before.
TEST(RowCaptionsGolden, ResetReplacesTheOtherLayout) {
  EXPECT_EQ(caption_dump(*reset_for({"US", "AUS"})), caption_dump(*reset_for({"AUS"})));
  EXPECT_EQ(caption_dump(*reset_for({"AUS", "US"})), caption_dump(*reset_for({"US"})));
  EXPECT_EQ(caption_dump(*reset_for({"US", "UK"})), caption_dump(*reset_for({"UK"})));
  EXPECT_EQ(caption_dump(*reset_for({"AUS", "AUS"})), caption_dump(*reset_for({"AUS"})));
}

// Samples from the design, checked after a whole reset; the US samples also
// hold for "UK".
TEST(RowCaptionsGolden, SampleCaptions) {
  struct Sample {
    const char* layout;
    const char* list;
    int item;
    const char* caption;
  };
  const Sample samples[] = {
      {"AUS", "StatPL_Labels", 15, "*TOTAL SALES & OTHER INCOME"},
      {"AUS", "StatPL_Labels", 26, "OverDraft Int."},
      {"AUS", "StatPL_Labels", 35, "*NON-OP.EXPENSES"},
      {"AUS", "StatPL_Labels", 39, "     Non-Op.Inc./Loss"},
      {"US", "StatPL_Labels", 35, "*SELLING, GENERAL & ADMIN."},
      {"US", "StatPL_Labels", 39, "*Total Selling,Gen.&Admin,"},
      {"US", "StatPL_Labels", 98, "     Non-Op.Inc./Loss"},
      {"US", "StatPL_Labels", 136, "*Total Oth.Inc.From Cont.Oper's"},
      {"US", "StatPL_Labels", 149, "*Net Interest Paid(Received)"},
      {"US", "StatPL_Labels", 159, "Less Tax"},
      {"US", "StatPL_Labels", 163, "Less Tax"},
      {"US", "StatPL_Labels", 105, "    to Property Plant&Equip.(OA)"},
      {"US", "StatPL_Labels", 111, "    to Property Plant&Equip.(OA)"},
      {"US", "StatPL_Labels", 201, "*Net Cum.Eff.Prior Yrs.Acc.Change"},
      {"AUS", "Audit_Labels", 38, "*TOTAL FIXED EXPENSES"},
      {"AUS", "Audit_Labels", 52, "    Decrease Fixed Expenses"},
      {"AUS", "Audit_Labels", 63, "    Decrease Fixed Expenses"},
      {"AUS", "Audit_Labels", 58, "    Dep. of Asset1 Adjusted by"},
      {"AUS", "Audit_Labels", 208, "    VBA Provision for Depreciation"},
      {"AUS", "Audit_Labels", 210, "*Statutory Net PPE"},
      {"US", "Audit_Labels", 77, "*VBA  Other Fixed Expenses (Other )"},
      {"US", "Audit_Labels", 537, "*    VBA Provision for Depreciation"},
      {"US", "Audit_Labels", 539, "*Statutory Net  PPE"},
      {"US", "Audit_Labels", 541, "*VBA Net  PPE"},
      {"US", "VBAPL_Labels", 44, "*Total Sales"},
      {"US", "VBAPL_Labels", 32, ""},
      {"US", "VBAPL_Labels", 46, "*Other Income"},
      {"US", "VBAPL_Labels", 94, "CVA Oth: Fix.Exp.Dep.& Amort"},
      {"US", "VBAPL_Labels", 116, "*VBA Non-Op.Expenses (Income)"},
      {"US", "ValRep_Labels", 64, "*Closing Capital"},
      {"US", "ValRep_Labels", 66, "*Average Capital"},
      {"US", "ValRep_Labels", 68, "*WACC"},
      {"US", "ValRep_Labels", 69, "  Cost of Capital"},
      {"US", "ValRep_Labels", 71, "*VBA CAPITAL CHARGE"},
      {"US", "ValRep_Labels", 83, "*VBA SVA"},
      {"US", "ValRep_Labels", 84, "Open. SVA(VBA NOPAT - VBA Open.Cap.Chrg"},
      {"US", "ValRep_Labels", 93, "*VBA ECROCE"},
      {"US", "ValRep_Labels", 96, "Open. EcRoce [(NOPAT / Open.Cap.) * 100]"},
      {"US", "ValRep_Labels", 107, "*VBA CAPITAL SPREAD"},
      {"US", "ValRep_Labels", 115, "Avrg.Cap.Spread(Avrg.EcRoce - WACC)"},
      {"AUS", "ValRep_Labels", 66, "*Closing Capital"},
      {"AUS", "ValRep_Labels", 68, "*Average Capital"},
      {"AUS", "ValRep_Labels", 70, "*WACC"},
      {"AUS", "ValRep_Labels", 71, "  Cost of Capital"},
      {"AUS", "ValRep_Labels", 73, "*VBA CAPITAL CHARGE"},
      {"AUS", "ValRep_Labels", 85, "*VBA SVA"},
      {"AUS", "ValRep_Labels", 95, "*VBA ECROCE"},
      {"AUS", "ValRep_Labels", 109, "*VBA CAPITAL SPREAD"},
      {"AUS", "ValRep_Labels", 117, "Avrg.Cap.Spread(Avrg.EcRoce - WACC)"},
  };
  for (const char* country : {"AUS", "US", "UK"}) {
    const std::string layout = std::string(country) == "AUS" ? "AUS" : "US";
    auto s = reset_for({country});
    for (const Sample& x : samples) {
      if (x.layout != layout) continue;
      EXPECT_EQ(list_of(*s, x.list)(x.item), x.caption) << country << " " << x.list << " " << x.item;
    }
  }
}

// The typographic apostrophe U+2019 of the discontinued-operations losses,
// the plain one of the gains.
TEST(RowCaptionsGolden, ApostrophesByCodePoint) {
  auto s = reset_for({"US"});
  const std::string typographic = "\xE2\x80\x99";
  for (int i : {173, 175, 179, 181}) {
    const std::string& c = s->engine.StatPL_Labels(i);
    EXPECT_NE(c.find(typographic), std::string::npos) << i;
    EXPECT_EQ(c.find('\''), std::string::npos) << i;
  }
  for (int i : {162, 164, 166}) {
    const std::string& c = s->engine.StatPL_Labels(i);
    EXPECT_NE(c.find('\''), std::string::npos) << i;
    EXPECT_EQ(c.find(typographic), std::string::npos) << i;
  }
}

// The value-based P&L detail repeats the statutory captions as they stand:
// the default line labels after a reset, an analyst's label when the loader
// runs after it was renamed.
TEST(RowCaptionsGolden, ValueBasedDetailRepeatsStatutoryCaptions) {
  auto s = reset_for({"US"});
  const EngineState& e = s->engine;
  const std::vector<int> vbapl = testing::items("33-42, 44, 54-63, 69-76, 83-90");
  const std::vector<int> statpl = testing::items("5-14, 16, 22-31, 41-48, 52-59");
  ASSERT_EQ(vbapl.size(), statpl.size());
  for (size_t k = 0; k < vbapl.size(); ++k) {
    EXPECT_EQ(e.VBAPL_Labels(vbapl[k]), e.StatPL_Labels(statpl[k])) << vbapl[k];
    EXPECT_FALSE(e.VBAPL_Labels(vbapl[k]).empty()) << vbapl[k];
  }
  for (int i : item_set("32, 43, 45, 50, 52, 66, 68, 80, 82, 95, 97, 103, 105, 108, 111, 115"))
    EXPECT_EQ(e.VBAPL_Labels(i), "") << i;

  s->engine.StatPL_Labels(5) = "Exports";
  Load_VBAPL_Other_Labels(*s);
  EXPECT_EQ(s->engine.VBAPL_Labels(33), "Exports");

  // The Australian list has no detail: only its own summary captions.
  auto aus = reset_for({"AUS"});
  EXPECT_EQ(testing::captioned_items(aus->engine.VBAPL_Labels),
            item_set("1, 2, 4, 7-11, 13, 16, 17, 19, 20, 22, 25, 26, 28, 31, 32, 34, 35, 37-39, 41-43, 45"));
}

// Items 1-42 of the value results are the same in both layouts.
TEST(RowCaptionsGolden, ValueResultsShareTheirFirstItems) {
  auto us = reset_for({"US"});
  auto aus = reset_for({"AUS"});
  for (int i = 1; i <= 42; ++i) EXPECT_EQ(us->engine.ValRep_Labels(i), aus->engine.ValRep_Labels(i)) << i;
  EXPECT_EQ(us->engine.ValRep_Labels(1), "*VBA NOPAT");
  EXPECT_EQ(us->engine.ValRep_Labels(12), "*VBA NOPAT");
  EXPECT_EQ(us->engine.ValRep_Labels(14), "*STATUTORY NOPAT");
  EXPECT_EQ(us->engine.ValRep_Labels(33), "*STATUTORY NOPAT");
}

}  // namespace
}  // namespace qv
