/*
 * Lets the user edit the capital amounts, depreciation years or rates, method, allocation and name
 * of one asset at a time, and stores them in Asset_Recs. Edits move edit_state_ to kEdited, when
 * the depreciation has to be worked out again, or to kToCommit, when a store is enough. Compute
 * stores the page, runs Calc_Asset_Depreciation on the record and shows the result. Switching
 * assets or closing deals with the pending state first, and closing also copies the assets to the
 * report and calls the recalculate hook.
 */
#include "asset_depreciation_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <optional>

#include "adjustment_commands.h"
#include "busy_cursor.h"
#include "capitalisation_tables.h"
#include "command_boundary.h"
#include "depreciation_schedules.h"
#include "designed_cells.h"
#include "entry_refused.h"
#include "form_helpers.h"
#include "history_view.h"
#include "number_format.h"
#include "prompter.h"
#include "refusal.h"
#include "statement_item.h"
#include "text_case.h"

namespace qv {
namespace {

constexpr int kWriteOffHelpTopic = 58;
constexpr int kNameLength = 25;
constexpr std::string_view kPicDep = "###0.0#";

// Empty when the text is not a number or when whole_32 turns the number down, so callers can tell
// a refused entry from a real 0.
std::optional<int32_t> whole32(const QString& text) {
  const auto v = parse_numeric_text(text.toStdString());
  if (!v) return std::nullopt;
  return whole_32(*v);
}

// Text that cannot be read counts as 0.0. Where such text must be refused it has to be checked
// beforehand, as require_storable_cells does for the years.
double number_of(const QLineEdit* box) {
  const auto v = parse_numeric_text(box->text().toStdString());
  return v ? *v : 0.0;
}

QString plain(double v) { return QString::fromStdString(number_text(v)); }

}  // namespace

// Each asset has one row in each block of labels, found by adding its 1-based number to the base
// of the block. For asset 2 in an "AUS" company the rows are 29, 59, 152 and 203; otherwise they
// are 17, 302, 68 and 532. The bases must match the layout of Audit_Labels.
void Update_AuditTrail_Labels(AppState& state, const std::string& name, int16_t n) {
  TextTable& labels = state.engine.Audit_Labels;
  const std::string plain_caption = "Dep. of " + name + " Adjusted by";
  const std::string indented = "    " + plain_caption;
  if (state.company.CurrCountry == "AUS") {
    labels(27 + n) = plain_caption;
    for (int row : {57, 150, 201}) labels(row + n) = indented;
  } else {
    for (int row : {15, 300}) labels(row + n) = plain_caption;
    for (int row : {66, 530}) labels(row + n) = indented;
  }
}

// Goes through all the assets and not just the one on the page, because several may have been
// changed before the dialog closes. The page must be stored first, since the labels are built from
// the records.
void Save_Cap_WO_Arr(AppState& state) {
  for (int16_t n = 1; n <= kNumAssets; ++n) {
    for (int16_t p = 1; p <= state.company.NumYrs; ++p) Copy_Asset_To_CapWO_Report(state, n, p);
    Update_AuditTrail_Labels(state, state.engine.Asset_Recs[n].ItemName, n);
  }
}

frmWOCap::frmWOCap(AppState& state, AssetDialogHooks hooks, QWidget* main_window)
    : WriteOffDialog(state, main_window),
      hooks_(std::move(hooks)),
      main_window_(main_window),
      cells_(new DesignedCells(this)) {
  // The flag and the disabled main window last until restore_main_window undoes both.
  state_.engine.WOCap_Loaded = kTrue;
  if (main_window_) {
    main_window_->setEnabled(false);
    setEnabled(true);  // a window of its own stays usable
  }
  setObjectName("frmWOCap");
  setWindowTitle("Changes to  Asset Depreciation");

  auto* top = new QVBoxLayout(this);
  auto* head = new QGridLayout();
  top->addLayout(head);
  head->addWidget(new QLabel("List of Asset items", this), 0, 0);
  list_ = new QComboBox(this);
  list_->setObjectName("lstItem");
  list_->setEditable(true);
  list_->setInsertPolicy(QComboBox::NoInsert);
  head->addWidget(list_, 0, 1);
  head->addWidget(new QLabel("Enter item description", this), 0, 2);
  name_ = new QLineEdit(this);
  name_->setObjectName("txtItemName");
  name_->setMaxLength(kNameLength);
  head->addWidget(name_, 0, 3);
  auto* note =
      new QLabel("Each amount (first line) represents the Additional Capital invested for that year", this);
  note->setFrameShape(QFrame::Panel);
  note->setFrameShadow(QFrame::Raised);
  head->addWidget(note, 1, 0, 1, 4);

  auto* grid = new QGridLayout();
  top->addLayout(grid);
  grid->addWidget(new QLabel("Year", this), 0, 0);
  grid->addWidget(new QLabel("No. of Months", this), 1, 0);
  auto* amount_caption = new QHBoxLayout();
  make_history_button();
  switch_box_ = new QCheckBox(this);
  switch_box_->setObjectName("chkAsset");
  switch_box_->setChecked(true);
  amount_caption->addWidget(history_);
  amount_caption->addStretch();
  amount_caption->addWidget(switch_box_);
  grid->addLayout(amount_caption, 2, 0);
  grid->addWidget(new QLabel("Stat. Depreciation to be W/B", this), 3, 0);
  grid->addWidget(new QLabel("Statutory - Years (S/Line)", this), 4, 0);
  grid->addWidget(new QLabel("VBA - Years (S/Line)", this), 5, 0);
  auto* vba_caption = new QVBoxLayout();
  vba_caption->addWidget(new QLabel("VBA Depreciation of: ", this));
  name_label_ = new QLabel(this);
  name_label_->setObjectName("lblItemDesc");
  vba_caption->addWidget(name_label_);
  grid->addLayout(vba_caption, 6, 0);
  for (int k = 0; k < kColumns; ++k) {
    make_headings(k);
    amount_[k] = make_cell(this, "WOCapExp", k);
    dep_wb_[k] = make_cell(this, "DepWB", k);
    Lock_TextBox(*dep_wb_[k]);
    stat_yr_[k] = make_cell(this, "StatYr", k);
    vba_yr_[k] = make_cell(this, "VBAYr", k);
    vbace_[k] = make_cell(this, "VBACE", k);
    Lock_TextBox(*vbace_[k]);
    int row = 0;
    // The order of this list gives the grid rows 0 to 6, so it must match the captions placed in
    // grid column 0 above. Cells of column k go into grid column k + 1.
    for (QWidget* w : std::initializer_list<QWidget*>{year_[k], month_[k], amount_[k], dep_wb_[k], stat_yr_[k],
                                                      vba_yr_[k], vbace_[k]})
      grid->addWidget(w, row++, k + 1);
  }

  auto* options = new QHBoxLayout();
  top->addLayout(options);
  auto* method = new QGroupBox("Depreciation Method", this);
  auto* method_layout = new QGridLayout(method);
  opt_sl_ = make_option(method, "Straight Line", "optCESL");
  opt_dim_ = make_option(method, "Dim. Value", "optCEDim");
  opt_none_ = make_option(method, "None", "optNone");
  stat_rate_ = new QLineEdit(method);
  stat_rate_->setObjectName("StatPercent");
  stat_rate_->setMaximumWidth(60);
  vba_rate_ = new QLineEdit(method);
  vba_rate_->setObjectName("VBAPercent");
  vba_rate_->setMaximumWidth(60);
  method_layout->addWidget(opt_sl_, 0, 0);
  method_layout->addWidget(opt_dim_, 1, 0);
  method_layout->addWidget(stat_rate_, 1, 1);
  method_layout->addWidget(new QLabel("%  (Stat.)", method), 1, 2);
  method_layout->addWidget(vba_rate_, 2, 1);
  method_layout->addWidget(new QLabel("%  (VBA)", method), 2, 2);
  method_layout->addWidget(opt_none_, 3, 0);
  options->addWidget(method);
  auto* allocation = new QGroupBox("Depreciation Allocation", this);
  auto* allocation_layout = new QVBoxLayout(allocation);
  opt_fcos_ = make_option(allocation, "C.O.G.S.", "optCEFCOS");
  opt_fc_ = make_option(allocation, "Fixed Expenses", "optCEFC");
  opt_fc_->setChecked(true);
  allocation_layout->addWidget(opt_fcos_);
  allocation_layout->addWidget(opt_fc_);
  options->addWidget(allocation);
  auto* buttons = new QVBoxLayout();
  make_buttons(QString(), "cmdCECompute");  // the default button: Enter renames
  buttons->addWidget(compute_);
  buttons->addWidget(close_);
  buttons->addWidget(default_);
  options->addLayout(buttons);

  // Tab positions: in column k the amount 4k, the statutory depreciation 4k + 1,
  // the statutory years 4k + 2 and the value-based years 4k + 3.
  auto navigation = [this](QLineEdit& box, QKeyEvent& event) {
    return GoToNextCntrl(cells_->position_of(&box), key_code_of(event));
  };
  // Tab and Enter return before the mark is set, so passing through a cell does not bring up the
  // recompute question. In a locked box the other keys can still move the focus, without touching
  // edit_state_.
  auto editing = [this](QLineEdit& box, QKeyEvent& event) {
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab || event.key() == Qt::Key_Return ||
        event.key() == Qt::Key_Enter)
      return false;
    if (!box.isReadOnly()) edit_state_ = kEdited;
    return GoToNextCntrl(cells_->position_of(&box), key_code_of(event));
  };
  // Locked years boxes pass without a check, because the user could not correct what they hold,
  // such as the -1 of a consolidated set.
  auto years_check = [this](QLineEdit& box) { return box.isReadOnly() || isValidCapYear(box); };
  for (int k = 0; k < kColumns; ++k) {
    cells_->add(amount_[k], 4 * k, editing, [this](QLineEdit& box) { return amount_left(box); });
    cells_->add(dep_wb_[k], 4 * k + 1, navigation, {});
    cells_->add(stat_yr_[k], 4 * k + 2, editing, years_check);
    cells_->add(vba_yr_[k], 4 * k + 3, editing, years_check);
  }
  // A key in a rate box sets rate_changed_ and leaves edit_state_ alone. That flag brings up the
  // rate question on leaving the box, in Compute or on closing. The position -1 below keeps both
  // rate boxes outside the numbered cells.
  auto rate_key = [this](QLineEdit&, QKeyEvent& event) {
    if (event.key() != Qt::Key_Tab && event.key() != Qt::Key_Backtab) rate_changed_ = true;
    return false;
  };
  cells_->add(stat_rate_, -1, rate_key, [this](QLineEdit&) { return stat_rate_left(); });
  cells_->add(vba_rate_, -1, rate_key, [this](QLineEdit&) { return vba_rate_left(); });
  QWidget* previous = nullptr;
  // Tab runs down one column and then on to the next: positions 0 to 3 are column 0, and 4 is the
  // amount of column 1.
  for (int t = 0; t < 4 * kColumns; ++t) {
    if (previous) setTabOrder(previous, cells_->at(t));
    previous = cells_->at(t);
  }
  name_->installEventFilter(this);

