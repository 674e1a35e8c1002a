#pragma once
// For tests of the company search: a working database with companies of
// several countries and industries, one with two subsidiaries whose rows
// differ from its own, and the scratch tables to look at.

#include <string>
#include <vector>

#include "core_test_support.h"
#include "number_format.h"
#include "shared_connections.h"

namespace qv::testing {

// Company codes of the fixture.
inline constexpr int32_t kAlpha = 1;    // "Alpha Mining": Australia, Mining
inline constexpr int32_t kBravo = 2;    // "Bravo Mining": USA, Mining
inline constexpr int32_t kCharlie = 3;  // "Charlie Retail": Australia, Retail
inline constexpr int32_t kDingo = 4;    // "Dingo Group": Australia, Services, two subsidiaries
inline constexpr int32_t kONeil = 5;    // "O'Neil Ltd": Ireland, Farmers' Supplies
inline constexpr int32_t kDeltaAus = 6; // "Delta": Australia, Transport
inline constexpr int32_t kDeltaUs = 7;  // "Delta": USA, Transport
inline constexpr int32_t kEcho = 8;     // "Echo Co": no projection, no cost of capital

class SearchFixture : public WorkingDbTest {
 protected:
  SearchFixture() {
    company().CurrCountry = "AUS";
    SharedConnection shared(path());  // one connection and one transaction for the rows
    Transaction fill(shared.database());
    add_company(kAlpha, "Alpha Mining", "Australia", "Mining");
    add_company(kBravo, "Bravo Mining", "USA", "Mining");
    add_company(kCharlie, "Charlie Retail", "Australia", "Retail");
    add_company(kDingo, "Dingo Group", "Australia", "Services");
    add_company(kONeil, "O'Neil Ltd", "Ireland", "Farmers' Supplies");
    add_company(kDeltaAus, "Delta", "Australia", "Transport");
    add_company(kDeltaUs, "Delta", "USA", "Transport");
    add_company(kEcho, "Echo Co", "New Zealand", "Energy");

    add_period(kAlpha, 0, 1, "Jun - 2002", 12);
    add_period(kAlpha, 0, 2, "Jun - 2003", 12);
    add_period(kAlpha, 0, 3, "Jun - 2004", 12);
    add_period(kBravo, 0, 1, "Dec - 2003", 12);
    add_period(kBravo, 0, 2, "Jun - 2004", 6);
    add_period(kCharlie, 0, 1, "Jun - 2003", 12);
    add_period(kCharlie, 0, 2, "Dec - 2003", 6);
    add_period(kDingo, 0, 1, "Jun - 2003", 12);
    add_period(kDingo, 0, 2, "Dec - 2003", 6);
    add_period(kDingo, 1, 1, "Dec - 2003", 12);
    add_period(kDingo, 1, 2, "Mar - 2004", 3);
    add_period(kDingo, 2, 3, "Sep - 2004", 9);
    add_period(kONeil, 0, 1, "Jun - 2004", 12);
    add_period(kDeltaAus, 0, 1, "Jun - 2004", 12);
    add_period(kDeltaUs, 0, 1, "Dec - 2004", 12);

    add_projection(kAlpha, 0, "Jun - 2004", 5, 1234.5);
    add_projection(kBravo, 0, "Jun - 2004", 5, 20.0);
    add_projection(kCharlie, 0, "Dec - 2003", 3, 3.0);
    add_projection(kDingo, 0, "Dec - 2003", 5, 40.0);
    add_projection(kDingo, 1, "Mar - 2004", 7, 41.0);
    add_projection(kONeil, 0, "Jun - 2004", 2, 50.0);
    add_projection(kDeltaAus, 0, "Jun - 2004", 4, 60.0);
    add_projection(kDeltaUs, 0, "Dec - 2004", 4, 70.0);
    fill.commit();
  }

  void add_company(int32_t ccode, const std::string& name, const std::string& resident, const std::string& industry) {
    insert("Companies", {{"CCode", Cell(ccode)},
                         {"CName", Cell(name)},
                         {"Country", Cell(resident == "USA" ? "US" : "AUS")},
                         {"ResCountry", Cell(resident)},
                         {"Industry", Cell(industry)}});
  }
  void add_period(int32_t ccode, int32_t scode, int16_t period, const std::string& heading, int16_t months) {
    insert("CostOfEqty", {{"CCode", Cell(ccode)},
                          {"SCode", Cell(scode)},
                          {"PeriodNum", Cell(period)},
                          {"YearNum", Cell(heading)},
                          {"Month", Cell(months)}});
  }
  void add_projection(int32_t ccode, int32_t scode, const std::string& start, int16_t periods, double price) {
    insert("Projection_Table", {{"CCode", Cell(ccode)},
                                {"SCode", Cell(scode)},
                                {"StartYear", Cell(start)},
                                {"NoOfPeriods", Cell(periods)},
                                {"tgprice", Cell(price)}});
  }

  // The stored results of company `ccode`'s own projection row; its
  // subsidiary 1's row gets other figures (9 throughout).
  void set_stored_results(int32_t ccode) {
    Database db = Database::open(path());
    db.execute(
        "UPDATE Projection_Table SET exmva = 100, MVA = 200, vfg = 300, vfgpercent = 12.5, nopatinc = 3.14159, "
        "GrowthRate = 2.5, NumProjYears = 8, actualvbanopat = 400, openenroce = 7.25, opencapspread = 1.5, "
        "ecnva = 500, MarketValue = 600, capgrprempercent = 4.75 WHERE CCode = ? AND SCode = 0",
        {Cell(ccode)});
    db.execute(
        "UPDATE Projection_Table SET exmva = 9, MVA = 9, vfg = 9, vfgpercent = 9, nopatinc = 9, GrowthRate = 9, "
        "NumProjYears = 9, actualvbanopat = 9, openenroce = 9, opencapspread = 9, ecnva = 9, MarketValue = 9, "
        "capgrprempercent = 9, tgprice = 9 WHERE CCode = ? AND SCode = 1",
        {Cell(ccode)});
  }
  void add_specific(int32_t ccode, int32_t scode, const std::string& year, double capital, float wacc) {
    insert("Specific_Projection_Table", {{"CCode", Cell(ccode)},
                                         {"SCode", Cell(scode)},
                                         {"YearNum", Cell(year)},
                                         {"VBAActualCapital", Cell(capital)},
                                         {"WACC", Cell(wacc)}});
  }

  // Rows left in Compare1, Compare2 and Compare3 together.
  int scratch_rows() {
    Database db = Database::open(path());
    RecordSet r = db.snapshot(
        "SELECT (SELECT count(*) FROM Compare1) + (SELECT count(*) FROM Compare2) + (SELECT count(*) FROM Compare3) "
        "AS n");
    return static_cast<int>(r.field("n").number());
  }

  // The names of the compared companies, in their order.
  std::vector<std::string> compared() {
    std::vector<std::string> names;
    for (int i = 1; i <= company().NumCompared; ++i) names.push_back(cell_text(company().CompareArr(1, i)));
    return names;
  }
};

}  // namespace qv::testing
