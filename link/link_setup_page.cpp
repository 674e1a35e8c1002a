// The link wizard's second page, "Set Up": the data type, the program's items
// and the source's fields or worksheet rows, and the mapping between them;
// the sign dialog opens from here.

#include "link_setup_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "link_items.h"
#include "link_session.h"
#include "link_wizard_host.h"
#include "link_wizard_widgets.h"
#include "number_format.h"
#include "prompter.h"
#include "sign_dialog.h"
#include "text_case.h"

namespace qv {

using namespace link_wizard;

LinkSetupPage::LinkSetupPage(LinkSession& session, LinkWizardHost& host) : LinkWizardPage(session, host) {
  auto* mgrid = new QGridLayout(this);
  cboDataType_ = named(new QComboBox, "cboDataType");
  lstFieldNames_ = named(new QListWidget, "lstFieldNames");
  Combo1_ = named(new QComboBox, "Combo1");
  // Column 0 holds the source's field names or worksheet labels, column 1 the caption of the item
  // each is allocated to.
  grid_ = named(new QTableWidget(2, 2), "MSFlexGrid1");
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  // A double-click on a cell makes a link here; with the default triggers it would also open the
  // cell for editing.
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  lstSelFieldName_ = named(new QListWidget, "lstSelFieldName");
  cmdUnSelect_ = named(new QPushButton("&UnSelect"), "cmdUnSelect");
  cmdSignNotes_ = named(new QPushButton("Signage (+/-) Notes"), "cmdSignNotes");
  cmdSignNotes_->setToolTip("Click to see information on signage");
  mgrid->addWidget(new QLabel("Quarvel Data Type :"), 0, 0);
  mgrid->addWidget(cboDataType_, 0, 1);
  mgrid->addWidget(lstFieldNames_, 1, 0, 3, 1);
  mgrid->addWidget(Combo1_, 1, 1);
  mgrid->addWidget(new QLabel("Source field names:"), 2, 1);
  mgrid->addWidget(new QLabel("Allocated Quarvel field :"), 2, 2);
  mgrid->addWidget(grid_, 3, 1, 1, 2);
  mgrid->addWidget(lstSelFieldName_, 1, 2);
  auto* mbuttons = new QHBoxLayout;
  mbuttons->addWidget(cmdUnSelect_);
  mbuttons->addWidget(cmdSignNotes_);
  mgrid->addLayout(mbuttons, 4, 0, 1, 3);
  // The activated signal comes from the user's choice only, not from setCurrentIndex. Code that
  // changes a box itself therefore has to call the click handler when the rest of the page should
  // follow.
  on(cboDataType_, &QComboBox::activated, [this] { cboDataType_Click(); });
  on(Combo1_, &QComboBox::activated, [this] { Combo1_Click(); });
  connect(lstFieldNames_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* it) { lstFieldNames_Click(lstFieldNames_->row(it)); });
  connect(lstFieldNames_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
    // The row is looked up when the event runs, not when the signal arrives, so the item must
    // still be in the list by then.
    host_.run_event([=, this] { lstFieldNames_DblClick(lstFieldNames_->row(it)); });
  });
  connect(grid_, &QTableWidget::cellDoubleClicked, this,
          [this](int r, int c) { host_.run_event([=, this] { MSFlexGrid1_DblClick(r, c); }); });
  connect(lstSelFieldName_, &QListWidget::itemClicked, this, [this] { lstSelFieldName_Click(); });
  on(cmdUnSelect_, &QPushButton::clicked, [this] { cmdUnSelect_Click(); });
  on(cmdSignNotes_, &QPushButton::clicked, [this] { cmdSignNotes_Click(); });
}

void LinkSetupPage::set_data_types(const std::vector<int16_t>& types) {
  std::vector<int16_t>& data_types = session_.data_types;
  data_types.clear();
  for (int16_t d : types) Add_Data_Type(data_types, d, session_.country());
  cboDataType_->clear();
  // Filled from the session's list and not from the argument, so that the box has the same types
  // in the same order as data_types.
  for (int16_t d : data_types) cboDataType_->addItem(q(DataType_Name(d)));
}

