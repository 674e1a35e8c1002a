#pragma once
// The program state's hold on the open company's document, the one writer of
// the statement tables that the entry screens show (document/company_document.h).
// The state only carries it: the document is made over the state the first
// time a screen asks for it, so the state needs no Qt header.

#include <memory>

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

  std::shared_ptr<CompanyDocument> document;
};

}  // namespace qv
