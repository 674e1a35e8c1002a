#include "main_window_load.h"

#include "country_file.h"
#include "lock_file.h"
#include "main_commands.h"
#include "period_pages.h"
#include "reset_all_tables.h"
#include "stand_ins.h"
#include "layout_rows.h"

namespace qv {

void Load_Main_Window(AppState& state, MainWindowView& view) {
  Display_Last_Accessed_Country(state, view);
  Initialisation(state, view);
  Read_Adj_Details_From_AdjFile(state.company);
  Disable_Main_Commands(state, view);
  view.maximise();
  view.show_main_menu();
  Disable_Cmds(view);
}

void bttnArrow_Click(AppState& state, MainWindowView& view, int16_t index, const std::function<void()>& refresh,
                     const std::function<void()>& save) {
  if (save)
    save();
  else
    Save_Current_Page_Data(state);
  Change_Period_Page(state, view, index);
  if (refresh)
    refresh();
  else
    Refresh_Current_Screen_Data(state);
}

void Save_Current_Page_Data(AppState& state) {
  const bool aus = layout::is_aus_layout(state.company.CurrCountry);
  switch (state.company.CurrScreenType) {
    case 1:
      // The US screens (1 and 3) store their own columns (the window's save hook).
      if (aus) StatPLFrm_Save_StatPL_Array(state);
      break;
    case 4:
      if (aus)
        frmManAdj_Save_ManAdj_Details(state);
      else
        frmManAdj_US_Save_ManAdj_Details(state);
      break;
    case 5: frmOpLeases_Save_OpLease_Details(state); break;
    default: break;
  }
}

}  // namespace qv