  for (QRadioButton* o : {opt_sl_, opt_dim_, opt_none_})
    connect(o, &QRadioButton::clicked, this, [this, o] { method_pressed(o); });
  // A click here asks for a store without the recompute question. setChecked does not emit
  // clicked, so showing another asset in Display_Status_Details leaves edit_state_ as it was.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{opt_fcos_, opt_fc_, switch_box_})
    connect(b, &QAbstractButton::clicked, this, [this] { edit_state_ = kToCommit; });
  connect(list_, &QComboBox::activated, this, [this](int index) { lstItem_Click(index); });
  connect(default_, &QPushButton::clicked, this, [this] { Command1_Click(); });
  // Compute and cmdClose_Click can throw EntryRefused by way of require_storable_cells, so they
  // run inside the command boundary and not straight from the signal.
  connect(compute_, &QPushButton::clicked, this, [this] { Run_At_Command_Boundary([this] { Compute(); }); });
  connect(close_, &QPushButton::clicked, this, [this] { Run_At_Command_Boundary([this] { cmdClose_Click(); }); });
  connect(history_, &QPushButton::clicked, this, [this] {
    if (hooks_.show_history) {
      hooks_.show_history(asset_, name_->text());
    } else {
      frmHist view(state_, 4, asset_, name_->text(), this);
      view.exec();
    }
  });

