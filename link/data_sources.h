#pragma once
// The sources the link wizard offers: the machine's ODBC data sources with
// the file type their driver stands for, the workbook source, the template
// look-up and the captions of the wizard's step button.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "link_state.h"

namespace qv {

// The workbook source, listed after the ODBC data sources: no ODBC driver
// reads workbooks here, so the wizard reads them itself.
inline constexpr const char* kWorkbookSourceName = "Spreadsheet Workbook (*.xls)";
inline constexpr const char* kWorkbookDriver = "Workbook Driver (*.xls)";

// Fills DataSourceList and NumDataSources from the driver manager (the ODBC
// one unless a test passes another), then the workbook entry.
void List_Data_Sources(LinkState& link,
                       const std::function<std::vector<DataSourceEntry>()>& driver_manager = {});

// The first data source whose driver is `driver` (any case); "" when none.
std::string Get_DSN_Of_Driver(const LinkState& link, const std::string& driver);
// The driver of the first data source named `dsn` (any case); "" when none.
std::string Get_Driver_Of_DSN(const LinkState& link, const std::string& dsn);

// The file mask a driver stands for: "*.*", "*.dbf", "*.xls", "*.mdb",
// "*.db", or "" for a driver not in the table. SQLite drivers ("SQLite3",
// "SQLite", a library named libsqlite3odbc* or libsqliteodbc*) count as
// "*.mdb", the workbook driver as "*.xls".
std::string Get_File_Type_Of_Driver(const std::string& driver);

struct WizardStepCaption {
  std::string Caption;
  std::string Tooltip;
};
// Sets ConnectStage and gives the step button's caption and tooltip for
// steps 1 to 3 (nothing for another step: the button keeps its texts).
std::optional<WizardStepCaption> Set_Wizard_Step(LinkState& link, int16_t step);

}  // namespace qv
