/*
 * Checks value_text, which turns a stored cell into one field of an exchange line, by running a
 * table of cells, formats and expected texts through it.
 */
#include "exchange_text.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::exchange {
namespace {

struct Case {
  Cell value;
  Format format;
  std::string text;
};

TEST(ExchangeText, ValueToText) {
  // Text holding a comma is expected in quotes, while plain text goes bare. A quote mark at the
  // start also brings quotes around the field and turns the inner marks into apostrophes, but
  // marks further on stay as they are. CR and LF each become a space, hence the two spaces in the
  // last row.
  const Case cases[] = {
      {Cell(12.5f), Format::Single, "12.5"},
      {Cell(0.25f), Format::Single, "0.25"},
      {Cell(-0.5f), Format::Single, "-0.5"},
      {Cell(1.0f / 3.0f), Format::Single, "0.3333333"},
      {Cell(1e-9f), Format::Single, "0.000000001"},
      {Cell(3.0f), Format::Single, "3"},
      {Cell(0.1 + 0.2), Format::Double, "0.3"},
      {Cell(2000000001.25), Format::Double, "2000000001.25"},
      {Cell(int32_t{-35}), Format::Whole, "-35"},
      {Cell(int16_t{12}), Format::Whole, "12"},
      {Cell(int32_t{2147483647}), Format::Whole, "2147483647"},
      {Cell(true), Format::YesNo, "True"},
      {Cell(false), Format::YesNo, "False"},
      {Cell::null(), Format::Whole, "0"},
      {Cell::null(), Format::Single, "0"},
      {Cell::null(), Format::Text, "\"\""},
      {Cell("Net, sales"), Format::Text, "\"Net, sales\""},
      {Cell(""), Format::Text, "\"\""},
      {Cell("Jun - 2001"), Format::Text, "Jun - 2001"},
      {Cell("\"Big\" sales"), Format::Text, "\"'Big' sales\""},
      {Cell("say \"hi\""), Format::Text, "say \"hi\""},
      {Cell("two\r\nlines"), Format::Text, "two  lines"},
  };
  for (const Case& c : cases) EXPECT_EQ(value_text(c.value, c.format), c.text) << c.text;
}

}  // namespace
}  // namespace qv::exchange