  Set_Form_Size(state_.company, *this);
  Display_Headings();
  Display_Column_States();
  // Comes last because it fills the cells for asset 1 and sets their locks, for which the boxes
  // and options must already exist.
  Display_LstItem();
}

frmWOCap::~frmWOCap() { restore_main_window(); }

// Runs from cmdClose_Click and again from the destructor, so the main window is also given back
// when the dialog goes without its close button. A second run changes nothing, as it sets the same
// fixed values.
void frmWOCap::restore_main_window() {
  state_.engine.WOCap_Loaded = kFalse;
  state_.engine.WOCapComputing = kFalse;
  if (main_window_) main_window_->setEnabled(true);
}

Asset_Record& frmWOCap::asset() { return state_.engine.Asset_Recs[asset_]; }

void frmWOCap::Display_Column_States() {
  // Columns past the company's page stay empty and take nothing.
  for (int k = shown(); k < kColumns; ++k)
    for (QLineEdit* box : {amount_[k], dep_wb_[k], stat_yr_[k], vba_yr_[k], vbace_[k]}) {
      box->clear();
      box->setEnabled(false);
    }
  opt_fcos_->setText(state_.company.CurrCountry == "AUS" ? "C.O.G.S." : "C.O.S.");
}

void frmWOCap::Display_LstItem() {
  for (int16_t n = 1; n <= kNumAssets; ++n)
    list_->addItem(QString::fromStdString(state_.engine.Asset_Recs[n].ItemName));
  // The activated signal follows a choice by the user, so setting the index here does not run
  // lstItem_Click. Entry n - 1 of the list belongs to asset n, a rule that Process_New_Name and
  // lstItem_Click rely on.
  list_->setCurrentIndex(0);
  show_asset_name(list_->itemText(0).trimmed());
  asset_ = 1;
  Display_Details(1);
}

