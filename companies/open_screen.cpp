/*
 * Shows the tree of companies and subsidiaries in the working database and opens the chosen one. A
 * click records the node and shows its stored periods; a double click or the Open button passes
 * the node to open_node, which runs the open and then the expense check. Nodes are numbered from
 * 1, and 0 stands for no node. Each activation of the window clears the change flags and rebuilds
 * the list. An open or a cancel may close the screen while its own handler is still running, so
 * those handlers use local copies afterwards.
 */
#include "open_screen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <string_view>
#include <utility>

#include "busy_cursor.h"
#include "command_boundary.h"
#include "name_lists.h"
#include "prompter.h"
#include "quarvel_gen_func.h"

namespace qv {

namespace {

QLabel* detail_label(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setMinimumWidth(180);
  return l;
}

}  // namespace

OpenFilesScreen::OpenFilesScreen(AppState& state, MainWindowView& view, std::shared_ptr<OpenFileWindow> window,
                                 std::function<void()> database_dialog, QWidget* parent)
    : QWidget(parent),
      state_(state),
      view_(view),
      window_(std::move(window)),
      database_dialog_(std::move(database_dialog)) {
  setWindowTitle("Open Files");
  auto* outer = new QHBoxLayout(this);

  auto* left = new QVBoxLayout();
  left->addWidget(new QLabel("Companies/Subsidiaries", this));
  MyTree_ = new QTreeView(this);
  MyTree_->setObjectName("MyTree");
  Follow_Expansion(*MyTree_, nodes_);
  Show_Whole_Names(*MyTree_);
  left->addWidget(MyTree_, 1);
  CurrDBase_ = new QLabel(this);
  CurrDBase_->setObjectName("CurrDBase");
  CurrDBase_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  left->addWidget(CurrDBase_);
  outer->addLayout(left, 2);

  auto* right = new QVBoxLayout();
  auto* frame = new QGroupBox("Company to open", this);
  auto* grid = new QGridLayout(frame);
  lblCom_ = detail_label(frame, "lblCom");
  lblSub_ = detail_label(frame, "lblSub");
  lblLastYear_ = detail_label(frame, "lblLastYear");
  lblNumYears_ = detail_label(frame, "lblNumYears");
  Country_ = detail_label(frame, "Country");
  Country_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  const std::pair<const char*, QLabel*> rows[] = {{"Company :", lblCom_},
                                                 {"Subsidiary :", lblSub_},
                                                 {"Last Year :", lblLastYear_},
                                                 {"No. of Years :", lblNumYears_},
                                                 {"Country :", Country_}};
  int r = 0;
  for (const auto& [caption, label] : rows) {
    grid->addWidget(new QLabel(QString::fromLatin1(caption), frame), r, 0);
    grid->addWidget(label, r++, 1);
  }
  right->addWidget(frame);
  cmdOpen_ = new QPushButton("&Open", this);
  cmdOpen_->setObjectName("cmdOpen");
  cmdOpen_->setDefault(true);
  cmdCancel_ = new QPushButton("&Cancel", this);
  cmdCancel_->setObjectName("cmdCancel");
  cmdDBase_ = new QPushButton("&Database", this);
  cmdDBase_->setObjectName("cmdDBase");
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(cmdOpen_);
  buttons->addWidget(cmdCancel_);
  buttons->addWidget(cmdDBase_);
  right->addLayout(buttons);
  right->addStretch(1);
  outer->addLayout(right, 1);

  // Wraps a handler so that it runs inside Run_At_Command_Boundary. The step is captured by value
  // because the connection outlives the constructor.
  auto boundary = [](auto step) { return [step] { Run_At_Command_Boundary(step); }; };
  // Qt sends clicked before doubleClicked, so a double click first records the node and shows its
  // details, then opens it.
  connect(MyTree_, &QTreeView::clicked, this, [this, boundary](const QModelIndex& item) {
    boundary([this, item] { MyTree_NodeClick(CompanyTreeModel::number_of(item)); })();
  });
  connect(MyTree_, &QTreeView::doubleClicked, this, [this, boundary](const QModelIndex& item) {
    boundary([this, item] { MyTree_DblClick(CompanyTreeModel::number_of(item)); })();
  });
  connect(cmdOpen_, &QPushButton::clicked, this, boundary([this] { cmdOpen_Click(); }));
  connect(cmdCancel_, &QPushButton::clicked, this, boundary([this] { cmdCancel_Click(); }));
  connect(cmdDBase_, &QPushButton::clicked, this, boundary([this] { cmdDBase_Click(); }));
}

// The activation signal is connected on the first show rather than in the constructor, which may
// run before the screen has its MDI window as parent. The flag keeps later shows from connecting
// again, which would run Form_Activate several times per activation.
void OpenFilesScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (activation_connected_) return;
  activation_connected_ = true;
  auto* window = qobject_cast<QMdiSubWindow*>(parentWidget());
  QMdiArea* area = window ? window->mdiArea() : nullptr;
  if (area) {
    connect(area, &QMdiArea::subWindowActivated, this, [this, window](QMdiSubWindow* active) {
      if (active == window) Run_At_Command_Boundary([this] { Form_Activate(); });
    });
    // The window may have become current before the connection above was made; that activation
    // sends no further signal, so it is handled here.
    if (area->currentSubWindow() == window) Run_At_Command_Boundary([this] { Form_Activate(); });
  } else {
    // Outside an MDI area nothing signals activation, so the first show stands in for it.
    Run_At_Command_Boundary([this] { Form_Activate(); });
  }
}

