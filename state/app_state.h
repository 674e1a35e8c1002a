#pragma once
// The program's state: the current company and every in-memory table. The
// main window owns one and hands it to the screens and the engine; a test
// builds a fresh one.

#include "company_state.h"
#include "document_hold.h"
#include "engine_state.h"
#include "link_state.h"
#include "working_connection.h"

namespace qv {

struct AppState {
  CompanyState company;
  EngineState engine;
  LinkState link;  // the external data link
  // The connection to the working database (company.CurrDB), kept open by
  // the loads and saves of companies through the store; closed before that
  // file is compacted or deleted.
  WorkingConnection working_database;
  // The open company's document over these tables (document/company_document.h).
  DocumentHold document;
};

}  // namespace qv
