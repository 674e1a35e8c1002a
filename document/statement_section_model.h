#pragma once
// A statement section shown as a table model over the company's document:
// rows the section's lines (section_lines.h), columns the periods given.
// The edit role is the amount as the table holds it; the display role the
// picture a year column shows ("###,###,##0"); the row headers are the
// catalogue's captions, the column headers the periods' headings. Typed
// lines are editable, but the model is a view: it writes nothing (a figure
// typed goes to the section's open edit, DocumentEdit, which writes it to
// the document at its commit), and it follows the document's changes,
// whoever made them. A section is of the balance sheet unless the model is
// given its statement.
// Of the periods given, the columns are those the company holds: when the
// document's tables are replaced the model resets, and a period the company
// no longer holds (the last one deleted, a shorter company imported) has no
// column until a company holds it again.

#include <cstdint>
#include <vector>

#include <QAbstractTableModel>

#include "company_document.h"
#include "section_lines.h"
#include "statement_item.h"

namespace qv {

class DocumentEdit;

class StatementSectionModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  StatementSectionModel(CompanyDocument& document, SectionLines lines, StatementItems catalogue,
                        std::vector<int16_t> periods, QObject* parent = nullptr);
  StatementSectionModel(CompanyDocument& document, Statement statement, SectionLines lines,
                        StatementItems catalogue, std::vector<int16_t> periods, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The figures typed into the section's view are held in `edit` (none
  // until a model is given one), which the view hands them to: the model's
  // own edit, besides which others' typing shows (follow_typing).
  void typed_in(const DocumentEdit& edit);

  // While edits other than its own are open (a section or schedule typed
  // into over it), or its own holds figures of other sections' lines (a
  // window's edit that the sections opened from it type into too), the
  // lines no figure is typed into here (worked out, or kept by a schedule)
  // show what committing the figures every open edit holds would leave
  // (CompanyDocument::open_edits_preview), and the document's figures again
  // once those edits are gone: a view that stands behind the sections and
  // schedules typed into (a summary, a section behind its schedule). While
  // what they hold is refused its cells stay as they were. Told once the
  // change that typed is over (from the event loop).
  void follow_typing();

  // The row of an item, -1 when the section has no such line.
  int row_of(int16_t item) const;
  int16_t item(int row) const { return lines_[static_cast<size_t>(row)].item; }
  int16_t period(int column) const { return periods_.at(static_cast<size_t>(column)); }
  SectionLines lines() const { return lines_; }
  Statement statement() const { return statement_; }
  CompanyDocument& document() { return document_; }

 private:
  void document_changed(const QList<int>& items, const QList<int>& periods, Statement statement);
  void document_reset();
  // Every cell, once the figures the open edits hold changed.
  void typing_changed();
  // Whether an edit other than the model's own is open, or the model's own
  // holds figures typed into lines not of the section.
  bool others_typing() const;
  // The column headings of the periods whose headings changed.
  void headings_changed(const QList<int>& periods);
  // The periods given that the company holds.
  std::vector<int16_t> held_periods() const;

  CompanyDocument& document_;
  Statement statement_ = Statement::BalanceSheet;
  SectionLines lines_;
  StatementItems catalogue_;
  std::vector<int16_t> given_;
  std::vector<int16_t> periods_;  // the shown columns' periods
  const DocumentEdit* edit_ = nullptr;  // where typed figures are held, if anywhere
  bool follows_typing_ = false;
  bool typing_pending_ = false;  // a change of the typing is yet to be told
  bool shows_others_ = false;    // the cells last told show others' typing
};

}  // namespace qv
