/*
 * Ties one shared connection to a file with an optional transaction on it, both lasting as long as
 * the session.
 */
#include "store_session.h"

#include <optional>

#include "database.h"
#include "shared_connections.h"

namespace qv {

struct StoreSession::Impl {
  // transaction is declared after shared, so it is destroyed first.
  explicit Impl(const std::string& path) : shared(path) {}
  SharedConnection shared;
  std::optional<Transaction> transaction;
};

StoreSession::StoreSession(const std::string& path, Mode mode) : impl_(std::make_unique<Impl>(path)) {
  if (mode == Mode::Write) impl_->transaction.emplace(impl_->shared.database());
  if (mode == Mode::Read) impl_->transaction.emplace(impl_->shared.database(), Transaction::Mode::Read);
}

// The transaction ends (rolled back unless committed) before the connection.
StoreSession::~StoreSession() = default;

void StoreSession::commit() {
  // Empty for Mode::Connection, where there is nothing to commit.
  if (impl_->transaction) impl_->transaction->commit();
}

Database& StoreSession::database() { return impl_->shared.database(); }

}  // namespace qv
