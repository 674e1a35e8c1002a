// The workbook source of the link.

#include "workbook_run.h"

#include <filesystem>

#include "country_code.h"
#include "entry_checks.h"
#include "int16.h"
#include "link_placing.h"
#include "link_query.h"
#include "notifier.h"
#include "number_format.h"
#include "ok_box.h"
#include "statement_item.h"
#include "text_case.h"
#include "workbook_reader_client.h"

namespace qv {
namespace {

// Reads an Excel workbook into the link tables or into the list of row labels. Both entry points
// check their numbers first, get a source from open_book, and fetch cells in batches, so a
// workbook behind a reader process is not asked cell by cell. Process_Excel_Details turns column
// letters into numbers and runs Read_Workbook_Items once per item table, which adds up the cells
// of an item and places the sums. Failures to open or read are reported in a message box, except a
// cancelled wait, which ends the run silently.
constexpr int kMaxSheetOrRow = 32767;

// Opens the workbook; when it cannot, shows the message that says why.
std::unique_ptr<WorkbookSource> open_book(const WorkbookOpener& opener, const std::string& path) {
  // A supplied opener replaces the reader process entirely. It gives no reason for a failure, so a
  // null result is shown as unreadable.
  if (opener) {
    std::unique_ptr<WorkbookSource> book = opener(path);
    if (!book) ok_box(Workbook_Unreadable_Message(path));
    return book;
  }
  WorkbookOpenFailure why = WorkbookOpenFailure::None;
  std::unique_ptr<WorkbookSource> book = WorkbookReaderClient::open(path, &why);
  switch (why) {
    // A cancelled wait still returns null, but shows nothing because the analyst ended it.
    case WorkbookOpenFailure::None:
    case WorkbookOpenFailure::Cancelled: break;
    case WorkbookOpenFailure::Missing: ok_box(Workbook_Missing_Message(path)); break;
    case WorkbookOpenFailure::Unreadable: ok_box(Workbook_Unreadable_Message(path)); break;
    case WorkbookOpenFailure::TooLarge: ok_box(Workbook_Too_Large_Message(path)); break;
    case WorkbookOpenFailure::NoReader:
      ok_box(std::string(kWorkbookError) + "\n\nThe workbook reader could not be started.");
      break;
  }
  return book;
}

bool in_range(int v) { return v >= 1 && v <= kMaxSheetOrRow; }

const LinkItemTable& workbook_item_table(const LinkState& link, int16_t d) {
  switch (d) {
    case kLinkPL: return link.LinkPLItems;
    case kLinkBS: return link.LinkBSItems;
    case kLinkAdj: return link.LinkAdjItems;
    default: return link.LinkSHEqtyItems;
  }
}

// The array is indexed by d itself, so d must be 0 to 4 and the link kinds must keep this order;
// entry 0 is only filler.
int16_t workbook_item_count(const LinkState& link, int16_t d) {
  const int16_t counts[] = {0, link.NumPLItems, link.NumBSItems, link.NumAdjItems, link.NumSHEqtyItems};
  return counts[d];
}

// The whole number a text or number begins with (0 when none), 16 bits.
int16_t leading16(const Cell& c) {
  // An empty cell counts as 0, and so does a number whose conversion to 16 bits throws QvError.
  const double v = c.is_empty() ? 0.0 : cell_leading_number(c);
  try {
    return cell_to_int16(Cell(v));
  } catch (const QvError&) {
    return 0;
  }
}

}  // namespace

std::string Workbook_Unreadable_Message(const std::string& path) {
  return std::string(kWorkbookError) + "\n\nThe file \"" + path +
         "\" is damaged or is not an Excel 97-2003 workbook.";
}

std::string Workbook_Too_Large_Message(const std::string& path) {
  return std::string(kWorkbookError) + "\n\nThe sheets of \"" + path +
         "\" declare more cells than a file of its size can hold; it is damaged or not a true workbook.";
}

std::string Workbook_Missing_Message(const std::string& path) {
  return std::string(kWorkbookError) + "\n\nThe file \"" + path + "\" does not exist.";
}

bool Read_Workbook_Row_Labels(LinkState& link, const std::string& path, int first_row, int last_row, int sheet,
                              const WorkbookOpener& opener) {
  if (!in_range(first_row) || !in_range(last_row) || !in_range(sheet)) {
    ok_box(kWorkbookError);
    return false;
  }
  // A range of one row or fewer succeeds without opening the workbook and leaves the labels
  // already in link as they are.
  if (last_row <= first_row) return true;
  std::unique_ptr<WorkbookSource> book = open_book(opener, path);
  if (!book) return false;
  if (sheet > book->sheet_count()) {
    ok_box(kWorkbookError);
    return false;
  }
  std::vector<WorkbookCellRef> refs;
  // Labels come from column 1 in row order: for rows 3 to 6, labels[0] is row 3 and labels[3] is
  // row 6.
  for (int row = first_row; row <= last_row; ++row) refs.push_back({sheet, row, 1});
  std::vector<Cell> labels;
  if (!book->cells(refs, labels) || labels.size() != refs.size()) {
    if (!book->cancelled()) ok_box(Workbook_Unreadable_Message(path));
    return false;
  }
  // Assigned only after a complete read, so a failure keeps the earlier labels.
  link.WorkbookRowLabels = std::move(labels);
  return true;
}

// Takes capital letters only, from A to DZ; anything else gives 0, which callers treat as invalid.
// "AB" gives 26 * 1 + 2 = 28, and "DZ" gives 26 * 4 + 26 = 130.
int16_t Get_Column_Number(const std::string& name) {
  auto letter = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 1 : 0; };
  if (name.size() == 1 && letter(name[0])) return static_cast<int16_t>(letter(name[0]));
  if (name.size() == 2 && letter(name[0]) >= 1 && letter(name[0]) <= 4 && letter(name[1]))
    return static_cast<int16_t>(26 * letter(name[0]) + letter(name[1]));
  return 0;
}

