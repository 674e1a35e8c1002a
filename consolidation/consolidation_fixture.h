#pragma once
// Companies to consolidate, for the tests and benchmarks: Companies and
// Subsidiaries rows and statements written by the period-record writers, each
// stored field holding a distinct amount.

#include <array>
#include <cstdint>
#include <string>

namespace qv::testing {

// The amount a fixture company (seed 1 to 9) stores in item row `row` of its
// period p: distinct for every row and period, positive, and small enough for
// four companies to add up (and be recalculated) within 32 bits.
int32_t fixture_amount(int seed, int row, int period);

// A rate, factor or charge of a fixture company, for the cells that hold one
// (the stored graph series' cost of capital included, row 0).
double fixture_rate(int seed, int row, int period);

// The stored graph series a fixture company fills: series k (1 to 12, in
// this order) holds fixture_amount(seed, k, p).
extern const std::array<const char*, 12> kGraphSeries;

// The heading of a fixture period: "Jun - <first_year + p - 1>".
std::string fixture_heading(int first_year, int p);

struct FixtureStatements {
  int16_t periods = 3;
  int seed = 1;
  int first_year = 2001;  // heading year of period 1
  int16_t months = 12;
  // write StatBSheet, Adjustments, GraphData and (not Australian) ChangeSHEqty rows
  bool balance_sheet = true;
};

// Adds a company of the country with its statements; returns its CCode.
int32_t add_fixture_company(const std::string& db_path, const std::string& country, const std::string& name,
                            const FixtureStatements& statements, int16_t year_end = 6);

// Adds a subsidiary of company ccode with its statements; returns its SCode.
int32_t add_fixture_subsidiary(const std::string& db_path, const std::string& country, int32_t ccode,
                               const std::string& name, const FixtureStatements& statements, int16_t year_end = 6);

// Writes the statements of the codes through the library's writers, and
// status rows with every allocation setting empty and an empty
// carried-forward row.
void write_fixture_statements(const std::string& db_path, const std::string& country, int32_t ccode, int32_t scode,
                              const FixtureStatements& statements);

}  // namespace qv::testing
