/*
 * Runs the load and the arrow click as fixed sequences of calls on the shared state and the view,
 * so an exception from one step leaves the later steps undone.
 */
#include "main_window_load.h"

#include "country_file.h"
#include "lock_file.h"
#include "main_commands.h"
#include "period_pages.h"
#include "reset_all_tables.h"

namespace qv {

void Load_Main_Window(AppState& state, const StatementWrites& tables, MainWindowView& view) {
  Display_Last_Accessed_Country(state, view);
  Initialisation(state, tables, view);
  Read_Adj_Details_From_AdjFile(state.company);
  Disable_Main_Commands(state, view);
  view.maximise();
  view.show_main_menu();
  // The buttons it turns off belong to the screen that show_main_menu opens.
  Disable_Cmds(view);
}

void bttnArrow_Click(AppState& state, MainWindowView& view, int16_t index, const std::function<void()>& refresh,
                     const std::function<void()>& save) {
  save();
  Change_Period_Page(state, view, index);
  refresh();
}

}  // namespace qv
