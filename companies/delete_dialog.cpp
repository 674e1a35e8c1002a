/*
 * Lets the user pick companies and subsidiaries from a tree, then deletes the picked ones after a
 * single confirmation. Picks are copied out of the tree nodes into entries_, with SelList_ showing
 * one row per entry in the same order, so both are always changed together. Deletion walks
 * entries_, notes in DelCurCom_ when an entry matches the open company or subsidiary, then empties
 * the selection and rebuilds the tree. The application state is reset later, on Close.
 */
#include "delete_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <utility>

#include "busy_cursor.h"
#include "command_boundary.h"
#include "form_helpers.h"
#include "name_lists.h"
#include "prompter.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"

namespace qv {

DeleteDialog::DeleteDialog(AppState& state, ReplaceTables replace_tables, QWidget* parent)
    : QDialog(parent), state_(state), replace_tables_(std::move(replace_tables)) {
  setObjectName("frmDelete");
  setWindowTitle("DELETE COMPANY/SUBSIDIARY");
  // CustomizeWindowHint drops the default title bar buttons and just the title is asked for again,
  // so the bar carries no close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setStyleSheet("QDialog { background: #C0C0C0; }");

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel("Companies", this), 0, 0);
  grid->addWidget(new QLabel("Selected Companies/Subsidiaries", this), 0, 2);
  MyTree_ = new QTreeView(this);
  MyTree_->setObjectName("MyTree");
  MyTree_->setModel(&nodes_);
  MyTree_->setHeaderHidden(true);
  MyTree_->setUniformRowHeights(true);
  grid->addWidget(MyTree_, 1, 0, 4, 1);
  auto* transfer = new QPushButton(">>", this);
  transfer->setObjectName("cmdTransfer");
  cmdUndo_ = new QPushButton("De&select", this);
  cmdUndo_->setObjectName("cmdUndo");
  grid->addWidget(transfer, 1, 1);
  grid->addWidget(cmdUndo_, 2, 1);
  SelList_ = new QListWidget(this);
  SelList_->setObjectName("SelList");
  SelList_->setStyleSheet("QListWidget { color: #FF0000; }");
  grid->addWidget(SelList_, 1, 2, 4, 1);
  // The tree and the list share the width the buttons leave.
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(4, 1);  // and the height left under the buttons beside them
  Show_Whole_Names(*MyTree_);
  Show_Whole_Names(*SelList_);
  deleting_ = new QLabel("Deleting :", this);
  lblDelCompName_ = new QLabel(this);
  lblDelCompName_->setObjectName("lblDelCompName");
  auto* status = new QHBoxLayout();
  status->addWidget(deleting_);
  status->addWidget(lblDelCompName_, 1);
  grid->addLayout(status, 5, 0, 1, 3);
  auto* del = new QPushButton("&Delete", this);
  del->setObjectName("cmdDel");
  del->setDefault(true);
  cmdCancel_ = new QPushButton("Deselect &All", this);
  cmdCancel_->setObjectName("cmdCancel");
  auto* close = new QPushButton("&Close", this);
  close->setObjectName("Close");
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  buttons->addWidget(del);
  buttons->addWidget(cmdCancel_);
  buttons->addWidget(close);
  grid->addLayout(buttons, 6, 0, 1, 3);

  // Wraps a handler so that it runs inside Run_At_Command_Boundary. The step is captured by value
  // because the wrapper outlives this constructor.
  auto boundary = [](auto step) { return [step] { Run_At_Command_Boundary(step); }; };
  connect(MyTree_, &QTreeView::clicked, this, [this](const QModelIndex& item) {
    if (nodes_.hasChildren(item)) MyTree_->setExpanded(item, !MyTree_->isExpanded(item));
  });
  // Shared by the double click and the >> button. Node number 0 means that no tree item is
  // current.
  auto selected = [this] {
    const int node = CompanyTreeModel::number_of(MyTree_->currentIndex());
    if (node != 0) Select_Companies_For_Deletion(node);
  };
  connect(MyTree_, &QTreeView::doubleClicked, this, boundary(selected));
  connect(transfer, &QPushButton::clicked, this, boundary(selected));
  connect(SelList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { SelList_Click(SelList_->row(item)); });
  connect(cmdUndo_, &QPushButton::clicked, this, boundary([this] { cmdUndo_Click(); }));
  connect(cmdCancel_, &QPushButton::clicked, this, boundary([this] { cmdCancel_Click(); }));
  connect(del, &QPushButton::clicked, this, boundary([this] { cmdDel_Click(); }));
  connect(close, &QPushButton::clicked, this, boundary([this] { Close_Click(); }));

  // The load.
  CompanyState& c = state_.company;
  Set_Designed_Size(*this, kDesignedWidth, kDesignedHeight);
  Set_Form_Size(c, *this);
  // Looks up the codes of what is open now, for cmdDel_Click to compare with. The subsidiary is
  // tried first and fills both codes; with just a company open, open_scode_ stays 0.
  try {
    QuarvelGenFunc lib;
    if (!c.CurrSubName.empty() && is_true(lib.IsSubsidiaryExist(c.CurrDB, c.CurrSubName, c.CurrCountry)))
      lib.GetSubCode(c.CurrDB, c.CurrSubName, c.CurrCountry, open_ccode_, open_scode_);
    else if (!c.CurrComName.empty() && is_true(lib.IsCompanyExist(c.CurrDB, c.CurrComName, c.CurrCountry)))
      open_ccode_ = lib.GetComCode(c.CurrDB, c.CurrComName, c.CurrCountry);
  } catch (const QvError&) {
    // No open company to recognise: nothing deleted counts as it.
  }
  UpdateComList();
  deleting_->setVisible(false);
}

