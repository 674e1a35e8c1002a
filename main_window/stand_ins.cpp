#include "stand_ins.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "country_code.h"
#include "error_messages.h"
#include "startup.h"

namespace qv {

namespace {

StandInObserver& observer() {
  static StandInObserver instance;
  return instance;
}

void report(std::string_view procedure, const AppState& state) {
  if (observer()) observer()(procedure, state);
}

}  // namespace

StandInObserver set_stand_in_observer(StandInObserver next) { return std::exchange(observer(), std::move(next)); }

void Load_VBAPL_Other_Labels(AppState& state) { report("Load_VBAPL_Other_Labels", state); }
void Load_ValRes_Nopat_Labels(AppState& state) { report("Load_ValRes_Nopat_Labels", state); }
void Load_ValRes_Capital_Labels(AppState& state) { report("Load_ValRes_Capital_Labels", state); }
void Load_ValRes_CapChrg_Labels(AppState& state) { report("Load_ValRes_CapChrg_Labels", state); }
void Load_ValRes_SVA_Labels(AppState& state) { report("Load_ValRes_SVA_Labels", state); }
void Load_ValRes_EcRoce_Labels(AppState& state) { report("Load_ValRes_EcRoce_Labels", state); }
void Load_ValRes_Spread_Labels(AppState& state) { report("Load_ValRes_Spread_Labels", state); }

void Load_AT_FixExp_Labels(AppState& state) { report("Load_AT_FixExp_Labels", state); }
void Load_AT_VarExp_Labels(AppState& state) { report("Load_AT_VarExp_Labels", state); }
void Load_AT_PPE_Prov_Labels(AppState& state) { report("Load_AT_PPE_Prov_Labels", state); }
void Load_AT_OthCAAdj_Labels(AppState& state) { report("Load_AT_OthCAAdj_Labels", state); }
void Load_AT_PenRet_Labels(AppState& state) { report("Load_AT_PenRet_Labels", state); }
void Load_AT_PoolInt_Labels(AppState& state) { report("Load_AT_PoolInt_Labels", state); }


namespace {

// The lines of a text file, CRLF or LF ended; nothing when it cannot be read.
bool read_lines(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return true;
}

std::string trimmed_upper(std::string s) {
  const size_t b = s.find_first_not_of(" \t");
  const size_t e = s.find_last_not_of(" \t");
  s = b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
  for (char& ch : s)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return s;
}

}  // namespace

void Display_Last_Accessed_Country(AppState& state, MainWindowView& view) {
  report("Display_Last_Accessed_Country", state);
  CompanyState& c = state.company;
  std::vector<std::string> lines;
  if (!read_lines(c.IniFileName, lines) || lines.size() < 3) {
    Show_Error_Message(c, 26);
    return;
  }
  constexpr size_t kCodeStart = 24;  // after "Country Last Accessed = "
  const std::string& line = lines[2];
  const bool us = line.size() > kCodeStart && trimmed_upper(line.substr(kCodeStart)) == "US";
  c.CurrCountry = us ? "US" : "AUS";
  view.set_menu_item_checked(MainMenu::Country, 0, us);
  view.set_menu_item_checked(MainMenu::Country, 1, !us);
  view.set_menu_item_checked(MainMenu::Country, 2, false);
  c.HelpFileName = Join_Program_Path(c.AppPath, us ? "Quarvex_us.chm" : "Quarvex_Aus.chm");
}

void Disable_Cmds(MainWindowView& view) {
  for (int i = 0; i < kMainMenuButtons; ++i) view.set_main_menu_button_enabled(i, false);
}

void Change_Period_Page(AppState& state, MainWindowView&, int16_t) { report("Change_Period_Page", state); }
void Refresh_Current_Screen_Data(AppState& state) { report("Refresh_Current_Screen_Data", state); }

void StatPLFrm_Save_StatPL_Array(AppState& state) { report("StatPLFrm.Save_StatPL_Array", state); }
void frmStatPL_US_Save_StatPL_Array(AppState& state) { report("frmStatPL_US.Save_StatPL_Array", state); }
void frmChangeSHEqty_Save_ChangeSHEqty_Details(AppState& state) {
  report("frmChangeSHEqty.Save_ChangeSHEqty_Details", state);
}
void frmManAdj_Save_ManAdj_Details(AppState& state) { report("frmManAdj.Save_ManAdj_Details", state); }
void frmManAdj_US_Save_ManAdj_Details(AppState& state) { report("frmManAdj_US.Save_ManAdj_Details", state); }
void frmOpLeases_Save_OpLease_Details(AppState& state) { report("frmOpLeases.Save_OpLease_Details", state); }

void Save_Last_Accessed_Country(AppState& state) { report("Save_Last_Accessed_Country", state); }
bool Process_Adjustment_Details(AppState& state) {
  report("Process_Adjustment_Details", state);
  return true;
}

void Display_Name_List(AppState& state) { report("Display_Name_List", state); }
void Display_Year_On_YearLists(AppState& state) { report("Display_Year_On_YearLists", state); }
void Unload_Analysis_Screen(AppState& state) {
  report("Unload_Analysis_Screen", state);
  state.company.GraphOption = 0;
}

}  // namespace qv
