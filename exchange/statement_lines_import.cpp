// The statement lines of one imported period, for every section the line
// tables describe: the program's own file copied cell by cell into the rows
// its lines name, a template's rows read, copied or worked out in the order
// the template table lists them.

#include "import_cells.h"
#include "import_steps.h"
#include "number_format.h"
#include "qv_error.h"

namespace qv {

using exchange::Target;
using exchange::TemplateTreatment;
using exchange::Writer;

namespace {

Table& target_table(EngineState& e, const StatementWrites& tables, Target target) {
  switch (target) {
    case Target::StatPLArr: return tables.pl;
    case Target::BSArr: return tables.bs;
    case Target::AdjArr: return e.AdjArr;
    case Target::ChangeEqtyArr: return tables.equity;
    case Target::WACC_Arr: return e.WACC_Arr;
    case Target::None: break;
  }
  raise(kSubscript, "a line without a table");
}

}  // namespace

void ExchangeImportSteps::Copy_Own_Lines(AppState& state, const StatementWrites& tables, Writer writer,
                                         const Table& ImportArr, int16_t j) {
  for (const auto& e : exchange::writer_lines(exchange::exchange_layout(state.company.CurrCountry), writer)) {
    if (e.target == Target::None) continue;
    target_table(state.engine, tables, e.target)(e.row, j) = ImportArr(e.line, j);
  }
}

void ExchangeImportSteps::import_period(AppState& state, const StatementWrites& tables, Writer writer,
                                        const Table& ImportArr, int16_t j) {
  if (FromOwnExport != 0) {
    Copy_Own_Lines(state, tables, writer, ImportArr, j);
    return;
  }
  EngineState& e = state.engine;
  for (const auto& t : exchange::template_pl_lines(exchange::exchange_layout(state.company.CurrCountry), writer)) {
    Table& table = target_table(e, tables, t.target);
    auto sum = [&table, j](std::span<const int16_t> rows) {
      double total = 0;
      for (int16_t r : rows) total += Import_Number(table(r, j));
      return total;
    };
    auto total = [&] { return Import_Total(sum(t.plus) - sum(t.minus), t.row); };
    Cell& cell = table(t.row, j);
    switch (t.treatment) {
      case TemplateTreatment::Copied: cell = ImportArr(t.template_line, j); break;
      case TemplateTreatment::Read: cell = Cell(Import_Number(ImportArr, t.template_line, j)); break;
      case TemplateTreatment::Computed: {
        const double value = total();
        cell = Cell(value);
        if (t.net_interest) TemplateNetInt = value;
        break;
      }
      case TemplateTreatment::Carried:
        cell = Cell(j == 1 ? Import_Number(ImportArr, t.template_line, j) : Import_Number(table(t.plus[0], j - 1)));
        break;
      case TemplateTreatment::Formatted: {
        // A line the file does not have stays an empty cell, as a copied one does.
        const Cell& source = ImportArr(t.template_line, j);
        cell = source.is_empty() ? Cell() : Cell(format_cell(source, kPicAmount));
        break;
      }
      case TemplateTreatment::FromPL: cell = Cell(Import_Number(e.StatPLArr(t.plus[0], j))); break;
      case TemplateTreatment::PositivePart: {
        const double value = total();
        cell = Cell(value < 0 ? 0.0 : value);
        break;
      }
      case TemplateTreatment::Shortfall: {
        const double value = total();
        cell = Cell(value < 0 ? -value : 0.0);
        break;
      }
    }
  }
}

}  // namespace qv
