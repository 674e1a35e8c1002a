#pragma once
// Moving one period of an imported exchange file's P&L detail lines into
// StatPLArr. The program's own file carries every item on the line its
// export writer fills, and each cell goes back unchanged into the row of its
// field (the line table's map). A spreadsheet-prepared template carries only
// the details, on its own line numbers: they are read as numbers (the number
// a cell's text begins with, blanks ignored, 0 when it begins with none) or
// copied where the template rules say so, and the totals are worked out from
// them in double precision.
//
// The import/export dialog is one of these (it shares them with the import
// steps); the import calls the importers for periods 1..NumYrs in the order
// sales, other income, cost of goods sold, interest, non-operating items,
// variable and fixed expenses, other costs (its own step), extraordinary
// items. Each writes column j of the rows of its case and nothing else; an
// error (a line or period outside the tables) reaches the caller with the
// rows written so far kept.

#include <cstdint>

#include "app_state.h"
#include "exchange_lines.h"
#include "table.h"

namespace qv {

class ExchangeImportSteps {
 public:
  // Not 0 while the file being imported is the program's own exchange file;
  // 0 for a spreadsheet-prepared template. Set by the import's check of the
  // header line before any line is stored.
  int16_t FromOwnExport = 0;
  // The net interest of the latest template period imported (total interest
  // less capitalised interest), which the Australian template totals add in.
  double TemplateNetInt = 0;

  void Import_StatPL_Sales_Data(AppState& state, const Table& ImportArr, int16_t j);
  void Import_StatPL_OthInc_Data(AppState& state, const Table& ImportArr, int16_t j);
  void Import_StatPL_COGS_Data(AppState& state, const Table& ImportArr, int16_t j);
  void Import_StatPL_Interest_Data(AppState& state, const Table& ImportArr, int16_t j);
  void Import_StatPL_NonOpCost_Data(AppState& state, const Table& ImportArr, int16_t j);
  void Import_StatPL_VarExp_Data(AppState& state, const Table& ImportArr, int16_t j);
  void Import_StatPL_FixExp_Data(AppState& state, const Table& ImportArr, int16_t j);
  void Import_StatPL_ExtItems_Data(AppState& state, const Table& ImportArr, int16_t j);

  // The own-file case of any P&L writer's lines (the section driver's and
  // the other costs' too): each cell of period j copied unchanged into its
  // StatPLArr row, in the layout of CurrCountry.
  static void Copy_Own_Lines(AppState& state, exchange::Writer writer, const Table& ImportArr, int16_t j);

 private:
  void import_period(AppState& state, exchange::Writer writer, const Table& ImportArr, int16_t j);
};

}  // namespace qv