void frmWOCap::show_asset_name(const QString& name) {
  list_->setEditText(name);
  name_->setText(name);
  name_label_->setText(name);
  // The upper-case copy is what name_left compares the typed name with.
  curr_item_name_ = upper_case(name.toStdString());
}

void frmWOCap::Display_Details(int16_t n) {
  if (n < 1) {
    message_box("Error. Item not found!", MsgButtons::Ok, MsgIcon::Exclamation, " ");
    return;
  }
  const Asset_Record& a = state_.engine.Asset_Recs[n];
  for (int k = 0; k < shown(); ++k) {
    // With a first displayed period of 3, column 2 shows period 5. Save_WOCap_Details uses the
    // same sum, and the two must agree or figures would be stored under another year.
    const int p = state_.company.FirstDispPeriod + k;
    amount_[k]->setText(QString::number(a.Cap_WO[p]));
    dep_wb_[k]->setText(QString::fromStdString(format_number(a.Cap_DepWB[p], kPicDep)));
    vbace_[k]->setText(QString::fromStdString(format_number(a.VBA_Dep[p], kPicDep)));
    stat_yr_[k]->setText(QString::number(a.Stat_Years_To_Dep[p]));
    vba_yr_[k]->setText(QString::number(a.VBA_Years_To_Dep[p]));
  }
  // Has to follow the loop, because for "DIM" and "NONE" it writes "0" over the years just shown.
  Display_Status_Details(n);
}

