#pragma once
// The link wizard's state between events, without its window: the data
// types and their list, the item links (storing, removing, resetting), the
// sign flags and source records, the check of a stored entry against the
// source-field grid, the key-field conditions and their queries, and the
// write options.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "link_query.h"
#include "link_state.h"
#include "workbook_run.h"

namespace qv {

// "Statutory Profit & Loss", "Statutory Balance Sheet", "Additional Value
// Adjustments", "Statement of Changes to S/H Equity"; "" for another number.
std::string DataType_Name(int16_t d);
// The data type a name stands for (any case); 0 for any other name.
int16_t Get_DataType_Number(const std::string& name);
// Data types 1 to 3, and 4 for the US layout.
bool Layout_Has_Data_Type(const std::string& country, int16_t d);

LinkItemTable& Link_Table(LinkState& link, int16_t d);
const LinkItemTable& Link_Table(const LinkState& link, int16_t d);
ItemFlags& Sign_Table(LinkState& link, int16_t d);
int16_t Item_Count(const LinkState& link, int16_t d);

// Adds a data type to the data-type list, which stays in data-type order
// without repeats (data type 4 only in the US layout).
void Add_Data_Type(std::vector<int16_t>& list, int16_t d, const std::string& country);

// Widens the data type's link table to the columns 0..count, keeping what
// it holds; never narrows. Other data types are ignored.
void Resize_Array(LinkState& link, int16_t d, int count);

// Rewrites item n's source entries from the entries listed for it: entry k
// into column k + 1 when it has a name and a row above 0 (else the column
// keeps what it held), every column after them emptied.
void Copy_Selected_Fields(LinkItemTable& table, const std::vector<LinkEntry>& entries, int16_t item);
// Widens the table for the entries, copies them and sets LinksChanged.
void Update_Item_Links(LinkState& link, int16_t d, const std::vector<LinkEntry>& entries, int16_t item);

// Takes the first entry of that name (items in order, columns 2 on) out of
// its item, moving the later entries left. Returns the item, 0 when none.
int16_t Remove_Source_Entry(LinkItemTable& table, const std::string& name);

// The items whose column 2 holds a source name, in item order.
std::vector<int16_t> Linked_Items(const LinkItemTable& table);
// The names of an item's source entries, columns 2 on, empty ones skipped.
std::vector<std::string> Item_Source_Names(const LinkItemTable& table, int16_t item);

// Cuts every link table back to columns 0..2, keeping the captions and
// emptying column 2.
void Reset_Item_Links(LinkState& link, const std::string& country);
// Empties the four source records (data type 1 in each).
void Clear_Link_Sources(LinkState& link);
void Clear_Sign_Tables(LinkState& link, const std::string& country);
void Set_Item_Sign(LinkState& link, int16_t d, int16_t item, int16_t flag);

// The first data type of the layout whose source record names no table; 0
// when every one has a table.
int16_t First_Unnominated_Data_Type(const LinkState& link, const std::string& country);
// The question of a run on a database source when a data type has no table.
// True when the analyst chose to nominate one (the run stops and CurrDataType
// becomes that data type).
bool Check_Nominated_Tables(LinkState& link, const std::string& country);

// Checks a stored entry against the grid: grid row = source row - first
// row. At its row the entry marks that row's link with the caption; found
// elsewhere it marks that row and takes its number; not found it is reported
// ("The link associated with "...") and kept.
void Check_Item_Link(LinkItemTable& table, int16_t item, int16_t col, std::vector<LinkGridRow>& grid,
                     int16_t first_row);

// The condition controls of the "Queries" tab.
struct LinkConditionScreen {
  std::array<std::string, 4> KeyCode;    // lblKeyCode 0..3 (3: the period key)
  std::array<std::string, 3> MatchCase;  // the matching values of rows 0..2
  std::string StartYr;                   // txtStartYr
  std::string EndPeriod;                 // cboEndPeriod
};

// "K=V" per row ("None" when both are blank) and "P=StoE".
std::array<std::string, 4> Build_Link_Conditions(const LinkConditionScreen& screen);
// The controls a template's conditions restore: "None" or a text without a
// "=" after its first character gives blanks; an unsplittable range "0", "0".
LinkConditionScreen Display_Link_Conditions(const std::array<std::string, 4>& conditions);
// 0 valid (always for a workbook), 1 "Invalid code conditions", 2 "Invalid
// Year conditions"; the message is shown.
// In years (the link library's wizard) a start before 1900 is refused too.
int16_t Check_Link_Conditions(const LinkConditionScreen& screen, const std::string& file_type, bool years = false);

// The query that fills a key field's value list: row 3 with "PeriodNum"
// lists the periods matching the non-empty conditions of rows 0 and 1,
// ordered; every other row lists the field's distinct values. The table is
// the first of the P&L, balance sheet and adjustments with one; names must
// stand in the catalogue and are quoted, values are bound. Skipped without a
// table, Refused for a name the source lacks. A `table` given (the link
// library's wizard: the table shown in its table box) is queried instead.
BuiltQuery Key_Field_Query(int row, const std::string& field, const LinkConditionScreen& screen,
                           const LinkState& link, SourceCatalogue& catalogue, const std::string& table = "");

// The write options for L linked periods and a company of N periods:
// append (1 <= L <= 44 - N), overwrite last (1 <= L <= 45 - N), overwrite all
// (L = N), against the period columns of the settings. A refusal shows its
// message and keeps the mode. Returns whether the option was accepted; the
// period count it records goes to `count`.
bool Choose_Write_Mode(LinkState& link, int16_t mode, int16_t N, int16_t num_col, int16_t& count);

}  // namespace qv
