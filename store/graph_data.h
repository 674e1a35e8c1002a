#pragma once
// The stored analysis series of a company or subsidiary: one GraphData row per
// period with the 13 series values, the consolidated-file flag ConSol and the
// group label in use (DataType). Capital and charge values are stored as whole
// numbers, the cost of capital with two decimals at most.

#include <cstdint>
#include <string_view>

#include "app_state.h"

namespace qv {

class Database;
class RecordSet;

// The series stored in that GraphData field (letter case ignored); nullptr
// for a field that holds no series.
PeriodArray<float> GraphData_Series::*GraphData_Series_Member(std::string_view field);

// Reads the rows of the codes in PeriodNum order into periods 1, 2, ... (at
// most 44, whatever their PeriodNum): ConSol from the first row, the series
// from each, EcnV_Label from the last one read; with no rows the series keep
// their values. Then loads the group labels. A field holding no value reads
// 0 (the label: unchanged). A failure raises the database layer's error, its
// text naming the table. ErrorFlag is left alone.
void Load_GraphData_Table(AppState& state, int32_t CCode, int32_t SCode);

// The store's own steps, on the connection it holds: writes every field of
// the row the set is on (just added or in edit mode) from period PeriodNum of
// the series, then updates it.
void Save_GraphData_Record(AppState& state, RecordSet& rows, int32_t CCode, int32_t SCode, int16_t PeriodNum);

// Raises Overflow, naming the series and the period, when a value of the
// series of periods 1 to n is beyond what its field keeps (a capital or a
// charge beyond the 32-bit whole numbers): the store of those periods would
// fail on it.
void Check_GraphData_Range(const GraphData_Series& g, int16_t n);

// Rewrites the company's GraphData rows in place for periods 1 to n: rows
// kept are edited, missing ones added, those beyond period n deleted.
void Rewrite_GraphData_Records(AppState& state, Database& db, int32_t CCode, int32_t SCode, int16_t n);

// Rewrites the rows of the codes as periods 1 to n in one transaction: the
// existing rows in their stored order, then added rows or the surplus deleted;
// then saves the group labels and clears ErrorFlag. A failure is reported as
// message code 47 (ErrorFlag set) and leaves the stored rows as they were;
// within a company save holding the database this is a savepoint of its
// transaction.
void Save_GraphData_Table(AppState& state, int32_t CCode, int32_t SCode, int16_t n);

// Exactly one GraphData row per period 1 to NumYrs: the stored rows in order
// rewritten, the missing added, the surplus deleted; the series names are not
// written. Database errors reach the caller.
void Rewrite_GraphData_Rows(AppState& state, int32_t CCode, int32_t SCode);

}  // namespace qv
