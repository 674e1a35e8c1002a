#pragma once
// What the link wizard's pages share, without a widget: the LinkState the
// wizard works on, the context that says what differs between the program
// and the link library, the connection to the chosen data source, the data
// types on offer and the form's public variables (the chosen template, the
// run flags, the resulting period count). The pages read and change the
// wizard's state here; what they show stays in their own widgets.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link_state.h"
#include "quarvel_gen_func.h"
#include "source_connection.h"
#include "workbook_run.h"

namespace qv {

struct WorkbookFields;

using SourceConnector =
    std::function<std::unique_ptr<SourceConnection>(const std::string& dsn, const std::string& uid,
                                                     const std::string& pwd)>;

struct LinkWizardContext {
  LinkSettings Settings;     // country ("AUS" or "US"), period columns, ...
  std::string CurrDB;        // the working database holding the templates
  std::string HelpFileName;
  int16_t NumYrs = 0;        // the company's period count N
  bool CompanyOpen = true;   // Start stays off without a company
  IQuarvelGenFunc* Lib = nullptr;
  SourceConnector Connect;   // the ODBC connection unless a test passes another
  std::function<std::vector<DataSourceEntry>()> DriverManager;  // the ODBC list unless given
  WorkbookOpener Opener;     // FreeXL unless given
  // Shows the workbook dialog over the fields; true when it read the
  // workbook. The "Source Spread Sheet" dialog unless given.
  std::function<bool(WorkbookFields&)> WorkbookDialogRunner;
  // The link library's wizard: the period condition in years, the year rows
  // written after a database run, no options message after a run, no extra
  // connection message, opened maximised.
  bool Library = false;
};

class LinkSession {
 public:
  // Without a connector of its own the session connects through ODBC.
  LinkSession(LinkState& link, LinkWizardContext context);
  ~LinkSession();
  LinkSession(const LinkSession&) = delete;
  LinkSession& operator=(const LinkSession&) = delete;

  LinkState& link;
  LinkWizardContext context;

  // Public variables of the form.
  bool GetExcelSheetSuccessful = false;
  bool TemplatePathChanged = false;
  std::string LinkTemplateName;
  bool UserOpenTemplate = false;
  bool ItemClickPending = false;
  bool ConnectionOpen = false;
  // The period count the chosen write option records (N until one is chosen).
  int16_t ResultingPeriods = 0;

  // The data types the data-type box offers, in its order.
  std::vector<int16_t> data_types;

  const std::string& country() const { return context.Settings.Country; }

  // Connects to a data source; a refusal is told, one message per
  // diagnostic of the driver. True when the connection is open.
  bool OpeningConnection(const std::string& dsn, const std::string& uid, const std::string& pwd);
  void CloseConnection();
  // The open connection, or null.
  SourceConnection* connection() const { return connection_.get(); }

  // The data type a source table is nominated to, 0 for none.
  int16_t Find_Table_DataType(const std::string& name) const;
  // Reads the field names of the data type's source table from the open
  // connection into its source record (nothing without a table or a
  // connection).
  void Retrieve_DBase_Col_Names(int16_t d, const std::string& table);

 private:
  std::unique_ptr<SourceConnection> connection_;
};

}  // namespace qv
