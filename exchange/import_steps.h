#pragma once
// The import steps of the import/export dialog: the import table the reader
// fills, what it knows of the file, and the importers that move the file's
// lines into the tables of the new company.
//
// The program's own file carries every item on the line its export writer
// fills, and each cell goes back unchanged into the row of its field (the
// line table's map). A spreadsheet-prepared template carries only the
// details, on its own line numbers: they are read as numbers (the number a
// cell's text begins with, blanks ignored, 0 when it begins with none) or
// copied where the template rules say so, and the totals are worked out from
// them in double precision.
//
// The reader calls the period importers for periods 1..NumYrs in ascending
// order, the P&L before the changes in equity of the same period (each takes
// what the one before left), and hands the lines that are not one value per
// period (detail blocks, switches, carried-forward amounts, graph data,
// labels) to their importer as they are read. An importer writes column j
// of its rows and nothing else; an error (a strict number that is not one, a
// line or period outside the tables, a value out of range) reaches the
// caller with the rows written so far kept, and the reader goes on with its
// next step. The period importers write the statement tables the reader
// was lent by the document of the company being read.

#include <cstdint>
#include <string>
#include <vector>

#include "app_state.h"
#include "exchange_lines.h"
#include "import_fields.h"
#include "statement_writes.h"
#include "table.h"

namespace qv {

class ExchangeImportSteps {
 public:
  // Not 0 while the file being imported is the program's own exchange file;
  // 0 for a spreadsheet-prepared template. Set by the import's check of the
  // header line before any line is stored.
  int16_t FromOwnExport = 0;
  // The lines the reader reads, header included.
  int16_t LinesInFile = 0;
  // The import table: (line of the file, period), the lines that hold one
  // value per period; every other cell empty.
  Table ImportArr;
  // The net interest of the latest template period imported (total interest
  // less capitalised interest), which the Australian template totals add in.
  double TemplateNetInt = 0;
  // What the last read left out, one entry per line or period step, in the
  // order met ("Line 42: ...", "Period 2, profit and loss account: ...").
  std::vector<std::string> Abandoned;

