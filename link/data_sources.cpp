// Sources of the link wizard.

#include "data_sources.h"

#include <filesystem>

#include "odbc_connection.h"
#include "text_case.h"

namespace qv {

// Replaces the list on each call, so a repeated call does not pile up entries. The workbook entry
// goes in last, and both look-ups below return the first match, so an ODBC source with the same
// name or driver text wins over it.
void List_Data_Sources(LinkState& link, const std::function<std::vector<DataSourceEntry>()>& driver_manager) {
  // An empty std::function tests false, which is how the default argument leads to
  // odbc_data_sources().
  link.DataSourceList = driver_manager ? driver_manager() : odbc_data_sources();
  link.DataSourceList.push_back({kWorkbookSourceName, kWorkbookDriver});
  // Counted after the workbook entry is added: three ODBC sources give 4.
  link.NumDataSources = static_cast<int16_t>(link.DataSourceList.size());
}

std::string Get_DSN_Of_Driver(const LinkState& link, const std::string& driver) {
  for (const DataSourceEntry& e : link.DataSourceList)
    if (same_text_any_case(e.Driver, driver)) return e.Name;
  return "";
}

std::string Get_Driver_Of_DSN(const LinkState& link, const std::string& dsn) {
  for (const DataSourceEntry& e : link.DataSourceList)
    if (same_text_any_case(e.Name, dsn)) return e.Driver;
  return "";
}

std::string Get_File_Type_Of_Driver(const std::string& driver) {
  struct Row {
    const char* driver;
    const char* mask;
  };
  static constexpr Row kDrivers[] = {
      {"", "*.*"},
      {"SQL Server", "*.*"},
      {"Microsoft dBase Driver (*.dbf)", "*.dbf"},
      {"Microsoft Excel Driver (*.xls)", "*.xls"},
      {"Microsof FoxPro Driver (*.dbf)", "*.dbf"},
      {"Microsoft Access Driver (*.mdb)", "*.mdb"},
      {"Microsoft Paradox Driver (*.db)", "*.db"},
      {"Microsoft ODBC for Oracle", "*.*"},
      {"SQLite3", "*.mdb"},
      {"SQLite", "*.mdb"},
      {kWorkbookDriver, "*.xls"},
  };
  // The table goes first and needs the whole name to match, whatever its case. An empty driver
  // therefore gives "*.*", while an unknown one falls through to "".
  for (const Row& r : kDrivers)
    if (same_text_any_case(driver, r.driver)) return r.mask;
  const std::string file = upper_case(std::filesystem::path(driver).filename().string());
  // rfind with position 0 matches only at the start of the name. "/x/libsqliteodbc-0.99.so" is cut
  // to its file name and raised to "LIBSQLITEODBC-0.99.SO", so it gives "*.mdb".
  if (file.rfind("LIBSQLITE3ODBC", 0) == 0 || file.rfind("LIBSQLITEODBC", 0) == 0) return "*.mdb";
  return "";
}

std::optional<WizardStepCaption> Set_Wizard_Step(LinkState& link, int16_t step) {
  // Stored before the step is judged, so a step outside 1 to 3 still changes ConnectStage although
  // no caption comes back.
  link.ConnectStage = step;
  switch (step) {
    case 1: return WizardStepCaption{"Co&nnect", "Connect to the external data source"};
    case 2: return WizardStepCaption{"&OK", "Link to the external data source"};
    case 3:
      return WizardStepCaption{"&Finish",
                               "Retrieve data from the external data source, calculate and display the results."};
    default: return std::nullopt;
  }
}

}  // namespace qv
