// The link wizard's shared state: the connection to the chosen source and
// what the pages read from it.

#include "link_session.h"

#include "odbc_connection.h"
#include "prompter.h"

namespace qv {

// The argument is moved into the member, so the body has to read context and not wizard_context.
LinkSession::LinkSession(LinkState& link_state, LinkWizardContext wizard_context)
    : link(link_state), context(std::move(wizard_context)) {
  if (!context.Connect)
    context.Connect = [](const std::string& dsn, const std::string& uid, const std::string& pwd) {
      return std::unique_ptr<SourceConnection>(OdbcConnection::connect(dsn, uid, pwd));
    };
  ResultingPeriods = context.NumYrs;
}

LinkSession::~LinkSession() = default;

bool LinkSession::OpeningConnection(const std::string& dsn, const std::string& uid, const std::string& pwd) {
  try {
    connection_ = context.Connect(dsn, uid, pwd);
    // A connector may also return null instead of throwing; the result is then false and no
    // message is shown.
    ConnectionOpen = connection_ != nullptr;
  } catch (const SourceError& e) {
    for (const SourceDiagnostic& d : e.diagnostics())
      message_box(d.Text + "\n" + std::to_string(d.Number), MsgButtons::Ok, MsgIcon::None, "");
    ConnectionOpen = false;
  }
  return ConnectionOpen;
}

void LinkSession::CloseConnection() {
  connection_.reset();
  ConnectionOpen = false;
}

// When one table is nominated to several data types, the lowest number is returned. An empty name
// matches the first data type that has no table.
int16_t LinkSession::Find_Table_DataType(const std::string& name) const {
  for (int16_t d = 1; d <= 4; ++d)
    if (link.LinkSources[d].TableName == name) return d;
  return 0;
}

void LinkSession::Retrieve_DBase_Col_Names(int16_t d, const std::string& table) {
  if (table.empty() || !connection_) return;
  // Replaces the names read earlier, so they belong to the table asked for last.
  link.LinkSources[d].ColumnNames = connection_->columns(table);
}

}  // namespace qv
