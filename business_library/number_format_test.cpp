/*
 * Checks how numbers are read, rounded and formatted, using tables of inputs paired with the exact
 * value, text or error number expected. Loops feed the rows to one conversion and attach the input
 * to any failure, so a broken row can be told from its neighbours. Cells are built from several
 * number types, text, empty and null, because the conversions treat these kinds differently. The
 * final test repeats a few conversions under a decimal-comma locale, which is process-wide state.
 */
#include "number_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "qv_error.h"
#include "test_dir.h"

using qv::Cell;

namespace {

// Either a value or the error number the conversion raises.
struct Int32Case {
  Cell in;
  long long want;  // value, when err == 0
  // 0 means the conversion must return; any other value must equal the number carried by the
  // QvError it raises.
  int err;
};

// Whole-number rounding: ties to even, the sign of zero kept as the C
// library's nearest-rounding gives it, large and non-finite values unchanged.
TEST(NumberFormat, RoundHalfEvenMatchesNearestRounding) {
  // 0.49999999999999994 is the largest double below 0.5: adding 0.5 and truncating would give 1,
  // not 0. 4503599627370495.5 is the last tie below 2^52 and goes to the even 4503599627370496;
  // from there on doubles have no fraction and come back unchanged.
  const double cases[] = {0.0,  -0.0, 0.3,  -0.3, 0.5,  -0.5, 1.5,  -1.5, 2.5,  -2.5,
                          0.49999999999999994, 1234.5, 1235.5, -1234.5, 2147483647.5,
                          4503599627370495.5, 4503599627370496.0, 9007199254740993.0,
                          1e300, -1e300, 1e-310, HUGE_VAL, -HUGE_VAL};
  for (double v : cases) {
    const double want = std::nearbyint(v);
    const double got = qv::round_half_even(v);
    EXPECT_EQ(got, want) << v;
    // EXPECT_EQ takes 0.0 and -0.0 as equal, so the sign needs its own check: -0.3 must give -0.
    EXPECT_EQ(std::signbit(got), std::signbit(want)) << v;
  }
  // NaN never equals itself, so it cannot be a row of the table above.
  EXPECT_TRUE(std::isnan(qv::round_half_even(std::nan(""))));
}

TEST(NumberFormat, CellToStoredInt32) {
  // The range is tested after rounding: 2147483647.4 becomes 2147483647 and fits, while
  // 2147483647.5 goes to the even 2147483648 and overflows. An empty cell gives 0, but a cell with
  // empty text is a type mismatch.
  const Int32Case cases[] = {
      {Cell(1234.5), 1234, 0},
      {Cell(1235.5), 1236, 0},
      {Cell(2.5), 2, 0},
      {Cell(3.5), 4, 0},
      {Cell(-2.5), -2, 0},
      {Cell(-3.5), -4, 0},
      {Cell(1234.4f), 1234, 0},
      {Cell(int16_t{-7}), -7, 0},
      {Cell(int32_t{1500}), 1500, 0},
      {Cell(true), -1, 0},
      {Cell("1500"), 1500, 0},
      {Cell("1,234"), 1234, 0},
      {Cell(" 12.5 "), 12, 0},
      {Cell("-1,234,567"), -1234567, 0},
      {Cell("(500)"), -500, 0},
      {Cell("1e3"), 1000, 0},
      {Cell(), 0, 0},
      {Cell(2147483647.0), 2147483647, 0},
      {Cell(2147483647.4), 2147483647, 0},
      {Cell(-2147483648.0), -2147483648LL, 0},
      {Cell("2147483647"), 2147483647, 0},
      {Cell(2147483647.5), 0, qv::kOverflow},
      {Cell(2147483648.0), 0, qv::kOverflow},
      {Cell(-2147483649.0), 0, qv::kOverflow},
      {Cell("2147483648"), 0, qv::kOverflow},
      {Cell::null(), 0, qv::kInvalidUseOfNull},
      {Cell("12a"), 0, qv::kTypeMismatch},
      {Cell("abc"), 0, qv::kTypeMismatch},
      {Cell(""), 0, qv::kTypeMismatch},
      {Cell("1,,2"), 0, qv::kTypeMismatch},
      {Cell(",12"), 0, qv::kTypeMismatch},
  };
  for (const auto& c : cases) {
    // cell_text gives "" for empty, null and empty text alike, so the kind number tells those rows
    // apart.
    SCOPED_TRACE(qv::cell_text(c.in) + " kind " + std::to_string(static_cast<int>(c.in.kind())));
    if (c.err == 0) {
      EXPECT_EQ(qv::cell_to_int32(c.in), c.want);
    } else {
      // EXPECT_THROW would check only the exception's type; catching it here lets the error number
      // be compared too.
      try {
        qv::cell_to_int32(c.in);
        ADD_FAILURE() << "no error";
      } catch (const qv::QvError& e) {
        EXPECT_EQ(e.number(), c.err);
      }
    }
  }
}

TEST(NumberFormat, CellToInt16AndSingle) {
  EXPECT_EQ(qv::cell_to_int16(Cell(12.5)), 12);
  EXPECT_EQ(qv::cell_to_int16(Cell("32767")), 32767);
  EXPECT_EQ(qv::cell_to_int16(Cell(-32768.0)), -32768);
  try {
    // The tie goes to the even 32768, one past the largest int16_t.
    qv::cell_to_int16(Cell(32767.5));
    ADD_FAILURE();
  } catch (const qv::QvError& e) {
    EXPECT_EQ(e.number(), qv::kOverflow);
  }
  EXPECT_FLOAT_EQ(qv::cell_to_single(Cell("7.46")), 7.46f);
  try {
    // A finite double, but far beyond the largest float, about 3.4e38.
    qv::cell_to_single(Cell(1e300));
    ADD_FAILURE();
  } catch (const qv::QvError& e) {
    EXPECT_EQ(e.number(), qv::kOverflow);
  }
}

TEST(NumberFormat, LeadingNumber) {
  // Blanks are skipped even between digits, so "1 2 3" reads 123, while a comma ends the number.
  // An exponent mark without digits is dropped: "1e" reads 1.
  const std::pair<const char*, double> cases[] = {
      {"12,000", 12},  {"(500)", 0},  {"  42 ", 42},   {"1 2 3", 123}, {"-5", -5},
      {"- 5", -5},     {"abc", 0},    {"", 0},         {"12a", 12},    {"3.25x", 3.25},
      {"1e3", 1000},   {".5", 0.5},   {"+7", 7},       {"1e", 1},
  };
  for (const auto& [text, want] : cases) EXPECT_DOUBLE_EQ(qv::leading_number(text), want) << text;
  EXPECT_DOUBLE_EQ(qv::cell_leading_number(Cell(int32_t{300})), 300);
  EXPECT_DOUBLE_EQ(qv::cell_leading_number(Cell()), 0);
  EXPECT_THROW(qv::cell_leading_number(Cell::null()), qv::QvError);
}

TEST(NumberFormat, NumericText) {
  for (const char* yes : {"1", " 1 ", "-1", "+1", "1,234", "1,234.50", "12.", ".5", "1e3", "1E-2", "(500)"})
    EXPECT_TRUE(qv::is_numeric_text(yes)) << yes;
  // Stricter than leading_number: the whole text must fit, so "12a" and "1 2" are refused although
  // they begin with a number.
  for (const char* no : {"", " ", "12a", "a12", "1e", "1,", "-", ".", "1.2.3", "()", "1 2", "$5"})
    EXPECT_FALSE(qv::is_numeric_text(no)) << no;
}

TEST(NumberFormat, Pictures) {
  struct Case {
    double v;
    std::string_view pic;
    const char* want;
  };
  // Halves go away from zero here, so 2.5 shows as 3 where cell_to_int32 gives 2. The double
  // nearest 2.675 lies slightly below it, yet 2.68 is expected, so the tie is judged on the
  // decimal text. A carry can add a group, as 999.5 gives "1,000", and a value rounded to zero
  // loses its minus sign.
  const Case cases[] = {
      {7.456, qv::kPicRate, "7.46"},
      {1234567.891, qv::kPicRate, "1,234,567.89"},
      {0, qv::kPicRate, "0.00"},
      {-0.001, qv::kPicRate, "0.00"},
      {2.675, qv::kPicRate, "2.68"},
      {-2.675, qv::kPicRate, "-2.68"},
      {1, qv::kPicRate2, "1.0"},
      {7.5, qv::kPicRate2, "7.5"},
      {12.25, qv::kPicRate2, "12.25"},
      {0, qv::kPicRate2, "0.0"},
      {7.456, qv::kPicRate2, "7.46"},
      {1234.5, qv::kPicRate2, "1234.5"},
      {0.9535, qv::kPicFactor, "0.9535"},
      {1, qv::kPicFactor, "1.0"},
      {0.95355, qv::kPicFactor, "0.9536"},
      {1234567.5, qv::kPicAmount, "1,234,568"},
      {-1234567.5, qv::kPicAmount, "-1,234,568"},
      {999.5, qv::kPicAmount, "1,000"},
      {0.4, qv::kPicAmount, "0"},
      {2.5, qv::kPicWhole, "3"},
      {1234567, qv::kPicWhole, "1234567"},
      {-0.5, qv::kPicWhole, "-1"},
      {3.14159, "#0.0#", "3.14"},
      {12, "###0.0#", "12.0"},
      {2.675, "###0.##", "2.68"},
      {12, "###0.##", "12"},
      {1234.5, "###0.##", "1234.5"},
      {-1.005, "###0.##", "-1.01"},
      {-0.004, "###0.##", "0"},
      {0.005, "#,##0.00", "0.01"},
      {30.0000011920929, qv::kPicGroupedRate, "30.0"},
      {1234.567, qv::kPicGroupedRate, "1,234.57"},
      {0, qv::kPicGroupedRate, "0.0"},
      {50, qv::kPicTwoDecimals, "50"},
      {-2.5, qv::kPicFixedTwo, "-2.50"},
      {12345.678, qv::kPicFixedTwo, "12345.68"},
  };
  for (const auto& c : cases) EXPECT_EQ(qv::format_number(c.v, c.pic), c.want) << c.v << " " << c.pic;
}

TEST(NumberFormat, FormatCellAndText) {
  EXPECT_EQ(qv::format_cell(Cell("1234.5"), qv::kPicAmount), "1,235");
  EXPECT_EQ(qv::format_cell(Cell("n/a"), qv::kPicAmount), "n/a");
  EXPECT_EQ(qv::format_cell(Cell(), qv::kPicAmount), "");
  EXPECT_EQ(qv::format_cell(Cell::null(), qv::kPicAmount), "");
  EXPECT_EQ(qv::cell_text(Cell(12.5)), "12.5");
  EXPECT_EQ(qv::cell_text(Cell(int32_t{-40})), "-40");
  // Widened to double, 0.1f is about 0.100000001490116, which 15 digits would reveal; the text
  // must still be the short one.
  EXPECT_EQ(qv::cell_text(Cell(0.1f)), "0.1");
  EXPECT_EQ(qv::number_text(1e20), "1e+20");
  // The sum is 0.30000000000000004 as a double; 15 significant digits drop the tail.
  EXPECT_EQ(qv::number_text(0.1 + 0.2), "0.3");
}

// A process locale with a decimal comma (as a Qt program takes from the
// user's settings) changes nothing.
TEST(NumberFormat, IndependentOfTheProcessLocale) {
  // Declared at test scope because LOCPATH may point into this directory until the end.
  qv::testing::TestDir dir;
  const char* found = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  if (!found) {
    // Build the locale for this test when the machine has none installed.
    const std::string cmd = "localedef -i de_DE -f UTF-8 '" + dir.file("de_DE.UTF-8") + "' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) == 0) {
      // Must be set before the second setlocale call, which looks for the newly built locale
      // there.
      setenv("LOCPATH", dir.path().c_str(), 1);
      found = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    }
  }
  if (!found) GTEST_SKIP() << "no decimal-comma locale on this machine";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  ASSERT_STREQ(probe, "1,5");  // the locale really is in force
  // A locale-bound reader would take the comma as the decimal point and stop at 1.234, giving 1.
  EXPECT_EQ(qv::cell_to_int32(Cell("1,234.5")), 1234);
  EXPECT_DOUBLE_EQ(qv::leading_number("3.25"), 3.25);
  EXPECT_EQ(qv::number_text(12.5), "12.5");
  EXPECT_EQ(qv::cell_text(Cell(0.1f)), "0.1");
  EXPECT_EQ(qv::format_number(7.456, qv::kPicRate), "7.46");
  // The locale belongs to the whole process, so tests run later would otherwise inherit the
  // decimal comma.
  std::setlocale(LC_NUMERIC, "C");
  unsetenv("LOCPATH");
}

}  // namespace
