// The catalogue of statement rows against the tables that describe the same
// items: the record maps, the database schema, the exchange file's lines, the
// layouts' captions and the transfer file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "adjustment_rows.h"
#include "adjustments_maps.h"
#include "aus_rows.h"
#include "balance_sheet_maps.h"
#include "equity_layout.h"
#include "exchange_lines.h"
#include "number_format.h"
#include "profit_loss_maps.h"
#include "quarvel_gen_func.h"
#include "shift_left_rows.h"
#include "statbs_layout.h"
#include "statement_item.h"
#include "statpl_layout.h"
#include "transfer_labels.h"
#include "transfer_values.h"
#include "us_rows.h"
#include "working_db_schema.h"

namespace qv {
namespace {

using period_records::Layout;

struct Catalogue {
  const char* name;
  Layout layout;
  bool pl;
  StatementItems items;
};

const Catalogue kCatalogues[] = {
    {"Australian P&L", Layout::Aus, true, aus::pl::kItems},
    {"US P&L", Layout::Us, true, us::pl::kItems},
    {"Australian balance sheet", Layout::Aus, false, aus::bs::kItems},
    {"US balance sheet", Layout::Us, false, us::bs::kItems},
};

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The item of a P&L row in either the layout's catalogue or the shared one.
const StatementItem* pl_item(Layout layout, int16_t row) {
  if (const StatementItem* shared = find_item(pl::kSharedItems, row)) return shared;
  return find_item(layout == Layout::Aus ? StatementItems(aus::pl::kItems) : StatementItems(us::pl::kItems), row);
}

TEST(StatementRows, EachCatalogueNamesEveryRowAndFieldOnce) {
  for (const Catalogue& c : kCatalogues) {
    SCOPED_TRACE(c.name);
    std::set<std::string> fields;
    int16_t previous = 0;
    for (const StatementItem& item : c.items) {
      EXPECT_GT(item.row, previous) << "rows out of order or named twice";
      previous = item.row;
      for (const char* f : {item.field, item.also_field}) {
        if (f) {
          EXPECT_TRUE(fields.insert(f).second) << f;
        }
      }
      EXPECT_FALSE(item.also_field && !item.field);
      EXPECT_FALSE(!item.field && item.exchange_line) << item.row;
    }
    EXPECT_LE(previous, c.pl ? (c.layout == Layout::Aus ? profit_loss::kRowsAus : profit_loss::kRowsUs)
                             : (c.layout == Layout::Aus ? balance_sheet::kMinRowsAus
                                                        : balance_sheet::kMinRowsUsPostRetirement));
  }
}

TEST(StatementRows, TheProfitAndLossMapsStoreEachFieldFromItsCatalogueRow) {
  for (const Catalogue& c : kCatalogues) {
    if (!c.pl) continue;
    SCOPED_TRACE(c.name);
    for (profit_loss::Section s : profit_loss::sections(c.layout)) {
      for (const period_records::RowField& rf : profit_loss::section_map(s, c.layout)) {
        const StatementItem* item = find_field(c.items, rf.field);
        ASSERT_NE(item, nullptr) << rf.field;
        EXPECT_EQ(item->row, rf.row) << rf.field;
      }
    }
    // Every field of the catalogue is stored, and nothing else is.
    std::set<std::string> catalogued{profit_loss::kDifCosts};
    for (const StatementItem& item : c.items)
      for (const char* f : {item.field, item.also_field})
        if (f) catalogued.insert(f);
    const std::vector<std::string> stored = profit_loss::stored_fields(c.layout);
    EXPECT_EQ(std::set<std::string>(stored.begin(), stored.end()), catalogued);
  }
  EXPECT_EQ(profit_loss::kProfitBeforeTaxRow, aus::pl::Prof_BTax);
  EXPECT_EQ(profit_loss::kTaxRow, aus::pl::Tax);
  EXPECT_EQ(profit_loss::kOpProfitATRow, aus::pl::OpProfAT_B);
  EXPECT_EQ(profit_loss::extraordinary_labels(Layout::Us).first, us::pl::Ext_Income);
}

TEST(StatementRows, TheBalanceSheetMapsAreTheCataloguesFields) {
  for (const Catalogue& c : kCatalogues) {
    if (c.pl) continue;
    SCOPED_TRACE(c.name);
    size_t mapped = 0;
    for (balance_sheet::Section s : balance_sheet::sections(c.layout)) {
      for (const period_records::RowField& rf : balance_sheet::section_map(s, c.layout)) {
        const StatementItem* item = find_item(c.items, rf.row);
        ASSERT_NE(item, nullptr) << rf.row;
        ASSERT_NE(item->field, nullptr) << rf.row;
        EXPECT_STREQ(item->field, rf.field);
        ++mapped;
      }
    }
    EXPECT_EQ(mapped, static_cast<size_t>(std::count_if(c.items.begin(), c.items.end(),
                                                         [](const StatementItem& i) { return i.field; })));
  }
  // The US rows the changes in equity fill are named after its fields.
  for (const period_records::RowField& rf : change_equity::balance_sheet_mirror()) {
    const StatementItem* item = find_item(us::bs::kItems, rf.row);
    ASSERT_NE(item, nullptr) << rf.field;
    EXPECT_EQ(item->field, nullptr) << rf.field;
  }
  EXPECT_EQ(change_equity::balance_sheet_mirror().front().row, us::bs::CommonShares);
  EXPECT_EQ(change_equity::balance_sheet_mirror().back().row, us::bs::MinPensionLiab);
}

// The stored tables' columns: the period keys and the fields of both
// layouts' catalogues, nothing more (the schema's own column order stays as
// the database files have it).
TEST(StatementRows, TheStatementTablesHaveAColumnForEveryCatalogueFieldAndNoOther) {
  const std::set<std::string> keys{"ccode", "scode", "periodnum"};
  struct Case {
    const char* table;
    bool pl;
    std::set<std::string> unrowed;  // stored fields of no row
  };
  for (const Case& t : {Case{"StatPL", true, {"dif_costs", "taxrate"}}, Case{"StatBSheet", false, {}}}) {
    SCOPED_TRACE(t.table);
    std::set<std::string> columns;
    for (const std::string& f : working_db::field_names(t.table))
      if (!keys.count(lower(f))) columns.insert(lower(f));
    std::set<std::string> catalogued = t.unrowed;
    for (const Catalogue& c : kCatalogues) {
      if (c.pl != t.pl) continue;
      for (const StatementItem& item : c.items)
        for (const char* f : {item.field, item.also_field})
          if (f) catalogued.insert(lower(f));
    }
    if (t.pl)
      for (const StatementItem& item : pl::kSharedItems) catalogued.insert(lower(item.field));
    else
      catalogued.insert({"yearnum", "month"});
    EXPECT_EQ(columns, catalogued);
  }
}

TEST(StatementRows, TheExchangeLinesOfTheStatementsAreTheCataloguesLines) {
  for (Layout layout : {Layout::Aus, Layout::Us}) {
    SCOPED_TRACE(layout == Layout::Aus ? "AUS" : "US");
    const StatementItems bs = layout == Layout::Aus ? StatementItems(aus::bs::kItems) : StatementItems(us::bs::kItems);
    size_t lines = 0;
    for (const exchange::ExchangeLine& e : exchange::exchange_lines(layout)) {
      if (e.target != exchange::Target::StatPLArr && e.target != exchange::Target::BSArr) continue;
      const StatementItem* item =
          e.target == exchange::Target::StatPLArr ? pl_item(layout, e.row) : find_item(bs, e.row);
      ASSERT_NE(item, nullptr) << "line " << e.line;
      EXPECT_EQ(item->exchange_line, e.line) << item->field;
      if (e.kind == exchange::LineKind::Period) {
        const std::string field = e.field;
        EXPECT_TRUE(field == item->field || (item->also_field && field == item->also_field)) << e.line;
      }
      ++lines;
    }
    // Every catalogued line is one of the file's.
    size_t catalogued = 0;
    for (StatementItems items : {StatementItems(pl::kSharedItems), layout == Layout::Aus
                                                                        ? StatementItems(aus::pl::kItems)
                                                                        : StatementItems(us::pl::kItems),
                                 bs})
      catalogued += static_cast<size_t>(
          std::count_if(items.begin(), items.end(), [](const StatementItem& i) { return i.exchange_line != 0; }));
    EXPECT_EQ(catalogued, lines);
  }
}

TEST(StatementRows, TheLayoutsShowTheCataloguesCaptions) {
  for (const Catalogue& c : kCatalogues) {
    SCOPED_TRACE(c.name);
    const bool aus = c.layout == Layout::Aus;
    const layout::Layout& rows = c.pl ? StatPL_Layout(aus) : StatBS_Layout(aus);
    for (const StatementItem& item : c.items) {
      const auto row = std::find_if(rows.rows.begin(), rows.rows.end(),
                                    [&](const layout::Row& r) { return r.item == item.row; });
      const bool has_text = row != rows.rows.end() && row->caption_kind == layout::CaptionKind::Text;
      if (!item.caption) {
        EXPECT_FALSE(has_text) << item.row;
        continue;
      }
      ASSERT_TRUE(has_text) << item.row;
      EXPECT_EQ(row->caption, item.caption) << item.row;
    }
  }
}

// Each transfer line that takes a P&L row as it stands shows that row's value,
// and the line is labelled.
TEST(StatementRows, TheTransferLinesOfTheCatalogueCarryTheirRows) {
  for (const Catalogue& c : kCatalogues) {
    if (!c.pl) continue;
    SCOPED_TRACE(c.name);
    const int rows = c.layout == Layout::Aus ? profit_loss::kRowsAus : profit_loss::kRowsUs;
    Table pl(rows, 3), audit(200, 3), vba(120, 3), values(kTransferLines, 3);
    for (int r = 1; r <= rows; ++r) pl(r, 2) = Cell(int32_t{1000 + r});
    for (Table* t : {&audit, &vba})
      for (int r = 1; r <= t->rows(); ++r) (*t)(r, 2) = Cell(int32_t{0});
    Load_Trans_PL_Values(2, c.layout == Layout::Aus ? "AUS" : "USA", values, pl, audit, vba);
    int carried = 0;
    for (const StatementItem& item : c.items) {
      if (!item.transfer_line) continue;
      ++carried;
      EXPECT_EQ(cell_to_int32(values(item.transfer_line, 2)), 1000 + item.row) << item.field;
      EXPECT_NE(std::string(kTransferLabels[static_cast<size_t>(item.transfer_line - 1)].long_label), "");
    }
    EXPECT_GT(carried, 0);
  }
}

// The stored fields of a catalogue, lower case.
std::set<std::string> catalogue_fields(StatementItems items) {
  std::set<std::string> out;
  for (const StatementItem& item : items)
    if (item.field) out.insert(lower(item.field));
  return out;
}

// The columns of a stored table besides the period keys, lower case.
std::set<std::string> table_columns(const char* table) {
  const std::set<std::string> keys{"ccode", "scode", "periodnum"};
  std::set<std::string> out;
  for (const std::string& f : working_db::field_names(table))
    if (!keys.count(lower(f))) out.insert(lower(f));
  return out;
}

TEST(StatementRows, TheChangesInEquityAreReadFromTheCatalogue) {
  const StatementItems items = us::ce::kItems;
  // The record map: every field with its row, in row order.
  std::vector<std::pair<int16_t, std::string>> mapped, catalogued;
  for (const period_records::RowField& rf : change_equity::item_map()) mapped.emplace_back(rf.row, rf.field);
  for (const StatementItem& item : items)
    if (item.field) catalogued.emplace_back(item.row, item.field);
  EXPECT_EQ(mapped, catalogued);
  // The record's columns: the period's heading and months, and the fields.
  std::set<std::string> columns = catalogue_fields(items);
  columns.insert({"yearnum", "month"});
  EXPECT_EQ(table_columns("ChangeSHEqty"), columns);
  EXPECT_LE(items.back().row, change_equity::kMinRows);
  // The balance sheet mirrors fields of the statement.
  for (const period_records::RowField& rf : change_equity::balance_sheet_mirror())
    EXPECT_NE(find_field(items, rf.field), nullptr) << rf.field;
  // The layout shows the catalogue's captions, and captions nothing else.
  const layout::Layout& rows = ChangeSHEqty_Layout();
  size_t captioned = 0;
  for (const layout::Row& r : rows.rows) {
    if (r.caption_kind != layout::CaptionKind::Text) continue;
    ++captioned;
    const StatementItem* item = find_item(items, r.item);
    ASSERT_NE(item, nullptr) << r.item;
    ASSERT_NE(item->caption, nullptr) << r.item;
    EXPECT_EQ(r.caption, item->caption) << r.item;
  }
  EXPECT_EQ(captioned, static_cast<size_t>(std::count_if(items.begin(), items.end(),
                                                         [](const StatementItem& i) { return i.caption; })));
}

// The exchange lines of a table besides the statements: each is its
// catalogue item's line, and every catalogued line is one of them.
TEST(StatementRows, TheExchangeLinesOfTheAdjustmentsAndTheChangesInEquityAreTheCataloguesLines) {
  struct Case {
    const char* name;
    Layout layout;
    exchange::Target target;
    StatementItems items;
  };
  const Case kCases[] = {
      {"Australian adjustments", Layout::Aus, exchange::Target::AdjArr, aus::adj::kItems},
      {"US adjustments", Layout::Us, exchange::Target::AdjArr, us::adj::kItems},
      {"US changes in equity", Layout::Us, exchange::Target::ChangeEqtyArr, us::ce::kItems},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    size_t lines = 0;
    for (const exchange::ExchangeLine& e : exchange::exchange_lines(c.layout)) {
      if (e.target != c.target || e.kind != exchange::LineKind::Period) continue;
      const StatementItem* item = find_item(c.items, e.row);
      ASSERT_NE(item, nullptr) << "line " << e.line;
      EXPECT_EQ(item->exchange_line, e.line) << item->field;
      EXPECT_STREQ(item->field, e.field) << e.line;
      ++lines;
    }
    EXPECT_EQ(lines, static_cast<size_t>(std::count_if(c.items.begin(), c.items.end(),
                                                       [](const StatementItem& i) { return i.exchange_line; })));
  }
  // The net income of the changes in equity repeats the P&L's line, on the
  // line after the opening retained earnings.
  const std::span<const exchange::ExchangeLine> us_lines = exchange::exchange_lines(Layout::Us);
  const auto copy = std::find_if(us_lines.begin(), us_lines.end(), [](const exchange::ExchangeLine& e) {
    return e.target == exchange::Target::ChangeEqtyArr && e.kind == exchange::LineKind::Copy;
  });
  ASSERT_NE(copy, us_lines.end());
  EXPECT_EQ(copy->row, us::ce::NetIncome);
  EXPECT_EQ(copy->line, item_at(us::ce::kItems, us::ce::RetEarnBegYr).exchange_line + 1);
  EXPECT_EQ(copy->source_line, item_at(us::pl::kItems, us::pl::NetIncCommonSH).exchange_line);
}

TEST(StatementRows, TheAdjustmentMapsAreTheCataloguesItems) {
  for (Layout layout : {Layout::Aus, Layout::Us}) {
    SCOPED_TRACE(layout == Layout::Aus ? "AUS" : "US");
    const StatementItems items =
        layout == Layout::Aus ? StatementItems(aus::adj::kItems) : StatementItems(us::adj::kItems);
    // The additional adjustments, then the leases: the catalogue in row order.
    std::vector<std::pair<int16_t, std::string>> mapped, catalogued;
    for (auto map : {adjustments::additional_map(layout), adjustments::lease_map(layout)})
      for (const adjustments::AdjField& f : map) mapped.emplace_back(f.row, f.field);
    for (const StatementItem& item : items) catalogued.emplace_back(item.row, item.field);
    EXPECT_EQ(mapped, catalogued);
    EXPECT_LE(items.back().row, layout == Layout::Aus ? adjustments::kRowsAus : adjustments::kRowsUs);
    // The record has a column for each (and for the other layout's fields).
    const std::set<std::string> columns = table_columns("Adjustments");
    for (const std::string& f : catalogue_fields(items)) EXPECT_TRUE(columns.count(f)) << f;
  }
}

// The year roll-over moves every item of each table once, in exactly one
// section, and no row that is no item but the headings that travel with
// their section; the rows it leaves are headings that hold text and the
// derived profit available.
TEST(StatementRows, TheRollOverMovesEachCatalogueItemOnce) {
  using shift_left::SectionRows;
  struct Table {
    const char* name;
    std::vector<const SectionRows*> sections;
    bool aus;
    std::vector<StatementItems> items;
    std::set<int> headings_moved;
    std::set<int> items_left;
  };
  auto all = [](std::span<const SectionRows> sections, std::vector<const SectionRows*> more) {
    for (const SectionRows& s : sections) more.push_back(&s);
    return more;
  };
  const std::vector<const SectionRows*> pl = all(shift_left::pl_sections(),
      {&shift_left::pl_heading(), &shift_left::pl_totals(), &shift_left::pl_discontinued_operations()});
  const std::vector<const SectionRows*> bs = all(shift_left::bs_sections(), {&shift_left::bs_post_retirement()});
  const std::vector<const SectionRows*> adj = {&shift_left::additional_adjustments(), &shift_left::operating_leases()};
  const Table tables[] = {
      {"Australian P&L", pl, true, {pl::kSharedItems, aus::pl::kItems}, {47},
       {aus::pl::ExtItemsLabel, aus::pl::NetAndOpening}},
      {"US P&L", pl, false, {pl::kSharedItems, us::pl::kItems}, {}, {}},
      {"Australian balance sheet", bs, true, {aus::bs::kItems}, {}, {}},
      {"US balance sheet", bs, false, {us::bs::kItems}, {149}, {}},
      {"US changes in equity", {&shift_left::change_equity()}, false, {us::ce::kItems}, {},
       {us::ce::AddPaidInCapLabel, us::ce::RetEarnLabel, us::ce::InvestGainLabel}},
      {"Australian adjustments", adj, true, {aus::adj::kItems}, {}, {}},
      {"US adjustments", adj, false, {us::adj::kItems}, {}, {}},
  };
  for (const Table& table : tables) {
    SCOPED_TRACE(table.name);
    std::multiset<int> moved;
    for (const SectionRows* s : table.sections)
      for (int row : (table.aus ? s->aus : s->us).rows()) moved.insert(row);
    std::set<int> items;
    for (StatementItems catalogue : table.items)
      for (const StatementItem& item : catalogue) items.insert(item.row);
    for (int row : moved) {
      EXPECT_EQ(moved.count(row), 1u) << "row " << row << " is moved twice";
      EXPECT_TRUE(items.count(row) || table.headings_moved.count(row)) << "row " << row << " is no item";
    }
    for (int row : items)
      EXPECT_NE(moved.count(row) == 0, table.items_left.count(row) == 0) << "item row " << row;
  }
}

// Every balance-sheet item belongs to a section, and each section's block of
// the stored record, step of the year roll-over and period reset take the
// items the catalogue places in it, wherever their rows lie (the US
// roll-over moves the equity heading with its section too).
TEST(StatementRows, EachBalanceSheetSectionStoresMovesAndResetsTheItemsTheCataloguePlacesInIt) {
  using balance_sheet::Section;
  const std::pair<Section, const shift_left::SectionRows*> kSteps[] = {
      {Section::CurrentAssets, &shift_left::bs_sections()[0]},
      {Section::NonCurrentAssets, &shift_left::bs_sections()[1]},
      {Section::CurrentLiabilities, &shift_left::bs_sections()[2]},
      {Section::NonCurrentLiabilities, &shift_left::bs_sections()[3]},
      {Section::ShareholdersEquity, &shift_left::bs_sections()[4]},
      {Section::PostRetirement, &shift_left::bs_post_retirement()},
  };
  for (const Catalogue& c : kCatalogues) {
    if (c.pl) continue;
    SCOPED_TRACE(c.name);
    const bool aus = c.layout == Layout::Aus;
    auto rows_of = [&](Section s, bool stored_only) {
      std::vector<int> rows;
      for (const StatementItem& item : c.items)
        if (item.section == s && (item.field || !stored_only)) rows.push_back(item.row);
      return rows;
    };
    for (const StatementItem& item : c.items) EXPECT_NE(item.section, Section::None) << item.row;
    for (const auto& [section, step] : kSteps) {
      SCOPED_TRACE(step->name);
      std::vector<int> stored;
      for (const period_records::RowField& rf : balance_sheet::section_map(section, c.layout)) stored.push_back(rf.row);
      EXPECT_EQ(stored, rows_of(section, true));
      std::vector<int> moved_want = rows_of(section, false);
      if (!aus && section == Section::ShareholdersEquity) moved_want.insert(moved_want.begin(), us::bs::EquityHeading);
      const std::span<const int> moved = (aus ? step->aus : step->us).rows();
      EXPECT_EQ(std::vector<int>(moved.begin(), moved.end()), moved_want);
    }

    // A reset of period 2 writes 0 into every item row of that column, and
    // nothing else; the retained profit the equity rows show is 0 as well.
    const int rows = aus ? aus::bs::kTableRows : us::bs::kTableRows;
    const Cell mark("kept");
    Table bs(rows, 44), pl(aus ? aus::pl::kTableRows : us::pl::kTableRows, 44), equity(change_equity::kMinRows, 44);
    for (int p = 1; p <= 3; ++p) {
      for (int r = 1; r <= rows; ++r) bs(r, p) = mark;
      pl(aus::pl::Ret_Prof_EYr, p) = Cell(int16_t{0});
      equity(us::ce::RetEarnEYrAfterAdj, p) = Cell(int16_t{0});
    }
    QuarvelGenFunc().Initialise_BSArr(bs, pl, equity, aus ? "AUS" : "US", 2, 2);
    for (int r = 1; r <= rows; ++r) {
      EXPECT_EQ(bs(r, 2), find_item(c.items, static_cast<int16_t>(r)) ? Cell(int16_t{0}) : mark) << "row " << r;
      EXPECT_EQ(bs(r, 1), mark) << "row " << r;
      EXPECT_EQ(bs(r, 3), mark) << "row " << r;
    }
  }
}

}  // namespace
}  // namespace qv