// The first row that matches and has a non-blank Linked wins; 0 means none. Only the grid's name
// is trimmed, so the caller passes name already trimmed. A match at index 4 with first_row 10
// gives 14.
int16_t RowNum(const std::vector<LinkGridRow>& grid, int16_t first_row, const std::string& name) {
  for (size_t k = 0; k < grid.size(); ++k) {
    if (!trim_blanks(grid[k].Linked).empty() && trim_blanks(grid[k].Name) == name)
      return to_int16_checked(static_cast<long long>(k) + first_row);
  }
  return 0;
}

WorkbookItemsRead Read_Workbook_Items(WorkbookSource& book, LinkState& link, int16_t d, int16_t first, int16_t last,
                                      int16_t sheet, const LinkSettings& settings) {
  const LinkItemTable& items = workbook_item_table(link, d);
  const int16_t count = workbook_item_count(link, d);
  const int periods = std::min<int>(last - first + 1, settings.NumCol);
  // Both passes below use this same test; if they differed, values would be credited to the wrong
  // entries.
  auto used = [](const LinkEntry& entry) { return !entry.Name.empty() && entry.Row > 0; };
  // Every cell the entries ask for, item by item, entry by entry, column by
  // column: one request to the workbook.
  std::vector<WorkbookCellRef> refs;
  for (int16_t i = 1; i <= count; ++i)
    for (int e = 2; e <= items.last_col(); ++e)
      if (used(items.at(i, e)))
        for (int f = 1; f <= periods; ++f) refs.push_back({sheet, items.at(i, e).Row, first + f - 1});
  std::vector<Cell> values;
  // With no entries in use the workbook is not asked at all. The size check guarantees a value for
  // each step of next.
  if (!refs.empty() && (!book.cells(refs, values) || values.size() != refs.size()))
    return WorkbookItemsRead::Unreadable;

  size_t next = 0;
  std::vector<int32_t> sums(static_cast<size_t>(periods));
  for (int16_t i = 1; i <= count; ++i) {
    // Sums belong to one item, so they start at zero for each; the entries of an item are added
    // together per period.
    std::fill(sums.begin(), sums.end(), 0);
    for (int e = 2; e <= items.last_col(); ++e) {
      if (!used(items.at(i, e))) continue;
      for (int f = 1; f <= periods; ++f) {
        const Cell& c = values[next++];
        const double v = c.is_empty() ? 0.0 : cell_leading_number(c);
        try {
          sums[static_cast<size_t>(f - 1)] = add32(sums[static_cast<size_t>(f - 1)], cell_to_int32(Cell(v)));
        } catch (const QvError&) {
          // Items placed before this one stay in the tables.
          return WorkbookItemsRead::Failed;
        }
      }
    }
    for (int f = 1; f <= periods; ++f) {
      const int32_t v = sums[static_cast<size_t>(f - 1)];
      // A zero sum is not placed, so that position keeps what it held before.
      if (v != 0 &&
          Place_Linked_Item(link, d, Cell(v), i, static_cast<int16_t>(f), settings) == PlaceOutcome::NotPlaced)
        return WorkbookItemsRead::Failed;
    }
    // With 40 items this makes four calls of 175 / 40 = 4.375, 17.5 together. A count that is not
    // a multiple of ten reports somewhat less.
    if (i % 10 == 0 && settings.Progress) settings.Progress(175.0f / static_cast<float>(count));
  }
  if (settings.Progress) settings.Progress(17.5f);
  return WorkbookItemsRead::Read;
}