void OpenFilesScreen::unload(AppState& state) { state.company.FormUnloaded = kTrue; }

void OpenFilesScreen::Form_Activate() {
  CompanyState& c = state_.company;
  c.CurrScreenType = ScreenCode::Open;
  c.FileChanged = 0;
  c.DataChanged = 0;
  cmdDBase_->setEnabled(true);
  // Any code other than "AUS" is shown as "United States".
  Country_->setText(c.CurrCountry == "AUS" ? "Australia" : "United States");
  Display_Company_List();
}

void OpenFilesScreen::Display_Company_List() {
  CurrDBase_->setText(QString::fromStdString(state_.company.CurrDB));
  nodes_.set_nodes(Build_Company_Tree(state_));
  // Node 1 exists only when the tree has nodes.
  if (nodes_.node_count() > 0) MyTree_->expand(nodes_.index_of(1));
}

QModelIndex OpenFilesScreen::node(int index) const { return nodes_.index_of(index); }

void OpenFilesScreen::Display_Details(const std::string& ComName, const std::string& SubName) {
  CompanyState& c = state_.company;
  lblCom_->setText(QString::fromStdString(ComName));
  lblSub_->setText(QString::fromStdString(SubName));
  QuarvelGenFunc lib;
  int32_t ccode = 0;
  int32_t scode = 0;
  // The subsidiary name is tried first and yields both codes. For a company scode stays 0, which
  // makes the read below take the company's own row.
  if (lib.IsSubsidiaryExist(c.CurrDB, SubName, c.CurrCountry) != kFalse) {
    lib.GetSubCode(c.CurrDB, SubName, c.CurrCountry, ccode, scode);
  } else if (lib.IsCompanyExist(c.CurrDB, ComName, c.CurrCountry) != kFalse) {
    ccode = lib.GetComCode(c.CurrDB, ComName, c.CurrCountry);
  } else {
    message_box("An error has occurred. This file cannot be found, or has been corrupted.", MsgButtons::Ok,
                MsgIcon::Critical, "Open File");
    return;
  }
  StoredPeriods stored;
  // On false the read has already shown its own message, so nothing is added here.
  if (Display_Years_and_Period_Details(state_, ccode, scode, stored)) {
    lblNumYears_->setText(QString::number(stored.NumYrs));
    lblLastYear_->setText(QString::fromStdString(stored.LastYear));
  }
}

void OpenFilesScreen::MyTree_NodeClick(int index) {
  if (index == 0) return;  // empty tree space: nothing to record
  HourglassGuard hourglass;
  SelectedNodeIndex_ = index;
  // Node 1 is recorded as the selection but has no details to show.
  if (index < 2) return;
  std::string com, sub;
  Select_Company_To_Open(nodes_.nodes(), index, com, sub);
  if (!com.empty()) Display_Details(com, sub);
}

void OpenFilesScreen::cmdOpen_Click() {
  if (SelectedNodeIndex_ == 0) {
    message_box("Select a case to open.", MsgButtons::Ok, MsgIcon::None, "Quarvex");
    return;
  }
  // Arrow keys move the tree's current item without a clicked signal, so the current item wins
  // over the recorded one: after a click on node 3 and a move to node 5, node 5 is opened.
  const int current = CompanyTreeModel::number_of(MyTree_->currentIndex());
  open_node(current != 0 ? current : SelectedNodeIndex_);
}

void OpenFilesScreen::MyTree_DblClick(int index) {
  if (index == 0) return;
  open_node(index);
}

void OpenFilesScreen::open_node(int index) {
  // The screen may be closed by the open: keep what the end needs.
  AppState& state = state_;
  MainWindowView& view = view_;
  // Sharing ownership keeps the window object alive even if the screen holding window_ is
  // destroyed during the open.
  std::shared_ptr<OpenFileWindow> window = window_;
  OpenResult result = OpenResult::NotStarted;
  {
    HourglassGuard hourglass;
    SelectedNodeIndex_ = index;
    // For node 1, or a node that gives no company name, the result stays NotStarted.
    if (index > 1) {
      std::string com, sub;
      Select_Company_To_Open(nodes_.nodes(), index, com, sub);
      if (!com.empty()) {
        lblCom_->setText(QString::fromStdString(com));
        lblSub_->setText(QString::fromStdString(sub));
        QuarvelGenFunc lib;
        // From this call on no member may be touched, since a successful open calls
        // Unload_Current_Frm.
        result = Process_Data_For_Open_File(state, view, *window, lib, com, sub);
      }
    }
    state.company.FileOpened = kTrue;
  }
  // A failed open left no company to check.
  if (result == OpenResult::Failed) return;
  // Runs after the hourglass block has ended. NotFound and NotStarted also get here, and the check
  // then reads the tables as they stood before.
  Check_Expenses_After_Open(state, view, *window);
}

void OpenFilesScreen::cmdCancel_Click() {
  // Local copies again, because the main menu is shown after the unload that may destroy this
  // screen.
  std::shared_ptr<OpenFileWindow> window = window_;
  MainWindowView& view = view_;
  window->Unload_Current_Frm();
  view.show_main_menu();
}

void OpenFilesScreen::cmdDBase_Click() {
  // Calling an empty std::function would throw, so without a dialog the button only rebuilds the
  // list.
  if (database_dialog_) database_dialog_();
  Display_Company_List();
}

}  // namespace qv
