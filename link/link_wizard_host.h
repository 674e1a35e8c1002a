#pragma once
// What a page of the link wizard may ask of the wizard around it: the
// command boundary, the action button and the command buttons, the tabs, and
// the few steps that span pages (the wizard carries them out over the page
// that owns the widgets). A page knows no other page; whatever it needs from
// another goes through here or through the LinkSession.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "workbook_dialog.h"

class QWidget;

namespace qv {

class LinkWizardHost {
 public:
  // Runs an event's handler at the command boundary.
  virtual void run_event(const std::function<void()>& handler) = 0;

  // The action button: its stage (caption, tip, bold or not), enabled and
  // bold, or enabled or not; the other command buttons by index.
  virtual void set_step(int16_t step, bool bold) = 0;
  virtual void highlight_action() = 0;
  virtual void enable_command(int index, bool on) = 0;

  // The tabs: Set Up, Queries and Reconciliation on or off, one tab on or
  // off, whether a tab is on, and the tab shown.
  virtual void set_tabs(bool t1, bool t2, bool t3) = 0;
  virtual void enable_tab(int tab, bool on) = 0;
  virtual bool tab_enabled(int tab) const = 0;
  virtual void show_tab(int tab) = 0;

  // The parent of the wizard's dialogs, and their preparation before they
  // are shown.
  virtual QWidget* dialog_parent() = 0;
  virtual void Prepare_Link_Form(QWidget& form) const = 0;

  // Steps over more than one page.
  virtual void Enable_Table_Conditions(bool on) = 0;
  virtual void Record_Source(int16_t d) = 0;
  virtual bool show_workbook_dialog() = 0;
  virtual WorkbookFields workbook_fields() const = 0;
  virtual void cmdTemplate_Click(int index) = 0;

  // The Data Source page: a nominated table name, the table name typed or
  // chosen, and the table name shown in its box.
  virtual std::string tab_name(int index) const = 0;
  virtual std::string source_table_text() const = 0;
  virtual void show_source_table(const std::string& name) = 0;

  // The Set Up page.
  virtual void set_data_types(const std::vector<int16_t>& types) = 0;
  virtual void select_data_type(int16_t d) = 0;
  virtual void choose_first_data_type() = 0;
  virtual void clear_mapping() = 0;
  virtual void Display_Worksheet_Labels() = 0;
  virtual void Labels_Into_Grid() = 0;

  // The Queries page.
  virtual int16_t first_row() const = 0;
  virtual void show_key_fields(const std::vector<std::string>& names) = 0;
  virtual void Row_Column_Edit(bool on) = 0;
  virtual void Data_Options(bool on) = 0;

 protected:
  ~LinkWizardHost() = default;
};

}  // namespace qv
