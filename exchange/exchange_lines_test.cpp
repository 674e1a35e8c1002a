#include "exchange_lines.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "adjustment_switches.h"
#include "adjustments_maps.h"
#include "balance_sheet_maps.h"
#include "profit_loss_maps.h"
#include "working_db_schema.h"

namespace qv::exchange {
namespace {

const Layout kLayouts[] = {Layout::Aus, Layout::Us};
const char* name(Layout l) { return l == Layout::Aus ? "AUS" : "US"; }

bool format_fits(Format format, working_db::FieldType type) {
  using T = working_db::FieldType;
  switch (format) {
    case Format::Whole: return type == T::Long || type == T::Integer || type == T::Byte || type == T::Counter;
    case Format::Single: return type == T::Single;
    case Format::Double: return type == T::Double;
    case Format::YesNo: return type == T::YesNo;
    case Format::Text: return type == T::Text;
    case Format::None: return false;
  }
  return false;
}

TEST(ExchangeLines, OneEntryPerLineInsideTheFile) {
  for (Layout l : kLayouts) {
    std::set<int> seen;
    int previous = 0;
    for (const ExchangeLine& e : exchange_lines(l)) {
      EXPECT_TRUE(seen.insert(e.line).second) << name(l) << " line " << e.line;
      EXPECT_GT(e.line, previous) << name(l) << " line order";
      previous = e.line;
      EXPECT_LE(e.line, line_count(l, e.option == Option::Detailed)) << name(l) << " line " << e.line;
    }
    // Every line of the detailed file has its entry.
    for (int line = 1; line <= line_count(l, true); ++line) EXPECT_EQ(seen.count(line), 1u) << name(l) << " line " << line;
    const std::vector<int> counts = l == Layout::Aus ? std::vector<int>{18, 21, 9, 5} : std::vector<int>{36, 42, 12, 5};
    std::vector<int> switch_counts;
    for (const auto& e : writer_lines(l, Writer::Switches)) switch_counts.push_back(static_cast<int>(e.fields.size()));
    EXPECT_EQ(switch_counts, counts);
  }
}

TEST(ExchangeLines, EverySourceFieldExistsWithTheTypeItsFormatAssumes) {
  for (Layout l : kLayouts) {
    for (const ExchangeLine& e : exchange_lines(l)) {
      for (const char* f : e.fields) {
        ASSERT_NE(working_db::find_table(e.table)->find_field(f), nullptr) << name(l) << " line " << e.line << " " << f;
        if (e.writer == Writer::Switches) {
          EXPECT_NE(find_switch(f), nullptr) << f;
        }
      }
      if (!e.field) continue;
      const auto* table = working_db::find_table(e.table);
      ASSERT_NE(table, nullptr) << e.table;
      for (const char* f : {e.field, e.minus}) {
        if (!f) continue;
        const auto* field = table->find_field(f);
        ASSERT_NE(field, nullptr) << name(l) << " line " << e.line << " " << f;
        EXPECT_TRUE(format_fits(e.format, field->type)) << name(l) << " line " << e.line << " " << f;
      }
    }
  }
}

// Reading the own file back fills each row once, the row the P&L loader
// fills from the same field.
TEST(ExchangeLines, PLRowsAreTheLoadersRowsEachFilledOnce) {
  for (Layout l : kLayouts) {
    std::map<std::string, int> loader;
    for (const auto& rf : profit_loss::read_back_map(l)) loader[rf.field] = rf.row;
    loader["YearNum"] = 1;
    loader["Month"] = 2;
    std::set<int> rows;
    size_t pl_lines = 0;
    for (const ExchangeLine& e : exchange_lines(l)) {
      if (e.target != Target::StatPLArr) continue;
      ++pl_lines;
      EXPECT_TRUE(rows.insert(e.row).second) << name(l) << " row " << e.row;
      if (e.kind == LineKind::Computed) {
        EXPECT_EQ(e.row, profit_loss::kOpProfitATRow);
        continue;
      }
      const std::string field = l == Layout::Aus && std::string(e.field) == "NetExtItems_A" ? "NetExtItems_B" : e.field;
      ASSERT_EQ(loader.count(field), 1u) << field;
      EXPECT_EQ(loader[field], e.row) << name(l) << " line " << e.line << " " << e.field;
    }
    EXPECT_EQ(pl_lines, loader.size() + (l == Layout::Aus ? 1 : 0)) << name(l);
  }
}

// Every other table's row is filled by one line only, and every row the
// balance-sheet, adjustment and equity loaders fill has its line.
TEST(ExchangeLines, StatementRowsAreTheLoadersRowsEachFilledOnce) {
  for (Layout l : kLayouts) {
    std::map<Target, std::set<int>> rows;
    for (const ExchangeLine& e : exchange_lines(l)) {
      if (e.target == Target::None || e.target == Target::StatPLArr) continue;
      EXPECT_TRUE(rows[e.target].insert(e.row).second) << name(l) << " line " << e.line;
    }
    std::set<int> bs, adj, eq;
    for (auto s : balance_sheet::sections(l))
      for (const auto& rf : balance_sheet::section_map(s, l)) bs.insert(rf.row);
    for (auto m : {adjustments::additional_map(l), adjustments::lease_map(l)})
      for (const auto& f : m) adj.insert(f.row);
    for (const auto& rf : change_equity::item_map()) eq.insert(rf.row);
    eq.insert(15);  // the net income, a copy of the P&L's
    EXPECT_EQ(rows[Target::BSArr], bs) << name(l);
    EXPECT_EQ(rows[Target::AdjArr], adj) << name(l);
    EXPECT_EQ(rows[Target::ChangeEqtyArr], l == Layout::Us ? eq : std::set<int>{}) << name(l);
  }
}

// A template fills the rows of the own file's lines of the same importer
// (the Australian extraordinary items also the profit and tax rows, which
// the own file carries on the section's own lines), each once, and a total
// reads only rows filled before it.
TEST(ExchangeLines, TemplateRowsMatchTheOwnRows) {
  const Writer importers[] = {Writer::PL_Sales,     Writer::PL_OthInc, Writer::PL_COGS,  Writer::PL_Interest,
                              Writer::PL_NonOpCost, Writer::PL_VarExp, Writer::PL_FixExp, Writer::PL_OthCost,
                              Writer::PL_ExtItems};
  for (Layout l : kLayouts) {
    std::set<int> filled;
    for (Writer w : importers) {
      std::set<int> own, tmpl;
      for (const auto& e : writer_lines(l, w)) own.insert(e.row);
      for (const auto& t : template_pl_lines(l, w)) {
        EXPECT_TRUE(tmpl.insert(t.row).second) << name(l) << " row " << t.row;
        for (auto rows : {t.plus, t.minus})
          for (int16_t r : rows) EXPECT_EQ(filled.count(r), 1u) << name(l) << " row " << t.row << " reads " << r;
        EXPECT_EQ(t.treatment == TemplateTreatment::Computed, t.template_line == 0) << t.row;
        filled.insert(t.row);
      }
      // The template's tax benefit of abnormal losses comes with the totals.
      if (l == Layout::Aus && w == Writer::PL_OthCost) own.erase(60);
      if (l == Layout::Aus && w == Writer::PL_ExtItems) {
        own.insert(64);
        own.insert(65);
      }
      EXPECT_EQ(own, tmpl) << name(l) << " writer " << static_cast<int>(w);
    }
  }
}

// The template's balance sheet and additional adjustments fill the rows of
// the own file's lines of the same importer, each once, a total reading
// only rows filled before it (in a US template also the equity rows the
// changes in equity place); its leases and cost of capital fill rows the own
// file has, the rest being worked out.
TEST(ExchangeLines, TemplateStatementRowsMatchTheOwnRows) {
  const Writer sections[] = {Writer::BS_CA, Writer::BS_NCA, Writer::BS_CL, Writer::BS_NCL, Writer::BS_SE};
  for (Layout l : kLayouts) {
    std::set<int> filled;
    if (l == Layout::Us) filled = {150, 151, 152, 153, 154, 155, 156, 157, 161, 162, 163};
    for (Writer w : sections) {
      std::set<int> own, tmpl;
      for (const auto& e : writer_lines(l, w)) own.insert(e.row);
      for (const auto& t : template_pl_lines(l, w)) {
        EXPECT_EQ(t.target, Target::BSArr);
        EXPECT_TRUE(tmpl.insert(t.row).second) << name(l) << " row " << t.row;
        if (t.treatment != TemplateTreatment::FromPL) {
          for (auto rows : {t.plus, t.minus})
            for (int16_t r : rows) EXPECT_EQ(filled.count(r), 1u) << name(l) << " row " << t.row << " reads " << r;
        }
        EXPECT_EQ(t.template_line == 0, t.treatment != TemplateTreatment::Read &&
                                            t.treatment != TemplateTreatment::Copied)
            << t.row;
        filled.insert(t.row);
      }
      EXPECT_EQ(own, tmpl) << name(l) << " writer " << static_cast<int>(w);
    }
    std::set<int> own, tmpl;
    for (const auto& e : writer_lines(l, Writer::Adjustments)) own.insert(e.row);
    for (const auto& t : template_pl_lines(l, Writer::Adjustments)) {
      EXPECT_EQ(t.target, Target::AdjArr);
      tmpl.insert(t.row);
    }
    EXPECT_EQ(own, tmpl) << name(l);
    for (Writer w : {Writer::OpLease, Writer::WACC}) {
      std::set<int> rows;
      for (const auto& e : writer_lines(l, w)) rows.insert(e.row);
      for (const auto& t : template_pl_lines(l, w)) EXPECT_EQ(rows.count(t.row), 1u) << name(l) << " row " << t.row;
    }
  }
}

}  // namespace
}  // namespace qv::exchange