  // The P&L schedules of period j.
  void Import_StatPL_Sales_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr, int16_t j);
  void Import_StatPL_OthInc_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr, int16_t j);
  void Import_StatPL_COGS_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr, int16_t j);
  void Import_StatPL_Interest_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr, int16_t j);
  void Import_StatPL_NonOpCost_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr, int16_t j);
  void Import_StatPL_VarExp_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr, int16_t j);
  void Import_StatPL_FixExp_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr, int16_t j);
  void Import_StatPL_ExtItems_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr, int16_t j);
  // The other costs of period j and the period's three write-off amounts
  // (Cap_Arr rows 1, 8, 15 and the capitalised items' amounts).
  void Import_StatPL_OthCost_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr, int16_t j);

  // The P&L of period j: headings and months, the schedules in order, the
  // totals (the program's own file: copied, the total expenses and
  // operating result as numbers; a template: worked out), the caption of
  // the Australian row 67 and the cost-reconciliation record of the period.
  void Import_StatPL_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr, int16_t j);

  // US layout: the changes in shareholders' equity of period j, then their
  // eleven equity rows of the balance sheet (BSArr 150-157, 161-163).
  void Import_ChangeSHEqty_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr, int16_t j);

  // The label lines of the program's own file (Australian 343-344, US
  // 478-483): the extraordinary-items label(s), the five graph-series names
  // and the US sales, cost-of-sales, variable and fixed-expense labels.
  // Field k goes to the k-th label of the line; a line with fewer fields
  // sets the labels it has and raises 9.
  void Import_Labels_Data(AppState& state, const ImportFields& fields, int16_t line);

  // The balance sheet of period j: its five sections in this order, each
  // taking the totals of the ones before (total assets, total liabilities,
  // in a template the P&L's retained profit and, US layout, the equity rows
  // the changes in equity placed). The program's own file fills every row
  // of its lines, totals included, as they stand; a template reads its
  // details and works out every subtotal and total.
  void Import_StatBS_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr, int16_t j);
  void Import_StatBS_CA_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr, int16_t j);
  void Import_StatBS_NCA_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr, int16_t j);
  void Import_StatBS_CL_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr, int16_t j);
  void Import_StatBS_NCL_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr, int16_t j);
  void Import_StatBS_SE_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr, int16_t j);

  // The additional adjustments of period j (an Australian template's
  // amounts of rows 8 to 20 kept as "###,###,##0" texts).
  void Import_ManAdj_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr, int16_t j);
  // The operating leases of period j: the program's own file copied, a
  // template's amounts, total and rate, then its computed rows.
  void Import_OpLease_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr, int16_t j);
  // A template's discount factors, present values, rate used, lease and
  // interest charge of period j, from the amounts, the discount rate (two
  // decimals) and the period's months. A rate that is not a number, or one
  // of -100 or less, raises before any of them is stored.
  void Calc_OpLease_Import_Details(AppState& state, int16_t j);
  // The cost of capital of period j: the own file's nine rows copied, or a
  // template's six inputs with the cost of equity, cost of debt and WACC
  // worked out in single precision.
  void Import_WACC_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr, int16_t j);

  // The lines that are not one value per period: capitalised expenditure,
  // assets, switch states, carried-forward amounts, stored graph data. The
  // program's own file takes each line's fields in the order the line table
  // gives them; a template's blocks go by the line's place in its block.
  void Import_Capital_Data(AppState& state, const ImportFields& fields, int16_t line);
  void Import_CapWO_Data(AppState& state, const ImportFields& fields, int16_t line);
  // A switch line with other than its number of fields shows "Error in
  // importing adjustments details." and, on the next line, the line and
  // its count against the count it must have; it changes nothing.
  void Import_Adjustment_Status(AppState& state, const ImportFields& fields, int16_t line);
  void Import_StatPL_Status(AppState& state, const ImportFields& fields, int16_t line);
  void Import_StatBS_Adjustments(AppState& state, const ImportFields& fields, int16_t line);
  void Import_AdjStatus_Data(AppState& state, const ImportFields& fields, int16_t line);
  void Import_Asset_Status(AppState& state, const ImportFields& fields, int16_t line);
  // The carried-forward amounts (two decimals; a line of another count is
  // passed over; an amount beyond the 32-bit range of its stored field
  // raises 6, the amounts before it kept), then every entry's adjustment
  // from its switch.
  void Import_AccumCF_Data(AppState& state, const ImportFields& fields);
  // The consolidated flag and the 13 stored analysis series.
  void Import_GraphData(AppState& state, const ImportFields& fields, int16_t line);
  // What a template does not carry of a capitalised item and of the assets:
  // method, allocation "FC", no history, not rolled over (the assets named
  // "ASSET 1" to "ASSET 5"), then their schedules worked out.
  void Set_Capital_Import_Defaults(AppState& state, CapExp_Record& record);
  void Set_Asset_Import_Defaults(AppState& state);
  // True when an element among periods 1 to NumYrs is not 0.
  static bool isAnyPeriodSet(const PeriodArray<int16_t>& series, int16_t NumYrs);

  // The own-file case of any statement writer's lines: each cell of period
  // j copied unchanged into the row its line names, in the layout of
  // CurrCountry.
  static void Copy_Own_Lines(AppState& state, const StatementWrites& tables, exchange::Writer writer,
                             const Table& ImportArr, int16_t j);

 private:
  // One writer's rows of period j: Copy_Own_Lines for the program's own
  // file, the template table's rows for a template.
  void import_period(AppState& state, const StatementWrites& tables, exchange::Writer writer, const Table& ImportArr,
                     int16_t j);
};

}  // namespace qv