bool Process_Excel_Details(LinkState& link, const WorkbookRunInput& input, const LinkSettings& settings,
                           IQuarvelGenFunc& lib, const WorkbookOpener& opener) {
  const std::string folder(trim_blanks(input.Folder));
  const std::string name(trim_blanks(input.Name));
  if (folder.empty() || name.empty()) return false;
  // The tables must have NumCol columns before they are cleared and filled. Clearing comes ahead
  // of the checks on columns and sheet, so a run refused there leaves the tables cleared.
  if (link.LinkedPLArr.cols() != settings.NumCol) Dimension_Linked_Tables(link, settings);
  Clear_Linked_Tables(link, settings, lib);
  if (settings.Progress) settings.Progress(2);

  const int16_t first = Get_Column_Number(input.FirstCol);
  const int16_t last = Get_Column_Number(input.LastCol);
  // At least two columns are needed: "C" to "C" is refused, without a message, as is a name that
  // gives 0.
  if (first < 1 || first >= last) return false;
  const int n = last - first + 1;
  if (n > settings.NumCol) {
    ok_box("Too many periods to be linked to. Only the maximum of " + std::to_string(settings.NumCol) +
           " periods is allowed.");
    return false;
  }
  const std::string sheet_text(trim_blanks(input.SheetNum));
  const std::optional<double> sheet_number = parse_numeric_text(sheet_text);
  const std::string path = (std::filesystem::path(folder) / name).string();
  // Checked while still a double, so the later cast to 16 bits cannot go out of range.
  if (!sheet_number || *sheet_number < 1 || *sheet_number > kMaxSheetOrRow) {
    ok_box(kWorkbookError);
    return false;
  }
  std::unique_ptr<WorkbookSource> book = open_book(opener, path);
  if (!book) return false;
  if (*sheet_number > book->sheet_count()) {
    ok_box(kWorkbookError);
    return false;
  }
  const int16_t sheet = static_cast<int16_t>(*sheet_number);
  if (settings.Progress) settings.Progress(2);

  // The shareholders' equity table is read only for the US; the loop relies on the link kinds
  // being consecutive.
  const int16_t last_type = is_us_exact(settings.Country) ? kLinkSHEqty : kLinkAdj;
  for (int16_t d = kLinkPL; d <= last_type; ++d) {
    // Entries start at column 2, so a table with fewer columns has nothing to read.
    if (workbook_item_table(link, d).last_col() <= 1) continue;
    const WorkbookItemsRead read = Read_Workbook_Items(*book, link, d, first, last, sheet, settings);
    if (read != WorkbookItemsRead::Read) {
      if (!book->cancelled())
        ok_box(read == WorkbookItemsRead::Unreadable ? Workbook_Unreadable_Message(path) : kWorkbookError);
      return false;
    }
  }
  // All cells are in, so the source is released here, which ends a reader process if one was
  // serving it.
  book.reset();

  link.NumLinkedPeriods = static_cast<int16_t>(n);
  // Column n is the last linked period. These fields are set only once every table has been read,
  // so a failed run leaves them unchanged here.
  link.LinkLastYear = leading16(Cell(Get_Heading_Part(link.LinkedPLArr(pl::Heading, n), 2)));
  link.LinkLastMonths = leading16(link.LinkedPLArr(pl::Months, n));
  link.LinkYearEndMonth = 6;
  return true;
}

}  // namespace qv