// The order of the calls matters. Display_QVItem_List selects an item through Combo1_Click, which
// searches lstFieldNames_, so that list has to be filled first. Display_Source_Fields may rebuild
// the grid and empty column 1, so the links are drawn last.
void LinkSetupPage::select_data_type(int16_t d) {
  session_.link.CurrDataType = d;
  const int at = cboDataType_->findText(q(DataType_Name(d)));
  // A data type the box does not offer leaves the box unchanged, though the rest of the page still
  // shows it.
  if (at >= 0) cboDataType_->setCurrentIndex(at);
  lstSelFieldName_->clear();
  Display_DataType_Items(d);
  Display_QVItem_List(d);
  Display_Source_Fields(d);
  Display_DataType_Links(d);
}

// Moves the box only: the handler does not run, so CurrDataType and the lists stay as they are.
void LinkSetupPage::show_first_data_type() { cboDataType_->setCurrentIndex(0); }

void LinkSetupPage::choose_first_data_type() {
  cboDataType_->setCurrentIndex(0);
  cboDataType_Click();
}

// Empties the display alone; the entries in the link tables are kept, and so is the grid's row
// count.
void LinkSetupPage::clear_mapping() {
  Combo1_->clear();
  lstSelFieldName_->clear();
  grid_->clearContents();
}

void LinkSetupPage::enable_mapping(bool on) {
  lstFieldNames_->setEnabled(on);
  lstSelFieldName_->setEnabled(on);
}

void LinkSetupPage::disable_unselect() { cmdUnSelect_->setEnabled(false); }

std::vector<LinkGridRow> LinkSetupPage::grid_rows() const {
  std::vector<LinkGridRow> rows;
  for (int r = 0; r < grid_->rowCount(); ++r) {
    // A cell that was never filled has no item and reads as empty text. Each grid row thus gives
    // one entry, and the index in the result is the grid row.
    auto text = [&](int c) { return grid_->item(r, c) ? s_of(grid_->item(r, c)->text()) : std::string(); };
    rows.push_back({text(0), text(1)});
  }
  return rows;
}

void LinkSetupPage::set_grid(const std::vector<std::string>& names) {
  grid_->clearContents();
  // One row more than there are names, so the last row stays blank: three names give four rows.
  grid_->setRowCount(static_cast<int>(names.size()) + 1);
  for (size_t i = 0; i < names.size(); ++i)
    grid_->setItem(static_cast<int>(i), 0, new QTableWidgetItem(q(names[i])));
}

void LinkSetupPage::Display_DataType_Items(int16_t d) {
  const LinkState& link = session_.link;
  lstFieldNames_->clear();
  for (const std::string& c : Item_Captions(Link_Table(link, d), Item_Count(link, d))) lstFieldNames_->addItem(q(c));
}

void LinkSetupPage::Display_QVItem_List(int16_t d) {
  Combo1_->clear();
  const LinkItemTable& t = Link_Table(session_.link, d);
  for (int16_t item : Linked_Items(t)) insert_sorted(Combo1_, q(t.caption(item)));
  if (Combo1_->count() > 0) {
    Combo1_->setCurrentIndex(0);
    // Called directly, because setting the index does not trigger it; this fills the list of the
    // first item's sources.
    Combo1_Click();
  }
}

void LinkSetupPage::Display_ExtItem_List(int16_t d, int16_t item) {
  lstSelFieldName_->clear();
  const LinkItemTable& t = Link_Table(session_.link, d);
  // An item number outside the table leaves the list empty.
  if (item < 1 || item > t.items()) return;
  for (const std::string& n : Item_Source_Names(t, item)) lstSelFieldName_->addItem(q(n));
}

void LinkSetupPage::Display_Source_Fields(int16_t d) {
  const std::vector<std::string>& names = session_.link.LinkSources[d].ColumnNames;
  // Without names the grid and the key fields keep what they show.
  if (names.empty()) return;
  set_grid(names);
  host_.show_key_fields(names);
}

void LinkSetupPage::Display_Worksheet_Labels() {
  std::vector<std::string> labels;
  for (const Cell& c : session_.link.WorkbookRowLabels) labels.push_back(cell_text(c));
  set_grid(labels);
}

