#pragma once
// Helpers shared by the layout tests.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app_state.h"
#include "dimension_arrays.h"
#include "qv_error.h"

namespace qv::testing {

// A state with the tables dimensioned for `country` and a company of
// `num_yrs` periods; on the heap because the state is large.
inline std::unique_ptr<AppState> dimensioned_state(const std::string& country, int16_t num_yrs = 1) {
  auto s = std::make_unique<AppState>();
  s->company.CurrCountry = country;
  s->company.NumYrs = num_yrs;
  Dimension_Arrays(*s);
  return s;
}

// The expected shape of one country layout, with its item lists written as in
// a layout description.
struct LayoutCase {
  const char* country;
  int rows;
  size_t captions;          // captions the layout writes itself
  const char* uncaptioned;  // items other than separators that keep no caption
  const char* single_rules;
  const char* double_rules;
};

inline void PrintTo(const LayoutCase& c, std::ostream* os) { *os << '"' << c.country << '"'; }

// Item numbers written as in a layout description: "5-14, 16, 19-31".
inline std::vector<int> items(const std::string& list) {
  std::vector<int> out;
  std::stringstream in(list);
  std::string part;
  while (std::getline(in, part, ',')) {
    const auto dash = part.find('-');
    const int first = std::stoi(part.substr(0, dash));
    const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
    for (int i = first; i <= last; ++i) out.push_back(i);
  }
  return out;
}

inline std::set<int> item_set(const std::string& list) {
  const auto v = items(list);
  return {v.begin(), v.end()};
}

// Items whose caption is not empty.
inline std::set<int> captioned_items(const TextTable& labels) {
  std::set<int> out;
  for (int i = 1; i <= labels.size(); ++i) {
    if (!labels(i).empty()) out.insert(i);
  }
  return out;
}

// Items whose caption differs between two lists of the same size.
inline std::set<int> changed_items(const TextTable& before, const TextTable& after) {
  std::set<int> out;
  for (int i = 1; i <= after.size(); ++i) {
    if (before(i) != after(i)) out.insert(i);
  }
  return out;
}

// Every cell of periods 1..44 holds the single rule in the `single` items, the
// double rule in the `dbl` items, and nothing anywhere else.
inline void expect_only_separators(const Table& table, const std::string& single, const std::string& dbl) {
  const std::set<int> s = item_set(single);
  const std::set<int> d = item_set(dbl);
  int wrong = 0;
  for (int item = 1; item <= table.rows(); ++item) {
    const Cell want = s.count(item) ? Cell("________") : d.count(item) ? Cell("========") : Cell();
    for (int p = 1; p <= table.cols(); ++p) {
      if (table(item, p) != want && ++wrong <= 5) {
        ADD_FAILURE() << "item " << item << " period " << p << ": expected "
                      << (want.is_empty() ? "nothing" : want.text()) << ", got '" << table(item, p).text() << "'";
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

inline bool all_empty(const Table& table) {
  for (int item = 1; item <= table.rows(); ++item) {
    for (int p = 1; p <= table.cols(); ++p) {
      if (!table(item, p).is_empty()) return false;
    }
  }
  return true;
}

template <typename F>
void expect_error(int number, F&& f) {
  try {
    f();
    ADD_FAILURE() << "no error raised, expected " << number;
  } catch (const QvError& e) {
    EXPECT_EQ(e.number(), number);
  }
}

}  // namespace qv::testing