void frmWOCap::Display_Status_Details(int16_t n) {
  const Asset_Record& a = state_.engine.Asset_Recs[n];
  if (a.Method == "SL") {
    opt_sl_->setChecked(true);
    Enable_SL();
    Disable_Dim();
  } else if (a.Method == "DIM") {
    opt_dim_->setChecked(true);
    stat_rate_->setText(QString::fromStdString(format_number(a.Stat_Percent_Dep, "##0.0")));
    vba_rate_->setText(QString::fromStdString(format_number(a.VBA_Percent_Dep, "##0.0")));
    Enable_Dim();
    Disable_SL();
  } else if (a.Method == "NONE") {
    opt_none_->setChecked(true);
    Disable_SL();
    Disable_Dim();
  } else {
    // Any other method text leaves all three options clear, and Save_Status_Details then stores
    // the asset as "NONE".
    clear_options({opt_sl_, opt_dim_, opt_none_});
  }
  if (a.Allocation == "FC") {
    opt_fc_->setChecked(true);
  } else if (a.Allocation == "FCOS") {
    opt_fcos_->setChecked(true);
  }
  name_->setText(QString::fromStdString(a.ItemName));
  switch_box_->setChecked(a.AssetAdjOn != 0);
  switch_box_->setEnabled(!is_true(Is_Adjustment_Locked(state_.company)));
  // A -1 in period 1 of asset 1 marks the whole set as consolidated, whichever asset is on the
  // page. The years are then locked and the method, allocation and compute controls disabled,
  // while the amounts and the name stay open.
  consolidated_ = state_.engine.Asset_Recs[1].Stat_Years_To_Dep[1] == -1;
  if (consolidated_) {
    Disable_CapWO_Years();
  } else {
    Enable_CapWO_Years();
  }
  for (QWidget* w : std::initializer_list<QWidget*>{opt_sl_, opt_dim_, opt_none_, opt_fcos_, opt_fc_, compute_})
    w->setEnabled(!consolidated_);
}

void frmWOCap::Enable_CapWO_Years() {
  for (int k = 0; k < shown(); ++k)
    for (QLineEdit* box : {stat_yr_[k], vba_yr_[k]}) Unlock_TextBox(*box);
}

void frmWOCap::Disable_CapWO_Years() {
  for (int k = 0; k < shown(); ++k)
    for (QLineEdit* box : {stat_yr_[k], vba_yr_[k]}) Lock_TextBox(*box);
}

void frmWOCap::Enable_SL() { Enable_CapWO_Years(); }

// The years boxes show "0" and are closed; the record keeps its years until
// the asset is stored.
void frmWOCap::Disable_SL() {
  for (int k = 0; k < shown(); ++k)
    for (QLineEdit* box : {stat_yr_[k], vba_yr_[k]}) {
      Lock_TextBox(*box);
      box->setText("0");
    }
}

void frmWOCap::Enable_Dim() {
  for (QLineEdit* box : {stat_rate_, vba_rate_}) {
    Unlock_TextBox(*box);
    box->setEnabled(true);
  }
}

// The zeros are on the page only; the rates in the record change when Save_Status_Details runs.
void frmWOCap::Disable_Dim() {
  for (QLineEdit* box : {stat_rate_, vba_rate_}) {
    box->setText("0");
    Lock_TextBox(*box);
    box->setEnabled(false);
  }
}

void frmWOCap::check_message(const std::string& text) {
  message_box(text, MsgButtons::OkHelp, MsgIcon::Information, "Depreciation", state_.company.HelpFileName,
              kWriteOffHelpTopic);
}

bool frmWOCap::isValidCapYear(QLineEdit& box) {
  std::string message;
  if (Years_To_Depreciate(box.text().toStdString(), message)) return true;
  check_message(message);
  prompter().beep();
  return false;
}

bool frmWOCap::isValidDepRate(const QString& text) {
  if (Is_Valid_Dep_Rate(text.toStdString())) return true;
  check_message(kDepRateMessage);
  return false;
}

bool frmWOCap::rate_question() {
  return message_box(
             "Changing the current rate will effectively changes the History rate and amortisation amount. Do you "
             "wish to proceed with the changes?",
             MsgButtons::OkCancel, MsgIcon::Critical, "Quarvex") == MsgAnswer::Ok;
}

// A blank cell becomes 0, and an accepted number is rewritten in the kPicAmount form. Since the
// same cell is read again when it is stored, whole32 must be able to read whatever that form
// produces.
bool frmWOCap::amount_left(QLineEdit& box) {
  if (box.text().trimmed().isEmpty()) {
    box.setText("0");
    return true;
  }
  const auto amount = whole32(box.text());
  if (!amount) {
    Refuse_Entry(&box, kAmountRule);
    return false;
  }
  box.setText(QString::fromStdString(format_number(*amount, kPicAmount)));
  return true;
}