// Puts the row labels of a workbook read into the grid, in the link library's wizard only. Unlike
// set_grid it adds no blank row, so five labels give five rows.
void LinkSetupPage::Labels_Into_Grid() {
  LinkState& link = session_.link;
  if (!session_.context.Library || link.WorkbookRowLabels.empty()) return;  // a read that took no rows
  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(link.WorkbookRowLabels.size()));
  for (size_t k = 0; k < link.WorkbookRowLabels.size(); ++k)
    grid_->setItem(static_cast<int>(k), 0, new QTableWidgetItem(q(cell_text(link.WorkbookRowLabels[k]))));
  // The labels are used once: a later call finds none and returns before it touches the grid.
  link.WorkbookRowLabels.clear();
}

// Rebuilds column 1 from the link table. The old captions are dropped from a copy of the rows,
// each source column of each item is checked against that copy, and the result is written back.
// With no source columns (last_col below 2) the loops are skipped and the column ends up blank.
void LinkSetupPage::Display_DataType_Links(int16_t d) {
  std::vector<LinkGridRow> rows = grid_rows();
  for (LinkGridRow& r : rows) r.Linked.clear();
  const int16_t first = host_.first_row();
  LinkItemTable& t = Link_Table(session_.link, d);
  if (t.last_col() >= 2)
    for (int16_t item = 1; item <= t.items(); ++item)
      for (int16_t col = 2; col <= t.last_col(); ++col) Check_Item_Link(t, item, col, rows, first);
  for (size_t r = 0; r < rows.size(); ++r)
    grid_->setItem(static_cast<int>(r), 1, new QTableWidgetItem(q(rows[r].Linked)));
}

void LinkSetupPage::cboDataType_Click() {
  LinkState& link = session_.link;
  const int16_t T = Get_DataType_Number(s_of(cboDataType_->currentText()));
  if (T == 0) {
    prompter().beep();
    return;
  }
  // Has to come before select_data_type, which overwrites CurrDataType; afterwards the type being
  // left would no longer be known.
  if (T != link.CurrDataType) host_.Record_Source(link.CurrDataType);
  select_data_type(T);
  if (same_text_any_case(link.LinkSourceFileType, "*.mdb")) {
    // Tab names count from 0 and data types from 1, so data type 3 has tab name 2.
    if (!host_.tab_name(T - 1).empty()) {
      host_.show_source_table(host_.tab_name(T - 1));
    } else {
      message_box("The selected " + DataType_Name(T) +
                      " has not been associated with a source table name. To associate this with a source table "
                      "name, you need to go back to the Data Source tab (first tab), then select the desired table "
                      "name from the list (labeled \"Select source table to link to\") then click on the Connect "
                      "button to connect/re-connect to the selected table. ",
                  MsgButtons::Ok, MsgIcon::Information, "");
    }
  }
}

// A single click selects an item without showing its sources. The flag makes MSFlexGrid1_DblClick
// refuse to link until a double-click on an item clears it.
void LinkSetupPage::lstFieldNames_Click(int) { session_.ItemClickPending = true; }

void LinkSetupPage::lstFieldNames_DblClick(int row) {
  session_.ItemClickPending = false;
  if (row < 0 || row >= lstFieldNames_->count()) return;
  lstFieldNames_->setCurrentRow(row);
  const QString caption = lstFieldNames_->item(row)->text();
  int at = Combo1_->findText(caption, Qt::MatchExactly | Qt::MatchCaseSensitive);
  // The box lists the items that already have links, so an item without any is added when it is
  // first chosen.
  if (at < 0) {
    Combo1_->addItem(caption);
    at = Combo1_->count() - 1;
  }
  Combo1_->setCurrentIndex(at);
  // List rows count from 0 and items from 1: row 0 is item 1.
  Display_ExtItem_List(session_.link.CurrDataType, static_cast<int16_t>(row + 1));
}

// The box is not in item order, so the item number is found by looking up the caption in the full
// list. Of two equal captions the first is taken, and an unknown one changes nothing.
void LinkSetupPage::Combo1_Click() {
  const QString caption = Combo1_->currentText();
  for (int p = 0; p < lstFieldNames_->count(); ++p) {
    if (lstFieldNames_->item(p)->text() != caption) continue;
    lstFieldNames_->setCurrentRow(p);
    Display_ExtItem_List(session_.link.CurrDataType, static_cast<int16_t>(p + 1));
    return;
  }
}

