// The additional adjustments, operating leases and cost of capital of an
// imported file, read through the reader as the import reads them.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "import_test_support.h"
#include "number_format.h"
#include "reset_all_tables.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

using testing::TemplateFile;

// Each test builds a file as text, reads it with read() and looks at the resulting tables through
// context(). Steps given up on the way are listed in steps_.Abandoned.
class AdjustmentsImport : public testing::ImportReading {
 protected:
  Table& adj() { return context().engine.AdjArr; }
  Table& wacc() { return context().engine.WACC_Arr; }
  // Worked-out cells hold singles and copied ones hold text; this compares either as a number.
  // Column p is the period.
  double at(int row, int p = 1) { return cell_leading_number(adj()(row, p)); }

  // The tables of a company of that country as the reset leaves them.
  static AppState reset(const std::string& country) {
    // A state apart from the fixture's, so a test can compare rows the import must leave alone
    // with their initial values.
    AppState s;
    s.company.CurrCountry = country;
    RecordingMainWindowView view;
    Initialisation(s, test_writes(s), view);
    return s;
  }
};

TEST_F(AdjustmentsImport, OwnFileLinesLandInTheirRows) {
  struct Layout {
    std::string country;
    int first_line;
    std::vector<int> rows;  // of the lines from first_line on
  };
  const Layout layouts[] = {
      {"AUS", 162, {2, 3, 4, 5, 8, 12, 13, 16, 17, 20,                                      // adjustments
                    22, 23, 24, 25, 27, 29, 31, 32, 33, 34, 36, 37, 38, 39, 42, 44, 45, 46}},  // leases
      {"US", 268, {1, 2, 3, 4, 6, 9, 10, 13, 17, 18, 21, 22, 25,
                   27, 28, 29, 30, 32, 34, 36, 37, 38, 39, 41, 42, 43, 44, 46, 48, 49, 50}}};
  for (const Layout& l : layouts) {
    std::map<int, std::string> lines;
    for (size_t k = 0; k < l.rows.size(); ++k) {
      const int line = l.first_line + static_cast<int>(k);
      lines[line] = std::to_string(line) + ".5," + std::to_string(line);
    }
    ASSERT_TRUE(read(own_file(l.country, 2, l.country == "AUS" ? 189 : 324, lines)));
    EXPECT_TRUE(steps_.Abandoned.empty()) << ::testing::PrintToString(steps_.Abandoned);
    for (size_t k = 0; k < l.rows.size(); ++k) {
      const int line = l.first_line + static_cast<int>(k);
      EXPECT_EQ(adj()(l.rows[k], 1), Cell(std::to_string(line) + ".5")) << l.country << " line " << line;
      EXPECT_EQ(adj()(l.rows[k], 2), Cell(std::to_string(line))) << l.country << " line " << line;
    }
  }
}

// The two templates differ in treatment as well as in line numbers: 999.6 becomes "1,000" in
// Australian row 8 but stays "999.6" in US row 6.
TEST_F(AdjustmentsImport, TemplateAdjustments) {
  TemplateFile aus("AUS", 1);
  aus.set(233, {"12.5"}).set(236, {"-7"}).set(237, {"5"}).set(238, {"999.6"}).set(242, {"-1234567.4"});
  aus.set(250, {"77"});
  ASSERT_TRUE(read(aus.text()));
  EXPECT_EQ(adj()(2, 1), Cell("12.5"));  // copied
  EXPECT_EQ(adj()(5, 1), Cell("-7"));
  EXPECT_EQ(adj()(8, 1), Cell("1,000"));  // with thousands separators, no decimals
  EXPECT_EQ(adj()(12, 1), Cell("-1,234,567"));
  EXPECT_EQ(adj()(20, 1), Cell("77"));
  EXPECT_EQ(adj()(13, 1), Cell());        // a line the file does not have
  EXPECT_EQ(adj()(6, 1), reset("AUS").engine.AdjArr(6, 1));  // line 237 feeds no row

  TemplateFile us("US", 1);
  us.set(346, {"1"}).set(350, {"999.6"}).set(357, {"3"}).set(369, {"25"});
  ASSERT_TRUE(read(us.text()));
  EXPECT_EQ(adj()(1, 1), Cell("1"));
  EXPECT_EQ(adj()(6, 1), Cell("999.6"));  // copied unchanged
  EXPECT_EQ(adj()(13, 1), Cell("3"));
  EXPECT_EQ(adj()(25, 1), Cell("25"));
}