bool frmWOCap::stat_rate_left() {
  if (!isValidDepRate(stat_rate_->text())) {
    prompter().beep();
    stat_rate_->setText("0");
    return false;
  }
  if (rate_changed_) {
    // Cleared before Compute runs, because Compute puts the same question whenever the flag is
    // still set. If the user declines, the rate held in the record is put back.
    rate_changed_ = false;
    if (rate_question()) {
      Run_At_Command_Boundary([this] { Compute(); });
    } else {
      stat_rate_->setText(plain(asset().Stat_Percent_Dep));
    }
  }
  return true;
}

bool frmWOCap::vba_rate_left() {
  if (!isValidDepRate(vba_rate_->text())) {
    prompter().beep();
    return false;
  }
  if (rate_changed_) {
    const bool ok = rate_question();
    rate_changed_ = false;
    if (ok) {
      Run_At_Command_Boundary([this] { Compute(); });
    } else {
      vba_rate_->setText(plain(asset().VBA_Percent_Dep));
    }
  }
  return true;
}

// The name box is not one of cells_, so it is handled here, and a name never holds the user back.
bool frmWOCap::leave(QLineEdit* box) {
  if (box == name_) {
    name_left();
    return true;
  }
  return cells_->leave(box);
}

void frmWOCap::name_left() {
  if (name_changed_ && upper_case(name_->text().toStdString()) != curr_item_name_) Process_New_Name();
}

