/*
 * Turns document amounts into table cells by mapping a row to its line's item and a column to its
 * period, and keeps no amounts of its own. Signals from the document are translated back the same
 * way, into refreshes of the cells or headings they touch, or into a full reset. Once typing is
 * followed, lines not typed here may take their value from the preview of the open edits instead,
 * and both the refresh and the cell value decide that through the same test, others_typing.
 */
#include "statement_section_model.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include <QPointer>

#include "document_edit.h"
#include "number_format.h"

namespace qv {

StatementSectionModel::StatementSectionModel(CompanyDocument& document, SectionLines lines,
                                             StatementItems catalogue, std::vector<int16_t> periods,
                                             QObject* parent)
    : StatementSectionModel(document, Statement::BalanceSheet, lines, catalogue, std::move(periods), parent) {}

// held_periods() runs in the initialiser list and reads document_ and given_, so both must stay
// declared before periods_ in the class.
StatementSectionModel::StatementSectionModel(CompanyDocument& document, Statement statement, SectionLines lines,
                                             StatementItems catalogue, std::vector<int16_t> periods,
                                             QObject* parent)
    : QAbstractTableModel(parent),
      document_(document),
      statement_(statement),
      lines_(lines),
      catalogue_(catalogue),
      given_(std::move(periods)),
      periods_(held_periods()) {
  connect(&document_, &CompanyDocument::changed, this, &StatementSectionModel::document_changed);
  connect(&document_, &CompanyDocument::reset, this, &StatementSectionModel::document_reset);
  connect(&document_, &CompanyDocument::headings_changed, this, &StatementSectionModel::headings_changed);
}

void StatementSectionModel::headings_changed(const QList<int>& periods) {
  for (size_t c = 0; c < periods_.size(); ++c)
    if (periods.contains(periods_[c])) emit headerDataChanged(Qt::Horizontal, static_cast<int>(c), static_cast<int>(c));
}

// Filters the periods given in their own order: with 1, 2 and 5 given and three periods held, the
// columns are 1 and 2.
std::vector<int16_t> StatementSectionModel::held_periods() const {
  std::vector<int16_t> held;
  const int16_t count = document_.period_count();
  std::copy_if(given_.begin(), given_.end(), std::back_inserter(held),
               [count](int16_t p) { return p >= 1 && p <= count; });
  return held;
}

void StatementSectionModel::document_reset() {
  beginResetModel();
  // Worked out again from given_, which is never trimmed, so a dropped period can return; the
  // change must sit between the begin and end calls for views to discard their old indexes.
  periods_ = held_periods();
  endResetModel();
}

int StatementSectionModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int StatementSectionModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(periods_.size());
}

int StatementSectionModel::row_of(int16_t item) const {
  const auto it = std::find_if(lines_.begin(), lines_.end(), [item](const SectionLine& l) { return l.item == item; });
  return it == lines_.end() ? -1 : static_cast<int>(it - lines_.begin());
}

void StatementSectionModel::follow_typing() {
  // A second connection would deliver each signal twice.
  if (follows_typing_) return;
  follows_typing_ = true;
  connect(&document_, &CompanyDocument::typing_changed, this, &StatementSectionModel::typing_changed);
}

bool StatementSectionModel::others_typing() const {
  return document_.has_open_edit_besides(edit_) || (edit_ && edit_->holds_besides(statement_, lines_));
}

void StatementSectionModel::typing_changed() {
  // Told once the change that typed is over (the views are amid handing
  // their figures on), once for any number of figures.
  if (typing_pending_) return;
  typing_pending_ = true;
  // Queued with the model as context, so the call is dropped if the model is destroyed first; the
  // QPointer covers the document going first, since document_ is a plain reference.
  QMetaObject::invokeMethod(
      this,
      [this, alive = QPointer<CompanyDocument>(&document_)] {
        typing_pending_ = false;
        if (!alive || rowCount() == 0 || columnCount() == 0) return;
        // The figures typed into this section alone its view works out
        // itself; once the others' are gone, the document's show again.
        const bool others = others_typing();
        // The flag gives one last refresh after the others close: others open, cells told, flag
        // true; others gone, told once more, flag false; later typing in this section alone
        // returns here.
        if (!others && !shows_others_) return;
        // While the figures held are refused the cells stay as they were.
        if (others && !document_.open_edits_preview()) return;
        shows_others_ = others;
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole, Qt::EditRole});
      },
      Qt::QueuedConnection);
}

QVariant StatementSectionModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !checkIndex(index)) return {};
  const int16_t line = item(index.row());
  const int16_t p = period(index.column());
  double value = document_.amount(statement_, line, p);
  // A line typed here shows what the document holds: the view keeps what is
  // typed over it.
  const bool typed_here = lines_[static_cast<size_t>(index.row())].kind == LineKind::Typed;
  if (follows_typing_ && !typed_here && others_typing())
    if (const CompanyDocument::TriedFigures* typed = document_.open_edits_preview())
      value = cell_leading_number(typed->of(statement_)(line, p));
  switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(format_number(value, kPicAmount));
    case Qt::EditRole: return value;
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    default: return {};
  }
}

QVariant StatementSectionModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) {
    // Checked first because period() throws on a column out of range and item() does not check its
    // row at all.
    if (section < 0 || section >= columnCount()) return {};
    return QString::fromStdString(document_.heading(period(section)));
  }
  if (section < 0 || section >= rowCount()) return {};
  const StatementItem* found = find_item(catalogue_, item(section));
  return found && found->caption ? QString::fromUtf8(found->caption) : QString();
}

Qt::ItemFlags StatementSectionModel::flags(const QModelIndex& index) const {
  if (!index.isValid() || !checkIndex(index)) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  // The flag only lets a view open an editor; setData is not overridden, so the model itself
  // refuses writes.
  if (lines_[static_cast<size_t>(index.row())].kind == LineKind::Typed) f |= Qt::ItemIsEditable;
  return f;
}

// Only the address is kept, and others_typing() reads through it, so the edit must outlive its use
// here.
void StatementSectionModel::typed_in(const DocumentEdit& edit) { edit_ = &edit; }

void StatementSectionModel::document_changed(const QList<int>& items, const QList<int>& periods,
                                             Statement statement) {
  // The other statement's rows are other items.
  if (statement != statement_) return;
  for (int changed_item : items) {
    const int row = row_of(static_cast<int16_t>(changed_item));
    if (row < 0) continue;
    for (int p : periods) {
      // Items and periods without a cell are passed over: with columns 3 and 4, a change in
      // periods 1 and 3 refreshes column 0 alone.
      const auto it = std::find(periods_.begin(), periods_.end(), p);
      if (it == periods_.end()) continue;
      const QModelIndex cell = index(row, static_cast<int>(it - periods_.begin()));
      emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
    }
  }
}

}  // namespace qv
