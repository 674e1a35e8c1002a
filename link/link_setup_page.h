#pragma once
// The link wizard's second page, "Set Up": the data type, the program's
// items and the source's fields or worksheet rows, and the mapping between
// them; the sign dialog opens from here. Its widgets are its own; the rest
// of the wizard reaches them through the functions below.

#include <cstdint>
#include <string>
#include <vector>

#include <QWidget>

#include "link_wizard_page.h"
#include "wizard_links.h"

class QComboBox;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace qv {

class LinkSetupPage : public LinkWizardPage {
  Q_OBJECT
 public:
  LinkSetupPage(LinkSession& session, LinkWizardHost& host);

  // Events.
  void cboDataType_Click();
  void lstFieldNames_Click(int row);
  void lstFieldNames_DblClick(int row);
  void Combo1_Click();
  void MSFlexGrid1_DblClick(int row, int col);
  void lstSelFieldName_Click();
  void cmdUnSelect_Click();
  void cmdSignNotes_Click();

  // The data types offered (in the session and the data-type box), and the
  // one shown with its items, source fields and links.
  void set_data_types(const std::vector<int16_t>& types);
  void select_data_type(int16_t d);
  // The first data type shown in the box; chosen as the analyst chooses it.
  void show_first_data_type();
  void choose_first_data_type();

  void Display_Worksheet_Labels();
  // The link library's wizard keeps no row labels: those just read go
  // straight into the grid, one row per worksheet row of the range.
  void Labels_Into_Grid();
  // The box of linked items, the item's source entries and the grid cleared.
  void clear_mapping();
  // The item lists open to mapping, or read-only (an opened template).
  void enable_mapping(bool on);
  void disable_unselect();

  std::vector<LinkGridRow> grid_rows() const;

 private:
  void Display_DataType_Items(int16_t d);
  void Display_QVItem_List(int16_t d);
  void Display_ExtItem_List(int16_t d, int16_t item);
  void Display_Source_Fields(int16_t d);
  void Display_DataType_Links(int16_t d);
  void set_grid(const std::vector<std::string>& names);

  QComboBox* cboDataType_ = nullptr;
  QListWidget* lstFieldNames_ = nullptr;
  QComboBox* Combo1_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QListWidget* lstSelFieldName_ = nullptr;
  QPushButton* cmdUnSelect_ = nullptr;
  QPushButton* cmdSignNotes_ = nullptr;
};

}  // namespace qv
