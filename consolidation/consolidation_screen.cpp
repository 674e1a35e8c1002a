/*
 * Lets the user pick names from a company tree, runs the consolidation on them and leaves the
 * screen. Tree signals and buttons feed one list, whose length is mirrored in a counter that
 * decides what the commands accept. A run works on the open company's tables through the replace
 * hook, and its outcome decides whether the selection is kept, whether the save dialog appears and
 * whether the screen owes the tables a close. That debt is held in one flag, which both the close
 * button and the unload consult.
 */
#include "consolidation_screen.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPushButton>
#include <QTreeView>
#include <algorithm>
#include <string_view>

#include "busy_cursor.h"
#include "capital_consolidation.h"
#include "company_tables.h"
#include "company_tree.h"
#include "consolidation_driver.h"
#include "database_file_name.h"
#include "error_messages.h"
#include "form_helpers.h"
#include "name_lists.h"
#include "prompter.h"
#include "refusal.h"

namespace qv {
namespace {

// Both ways of adding a name check this limit before they touch the list.
constexpr int16_t kMaxNames = 4;
constexpr const char* kFullList = "Not added: at most four companies are consolidated at a time.";

// Design places are in twips; 15 twips to a pixel.
QRect twips(int left, int top, int width, int height) { return QRect(left / 15, top / 15, width / 15, height / 15); }

// A caption of the screen named `name`, its top left at the design place.
void add_caption(QWidget& screen, const char* text, const char* name, int left, int top) {
  auto* label = new QLabel(text, &screen);
  label->setObjectName(name);
  label->move(left / 15, top / 15);
  label->adjustSize();
}

}  // namespace

// The widgets are built and connected first, then the screen is loaded. The company list comes
// last because filling it needs the tree, and the tree's expansion state is followed by nodes_
// from the start.
ConsolidationScreen::ConsolidationScreen(AppState& state, MainWindowView& view, Hooks hooks, QWidget* parent)
    : QWidget(parent), state_(state), view_(view), hooks_(std::move(hooks)) {
  setWindowTitle("Consolidation");
  setFont(Form_Font());

  auto* title = new QLabel("Quarvel CONSOLIDATION", this);
  title->setObjectName("Label4");
  QFont title_font("Book Antiqua");
  title_font.setPointSize(18);
  title_font.setBold(true);
  title->setFont(title_font);
  QPalette magenta = title->palette();
  magenta.setColor(QPalette::WindowText, QColor(255, 0, 255));
  title->setPalette(magenta);
  title->setGeometry(twips(2160, 195, 5250, 405));
  title->adjustSize();

  add_caption(*this, "Company Listings", "Label2", 75, 915);

  MyTree_ = new QTreeView(this);
  MyTree_->setObjectName("MyTree");
  Follow_Expansion(*MyTree_, nodes_);
  // A double click adds a name here, so Qt's own expanding on it is switched off; item_clicked
  // opens and closes entries instead.
  MyTree_->setExpandsOnDoubleClick(false);
  Show_Whole_Names(*MyTree_);
  MyTree_->setGeometry(twips(75, 1200, 3840, 3465));

  cmdTrans_ = new QPushButton(">>", this);
  cmdTrans_->setObjectName("cmdTrans");
  cmdTrans_->setGeometry(twips(4125, 1650, 1695, 420));
  cmdUndo_ = new QPushButton("&Undo Select", this);
  cmdUndo_->setObjectName("cmdUndo");
  cmdUndo_->setGeometry(twips(4125, 2205, 1695, 465));
  cmdConsol_ = new QPushButton("Co&nsolidate", this);
  cmdConsol_->setObjectName("cmdConsol");
  cmdConsol_->setGeometry(twips(4125, 4185, 1725, 465));
  cmdConsol_->setDefault(true);
  cmdClose_ = new QPushButton("&Close", this);
  cmdClose_->setObjectName("cmdClose");
  cmdClose_->setGeometry(twips(6000, 4200, 1590, 465));
  for (QPushButton* b : {cmdTrans_, cmdUndo_, cmdConsol_, cmdClose_}) b->setFont(Form_Font(true));

  add_caption(*this, "Selected Company", "Label1", 5985, 945);

  lstSelComp_ = new QListWidget(this);
  lstSelComp_->setObjectName("lstSelComp");
  Show_Whole_Names(*lstSelComp_);
  lstSelComp_->setGeometry(twips(6000, 1200, 3330, 1950));
  QPalette cyan = lstSelComp_->palette();
  cyan.setColor(QPalette::Base, QColor(0, 255, 255));
  lstSelComp_->setPalette(cyan);

  SSPanel1_ = new QLabel(
      QString::fromUtf8("\u201CNote : Consolidated file defaulted to ALL ZaZI Adjustments ON. Allocation options "
                        "must be consistent between files for consolidation to take place."),
      this);
  SSPanel1_->setObjectName("SSPanel1");
  SSPanel1_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SSPanel1_->setWordWrap(true);
  SSPanel1_->setGeometry(twips(75, 4875, 5565, 690));
  // The height the wrapped note needs depends on the font. The design gives 690 / 15 = 46 pixels
  // at a width of 371; the label grows beyond that when the text needs more.
  SSPanel1_->setMinimumHeight(SSPanel1_->heightForWidth(SSPanel1_->width()));
  SSPanel1_->resize(SSPanel1_->width(), std::max(SSPanel1_->height(), SSPanel1_->heightForWidth(SSPanel1_->width())));

  connect(cmdTrans_, &QPushButton::clicked, this, [this] { transfer_clicked(); });
  connect(cmdUndo_, &QPushButton::clicked, this, [this] { undo_clicked(); });
  connect(cmdConsol_, &QPushButton::clicked, this, [this] { consolidate_clicked(); });
  connect(cmdClose_, &QPushButton::clicked, this, [this] { close_clicked(); });
  connect(MyTree_, &QTreeView::clicked, this, [this](const QModelIndex& item) { item_clicked(item); });
  connect(MyTree_, &QTreeView::doubleClicked, this, [this](const QModelIndex& item) { item_double_clicked(item); });

  // The load.
  state_.company.CurrScreenType = ScreenCode::Consol;
  // Nothing is selected yet, so these two start disabled, while the transfer button keeps Qt's
  // enabled default.
  cmdConsol_->setEnabled(false);
  cmdUndo_->setEnabled(false);
  consolidation::Initialise_History_Sum(state_);
  NumSelComp_ = 0;
  Display_Company_List();
}

void ConsolidationScreen::Display_Company_List() {
  std::vector<CompanyTreeCompany> companies;
  try {
    Read_Company_Tree(state_.company.CurrDB, state_.company.CurrCountry, TreeSubsidiaries::All, companies);
  } catch (const QvError& e) {
    // Companies read before the error are dropped, so the tree shows the root alone and not a
    // partial list.
    companies.clear();
    message_box("Error [" + std::to_string(e.number()) + "]. The company list could not be read.\n" +
                    Error_Cause_Text(e),
                MsgButtons::Ok, MsgIcon::Exclamation, "Consolidation");
  }
  nodes_.set_nodes(Company_Tree_Nodes(Database_File_Name(state_.company.CurrDB), companies));
  // The root is opened here because item_clicked ignores it.
  MyTree_->expand(nodes_.index_of(1));
}

void ConsolidationScreen::Enable_Disable_Cmds() {
  // The adding methods stop at four names, so this button stays enabled on a full list and a
  // further press is answered with the refusal message.
  cmdTrans_->setEnabled(NumSelComp_ < 5);
  cmdUndo_->setEnabled(NumSelComp_ > 0);
  cmdConsol_->setEnabled(NumSelComp_ >= 2 && NumSelComp_ <= 4);
}

// Names come back in the order they were added, which is the order the run receives them in.
std::vector<std::string> ConsolidationScreen::selection() const {
  std::vector<std::string> names;
  for (int i = 0; i < lstSelComp_->count(); ++i) names.push_back(lstSelComp_->item(i)->text().toStdString());
  return names;
}

// The list and the counter change together here; undo_clicked relies on the counter to find the
// last row.
void ConsolidationScreen::add_to_selection(const QString& name) {
  lstSelComp_->addItem(name);
  ++NumSelComp_;
}

// Takes the tree's current entry, the root included, and then refreshes the buttons.
void ConsolidationScreen::transfer_clicked() {
  const QModelIndex item = MyTree_->currentIndex();
  if (!item.isValid()) return;
  if (NumSelComp_ >= kMaxNames) {
    Refuse_Entry(nullptr, kFullList);
    return;
  }
  add_to_selection(item.data().toString());
  Enable_Disable_Cmds();
}

// The root has no parent and is passed over. The buttons are not refreshed on this path, so they
// keep their state until the next transfer.
void ConsolidationScreen::item_double_clicked(const QModelIndex& item) {
  if (!item.isValid() || !item.parent().isValid()) return;
  if (NumSelComp_ >= kMaxNames) {
    Refuse_Entry(nullptr, kFullList);
    return;
  }
  add_to_selection(item.data().toString());
}

void ConsolidationScreen::item_clicked(const QModelIndex& item) {
  if (!item.isValid() || !item.parent().isValid()) return;
  if (MyTree_->isExpanded(item))
    MyTree_->collapse(item);
  else if (nodes_.hasChildren(item))
    MyTree_->expand(item);
}

void ConsolidationScreen::undo_clicked() {
  if (NumSelComp_ <= 0) return;
  // takeItem hands ownership of the row to the caller, so it has to be deleted here.
  delete lstSelComp_->takeItem(NumSelComp_ - 1);
  --NumSelComp_;
  // The consolidate button is left as it was, which is why consolidate_clicked checks for zero and
  // one name itself.
  if (NumSelComp_ == 0) cmdUndo_->setEnabled(false);
}

void ConsolidationScreen::consolidate_clicked() {
  if (NumSelComp_ <= 0) return;
  if (NumSelComp_ == 1) {
    message_box("Cannot Consolidate this Company by itself.", MsgButtons::OkHelp, MsgIcon::Exclamation,
                "Consolidation Error", state_.company.HelpFileName, 20);
    return;
  }
  HourglassGuard hourglass;
  // Starting from Refused means that a screen without the replace hook behaves as if the run had
  // been turned down: selection kept, flag unchanged, no dialog.
  consolidation::Outcome outcome = consolidation::Outcome::Refused;
  // The lambda writes to a local variable by reference, so the hook must call it before returning
  // and must not store it.
  const auto run = [this, &outcome](const StatementWrites& tables) {
    outcome = consolidation::Process_Consolidation(state_, tables, view_, selection());
  };
  if (hooks_.replace_tables) hooks_.replace_tables(run);
  // A stopped run counts as well as a completed one: either way the previous company's tables no
  // longer stand, and leaving the screen has to deal with that.
  if (outcome != consolidation::Outcome::Refused) result_in_tables_ = true;
  if (outcome == consolidation::Outcome::Stopped) {
    lstSelComp_->clear();
    NumSelComp_ = 0;
    cmdConsol_->setEnabled(false);
    cmdUndo_->setEnabled(false);
  }
  if (outcome == consolidation::Outcome::Completed && hooks_.show_save_dialog) hooks_.show_save_dialog();
}

void ConsolidationScreen::unload() {
  // The close button unloads and then closes the widget, whose close event unloads again; this
  // guard makes the second call do nothing.
  if (unloaded_) return;
  unloaded_ = true;
  state_.company.FormUnloaded = kTrue;
  if (result_in_tables_) {
    result_in_tables_ = false;
    // Only a run through the hook leaves a result in the tables.
    hooks_.replace_tables(
        [this](const StatementWrites& tables) { consolidation::Close_Consolidated_Company(state_, tables, view_); });
  }
}

void ConsolidationScreen::closeEvent(QCloseEvent* event) {
  unload();
  QWidget::closeEvent(event);
}

void ConsolidationScreen::close_clicked() {
  HourglassGuard hourglass;
  // The hook takes over the whole departure, unloading included, so nothing below may run after
  // it.
  if (result_in_tables_ && hooks_.close_company) {
    // The company that was open before the run is gone from the tables, and
    // the result was not saved: no company is left open.
    hooks_.close_company();
    return;
  }
  // Unloading comes before the labels are read, so that after an unsaved run they show the closed
  // state and not the result's name and periods.
  unload();
  const CompanyState& c = state_.company;
  const MainMenuLabels labels{c.CurrComName,   "", c.LastPeriodYear, c.NumYrs, c.LastPeriodMonths,
                              c.CurrYearEndMonth};
  // Inside an MDI area the parent is the frame window, and closing it takes the screen along; a
  // screen standing alone closes itself.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
    frame->close();
  else
    close();
  if (hooks_.show_main_menu)
    hooks_.show_main_menu(labels);
  else
    view_.show_main_menu();
  view_.set_company_caption(c.CurrComName);
}

}  // namespace qv