// Links the source name in the clicked row to the selected item. Nothing is linked while
// UserOpenTemplate is set, and only a click in column 0 counts.
void LinkSetupPage::MSFlexGrid1_DblClick(int row, int col) {
  if (session_.UserOpenTemplate) return;
  if (session_.ItemClickPending) {
    message_box("Please select a Quarvex field from the list (by double-clicking on each field name) before you can "
                "link it to this field.",
                MsgButtons::Ok, MsgIcon::Information, "");
    return;
  }
  if (col != 0 || row < 0 || row >= grid_->rowCount()) return;
  // With no row selected currentRow is -1, which gives item 0 and ends the call.
  const int item = lstFieldNames_->currentRow() + 1;
  if (item < 1) return;
  const std::string name = grid_->item(row, 0) ? trimmed(grid_->item(row, 0)->text()) : std::string();
  if (name.empty()) return;
  // A name this item already has is ignored silently, before the check that tells the user about a
  // field allocated already.
  for (int i = 0; i < lstSelFieldName_->count(); ++i)
    if (trimmed(lstSelFieldName_->item(i)->text()) == name) return;
  if (grid_->item(row, 1) && !trimmed(grid_->item(row, 1)->text()).empty()) {
    message_box("This item has already been allocated.", MsgButtons::Ok, MsgIcon::None, "");
    return;
  }
  lstSelFieldName_->addItem(q(name));
  auto* cell = new QTableWidgetItem(lstFieldNames_->currentItem()->text());
  cell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid_->setItem(row, 1, cell);
  const std::vector<LinkGridRow> rows = grid_rows();
  std::vector<LinkEntry> entries;
  // The item's complete list is handed over, not just the new name, and the row number of each
  // name is looked up again in the grid.
  for (int i = 0; i < lstSelFieldName_->count(); ++i) {
    const std::string n = trimmed(lstSelFieldName_->item(i)->text());
    entries.push_back({n, RowNum(rows, host_.first_row(), n)});
  }
  Update_Item_Links(session_.link, session_.link.CurrDataType, entries, static_cast<int16_t>(item));
}

void LinkSetupPage::lstSelFieldName_Click() {
  cmdUnSelect_->setEnabled(lstSelFieldName_->count() > 0 && lstSelFieldName_->currentRow() >= 0);
}

void LinkSetupPage::cmdUnSelect_Click() {
  LinkState& link = session_.link;
  QListWidgetItem* chosen = lstSelFieldName_->currentItem();
  const std::string name = chosen ? trimmed(chosen->text()) : std::string();
  // Stays -1 when nothing is chosen or no grid row has the name; so from found >= 0 on, chosen is
  // known not to be null.
  int found = -1;
  for (int r = 0; r < grid_->rowCount() && !name.empty(); ++r)
    if (grid_->item(r, 0) && trimmed(grid_->item(r, 0)->text()) == name) {
      found = r;
      break;
    }
  if (found >= 0) {
    // The link table is changed first. When nothing was removed from it, the grid and the list are
    // left as they are.
    if (Remove_Source_Entry(Link_Table(link, link.CurrDataType), name) == 0) return;
    grid_->setItem(found, 1, new QTableWidgetItem());
    // takeItem passes ownership to the caller, so the item has to be deleted here.
    delete lstSelFieldName_->takeItem(lstSelFieldName_->row(chosen));
    link.LinksChanged = kTrue;
  }
  // The button stays off until a click in the list turns it on again through
  // lstSelFieldName_Click.
  cmdUnSelect_->setEnabled(false);
}

void LinkSetupPage::cmdSignNotes_Click() {
  SignDialog d(session_.link, session_.country(), session_.UserOpenTemplate, host_.dialog_parent(),
               session_.context.Library);
  // Must precede exec, which does not return until the dialog is closed.
  host_.Prepare_Link_Form(d);
  d.exec();
}

}  // namespace qv
