/*
 * Forwards each call to a RecordSet held by pointer, so the header needs no full definition of it.
 */
#include "stored_rows.h"

#include "database.h"

namespace qv {

StoredRows::StoredRows(RecordSet rows) : rows_(std::make_unique<RecordSet>(std::move(rows))) {}
// A moved-from object holds no set, so it must not be read or stepped until it is assigned again.
StoredRows::StoredRows(StoredRows&&) noexcept = default;
StoredRows& StoredRows::operator=(StoredRows&&) noexcept = default;
StoredRows::~StoredRows() = default;

int StoredRows::record_count() const { return rows_->record_count(); }
bool StoredRows::eof() const { return rows_->eof(); }
void StoredRows::move_first() { rows_->move_first(); }
void StoredRows::move_next() { rows_->move_next(); }
void StoredRows::move_last() { rows_->move_last(); }
Cell StoredRows::field(const std::string& name) const { return rows_->field(name); }
bool StoredRows::has_field(const std::string& name) const { return rows_->has_field(name); }

}  // namespace qv
