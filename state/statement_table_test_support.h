#pragma once
// Tests build their companies by writing the statement tables directly: the
// key the document would hand a command, made for them.

#include <cstddef>
#include <functional>

#include "app_state.h"
#include "engine_state.h"
#include "statement_table.h"
#include "statement_writes.h"

namespace qv {

struct FigureKeyForTests {
  static const FigureKey& key() {
    static const FigureKey k;
    return k;
  }
};

inline const FigureKey& test_figure_key() { return FigureKeyForTests::key(); }

// The state's statement tables and records as the document lends them to a
// change of the tables as a whole.
inline StatementWrites test_writes(EngineState& e) {
  const FigureKey& key = test_figure_key();
  return {e.StatPLArr.write(key), e.BSArr.write(key), e.ChangeEqtyArr.write(key), e.CostRec_Arr.write(key)};
}
inline StatementWrites test_writes(AppState& state) { return test_writes(state.engine); }

// What the main window's hook for a change of the tables as a whole does,
// without a document: runs the change on the state's tables.
inline ReplaceTables test_replace(AppState& state) {
  return [&state](const std::function<void(const StatementWrites&)>& change) { change(test_writes(state)); };
}

// The table or records to fill.
inline Table& writable(StatementTable& table) { return table.write(test_figure_key()); }
template <typename Record, int Lo, int Hi>
BoundedArray<Record, Lo, Hi>& writable(StatementRecords<Record, Lo, Hi>& records) {
  return records.write(test_figure_key());
}

// A table of the engine state, a statement table or another, named by its
// member: what a table of test cases lists.
struct EngineTableMember {
  EngineTableMember(std::nullptr_t = nullptr) {}
  EngineTableMember(Table EngineState::*t) : table(t) {}
  EngineTableMember(StatementTable EngineState::*t) : statement(t) {}
  explicit operator bool() const { return table || statement; }
  const Table& of(const EngineState& e) const { return table ? e.*table : (e.*statement).table(); }
  Table& of(EngineState& e) const { return table ? e.*table : writable(e.*statement); }
  Table EngineState::*table = nullptr;
  StatementTable EngineState::*statement = nullptr;
};

}  // namespace qv