void DeleteDialog::UpdateComList() {
  nodes_.set_nodes(Build_Company_Tree(state_));
  if (nodes_.node_count() > 0) MyTree_->expand(nodes_.index_of(1));
}

void DeleteDialog::Select_Companies_For_Deletion(int index) {
  // Rejects 0, the root (1) and numbers past the last node.
  if (index < 2 || index > nodes_.node_count()) return;
  const CompanyTreeNode& node = nodes_.node(index);
  DeleteEntry entry;
  entry.ccode = node.ccode;
  entry.scode = node.scode;
  // A company node has scode 0. A subsidiary takes its company's name from the parent node: Sub1
  // under A-B Ltd is listed as "A-B Ltd - Sub1".
  if (node.scode == 0) {
    entry.company = node.text;
  } else {
    entry.company = nodes_.node(node.parent).text;
    entry.subsidiary = node.text;
  }
  // Duplicates are accepted: the same node picked twice makes two entries.
  entries_.push_back(entry);
  SelList_->addItem(QString::fromStdString(entry.text()));
  // Forgets an earlier click, so an immediate Deselect removes the entry just added.
  SelectedListIndex_ = -1;
  enable_selection_buttons(true);
}

void DeleteDialog::SelList_Click(int row) { SelectedListIndex_ = row; }

void DeleteDialog::enable_selection_buttons(bool enabled) {
  cmdUndo_->setEnabled(enabled);
  cmdCancel_->setEnabled(enabled);
}

void DeleteDialog::cmdUndo_Click() {
  if (entries_.empty()) return;
  // Uses the clicked row if it is still valid, otherwise the last one: with three entries and no
  // click, row 2 goes.
  const int row = SelectedListIndex_ >= 0 && SelectedListIndex_ < static_cast<int>(entries_.size())
                      ? SelectedListIndex_
                      : static_cast<int>(entries_.size()) - 1;
  entries_.erase(entries_.begin() + row);
  // takeItem hands ownership of the item to the caller, hence the delete.
  delete SelList_->takeItem(row);
  SelectedListIndex_ = -1;
  if (entries_.empty()) enable_selection_buttons(false);
}

void DeleteDialog::cmdCancel_Click() {
  entries_.clear();
  SelList_->clear();
  SelectedListIndex_ = -1;
  enable_selection_buttons(false);
}

void DeleteDialog::cmdDel_Click() {
  HourglassGuard hourglass;
  deleting_->setVisible(true);
  std::string question = "Delete all of the selected Companies/Subsidiaries?";
  // Warns about companies that take subsidiaries with them, for example "A-B Ltd goes with its 1
  // Subsidiary." If the count fails, subs stays 0 and the question simply lacks that line.
  for (const DeleteEntry& e : entries_) {
    if (!e.subsidiary.empty()) continue;
    int subs = 0;
    try {
      subs = Count_Subsidiaries(state_, e.ccode);
    } catch (const QvError&) {
    }
    if (subs > 0)
      question += "\n" + e.company + " goes with its " + std::to_string(subs) +
                  (subs == 1 ? " Subsidiary." : " Subsidiaries.");
  }
  // Any answer but Ok leaves the selection as it was.
  if (message_box(question, MsgButtons::OkCancel, MsgIcon::Question, "DELETE") != MsgAnswer::Ok) {
    deleting_->setVisible(false);
    return;
  }
  for (const DeleteEntry& e : entries_) {
    lblDelCompName_->setText(QString::fromStdString(e.subsidiary.empty() ? e.company : e.subsidiary));
    if (e.subsidiary.empty())
      Delete_Company(state_, e);
    else
      Delete_Subsidiary(state_, e);
    lblDelCompName_->clear();
    // A company entry is compared by ccode, so it also matches when one of its subsidiaries is
    // open. The > 0 tests keep a code of 0, meaning nothing open, from matching.
    const bool open_one = e.subsidiary.empty() ? e.ccode == open_ccode_ && open_ccode_ > 0
                                               : e.scode == open_scode_ && open_scode_ > 0;
    if (open_one) DelCurCom_ = true;
  }
  deleting_->setVisible(false);
  // Empties entries_ and the list together and disables both deselect buttons.
  cmdCancel_Click();
  UpdateComList();
}

void DeleteDialog::Close_Click() {
  HourglassGuard hourglass;
  // Until this point the state still names the deleted company or subsidiary. The reset runs
  // inside replace_tables_, which supplies the table writes it needs, and comes before accept()
  // ends the dialog.
  if (DelCurCom_)
    replace_tables_([this](const StatementWrites& tables) { Initialise_CurrCom_Details(state_, tables); });
  accept();
}

}  // namespace qv
