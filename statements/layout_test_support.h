#pragma once
// Helpers shared by the layout tests.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "app_state.h"
#include "dimension_arrays.h"
#include "qv_error.h"
#include "statement_table_test_support.h"

namespace qv::testing {

// A state with the tables dimensioned for `country` and a company of
// `num_yrs` periods; on the heap because the state is large.
inline std::unique_ptr<AppState> dimensioned_state(const std::string& country, int16_t num_yrs = 1) {
  auto s = std::make_unique<AppState>();
  s->company.CurrCountry = country;
  s->company.NumYrs = num_yrs;
  Dimension_Arrays(*s, test_writes(*s));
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

// The same layout expected for another country code.
inline LayoutCase with_country(LayoutCase c, const char* country) {
  c.country = country;
  return c;
}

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

// Every cell of periods first..last holds the single rule in the `single`
// items, the double rule in the `dbl` items, and `elsewhere` (nothing unless
// given) in every other item.
inline void expect_only_separators_in(const Table& table, int first, int last, const std::string& single,
                                      const std::string& dbl, const Cell& elsewhere = Cell()) {
  const std::set<int> s = item_set(single);
  const std::set<int> d = item_set(dbl);
  int wrong = 0;
  for (int item = 1; item <= table.rows(); ++item) {
    const Cell want = s.count(item) ? Cell("________") : d.count(item) ? Cell("========") : elsewhere;
    for (int p = first; p <= last; ++p) {
      if (table(item, p) != want && ++wrong <= 5) {
        ADD_FAILURE() << "item " << item << " period " << p << ": expected "
                      << (want.is_empty() ? "nothing" : "'" + want.text() + "'") << ", got '"
                      << table(item, p).text() << "'";
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

// The same over every period column of the table.
inline void expect_only_separators(const Table& table, const std::string& single, const std::string& dbl) {
  expect_only_separators_in(table, 1, table.cols(), single, dbl);
}

// The caption list and the table hold the layout `c` describes: every item is
// exactly one of captioned, uncaptioned and separator, and every cell holds
// its separator or nothing.
inline void expect_captions_and_separators(const TextTable& labels, const Table& table, const LayoutCase& c) {
  ASSERT_EQ(labels.size(), c.rows);
  const std::set<int> captions = captioned_items(labels);
  EXPECT_EQ(captions.size(), c.captions);
  std::set<int> uncaptioned = item_set(c.uncaptioned);
  for (int i : item_set(std::string(c.single_rules) + ", " + c.double_rules)) uncaptioned.insert(i);
  EXPECT_EQ(captions.size() + uncaptioned.size(), static_cast<size_t>(c.rows));
  for (int i : uncaptioned) EXPECT_FALSE(captions.count(i)) << "item " << i << " has a caption";
  expect_only_separators(table, c.single_rules, c.double_rules);
}

// A caption expected at an item of the Australian (aus true) or the US layout.
struct CaptionSample {
  bool aus;
  int item;
  const char* caption;
};

// Builds both layouts with `build` and compares the samples with the caption
// list `labels` of the engine state.
inline void expect_sample_captions(void (*build)(AppState&), TextTable EngineState::*labels,
                                   std::span<const CaptionSample> samples) {
  auto aus = dimensioned_state("AUS");
  auto us = dimensioned_state("US");
  build(*aus);
  build(*us);
  for (const CaptionSample& x : samples) {
    const AppState& s = x.aus ? *aus : *us;
    EXPECT_EQ((s.engine.*labels)(x.item), x.caption) << (x.aus ? "AUS" : "US") << " item " << x.item;
  }
}

// A state whose tables have the shape of the other layout than the one
// `country` ("AUS" or "US") selects, with CurrCountry set to `country`.
inline std::unique_ptr<AppState> state_of_other_shape(const std::string& country) {
  auto s = dimensioned_state(country == "AUS" ? "US" : "AUS");
  s->company.CurrCountry = country;
  return s;
}

// The items of `labels` that `loader` writes: every caption is first set to a
// marker, and the items whose caption changed are returned.
template <typename Loader>
std::set<int> items_written_by(AppState& state, TextTable& labels, Loader&& loader) {
  for (int i = 1; i <= labels.size(); ++i) labels(i) = "?";
  const TextTable before = labels;
  loader(state);
  return changed_items(before, labels);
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
