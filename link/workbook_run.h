#pragma once
// The workbook source of the link: the row labels of the range, column
// letters, the worksheet row of a source name, and the workbook run that
// fills the linked tables column by column.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link_state.h"
#include "quarvel_gen_func.h"
#include "workbook_source.h"

namespace qv {

inline constexpr const char* kWorkbookError = "Error occurred in connecting to Excel Spreadsheet.";

// The message for a workbook file that cannot be read (damaged, not an
// Excel 97-2003 workbook, or its reader failed on it), and for one that is
// not there: kWorkbookError, then the file.
std::string Workbook_Unreadable_Message(const std::string& path);
std::string Workbook_Missing_Message(const std::string& path);
// For a file whose sheets declare more cells than its length can hold.
std::string Workbook_Too_Large_Message(const std::string& path);

// Opens a workbook by its path; the workbook reader process unless a test
// passes another opener (whose failures count as unreadable files).
using WorkbookOpener = std::function<std::unique_ptr<WorkbookSource>(const std::string& path)>;

// Reads column A of rows first..last of the numbered worksheet into
// WorkbookRowLabels. A range of one row (or a reversed one) reads nothing and
// succeeds. A sheet not in the workbook or row or sheet numbers outside
// 1..32767 show "Error occurred in connecting to Excel Spreadsheet."; a file
// that is missing or cannot be read (damaged, not a workbook, a cell that
// cannot be read) shows that message naming the file. Either fails. A read
// the analyst cancels fails without a message.
bool Read_Workbook_Row_Labels(LinkState& link, const std::string& path, int first_row, int last_row, int sheet,
                              const WorkbookOpener& opener = {});

// "A".."Z" 1..26, "AA".."DZ" 27..130; 0 for any other text.
int16_t Get_Column_Number(const std::string& name);

// The worksheet row of a source name: grid row k (from 0) of the first row
// whose link (column 1) is not blank and whose name (column 0, trimmed)
// equals it, plus the first worksheet row; 0 when none.
struct LinkGridRow {
  std::string Name;
  std::string Linked;
};
int16_t RowNum(const std::vector<LinkGridRow>& grid, int16_t first_row, const std::string& name);

// What the wizard's screen holds for a workbook run.
struct WorkbookRunInput {
  std::string Folder;      // lblDBPath
  std::string Name;        // lblDBName
  std::string FirstCol;    // txtCol(0)
  std::string LastCol;     // txtCol(1)
  std::string SheetNum;    // txtSheetNum
};

// Reads and places every item of data type d: per item the cells of its
// source rows across columns first..last are read as leading numbers,
// rounded to whole numbers and added per column; a non-zero sum is placed
// for its period. The cells of the whole data type are read in one go.
// Unreadable when a cell cannot be read; Failed when a sum does not fit in
// 32 bits or cannot be placed.
enum class WorkbookItemsRead { Read, Unreadable, Failed };
WorkbookItemsRead Read_Workbook_Items(WorkbookSource& book, LinkState& link, int16_t d, int16_t first, int16_t last,
                                      int16_t sheet, const LinkSettings& settings);

// The workbook run, one workbook reader for the whole run. Ends silently
// without success for a blank folder or name or a column range that is not
// increasing; shows the too-many-periods message for more than NumCol
// columns, the workbook message for a sheet not in the workbook or a sum
// that cannot be placed, and the message naming the file when the file is
// missing or cannot be read, nothing when the analyst cancels the read. On
// success sets
// NumLinkedPeriods, LinkLastYear and LinkLastMonths (the leading numbers of
// the last period's year and months; 0 when none) and LinkYearEndMonth 6.
bool Process_Excel_Details(LinkState& link, const WorkbookRunInput& input, const LinkSettings& settings,
                           IQuarvelGenFunc& lib, const WorkbookOpener& opener = {});

}  // namespace qv
