#pragma once
// For tests of the company data access that need the tables of an open
// company: the working database of WorkingDbTest, the tables shaped and reset
// for a country, and a recorder of the requests to the open screens.

#include <memory>
#include <string>
#include <vector>

#include "asset_records.h"
#include "capital_schedules.h"
#include "core_test_support.h"
#include "dimension_arrays.h"
#include "open_screens.h"
#include "statement_table_test_support.h"

namespace qv::testing {

// Records every request to the open screens while it lives.
class RecordingScreens : public OpenScreens {
 public:
  RecordingScreens() : previous_(set_open_screens(this)) {}
  ~RecordingScreens() override { set_open_screens(previous_); }
  RecordingScreens(const RecordingScreens&) = delete;
  RecordingScreens& operator=(const RecordingScreens&) = delete;

  std::vector<std::string> calls;
  std::vector<std::string> button_captions;

  void Update_StatPL_Buttons(AppState&, const std::string& caption) override {
    calls.emplace_back("Update_StatPL_Buttons");
    button_captions.push_back(caption);
  }
  void AuditTrail_Display_Row_Headings(AppState&) override { calls.emplace_back("AuditTrail_Display_Row_Headings"); }
  void PLRep_Display_Row_Headings(AppState&) override { calls.emplace_back("PLRep_Display_Row_Headings"); }
  void Analysis_Display_Name_List(AppState&) override { calls.emplace_back("Analysis_Display_Name_List"); }
  void Analysis_Update_Details(AppState&) override { calls.emplace_back("Analysis_Update_Details"); }
  void Hide_Progress_Bar(AppState&) override { calls.emplace_back("Hide_Progress_Bar"); }

 private:
  OpenScreens* previous_;
};

class OpenCompanyTest : public WorkingDbTest {
 protected:
  // Shapes and resets the tables for the country, with `periods` periods
  // headed "Jun - 2001", "Jun - 2002", ... in row 1 of StatPLArr.
  void open_company(const std::string& country, int16_t periods) {
    company().CurrCountry = country;
    company().NumYrs = periods;
    Dimension_Arrays(state(), test_writes(state()));
    Clear_Capital_Details(state());
    Initialise_Asset_Records(state());
    for (int p = 1; p <= kPeriodCols; ++p)
      writable(engine().StatPLArr)(1, p) = Cell("Jun - " + std::to_string(2000 + p));
  }

  RecordingScreens screens_;
};

}  // namespace qv::testing
