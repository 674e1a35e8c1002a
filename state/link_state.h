#pragma once
// The state of the external data link: the linked tables that a retrieval
// run fills, the link and sign tables of the four data types, the source
// records, the wizard's codes, counts and flags, and the cost-reconciliation
// records of the linked periods. The wizard resets it when it opens; its
// results stay readable after the wizard closes.
//
// LinkSettings carries what differs between the program and the link
// library: the country, the number of period columns, whether cost records
// are kept, whether every placed value becomes a whole number, and where the
// wizard's progress goes.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bounded_array.h"
#include "engine_state.h"
#include "qv_error.h"
#include "source_connection.h"
#include "table.h"
#include "vb_bool.h"

namespace qv {

// The four data types of a link, in their fixed numbering.
enum LinkDataType : int16_t { kLinkPL = 1, kLinkBS = 2, kLinkAdj = 3, kLinkSHEqty = 4 };

// Codes of the wizard's command buttons (LinkButtonClicked).
inline constexpr int16_t kLinkButtonNone = 0;
inline constexpr int16_t kLinkButtonStep = 1;
inline constexpr int16_t kLinkButtonCancel = 2;
inline constexpr int16_t kLinkButtonStart = 3;
inline constexpr int16_t kLinkButtonSave = 4;

// Write modes (LinkWriteMode).
inline constexpr int16_t kLinkAppend = 1;
inline constexpr int16_t kLinkOverwriteLast = 2;
inline constexpr int16_t kLinkOverwriteAll = 3;

// Rows of the changes-in-equity table (both the statement and the linked one).
inline constexpr int kLinkedSHEqtyRows = 40;

// One source entry of a link table cell: a source name and a source row.
struct LinkEntry {
  std::string Name;
  int16_t Row = 0;
  bool operator==(const LinkEntry&) const = default;
};

// A link table: rows 1..items (the item numbers), columns 0..last. Column 1
// holds the item's caption in Name; columns 2 on its source entries.
// Subscripts outside the bounds raise 9.
class LinkItemTable {
 public:
  void dimension(int items, int last_col) {
    if (items < 0 || last_col < 0) raise(kSubscript);
    items_ = items;
    last_col_ = last_col;
    cells_.assign(static_cast<size_t>(items) * static_cast<size_t>(last_col + 1), LinkEntry());
  }
  // Widens or narrows the columns, keeping what the kept columns hold.
  void resize_columns(int last_col) {
    if (last_col < 0) raise(kSubscript);
    std::vector<LinkEntry> cells(static_cast<size_t>(items_) * static_cast<size_t>(last_col + 1));
    for (int r = 1; r <= items_; ++r)
      for (int c = 0; c <= std::min(last_col, last_col_); ++c)
        cells[static_cast<size_t>(r - 1) * static_cast<size_t>(last_col + 1) + static_cast<size_t>(c)] = at(r, c);
    last_col_ = last_col;
    cells_ = std::move(cells);
  }
  int items() const { return items_; }
  int last_col() const { return last_col_; }
  LinkEntry& at(int item, int col) { return cells_[index(item, col)]; }
  const LinkEntry& at(int item, int col) const { return cells_[index(item, col)]; }
  // The caption of an item (column 1).
  const std::string& caption(int item) const { return at(item, 1).Name; }

 private:
  size_t index(int item, int col) const {
    if (item < 1 || item > items_ || col < 0 || col > last_col_) raise(kSubscript);
    return static_cast<size_t>(item - 1) * static_cast<size_t>(last_col_ + 1) + static_cast<size_t>(col);
  }
  int items_ = 0;
  int last_col_ = 0;
  std::vector<LinkEntry> cells_;
};

// A sign table: one 16-bit flag per item, 1..count; 1 reverses the sign of
// the item's linked value. Subscripts outside the bounds raise 9.
class ItemFlags {
 public:
  void dimension(int count) {
    if (count < 0) raise(kSubscript);
    flags_.assign(static_cast<size_t>(count), 0);
  }
  int size() const { return static_cast<int>(flags_.size()); }
  bool contains(int item) const { return item >= 1 && item <= size(); }
  int16_t& operator[](int item) { return flags_[index(item)]; }
  int16_t operator[](int item) const { return flags_[index(item)]; }

 private:
  size_t index(int item) const {
    if (!contains(item)) raise(kSubscript);
    return static_cast<size_t>(item - 1);
  }
  std::vector<int16_t> flags_;
};

// The source of one data type.
struct LinkSourceRecord {
  std::string SourcePath;
  std::string TableName;  // source table, or the workbook's name
  int16_t DataType = 0;
  std::string FileType;
  std::vector<std::string> ColumnNames;  // in the table's column order
  std::string Cond1, Cond2, Cond3, Cond4;
};

struct LinkSettings {
  std::string Country = "AUS";       // the layout: "AUS" or "US"
  int16_t NumCol = kPeriodCols;      // period columns of the target tables
  bool HasCostRecords = true;        // the completion writes cost-reconciliation records
  bool WholeNumberValues = false;    // every placed value becomes a 32-bit integer
  // Advances the wizard's progress bar by a step (of a total of 100).
  std::function<void(float)> Progress;
};

struct LinkState {
  // Linked tables, shaped like StatPLArr, BSArr, AdjArr and ChangeEqtyArr.
  Table LinkedPLArr;
  Table LinkedBSArr;
  Table LinkedAdjArr;
  Table LinkedSHEqtyArr;  // US layout only

  // Link tables, sign tables and item counts per data type.
  LinkItemTable LinkPLItems, LinkBSItems, LinkAdjItems, LinkSHEqtyItems;
  ItemFlags SignPLArr, SignBSArr, SignAdjArr, SignSHEqtyArr;
  int16_t NumPLItems = 0;
  int16_t NumBSItems = 0;
  int16_t NumAdjItems = 0;
  int16_t NumSHEqtyItems = 0;

  // The data sources the wizard offers, in the driver manager's order.
  std::vector<DataSourceEntry> DataSourceList;
  int16_t NumDataSources = 0;

  // The row labels of the workbook range (column A of each row), 1-based.
  std::vector<Cell> WorkbookRowLabels;

  BoundedArray<LinkSourceRecord, 1, 4> LinkSources{};
  int16_t CurrDataType = kLinkPL;
  std::string LinkSourceFileType;

  // Codes, counts and flags of the wizard.
  int16_t LinkButtonClicked = kLinkButtonNone;
  int16_t LinkWriteMode = kLinkOverwriteAll;
  int16_t NumLinkedPeriods = 0;
  int16_t ConnectStage = 1;
  int16_t DetailsUpdated = 0;
  VbBool LinksChanged = kFalse;
  int16_t LinkLastYear = 0;
  int16_t LinkLastMonths = 0;
  int16_t LinkYearEndMonth = 0;

  // Cost-reconciliation record p of linked period p, written by the
  // completion; the merge moves them to the columns the periods go to.
  PeriodArray<CostRec> LinkedCostRec{};
};

}  // namespace qv