// Rows of the leases: Australian and US.
struct LeaseRows {
  // amount, factor and present are each the first of four consecutive rows, one for each lease
  // amount; the other members are single rows.
  int amount, total, rate, factor, present, total_pv, rate_used, lease, charge;
};
constexpr LeaseRows kAusLease{22, 27, 29, 31, 36, 42, 44, 45, 46};
constexpr LeaseRows kUsLease{27, 32, 34, 36, 41, 46, 48, 49, 50};

// Both countries get the same amounts and rate, so one set of expected figures serves two row
// layouts. The periods differ only in their months, 12 and 6.
TEST_F(AdjustmentsImport, TemplateLeasesAreWorkedOut) {
  for (const std::string country : {"AUS", "US"}) {
    const bool aus = country == "AUS";
    const LeaseRows& r = aus ? kAusLease : kUsLease;
    const int first = aus ? 254 : 373;
    TemplateFile t(country, 2);
    t.set(3, {"12", "6"});
    t.set(first, {"100", "100"}).set(first + 1, {"100", "100"}).set(first + 2, {"300", "300"});
    t.set(first + 3, {"500", "500"}).set(t.discount_rate_line(), {"10", "10"});
    ASSERT_TRUE(read(t.text()));
    EXPECT_TRUE(steps_.Abandoned.empty()) << ::testing::PrintToString(steps_.Abandoned);
    EXPECT_EQ(at(r.total), 1000) << country;
    EXPECT_EQ(adj()(r.rate, 1), Cell("10"));
    // At 10 per cent these are 1.1 to the power -0.5, -1.5, -3.5 and -7.5. Each amount times its
    // factor gives the present value, such as 300 x 0.7163506 = 214.90517.
    const double factors[] = {0.9534626, 0.8667842, 0.7163506, 0.4892771};
    const double present[] = {95.34626, 86.67842, 214.90517, 244.63853};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(adj()(r.factor + k, 1).kind(), Cell::Kind::Single);
      EXPECT_NEAR(at(r.factor + k), factors[k], 1e-4) << country << " factor " << k;
      EXPECT_NEAR(at(r.present + k), present[k], 1e-4) << country << " present value " << k;
    }
    EXPECT_NEAR(at(r.total_pv), 641.56837, 1e-4);
    EXPECT_NEAR(at(r.lease), 641.56837, 1e-4);
    EXPECT_EQ(adj()(r.rate_used, 1), Cell(10.0f));
    // The charge is the present value total times the rate, 641.56837 x 0.10 = 64.15684, scaled by
    // months / 12, which halves it in period 2.
    EXPECT_NEAR(at(r.charge, 1), 64.15684, 1e-4) << country;
    EXPECT_NEAR(at(r.charge, 2), 32.07842, 1e-4) << country;  // a 6-month period
  }
}

TEST_F(AdjustmentsImport, TemplateLeaseRates) {
  const LeaseRows& r = kAusLease;
  auto lease_file = [](const std::string& rate) {
    TemplateFile t("AUS", 1);
    t.set(254, {"100"}).set(255, {"100"}).set(256, {"300"}).set(257, {"500"});
    if (rate == "missing") {
      // The whole line is replaced by one field, so field 2, where period 1's rate is looked for,
      // is empty.
      t.raw(260, "x");
    } else {
      t.set(260, {rate});
    }
    return t.text();
  };
  // Two decimals of the rate are used.
  ASSERT_TRUE(read(lease_file("7.456")));
  EXPECT_EQ(adj()(r.rate, 1), Cell("7.456"));
  // The rate cell keeps the text as imported; the rounded rate goes to a row of its own.
  EXPECT_EQ(adj()(r.rate_used, 1), Cell(7.46f));

  // No rate: factors from it, nothing discounted.
  for (const std::string rate : {"0", "-50"}) {
    ASSERT_TRUE(read(lease_file(rate)));
    EXPECT_TRUE(steps_.Abandoned.empty());
    // The first factor is 1 / sqrt(1 + rate / 100): 1 for a rate of 0 and about 1.4142 for -50.
    // Such rates are accepted without an abandoned step, although the present values, the lease
    // and the charge stay 0.
    const double x = 1 + std::stod(rate) / 100;
    EXPECT_EQ(adj()(r.factor, 1), Cell(static_cast<float>(1 / std::sqrt(x)))) << rate;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(adj()(r.present + k, 1), Cell(0.0)) << rate;
    for (int row : {r.total_pv, r.lease, r.charge}) EXPECT_EQ(adj()(row, 1), Cell(0.0)) << rate << " row " << row;
  }

  // A rate that cannot be read, or one of -100 or less: the amounts, their
  // total and the rate cell are in place, nothing is worked out.
  const AppState before = reset("AUS");
  // At -100 the base 1 + rate / 100 is 0 and cannot be divided by; at -250.5 it is -1.505, which
  // has no real root.
  const std::pair<std::string, std::string> failing[] = {
      {"missing", "the discount rate \"\" in line 260, field 2, is not a number"},
      {"-100", "the discount rate -100 in line 260, field 2, is -100 or less"},
      {"-250.5", "the discount rate -250.5 in line 260, field 2, is -100 or less"}};
  for (const auto& [rate, why] : failing) {
    ASSERT_TRUE(read(lease_file(rate)));
    ASSERT_EQ(steps_.Abandoned.size(), 1u) << rate;
    EXPECT_EQ(steps_.Abandoned[0], "Period 1, operating leases: " + why);
    EXPECT_EQ(at(r.amount + 3), 500);
    EXPECT_EQ(at(r.total), 1000);
    EXPECT_EQ(adj()(r.rate, 1), rate == "missing" ? Cell() : Cell(rate));
    // The rows from the first factor to the charge, gaps included. Earlier reads in this test
    // filled them, so finding the reset's values also shows that a read starts from fresh tables.
    for (int row = r.factor; row <= r.charge; ++row) {
      EXPECT_EQ(adj()(row, 1), before.engine.AdjArr(row, 1)) << rate << " row " << row;
    }
  }
}

