#pragma once
// What the main window asks of each of its child screens. A screen is a
// QWidget that also derives from ChildScreen; the main window shows it
// maximised in its document area, one at a time, and reaches it only through
// these hooks. Its code (CurrScreenType) and form name (objectName) come from
// its registration (screen_registry.h), not from the screen itself.
//
// Every hook may raise an error; it reaches the command that called it, whose
// boundary reports it (MainWindow::run_command). A hook the screen has no use
// for keeps its default, which does nothing.
//
// A screen that answers the program core's requests to open screens
// (OpenScreens, open_screens.h: row headings, buttons, name lists) also
// derives from OpenScreens; the main window forwards each request to the open
// screen of the code it concerns.

#include <cstdint>

#include "app_state.h"

class QWidget;

namespace qv {

class ChildScreen {
 public:
  virtual ~ChildScreen() = default;

  // The widget shown in the document area (normally `this`).
  virtual QWidget* widget() = 0;

  // The commit handler (CommittHandler, frmChangeSHEqty.CommitHandler): stores
  // the shown period columns in the statement tables, runs the recalculation
  // chain and sets FileChanged. Called with the screen left open, by the
  // print, save, view and cost-of-capital commands (only for codes 1, 2, 4, 5
  // and, US layout, 3).
  virtual void commit(AppState&) {}

  // The screen's own unload handling, run when it is closed: by default the
  // commit when the screen holds edits (DataChanged set). When it raises an
  // error the screen stays open and FormUnloaded stays as it was.
  virtual void unload(AppState& state) {
    if (state.company.DataChanged != 0) commit(state);
  }

  // Shows the screen again after the number of periods changed, without
  // closing it (codes 6-9: the grid gets NumYrs + 1 columns, then the
  // screen's display procedure; 15: the valuation start and end indexes from
  // the saved period labels, both date lists, Update_Details). Entry screens
  // and the graph screen are closed and shown afresh instead. The main menu
  // screen (14) shows the company's period count again.
  virtual void redisplay(AppState&) {}

  // Redraws the period columns of the new page after paging (Display_Details
  // and its kin; 13: CurrDataYear and CurrGraphYear := FirstDispPeriod, then
  // Display_Year_On_YearLists, Update_Details, Update_Graph; 15: Update_Details).
  virtual void refresh(AppState&) {}

  // The one route by which a dialog that changed the data behind the open
  // screen shows it again, for the screen codes that dialog names: after the
  // adjustment table, the asset depreciation and the cost of capital, 6
  // Display_AuditTrail_Details, 7 Display_VBAPL_Details, 8 Display_VBABS_
  // Details, 9 Display_ValRep_Details, 13 Update_Details then Update_Graph,
  // 15 Update_Details; after the delete dialog, the screens with a company
  // tree (10, 11, 12) fill it again. Every later dialog uses it too. The
  // window reaches the open screen through ScreenHost::Redisplay_After_Dialog
  // or AdjustmentHost::open_screen.
  virtual void redisplay_after_dialog(AppState&) {}

  // Brings the screen's boxes and figures in line after a group command
  // switched the adjustments: `ticked` is 1 after switching groups on and 0
  // after switching all off; a screen whose boxes follow the switches
  // themselves (4, 6-9, 13, 15) redisplays from them instead.
  virtual void show_switches(AppState&, int16_t /*ticked*/) {}

  // The store before the page of periods moves: the shown columns (and
  // switch boxes) into the tables, without the recalculation chain and
  // without touching DataChanged (codes 1, 4, 5 and, US layout, 3). Raises
  // EntryRefused when a cell holds refused text; nothing is stored then.
  virtual void save_page(AppState&) {}

  // Shows the screen's adjustment switch boxes from the switches (after the
  // adjustment table changed them): the Australian P&L's extraordinary-items
  // box, the equity boxes, the additional-adjustment boxes, the
  // operating-lease box.
  virtual void display_switch_boxes(AppState&) {}

  // Enables or disables the screen's adjustment switch boxes, their values
  // kept (the lock and unlock dialogs).
  virtual void enable_switch_boxes(bool) {}

  // Puts the cursor into the first year cell (Year(0)); called after the
  // save-as and roll-over commands for frmStatPL_US, frmStatBS_US,
  // frmChangeSHEqty, frmManAdj_US and frmOpLeases.
  virtual void focus_first_year() {}
};

}  // namespace qv
