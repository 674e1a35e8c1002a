#pragma once
// The program state's hold on the open company's document, the one writer of
// the statement tables that the entry screens show (document/company_document.h).
// The state only carries it: the document is made over the state the first
// time a screen asks for it, so the state needs no Qt header.

#include <functional>
#include <memory>
#include <stdexcept>

#include "statement_cells.h"

namespace qv {

class CompanyDocument;

struct DocumentHold {
  DocumentHold() = default;
  // A copy of the state (kept to be put back after a failed command) is no
  // second holder: the document works on the state it was made over, so the
  // copy holds nothing, and assigning one leaves the document held as it is.
  DocumentHold(const DocumentHold&) noexcept {}
  DocumentHold& operator=(const DocumentHold&) noexcept { return *this; }
  ~DocumentHold() = default;

  // Where the recalculation hands the cells of the statement tables it works
  // out itself (the period a roll-over freed, rebuilt from the one before):
  // the document writes them with its key and tells no view, as the
  // recalculation tells none of its results. Set by the document made over
  // the state, cleared when it goes; a copy of the state holds none.
  std::function<void(const StatementCells&)> put_recalculated;

  // Declared last, so the document goes before the hand it clears.
  std::shared_ptr<CompanyDocument> document;
};

// Hands the recalculation's cells to the document holding the state's
// tables; with no document there, nothing can write them and the command
// fails (std::logic_error).
inline void Put_Recalculated_Cells(DocumentHold& hold, const StatementCells& cells) {
  if (!hold.put_recalculated) throw std::logic_error("No company document holds the statement tables.");
  hold.put_recalculated(cells);
}

}  // namespace qv