// Covers three sources: templates, whose results are worked out again, own files, whose results
// are copied, and an own file that ends before these lines.
TEST_F(AdjustmentsImport, CostOfCapital) {
  // A template: the inputs as singles, its own results ignored.
  TemplateFile t("AUS", 1);
  // The 99s stand in the template's result lines and must not reach the table. "40 per cent" must
  // be read by its leading number.
  t.set(265, {"5"}).set(266, {"10"}).set(267, {"1.2"}).set(268, {"99"}).set(270, {"8"}).set(271, {"30"});
  t.set(272, {"99"}).set(273, {"99"}).set(274, {"40 per cent"});
  ASSERT_TRUE(read(t.text()));
  // Row 5 is 5 + 1.2 x (10 - 5) = 11, row 10 is 8 x (1 - 0.30) = 5.6, and row 14 weighs them by
  // row 12: 0.4 x 5.6 + 0.6 x 11 = 8.84.
  const std::pair<int, float> rows[] = {{1, 5.0f},  {2, 10.0f}, {3, 1.2f},  {5, 11.0f}, {7, 8.0f},
                                        {8, 30.0f}, {10, 5.6f}, {12, 40.0f}, {14, 8.84f}};
  for (const auto& [row, value] : rows) {
    EXPECT_EQ(wacc()(row, 1).kind(), Cell::Kind::Single) << row;
    EXPECT_NEAR(wacc()(row, 1).number(), value, 1e-5) << "row " << row;
  }
  TemplateFile us("US", 1);
  us.set(433, {"5"}).set(434, {"10"}).set(435, {"1.2"}).set(437, {"8"}).set(438, {"30"}).set(440, {"40"});
  ASSERT_TRUE(read(us.text()));
  // The same inputs from the US lines must give the same result.
  EXPECT_NEAR(wacc()(14, 1).number(), 8.84, 1e-5);

  // The program's own file: the nine lines copied when it has them.
  std::map<int, std::string> lines;
  for (int line = 190; line <= 198; ++line) lines[line] = std::to_string(line) + ".5," + std::to_string(line);
  ASSERT_TRUE(read(own_file("AUS", 2, 344, lines)));
  const int wacc_rows[] = {1, 2, 3, 5, 7, 8, 10, 12, 14};
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(wacc()(wacc_rows[k], 1), Cell(std::to_string(190 + k) + ".5"));
    EXPECT_EQ(wacc()(wacc_rows[k], 2), Cell(std::to_string(190 + k)));
  }
  lines.clear();
  for (int line = 325; line <= 333; ++line) lines[line] = std::to_string(line);
  ASSERT_TRUE(read(own_file("US", 1, 483, lines)));
  EXPECT_EQ(wacc()(1, 1), Cell("325"));
  EXPECT_EQ(wacc()(14, 1), Cell("333"));

  // Statutory data only: the cost of capital keeps its initial values.
  ASSERT_TRUE(read(own_file("AUS", 2, 189)));
  const AppState before = reset("AUS");
  // The reads above filled this table, so its initial values must have been restored by this last
  // read.
  for (int row = 1; row <= wacc().rows(); ++row) EXPECT_EQ(wacc()(row, 1), before.engine.WACC_Arr(row, 1)) << row;
}

}  // namespace
}  // namespace qv
