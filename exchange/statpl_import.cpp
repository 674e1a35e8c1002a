#include "import_steps.h"

#include "import_cells.h"

namespace qv {

using exchange::Writer;

void ExchangeImportSteps::Copy_Own_Lines(AppState& state, Writer writer, const Table& ImportArr, int16_t j) {
  Table& pl = state.engine.StatPLArr;
  for (const auto& e : exchange::writer_lines(exchange::exchange_layout(state.company.CurrCountry), writer)) {
    pl(e.row, j) = ImportArr(e.line, j);
  }
}

void ExchangeImportSteps::import_period(AppState& state, Writer writer, const Table& ImportArr, int16_t j) {
  if (FromOwnExport != 0) {
    Copy_Own_Lines(state, writer, ImportArr, j);
    return;
  }
  Table& pl = state.engine.StatPLArr;
  auto sum = [&pl, j](std::span<const int16_t> rows) {
    double total = 0;
    for (int16_t r : rows) total += Import_Number(pl(r, j));
    return total;
  };
  for (const auto& t : exchange::template_pl_lines(exchange::exchange_layout(state.company.CurrCountry), writer)) {
    switch (t.treatment) {
      case exchange::TemplateTreatment::Copied: pl(t.row, j) = ImportArr(t.template_line, j); break;
      case exchange::TemplateTreatment::Read:
        pl(t.row, j) = Cell(Import_Number(ImportArr, t.template_line, j));
        break;
      case exchange::TemplateTreatment::Computed: {
        const double value = Import_Total(sum(t.plus) - sum(t.minus), t.row);
        pl(t.row, j) = Cell(value);
        if (t.net_interest) TemplateNetInt = value;
        break;
      }
      case exchange::TemplateTreatment::Carried:
        pl(t.row, j) =
            Cell(j == 1 ? Import_Number(ImportArr, t.template_line, j) : Import_Number(pl(t.plus[0], j - 1)));
        break;
    }
  }
}

void ExchangeImportSteps::Import_StatPL_Sales_Data(AppState& s, const Table& a, int16_t j) {
  import_period(s, Writer::PL_Sales, a, j);
}
void ExchangeImportSteps::Import_StatPL_OthInc_Data(AppState& s, const Table& a, int16_t j) {
  import_period(s, Writer::PL_OthInc, a, j);
}
void ExchangeImportSteps::Import_StatPL_COGS_Data(AppState& s, const Table& a, int16_t j) {
  import_period(s, Writer::PL_COGS, a, j);
}
void ExchangeImportSteps::Import_StatPL_Interest_Data(AppState& s, const Table& a, int16_t j) {
  import_period(s, Writer::PL_Interest, a, j);
}
void ExchangeImportSteps::Import_StatPL_NonOpCost_Data(AppState& s, const Table& a, int16_t j) {
  import_period(s, Writer::PL_NonOpCost, a, j);
}
void ExchangeImportSteps::Import_StatPL_VarExp_Data(AppState& s, const Table& a, int16_t j) {
  import_period(s, Writer::PL_VarExp, a, j);
}
void ExchangeImportSteps::Import_StatPL_FixExp_Data(AppState& s, const Table& a, int16_t j) {
  import_period(s, Writer::PL_FixExp, a, j);
}
void ExchangeImportSteps::Import_StatPL_ExtItems_Data(AppState& s, const Table& a, int16_t j) {
  import_period(s, Writer::PL_ExtItems, a, j);
}

}  // namespace qv
