#pragma once
// A main window that shows nothing, for benchmarks that open and save
// companies without a screen.
#include "open_company.h"
#include "statement_table_test_support.h"
#include "statement_writes.h"

namespace qv::bench {

class NoWindow : public OpenFileWindow {
 public:
  void Show_Company_On_Main_Menu(const AppState&) override {}
  void Unload_Current_Frm() override {}
  void Show_StatPL_Not_Reconciled() override {}
  void Set_Edit_Items_By_Lock(bool) override {}
  void Replace_Tables(qv::AppState& state, const std::function<void(const StatementWrites&)>& change) override {
    test_replace(state)(change);
  }
};

}  // namespace qv::bench
