#pragma once
// One change of the company's document, all or none: made at the start of
// whatever changes figures, it keeps the tables the document writes (the
// profit and loss, the balance sheet, the US changes in equity) and every
// cost-reconciliation record as they stand; what the change announces is
// held. commit() keeps the change and tells the views once, one changed per
// statement (the items and periods of every announcement it held). Ended
// without commit (a refusal raised through it), it puts every table and
// record back as it was and tells nothing: the views were told nothing of
// it. A change made while another is under way joins it: one keeping, and
// the outer one decides. A trial (CompanyDocument::try_out) is a change that
// never commits, with its own keeping, also inside another change.

#include <optional>
#include <vector>

#include <QList>

#include "engine_state.h"
#include "statement_cells.h"
#include "table.h"

namespace qv {

// The tables and records the document writes.
struct DocumentFigures {
  Table pl, bs, equity;
  PeriodArray<CostRec> costs;
  const Table& of(Statement statement) const;
};

class DocumentChange;

// What a change asks of the document it changes (CompanyDocument).
class ChangedDocument {
 protected:
  ~ChangedDocument() = default;
  // The figures as they stand, and putting kept ones back (nothing told).
  virtual DocumentFigures figures() const = 0;
  virtual void put_back(const DocumentFigures& kept) = 0;
  // Tells the views of a change's announcement (none under way by then).
  virtual void announce(const QList<int>& items, const QList<int>& periods, Statement statement) = 0;

  DocumentChange* change_ = nullptr;  // the change under way

 private:
  friend class DocumentChange;
};

class DocumentChange {
 public:
  explicit DocumentChange(ChangedDocument& document);
  ~DocumentChange();
  DocumentChange(const DocumentChange&) = delete;
  DocumentChange& operator=(const DocumentChange&) = delete;

  // Keeps the change and announces what it held (the outermost change).
  void commit();
  // An announcement of the change, told at its commit.
  void hold(const QList<int>& items, const QList<int>& periods, Statement statement);

 private:
  friend class CompanyDocument;  // makes its trials
  enum class Kind { Change, Trial };
  DocumentChange(ChangedDocument& document, Kind kind);

  ChangedDocument& document_;
  DocumentChange* before_;  // the change under way when this one began
  bool joined_;             // part of the change under way
  bool committed_ = false;
  std::optional<DocumentFigures> kept_;  // as they stood, unless joined
  struct Held {
    Statement statement;
    QList<int> items, periods;
  };
  std::vector<Held> held_;
};

}  // namespace qv
