#pragma once
// Printing report tables on the installed printer (page_target.h). A report
// is printed page by page, each page one print job showing a range of item
// rows of a table for at most six periods:
//
//   positions 0-9    header: company and page line, date, underlined title,
//                    the "YEAR" and "No. of Months" headings of the page's
//                    periods and a rule under them at 8 row pitches
//   positions 10-59  one report row each: the label (bold when it starts
//                    with "*"), then each period's value right-aligned in
//                    its column, or the page's rules for a "________" or
//                    "========" cell
//
// The row pitch is a sixtieth of the printable height; the label column
// covers three ninths of the width and period k of the page (k from 0) ends
// at 3.5 + k ninths. Printer failures are reported in message boxes and
// discard the page; Print_Report_Table then tells its caller to stop the run.

#include <cstdint>
#include <string>

#include "app_state.h"
#include "main_window_view.h"

namespace qv {

// Pages for the periods FirstPeriod to LastPeriod: one per six periods, at
// least one and at most eight.
int16_t Get_Num_Pages(int16_t FirstPeriod, int16_t LastPeriod);

// The first and last period position (counted from FirstPeriod, which is 1
// for every caller) of page PageNum of NumPages: the first is 6 * PageNum - 5;
// the last is the last period on the only or last page, 6 on the first page
// of several, and the PageLast passed in plus 6 on a middle page.
void Get_Page_Periods(int16_t NumPages, int16_t PageNum, int16_t& PageFirst, int16_t& PageLast, int16_t FirstPeriod,
                      int16_t LastPeriod);

// Starts the page and selects the font: an empty line, the current font
// name re-applied, size 8, "Arial". A printer error offers Retry (the failed
// step again) and Cancel; a missing driver is said and cancels. Returns false
// when the job was cancelled (and discarded).
bool Setup_Printer();

// The page header. An error from the page-number line on is said in a box
// titled "Printer Error" and cancels the job, except a missing driver, which
// offers Retry (the failed block again: page and date lines, title, or
// headings). Returns false when the job was cancelled (and discarded).
bool Print_Page_Header(AppState& state, const std::string& Title, int16_t PageNum, int16_t NumPages,
                       int16_t StartPeriod, int16_t EndPeriod);

// The title, underlined, starting at print column Title_Start_Column, then
// a blank line.
void Print_Report_Title(const std::string& Title);
// (150 - length) / 2 rounded half to even; 0 for titles of 150 characters or
// more.
int Title_Start_Column(const std::string& Title);

// "YEAR" with the period headings (StatPLArr pl::Heading) and "No. of Months"
// with the months (pl::Months), right-aligned in the period columns, then a
// rule of width 4 across the page at 8 row pitches.
void Print_Column_Headings(AppState& state, int16_t StartPeriod, int16_t EndPeriod);

// One report row at height Y. A row whose periods 1 and 2 are both empty
// prints its label only.
void Print_Report_Line(const Table& DataArr, const TextTable& Labels, int16_t StartPeriod, int16_t EndPeriod,
                       int16_t Row, double Y);

// A rule of that line width under each period of the page at height Y, as
// wide as "________" in the page font.
void Print_Underline(int16_t StartPeriod, int16_t EndPeriod, double Y, int DrawWidth);

// The text of a value cell: numbers (and numeric text) "#,##0.0#" when
// their text holds a ".", else "###,###,##0"; anything else prints nothing.
std::string Report_Cell_Text(const Cell& c);

// The page-number line of a page header ("Page  1  of  2 "), printed on the
// company line from 1100 units left of the page's right edge, or further
// left so that it ends inside the page.
void Print_Page_Number(int16_t PageNum, int16_t NumPages);

// A date as the header prints it: "dd-mmm-yyyy" with English month names.
std::string Report_Date_Text(int year, int month, int day);

// Prints rows FirstRow to LastRow of DataArr for periods StartPeriod to
// EndPeriod as page PageNum of NumPages, one print job. With PrintZero false
// a row whose values are all 0 over periods 1 to NumYrs is skipped and takes
// no position. Every row counts towards the progress bar (which the caller
// has reset with a total counting every row it prints): 10 after every ten
// rows, the rest when the page ends, printed or not. An error while the page
// prints discards it and says "Printer Error."; any other error (a table
// that cannot be read) discards it and is raised. Returns false when the page
// was not sent (cancelled in a printer box, or failed): a run of many pages
// stops there rather than failing again on every page that follows.
bool Print_Report_Table(AppState& state, MainWindowView& view, const Table& DataArr, const TextTable& Labels,
                        int16_t FirstRow, int16_t LastRow, const std::string& Title, int16_t PageNum,
                        int16_t NumPages, int16_t StartPeriod, int16_t EndPeriod, bool PrintZero);

}  // namespace qv
