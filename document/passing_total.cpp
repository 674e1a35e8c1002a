/*
 * Builds the range error that names a total, and returns a fuller copy of it as callers learn its
 * statement, period and heading.
 */
#include "passing_total.h"

#include <utility>

namespace qv {

PassingTotal::PassingTotal(std::string name, std::optional<Statement> statement, int16_t item)
    : PassingTotal(std::move(name), item, statement, 0, "") {}

// The error text reads `name` first because a base is initialised before the members, one of which
// moves it away.
PassingTotal::PassingTotal(std::string name, int16_t item, std::optional<Statement> statement, int16_t period,
                           const std::string& heading)
    : QvError(kOverflow, heading.empty() ? name : name + ", " + heading + ","),
      name_(std::move(name)),
      item_(item),
      statement_(statement),
      period_(period) {}

std::optional<StatementLineAt> PassingTotal::line() const {
  if (item_ == 0 || !statement_ || period_ == 0) return std::nullopt;
  return StatementLineAt{*statement_, item_, period_};
}

PassingTotal PassingTotal::in(Statement statement, int16_t period, const std::string& heading) const {
  // A known period keeps its text, so an outer caller cannot relabel it.
  if (period_ != 0) return PassingTotal(*this);
  return PassingTotal(name_, item_, statement_.value_or(statement), period, heading);
}

}  // namespace qv
