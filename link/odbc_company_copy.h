#pragma once
// The fixed copy of one company row between two ODBC data sources: the name
// and accounting month of the first company of "Test97" become a new
// company (name and year end) of "DemoDB2". No window runs it.

namespace qv {

// Reads CName and CAccountMonth of the first row of Companies in "Test97"
// and adds a row to Companies of "DemoDB2" with CName and YearEnd set from
// them (as text, bound to the statement, never spliced into it). Errors of
// either source reach the caller as SourceError; a source without a company
// raises SourceError "No current record.".
void Copy_ODBC_Companies();

}  // namespace qv
