#pragma once
// A total that would pass the 32-bit range: error 6 whose text names the
// total, followed by the heading of its period once that is known
// ("Total Current Liabilities, Dec - 2019,"), and which carries the
// statement line that would hold the total and the period, each as far as
// it is known, so that a screen showing the line can frame it. The rules
// name the line they work out; the company's document adds the statement
// and the period it works them out for. No Qt.

#include <cstdint>
#include <optional>
#include <string>

#include "column_sums.h"
#include "qv_error.h"
#include "section_lines.h"
#include "statement_cells.h"

namespace qv {

// A line of a statement in a period.
struct StatementLineAt {
  Statement statement;
  int16_t item;
  int16_t period;
  bool operator==(const StatementLineAt&) const = default;
};

class PassingTotal : public QvError {
 public:
  // A total named `name`: the line `item` of `statement` (item 0: no line).
  PassingTotal(std::string name, std::optional<Statement> statement, int16_t item);

  const std::string& name() const { return name_; }
  int16_t item() const { return item_; }
  // 0 until the period is known.
  int16_t period() const { return period_; }
  // The line and its period, when the line is known.
  std::optional<StatementLineAt> line() const;

  // The same total in the statement (unless its statement is known) of the
  // period (unless its period is known) headed `heading`.
  PassingTotal in(Statement statement, int16_t period, const std::string& heading) const;

 private:
  PassingTotal(std::string name, int16_t item, std::optional<Statement> statement, int16_t period,
               const std::string& heading);

  std::string name_;
  int16_t item_ = 0;
  std::optional<Statement> statement_;
  int16_t period_ = 0;
};

// The error 6 of `work` as a PassingTotal of the statement's line `item`
// named `name`, unless it is named already; other errors go on as they are.
template <typename Work>
auto Named_Line(Statement statement, const std::string& name, int16_t item, Work&& work) -> decltype(work()) {
  try {
    return work();
  } catch (const QvError& e) {
    if (e.number() != kOverflow || std::string(e.what()) != error_text(kOverflow)) throw;
    throw PassingTotal(name, statement, item);
  }
}

// The same naming the line by its shown caption in `lines`.
template <typename Work>
auto Named_Line(Statement statement, SectionLines lines, int16_t item, Work&& work) -> decltype(work()) {
  return Named_Line(statement, shown_caption(lines, item), item, std::forward<Work>(work));
}

// The error 6 of `work` for `period` as a PassingTotal with the statement
// and the period: a total not named yet is named `what` (no line; with no
// `what` it goes on unnamed), one named already keeps its name, line and a
// period it names. Other errors go on as they are.
template <typename Work>
auto Passing_In(Statement statement, int16_t period, const std::string& heading, const std::string& what, Work&& work)
    -> decltype(work()) {
  try {
    return work();
  } catch (const PassingTotal& e) {
    throw e.in(statement, period, heading);
  } catch (const QvError& e) {
    if (e.number() != kOverflow) throw;
    const std::string named = e.what();
    // A text that names its period already ends with the heading's comma.
    if (!named.empty() && named.back() == ',') throw;
    const std::string name = named == error_text(kOverflow) ? what : named;
    if (name.empty()) throw;
    throw PassingTotal(name, statement, 0).in(statement, period, heading);
  }
}

}  // namespace qv