bool frmWOCap::eventFilter(QObject* watched, QEvent* event) {
  if (watched == name_) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Keys that confirm or leave the box are not edits; if they counted, tabbing past the name
      // would set name_changed_.
      if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Tab && key != Qt::Key_Backtab)
        name_changed_ = true;
    } else if (Leaves_TextBox(*event)) {
      name_left();
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Codes 37 and 39 move one column back or on, 38 and 40 one position up or down. From position 6,
// the statutory years of column 1, code 39 goes to 10, the same row in column 2. Code 38 from
// position 4 goes to 3, the foot of the column before. At an edge nothing moves, but the key still
// counts as handled. The limits 20 and 23 assume six columns of four cells.
bool frmWOCap::GoToNextCntrl(int t, int16_t key_code) {
  if (t < 0) return false;
  int target = -1;
  switch (key_code) {
    case 37: target = t > 3 ? t - 4 : -1; break;
    case 39: target = t < 20 ? t + 4 : -1; break;
    case 38: target = t > 0 ? t - 1 : -1; break;
    case 40: target = t < 23 ? t + 1 : -1; break;
    default: return false;
  }
  if (target >= 0) cells_->focus(target);
  return true;
}

void frmWOCap::method_pressed(QRadioButton* option) {
  if (option == opt_sl_) {
    if (!consolidated_) Enable_SL();
    Disable_Dim();
  } else if (option == opt_dim_) {
    Enable_Dim();
    Disable_SL();
  } else {
    // The zeros reach the record through Save_WOCap_Details, which reads both depreciation rows
    // back from the cells.
    for (int k = 0; k < shown(); ++k) {
      dep_wb_[k]->setText("0");
      vbace_[k]->setText("0");
    }
    Disable_SL();
    Disable_Dim();
  }
  edit_state_ = kEdited;
}

// Checks the whole page before Save_WOCap_Details writes its first value, so a refused entry
// leaves the record untouched. It stops at the first bad cell, going column by column through the
// amount, the statutory years and the VBA years, then marks it, gives it the focus and throws.
// Blank cells pass.
void frmWOCap::require_storable_cells() {
  for (int k = 0; k < shown(); ++k) {
    std::optional<QLineEdit*> bad;
    if (!amount_[k]->text().trimmed().isEmpty() && !whole32(amount_[k]->text())) bad = amount_[k];
    for (QLineEdit* box : {stat_yr_[k], vba_yr_[k]}) {
      if (bad) break;
      if (box->text().trimmed().isEmpty()) continue;
      const auto v = parse_numeric_text(box->text().toStdString());
      if (!v || !whole16(*v)) bad = box;
    }
    if (bad) {
      Refuse_Entry(*bad, "Not done: the marked cell holds an entry that is not accepted. Only a whole number can be "
                         "entered there.");
      (*bad)->setFocus(Qt::OtherFocusReason);
      throw EntryRefused();
    }
  }
}

void frmWOCap::Save_WOCap_Details() {
  require_storable_cells();
  Asset_Record& a = asset();
  // Only the displayed periods are written; periods outside the page keep their values. Amounts
  // and years that cannot be read were refused above, so the fallback of 0 is there for blank
  // cells.
  for (int k = 0; k < shown(); ++k) {
    const int p = state_.company.FirstDispPeriod + k;
    a.Cap_WO[p] = whole32(amount_[k]->text()).value_or(0);
    a.Cap_DepWB[p] = number_of(dep_wb_[k]);
    a.VBA_Dep[p] = number_of(vbace_[k]);
    if (consolidated_) {
      a.Stat_Years_To_Dep[p] = -1;  // the consolidation mark stays
      a.VBA_Years_To_Dep[p] = -1;
    } else {
      a.Stat_Years_To_Dep[p] = whole16(number_of(stat_yr_[k])).value_or(0);
      a.VBA_Years_To_Dep[p] = whole16(number_of(vba_yr_[k])).value_or(0);
    }
  }
  Save_Status_Details();
  state_.company.FileChanged = 1;
}

// The rates are kept for "DIM" and set to 0 for the other methods, except in a consolidated set,
// where the stored rates stay as they are. The allocation falls back to "FC" unless the cost of
// sales option alone is checked.
void frmWOCap::Save_Status_Details() {
  Asset_Record& a = asset();
  a.Method = opt_sl_->isChecked() ? "SL" : opt_dim_->isChecked() ? "DIM" : "NONE";
  if (a.Method == "DIM") {
    a.Stat_Percent_Dep = static_cast<float>(number_of(stat_rate_));
    a.VBA_Percent_Dep = static_cast<float>(number_of(vba_rate_));
  } else if (!consolidated_) {
    a.Stat_Percent_Dep = 0;
    a.VBA_Percent_Dep = 0;
  }
  a.Allocation = opt_fcos_->isChecked() && !opt_fc_->isChecked() ? "FCOS" : "FC";
  a.ItemName = upper_case(name_->text().trimmed().toStdString());
  a.AssetAdjOn = switch_box_->isChecked() ? 1 : 0;
}

// Checks the rates, stores the page, calculates from the record and shows the new depreciation.
// Returning early, on a bad rate or a declined question, leaves the record and edit_state_
// unchanged.
void frmWOCap::Compute() {
  const bool stat_ok = isValidDepRate(stat_rate_->text());
  // The second rate is not checked when the first fails, so the user gets one message and the
  // focus goes to the box it is about.
  const bool vba_ok = stat_ok && isValidDepRate(vba_rate_->text());
  if (!stat_ok || !vba_ok) {
    prompter().beep();
    (stat_ok ? vba_rate_ : stat_rate_)->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (rate_changed_) {
    const bool ok = rate_question();
    rate_changed_ = false;
    if (!ok) {
      stat_rate_->setText(plain(asset().Stat_Percent_Dep));
      vba_rate_->setText(plain(asset().VBA_Percent_Dep));
      return;
    }
  }
  HourglassGuard hourglass;
  // Clears the flag in its destructor, so WOCapComputing does not stay set when Save_WOCap_Details
  // throws.
  struct Computing {
    EngineState& e;
    explicit Computing(EngineState& engine) : e(engine) { e.WOCapComputing = kTrue; }
    ~Computing() { e.WOCapComputing = kFalse; }
  } computing(state_.engine);
  // Must come before the calculation, which is handed the record and not the cells.
  Save_WOCap_Details();
  Calc_Asset_Depreciation(state_, asset());
  const Asset_Record& a = asset();
  for (int k = 0; k < shown(); ++k) {
    const int p = state_.company.FirstDispPeriod + k;
    dep_wb_[k]->setText(QString::fromStdString(format_number(a.Cap_DepWB[p], kPicDep)));
    vbace_[k]->setText(QString::fromStdString(format_number(a.VBA_Dep[p], kPicDep)));
  }
  // The record now holds the results, but the report copy and the recalculation still wait for
  // cmdClose_Click.
  edit_state_ = kToCommit;
}

// Carries the trimmed name, cut to kNameLength, to the list, the caption, the record and the audit
// labels. The labels are changed at once, without waiting for the dialog to close.
void frmWOCap::Process_New_Name() {
  const int index = asset_ - 1;
  const QString name = name_->text().trimmed().left(kNameLength);
  if (name != list_->itemText(index)) {
    list_->setItemText(index, name);
    list_->setEditText(name);
    name_label_->setText(name);
    curr_item_name_ = name.toStdString();
    asset().ItemName = name.toStdString();
    Update_AuditTrail_Labels(state_, asset().ItemName, asset_);
  }
  edit_state_ = kToCommit;
  name_changed_ = false;
}

void frmWOCap::Command1_Click() {
  if (name_changed_) Process_New_Name();
}

void frmWOCap::lstItem_Click(int index) {
  if (index < 0 || index >= kNumAssets) return;
  // Choosing the asset already on the page only restores the text of the editable list; loading it
  // again would wipe out entries not yet stored.
  if (index == asset_ - 1) {
    list_->setEditText(list_->itemText(index));
    return;
  }
  Run_At_Command_Boundary([&] {
    if (edit_state_ == kEdited) {
      if (recompute_question()) {
        Compute();
      } else {
        // The declined entries need no undoing, because Display_Details below overwrites the cells
        // with the new asset.
        edit_state_ = kClean;
      }
    } else if (edit_state_ == kToCommit) {
      Save_WOCap_Details();
    }
    // Must follow the store above: asset() looks up the record through asset_, so changing it
    // earlier would write the old page into the new asset. When a cell is refused, the exception
    // skips this line and the page stays on its asset.
    asset_ = static_cast<int16_t>(index + 1);
    list_->setCurrentIndex(index);
    show_asset_name(list_->itemText(index).trimmed());
    Display_Details(asset_);
  });
}

// Settles a changed rate first, then edited cells, then the store, since either of the first two
// can run Compute and so lead to the third. An EntryRefused thrown on the way skips the lines
// below it, and the dialog stays open.
void frmWOCap::cmdClose_Click() {
  HourglassGuard hourglass;
  if (rate_changed_) {
    const bool ok = rate_question();
    rate_changed_ = false;
    if (ok) {
      Compute();
    } else {
      stat_rate_->setText(plain(asset().Stat_Percent_Dep));
      vba_rate_->setText(plain(asset().VBA_Percent_Dep));
    }
  }
  if (edit_state_ == kEdited) {
    if (recompute_question()) {
      Compute();
    } else {
      // Shows the record again and leaves edit_state_ at kEdited, so the store below is passed
      // over.
      Display_Details(asset_);
    }
  }
  if (edit_state_ == kToCommit) {
    // The name, allocation or switch taken since the last store go with it.
    Save_WOCap_Details();
    // Relies on the store just before it, because the report copy and labels are taken from the
    // records. The recalculation comes after both.
    Save_Cap_WO_Arr(state_);
    // This hook is called without a test, so the caller has to supply it; show_history and
    // redisplay may be left empty.
    Run_At_Command_Boundary([this] { hooks_.recalculate(state_); });
    switch (state_.company.CurrScreenType) {
      case ScreenCode::AuditTrail:
      case ScreenCode::PLRep:
      case ScreenCode::BSRep:
      case ScreenCode::ValueReport:
      case ScreenCode::Graph:
      case ScreenCode::Valuation:
        if (hooks_.redisplay) hooks_.redisplay(state_);
        break;
      default: break;
    }
    edit_state_ = kClean;
    state_.company.FileChanged = 1;
  }
  // Taken from the asset on the page at closing, whether or not anything was edited.
  state_.company.SLMethodSelected = opt_sl_->isChecked() ? kTrue : kFalse;
  close_by_button();
  restore_main_window();
  close();
}

// Returns as soon as the dialog is shown, without waiting for it to close. The caller learns of
// changes through the hooks, and the main window stays disabled meanwhile because the constructor
// turned it off.
frmWOCap* Show_WOCap_Dialog(AppState& state, AssetDialogHooks hooks, QWidget* main_window) {
  auto* dialog = Deleted_On_Close(new frmWOCap(state, std::move(hooks), main_window));
  dialog->show();
  return dialog;
}

}  // namespace qv
