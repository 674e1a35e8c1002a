#pragma once
// The row map of the profit and loss record (StatPL <-> StatPLArr) and its
// line-label sets, as data. A stored row is written by the record writer's
// own fields and sixteen section writers, one per block of the statement;
// each section map lists (item row, field) pairs in ascending item-row order.
// The item rows are fixed for the whole system: the entry screens, the
// initialisers, the consolidation, the exchange files, the data link and the
// P&L loader address the same items by the same numbers.
//
// Two fields have no item row: Dif_Costs is always 0, and the Australian
// OpProfAT_B is computed from rows 64 and 65 (0 while Disp_Before is on).
// TaxRate is written in neither layout.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "aus_rows.h"
#include "period_records.h"
#include "us_rows.h"

namespace qv::profit_loss {

using period_records::Layout;
using period_records::map_layout;
using period_records::RowField;
using period_records::RowMap;

// The writers of a row: the record writer's own fields, then the sections.
enum class Section {
  Record,          // the record writer's own fields
  Costs,           // cost summary (Australian layout)
  Sales,           // sales lines (US layout)
  SellGenAdmin,    // selling, general and administrative expenses (US)
  VarExp,          // variable expenses (US)
  FixExp,          // fixed expenses (US)
  PenRet,          // pension and retirement costs (US)
  DefComp,         // deferred compensation (US)
  UnrealRealLoss,  // unrealised and realised losses (US)
  DiscontOper,     // discontinued operations (US)
  NetAccumEff,     // cumulative effect of accounting changes (US)
  COGS,            // cost of goods sold and the cost lines (both)
  Interest,        // interest (both)
  NonOpCost,       // other gains and non-operating items (both)
  ExtItems,        // extraordinary items (both)
  OthInc,          // sales and other income (both)
  OthCost,         // other costs and expenses (both)
};

// The writers of a layout, in the order a store runs them.
std::span<const Section> sections(Layout layout);

// The item-row fields one writer sets in one layout (empty for a section the
// layout lacks). Fields that repeat a cell another writer also sets are kept
// here, as the writers set them.
RowMap section_map(Section section, Layout layout);

// The fields with no item row.
inline constexpr const char* kDifCosts = "Dif_Costs";    // the constant 0, both layouts
inline constexpr const char* kOpProfitAT = "OpProfAT_B";  // computed, Australian layout
inline constexpr int16_t kProfitBeforeTaxRow = aus::pl::Prof_BTax;  // Australian rows OpProfAT_B comes from
inline constexpr int16_t kTaxRow = aus::pl::Tax;
// The Australian row that shows OpProfAT_B while Disp_Before is off; the
// store never reads it.
inline constexpr int16_t kOpProfitATRow = aus::pl::OpProfAT_B;

// Every item-row field a store writes in a layout, each once, in the order
// first set: 55 Australian fields from 53 item rows, 134 US fields from 132.
RowMap stored_map(Layout layout);

// One field per item row (the first set from it), for a load that puts the
// stored fields back: 53 Australian rows, 132 US rows. It leaves out the
// repeats Aut_Costs and NetExtItems_A.
RowMap read_back_map(Layout layout);

// The names of every field a store writes, in order: stored_map, then
// Dif_Costs, then (Australian layout) OpProfAT_B. 57 or 135 fields.
std::vector<std::string> stored_fields(Layout layout);

// Item rows StatPLArr has in each layout (96 and 208), as the catalogue
// works them out.
inline constexpr int kRowsAus = aus::pl::kTableRows;
inline constexpr int kRowsUs = us::pl::kTableRows;

// A set of line labels kept in one TabLabel row: Label1 .. Label<count> take
// the captions of item rows first .. first + count - 1.
struct LabelSet {
  const char* type;  // LType
  int16_t first;     // entry of StatPL_Labels for Label1
  int16_t count;
};

// The extraordinary-items label, both layouts.
LabelSet extraordinary_labels(Layout layout);
// The sales, cost, variable-expense and fixed-expense labels, written for the
// code "US" only.
std::span<const LabelSet> us_labels();

// A stored label: the caption without leading and trailing spaces, cut to
// its first 15 characters (not bytes).
inline constexpr int kLabelLength = 15;
std::string stored_label(const std::string& caption);

}  // namespace qv::profit_loss
