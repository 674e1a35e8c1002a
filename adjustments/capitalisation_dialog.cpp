/*
 * Shows and edits the write-off of three kinds of capitalised expenditure, one item at a time, in
 * a modal dialog. The chosen item's engine record is loaded into the boxes, edits stay there until
 * they are saved to the record and to Cap_Arr, and the amortisation is calculated from the record
 * and shown again. Two flags steer what happens on changing item or closing: method_changed_ leads
 * to the question whether to recompute, and the company's DataChanged leads to a save. Saving
 * checks the cells first and throws if one cannot be stored, which ends the command before the
 * later steps run.
 */
#include "capitalisation_dialog.h"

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
#include <cmath>
#include <optional>
#include <initializer_list>

#include "busy_cursor.h"
#include "capital_schedules.h"
#include "command_boundary.h"
#include "depreciation_schedules.h"
#include "designed_cells.h"
#include "entry_checks.h"
#include "entry_refused.h"
#include "form_helpers.h"
#include "history_view.h"
#include "number_format.h"
#include "prompter.h"
#include "qv_error.h"
#include "refusal.h"
#include "statement_item.h"

namespace qv {
namespace {

// Indexed by item number less one, so the order must match the cases in record(). The texts also
// serve to recognise the item already shown.
const char* const kListTexts[] = {"W/off of Research and Dev.", "W/Off of Other Proj.and Cap.",
                                  "W/Off of Expenditure"};
constexpr int kCapitalHelpTopic = 41;
constexpr int kLastTab = 17;  // CapExp(4)

}  // namespace

// Builds the form, registers the cells with their key handlers and leaving checks, then loads the
// item. An ItemType outside 1 to 3 opens with nothing selected and no record loaded, which is why
// the handlers test item_ before they call record().
frmCapital::frmCapital(AppState& state, int16_t ItemType, CapitalDialogHooks hooks, QWidget* parent)
    : WriteOffDialog(state, parent),
      item_(ItemType),
      hooks_(std::move(hooks)),
      cells_(new DesignedCells(this)) {
  state_.engine.Capital_Loaded = kTrue;
  setObjectName("frmCapital");
  setWindowTitle("CAPITALISATION OF EXPENDITURE");
  setModal(true);

  auto* top = new QVBoxLayout(this);
  auto* grid = new QGridLayout();
  top->addLayout(grid);
  grid->addWidget(new QLabel("Year", this), 0, 0);
  grid->addWidget(new QLabel("No. of Months", this), 1, 0);
  for (int k = 0; k < kColumns; ++k) {
    make_headings(k);
    grid->addWidget(year_[k], 0, k + 1);
    grid->addWidget(month_[k], 1, k + 1);
  }
  grid->addWidget(new QLabel("Items List", this), 2, 0);
  item_list_ = new QComboBox(this);
  item_list_->setObjectName("ItemList");
  grid->addWidget(item_list_, 2, 1, 1, 2);
  auto* note = new QLabel("Each amount (first line) represents the amount expended for that year", this);
  note->setFrameShape(QFrame::Panel);
  note->setFrameShadow(QFrame::Raised);
  note->setWordWrap(true);
  grid->addWidget(note, 2, 3, 1, 4);

  auto* amount_caption = new QHBoxLayout();
  make_history_button();
  lbl_item_ = new QLabel(this);
  lbl_item_->setObjectName("lblItem");
  amount_caption->addWidget(history_);
  amount_caption->addWidget(lbl_item_, 1);
  grid->addLayout(amount_caption, 3, 0);
  grid->addWidget(new QLabel("Mths to EOY (1st yr )", this), 4, 0);

  auto* method = new QGroupBox("Amortisation Method", this);
  auto* method_layout = new QGridLayout(method);
  opt_sl_ = make_option(method, "Straight Line", "optRDSL");
  opt_dim_ = make_option(method, "Dim. Value", "optRDDim");
  rd_percent_ = new QLineEdit(method);
  rd_percent_->setObjectName("RDPercent");
  rd_percent_->setAlignment(Qt::AlignRight);
  rd_percent_->setMaximumWidth(60);
  opt_none_ = make_option(method, "None", "optNone");
  method_layout->addWidget(opt_sl_, 0, 0, 1, 3);
  method_layout->addWidget(opt_dim_, 1, 0);
  method_layout->addWidget(rd_percent_, 1, 1);
  method_layout->addWidget(new QLabel("%", method), 1, 2);
  method_layout->addWidget(opt_none_, 2, 0, 1, 3);
  grid->addWidget(method, 5, 0);
  auto* years = new QGroupBox("Years ", this);
  auto* years_layout = new QHBoxLayout(years);
  grid->addWidget(years, 5, 1, 1, kColumns);

  auto* allocation = new QGroupBox("Amortisation Allocation", this);
  auto* allocation_layout = new QHBoxLayout(allocation);
  opt_fcos_ = make_option(allocation, "C.O.G.S", "optRDFCOS");
  opt_fc_ = make_option(allocation, "Fixed Expenses", "optRDFC");
  allocation_layout->addWidget(opt_fcos_);
  allocation_layout->addWidget(opt_fc_);
  grid->addWidget(allocation, 6, 0, 1, 3);

  auto* vba_caption = new QVBoxLayout();
  vba_caption->addWidget(new QLabel("VBA Amortisation of :", this));
  lbl_vba_amort_ = new QLabel(this);
  lbl_vba_amort_->setObjectName("lblVBAAmort");
  vba_caption->addWidget(lbl_vba_amort_);
  grid->addLayout(vba_caption, 7, 0);

  for (int k = 0; k < kColumns; ++k) {
    cap_exp_[k] = make_cell(this, "CapExp", k);
    // The amounts and the amortisation are locked against typing, but Save_Item_Details still
    // reads both back from these boxes.
    Lock_TextBox(*cap_exp_[k]);
    grid->addWidget(cap_exp_[k], 3, k + 1);
    rd_month_[k] = make_cell(this, "RDMonth", k);
    grid->addWidget(rd_month_[k], 4, k + 1);
    cap_year_[k] = make_cell(years, "CapYear", k);
    years_layout->addWidget(cap_year_[k]);
    vbard_[k] = make_cell(this, "VBARD", k);
    Lock_TextBox(*vbard_[k]);
    grid->addWidget(vbard_[k], 7, k + 1);
  }

  auto* buttons = new QHBoxLayout();
  make_buttons("Command1", "cmdRDCompute");  // the default button: Enter does nothing
  buttons->addWidget(default_);
  buttons->addStretch();
  buttons->addWidget(compute_);
  buttons->addWidget(close_);
  buttons->addStretch();
  top->addLayout(buttons);

  // Tab positions: RDMonth(k) 2k, CapYear(k) 2k + 1, then CapExp(5), CapExp(0) .. CapExp(4).
  auto entry = [this](QLineEdit& box, QKeyEvent& event) { return entry_key(box, event); };
  // Tab and Backtab are left to Qt so that the focus follows the tab order; the other keys go to
  // GoToNextCntrl, which uses up arrows only.
  auto amount_key = [this](QLineEdit& box, QKeyEvent& event) {
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) return false;
    return GoToNextCntrl(cells_->position_of(&box), key_code_of(event));
  };
  for (int k = 0; k < kColumns; ++k) {
    cells_->add(rd_month_[k], 2 * k, entry, [this, k](QLineEdit& box) { return isValidCapMonth(box, k); });
    cells_->add(cap_year_[k], 2 * k + 1, entry, [this](QLineEdit& box) { return isValidCapYear(box); });
    cells_->add(cap_exp_[k], k == 5 ? 12 : 13 + k, amount_key, {});
  }
  // The rate box is registered at -1, outside the positions the arrows move through. Its key
  // handler only notes that a key was pressed; the check and the question wait until the box is
  // left.
  cells_->add(
      rd_percent_, -1,
      [this](QLineEdit&, QKeyEvent& event) {
        if (event.key() != Qt::Key_Tab && event.key() != Qt::Key_Backtab) rate_typed_ = true;
        return false;
      },
      [this](QLineEdit&) { return rate_left(); });
  // Makes Tab follow the same positions 0 to 17 that the arrow keys count in.
  QWidget* previous = nullptr;
  for (int t = 0; t <= kLastTab; ++t) {
    if (previous) setTabOrder(previous, cells_->at(t));
    previous = cells_->at(t);
  }

  // clicked is not emitted by setChecked, so loading a record into the options does not mark the
  // item as changed.
  for (QRadioButton* o : {opt_sl_, opt_dim_, opt_none_})
    connect(o, &QRadioButton::clicked, this, [this, o] { method_pressed(o); });
  // The allocation has no effect on the amortisation schedule, so it asks for a save only and
  // leaves method_changed_ alone.
  for (QRadioButton* o : {opt_fcos_, opt_fc_})
    connect(o, &QRadioButton::clicked, this, [this] { state_.company.DataChanged = 1; });
  // activated fires on the user's choice only, so the setCurrentIndex calls here and in
  // ItemList_Click do not start another item change.
  connect(item_list_, &QComboBox::activated, this, [this](int index) { ItemList_Click(index); });
  connect(compute_, &QPushButton::clicked, this, [this] { Run_At_Command_Boundary([this] { cmdRDCompute_Click(); }); });
  connect(close_, &QPushButton::clicked, this, [this] { Run_At_Command_Boundary([this] { cmdClose_Click(); }); });
  connect(history_, &QPushButton::clicked, this, [this] {
    if (item_ < 1 || item_ > 3) return;
    if (hooks_.show_history) {
      hooks_.show_history(item_);
    } else {
      frmHist view(state_, item_, 1, {}, this);
      view.exec();
    }
  });

  Set_Form_Size(state_.company, *this);
  Display_Headings();
  Display_Column_States();
  // The list must be filled before an entry is selected below, since an empty combo box has no
  // index to take.
  Display_ItemList();
  Clear_VBA_Dep_Matrix(state_);
  if (item_ >= 1 && item_ <= 3) {
    item_list_->setCurrentIndex(item_ - 1);
    Display_Item_Details();
    curr_item_text_ = kListTexts[item_ - 1];
  } else {
    item_list_->setCurrentIndex(-1);
  }
  rd_month_[0]->setFocus();
}

// Clears the flag however the dialog ends, also when it is not closed through cmdClose_Click.
frmCapital::~frmCapital() { state_.engine.Capital_Loaded = kFalse; }

// Returns the engine's own record, so writing through the result changes the company's data at
// once. Item numbers other than 1 to 3 raise a subscript error.
CapExp_Record& frmCapital::record() {
  EngineState& e = state_.engine;
  switch (item_) {
    case 1: return e.CapExp_RESDEV;
    case 2: return e.CapExp_CAPEXP;
    case 3: return e.CapExp_FUREXP;
    default: qv::raise(kSubscript);
  }
}

// First row of the item in Cap_Arr, seven rows apart: item 1 starts at row 1, item 2 at 8 and item
// 3 at 15.
int frmCapital::cap_base() const { return 1 + 7 * (item_ - 1); }

void frmCapital::Display_Column_States() {
  // Columns past the company's page take nothing.
  for (int k = shown(); k < kColumns; ++k)
    for (QLineEdit* box : {cap_exp_[k], rd_month_[k], cap_year_[k], vbard_[k]}) box->setEnabled(false);
  opt_fcos_->setText(state_.company.CurrCountry == "AUS" ? "C.O.G.S" : "C.O.S");
}

void frmCapital::Display_ItemList() {
  for (const char* text : kListTexts) item_list_->addItem(text);
}

// Box k shows period FirstDispPeriod + k: with the first displayed period at 3, box 0 shows period
// 3. Only the displayed columns are filled. It needs item_ between 1 and 3.
void frmCapital::Display_Item_Details() {
  const CapExp_Record& r = record();
  lbl_item_->setText(kListTexts[item_ - 1]);
  lbl_vba_amort_->setText(kListTexts[item_ - 1]);
  for (int k = 0; k < shown(); ++k) {
    const int p = state_.company.FirstDispPeriod + k;
    cap_exp_[k]->setText(QString::fromStdString(format_number(r.WO_CapExp[p], kPicAmount)));
    cap_year_[k]->setText(QString::number(r.Years_To_Dep[p]));
    vbard_[k]->setText(QString::fromStdString(format_number(r.VBA_Amort[p], "###,##0.0#")));
    rd_month_[k]->setText(QString::number(r.WO_Month[p]));
  }
  Display_Method_Details();
  // The mark is read from period 1 whichever page is displayed. Disable_SL and Disable_Dim then
  // show 0 in the years and rate boxes, so the saving methods write -1 from this flag instead of
  // reading those boxes.
  consolidated_ = r.Years_To_Dep[1] == -1;
  if (consolidated_) {
    Disable_SL();
    Disable_Dim();
  } else {
    Enable_SL();
    Enable_Dim();
  }
  for (QWidget* w : std::initializer_list<QWidget*>{opt_sl_, opt_dim_, opt_none_, opt_fcos_, opt_fc_, compute_})
    w->setEnabled(!consolidated_);
}

void frmCapital::Display_Method_Details() {
  const CapExp_Record& r = record();
  // Without clearing first, a record with none of the three method texts would go on showing the
  // previous item's choice.
  clear_options({opt_sl_, opt_dim_, opt_none_});
  if (r.Method == "SL") {
    opt_sl_->setChecked(true);
    rd_percent_->setText("");
  } else if (r.Method == "DIM") {
    opt_dim_->setChecked(true);
    rd_percent_->setText(QString::fromStdString(format_number(r.Percent_Dep, "##0.0")));
  } else if (r.Method == "NONE") {
    opt_none_->setChecked(true);
    rd_percent_->setText("");
  }
  // A record with neither text leaves both options off, and cmdClose_Click then refuses to close
  // until one is chosen.
  clear_options({opt_fcos_, opt_fc_});
  if (r.Allocation == "FC") {
    opt_fc_->setChecked(true);
  } else if (r.Allocation == "FCOS") {
    opt_fcos_->setChecked(true);
  }
}

// Reads the record, so it shows new figures only after Calc_Capital_Amortisation has run on it.
void frmCapital::Display_VBA_Amort() {
  const CapExp_Record& r = record();
  for (int k = 0; k < shown(); ++k)
    vbard_[k]->setText(
        QString::fromStdString(format_number(r.VBA_Amort[state_.company.FirstDispPeriod + k], kPicGroupedRate)));
}

void frmCapital::Display_SL_Years() {
  const CapExp_Record& r = record();
  for (int k = 0; k < shown(); ++k)
    cap_year_[k]->setText(QString::number(r.Years_To_Dep[state_.company.FirstDispPeriod + k]));
}

void frmCapital::Enable_SL() {
  for (int k = 0; k < kColumns; ++k) Unlock_TextBox(*cap_year_[k]);
}

// Zeroes the boxes only. The record keeps its years until the next save, so Display_SL_Years can
// bring them back if the analyst returns to straight line first.
void frmCapital::Disable_SL() {
  for (int k = 0; k < kColumns; ++k) {
    Lock_TextBox(*cap_year_[k]);
    cap_year_[k]->setText("0");
  }
}

void frmCapital::Enable_Dim() { Unlock_TextBox(*rd_percent_); }

// Like the years, the rate is zeroed on screen only, and method_pressed fetches it back from the
// record.
void frmCapital::Disable_Dim() {
  Lock_TextBox(*rd_percent_);
  rd_percent_->setText("0");
}

void frmCapital::show_check_message(const std::string& text, const std::string& title) {
  message_box(text, MsgButtons::OkHelp, MsgIcon::Information, title, state_.company.HelpFileName, kCapitalHelpTopic);
}

// Years_To_Depreciate both parses the text and supplies the message when it refuses. An accepted
// entry is rewritten from the parsed number, so the box shows what will be stored.
bool frmCapital::isValidCapYear(QLineEdit& box) {
  std::string message;
  const auto years = Years_To_Depreciate(box.text().toStdString(), message);
  if (!years) {
    show_check_message(message, "Capitalisation");
    prompter().beep();
    return false;
  }
  box.setText(QString::number(*years));
  return true;
}

// Accepts whole months from 0 to 12, then cuts the entry down to the length of its own period: 9
// typed against a period of 6 months becomes 6, without a message. Columns beyond the displayed
// periods have no period to compare with.
bool frmCapital::isValidCapMonth(QLineEdit& box, int k) {
  const auto v = parse_numeric_text(box.text().toStdString());
  if (!v) {
    show_check_message("Month must be Numeric.", "Capitalisation");
    prompter().beep();
    return false;
  }
  const auto months = whole16(*v);
  if (!months || *months < 0 || *months > 12) {
    show_check_message("No. of months to End-of-Year must be between 0 and 12 inclusively.", "Capitalisation");
    prompter().beep();
    return false;
  }
  if (k < shown()) {
    const double period_months =
        cell_leading_number(state_.engine.StatPLArr(pl::Months, state_.company.FirstDispPeriod + k));
    if (*months > period_months) box.setText(QString::number(period_months));
  }
  return true;
}

bool frmCapital::isValidDepRate() {
  if (Is_Valid_Dep_Rate(rd_percent_->text().toStdString())) return true;
  show_check_message(kDepRateMessage, "Depreciation");
  return false;
}

bool frmCapital::rate_question() {
  return message_box(
             "Changing the current rate will also change the rate used to calculate the amortisation on the carry "
             "forward (historical) balances of the Diminishing balance field (NOT the Straight Line fields). Do you "
             "wish to proceed with the changes?",
             MsgButtons::OkCancel, MsgIcon::Critical, "Quarvex") == MsgAnswer::Ok;
}

// Returns false for an invalid rate, which counts as not accepted. A valid rate that was typed
// needs the analyst's consent: Ok recomputes at once, while Cancel puts the stored rate back.
bool frmCapital::rate_left() {
  if (!isValidDepRate()) {
    prompter().beep();
    Unlock_TextBox(*rd_percent_);
    return false;
  }
  if (rate_typed_) {
    // Cleared before the question, because cmdRDCompute_Click tests the same flag and would
    // otherwise ask a second time.
    rate_typed_ = false;
    if (rate_question()) {
      Run_At_Command_Boundary([this] { cmdRDCompute_Click(); });
    } else if (item_ >= 1 && item_ <= 3) {
      rd_percent_->setText(QString::fromStdString(number_text(record().Percent_Dep)));
    }
  }
  return true;
}

bool frmCapital::leave(QLineEdit* box) { return cells_->leave(box); }

// Left and right move two positions, to the same row of the neighbouring column; up and down move
// one. From RDMonth(1) at position 2, right gives 4, RDMonth(2), and down gives 3, CapYear(1). At
// an edge the target stays -1: the key is used up but the focus does not move. Position 17 and
// boxes without a position leave the key unused.
bool frmCapital::GoToNextCntrl(int t, int16_t key_code) {
  if (t < 0 || t == kLastTab) return false;
  int target = -1;
  switch (key_code) {
    case 37: target = t <= 1 ? -1 : t - 2; break;
    case 39: target = t >= 10 ? -1 : t + 2; break;
    case 38: target = (t % 2 == 0 && t <= 10) ? -1 : t - 1; break;
    case 40: target = (t % 2 == 1 && t <= 11) ? -1 : t + 1; break;
    default: return false;
  }
  if (target >= 0) cells_->focus(target);
  return true;
}

// Returns true when the key is used up. Tab and Enter pass through without marking anything; every
// other key, arrows included, marks the item as changed.
bool frmCapital::entry_key(QLineEdit& box, QKeyEvent& event) {
  if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab || event.key() == Qt::Key_Return ||
      event.key() == Qt::Key_Enter)
    return false;
  state_.company.DataChanged = 1;
  method_changed_ = 1;
  const int16_t code = key_code_of(event);
  // Typing goes on into the box unhindered; the text is looked at only when an arrow is about to
  // move the focus away. Text that is not a number then keeps the focus where it is.
  if (!is_true(isArrowKey(code))) return false;
  const std::string text = box.text().toStdString();
  const bool blank = box.text().trimmed().isEmpty();
  if (!blank && !is_numeric_text(text)) {
    Refuse_Entry(&box, kNumberRule);
    return true;
  }
  // A blank cell counts as zero, so the 0 is shown before moving on.
  if (blank) box.setText("0");
  return GoToNextCntrl(cells_->position_of(&box), code);
}

// Switches the entry boxes to the chosen method. The figures come back from the record, because
// the other method's Disable call has overwritten them with 0 on screen. Nothing is stored here;
// method_changed_ makes an item change or Close offer to recompute.
void frmCapital::method_pressed(QRadioButton* option) {
  if (item_ < 1 || item_ > 3) return;
  method_changed_ = 1;
  if (option == opt_sl_) {
    Enable_SL();
    Disable_Dim();
    Display_SL_Years();
  } else if (option == opt_dim_) {
    Enable_Dim();
    Disable_SL();
    rd_percent_->setText(QString::fromStdString(number_text(record().Percent_Dep)));
  } else {
    // The record keeps its amortisation until the item is stored.
    for (int k = 0; k < shown(); ++k) vbard_[k]->setText("0");
    if (hooks_.enable_schedule_box) {
      // The box number depends on the country: items 1 to 3 give 5 to 7 for AUS and 2 to 4
      // elsewhere.
      const int16_t first = state_.company.CurrCountry == "AUS" ? 5 : 2;
      hooks_.enable_schedule_box(static_cast<int16_t>(first + item_ - 1));
    }
  }
}

// Runs before the first write, so a refused cell leaves the record untouched. Blank cells pass, as
// they are stored as 0. Only text that is not a number is refused here; ranges are checked when a
// cell is left. The throw ends the calling command with the focus on the offending cell.
void frmCapital::require_storable_cells() {
  for (int k = 0; k < shown(); ++k) {
    for (QLineEdit* box : {rd_month_[k], cap_year_[k]}) {
      const QString text = box->text();
      if (text.trimmed().isEmpty() || is_numeric_text(text.toStdString())) continue;
      Refuse_Entry(box, kRefusedNumberRule);
      box->setFocus(Qt::OtherFocusReason);
      throw EntryRefused();
    }
  }
}

void frmCapital::Save_Item_Details() {
  require_storable_cells();
  CapExp_Record& r = record();
  Table& cap = state_.engine.Cap_Arr;
  const int b = cap_base();
  // Gives 0 for blank text and does not round, despite its name; the conversions below see to
  // that.
  auto whole_of = [](const QLineEdit* box) -> double {
    const auto v = parse_numeric_text(box->text().toStdString());
    return v ? *v : 0.0;
  };
  // Only displayed periods are written, so those on other pages keep their figures. All four
  // values are converted before the first assignment, so a conversion that throws cannot leave a
  // period half written.
  for (int k = 0; k < shown(); ++k) {
    const int p = state_.company.FirstDispPeriod + k;
    const int32_t amount = cell_to_int32(Cell(format_number(whole_of(cap_exp_[k]), kPicWhole)));
    const int16_t months = cell_to_int16(Cell(whole_of(rd_month_[k])));
    const int16_t years = consolidated_ ? int16_t{-1} : cell_to_int16(Cell(whole_of(cap_year_[k])));
    const double amort = round_by_picture(whole_of(vbard_[k]), kPicGroupedRate);
    r.WO_CapExp[p] = amount;
    r.WO_Month[p] = months;
    r.Years_To_Dep[p] = years;
    r.VBA_Amort[p] = amort;
    // Mirrors the record in the item's rows: for item 2 the amounts go to row 8, the months to 9
    // and the amortisation to 11.
    cap(b, p) = Cell(amount);
    cap(b + 1, p) = Cell(months);
    cap(b + 3, p) = Cell(amort);
  }
  Save_Method_Details();
}

// The rate is kept for diminishing value only; straight line and None store 0. With no method
// chosen the item becomes straight line and its stored rate is left as it is.
void frmCapital::Save_Method_Details() {
  CapExp_Record& r = record();
  if (opt_sl_->isChecked()) {
    r.Method = "SL";
    r.Percent_Dep = 0;
  } else if (opt_dim_->isChecked()) {
    r.Method = "DIM";
    r.Percent_Dep = static_cast<float>(leading_number(rd_percent_->text().trimmed().toStdString()));
  } else if (opt_none_->isChecked()) {
    r.Method = "NONE";
    r.Percent_Dep = 0;
  } else {
    r.Method = "SL";
  }
  if (consolidated_) r.Percent_Dep = -1;  // the consolidation mark stays
  // With neither option on, FC is stored.
  r.Allocation = opt_fcos_->isChecked() ? "FCOS" : "FC";
}

// Saves the boxes, calculates and shows the result. Under diminishing value an invalid rate or a
// declined question returns before anything is written to the record.
void frmCapital::cmdRDCompute_Click() {
  if (item_ < 1 || item_ > 3) return;
  HourglassGuard hourglass;
  if (opt_dim_->isChecked()) {
    if (!isValidDepRate()) {
      prompter().beep();
      Unlock_TextBox(*rd_percent_);
      rd_percent_->setFocus();
      return;
    }
    // Asks only if leaving the rate box has not already settled the matter and cleared the flag.
    if (rate_typed_) {
      state_.company.DataChanged = 1;
      rate_typed_ = false;
      if (!rate_question()) {
        rd_percent_->setText(QString::fromStdString(number_text(record().Percent_Dep)));
        return;
      }
    }
  }
  // The order matters: the calculation works on the record and not on the boxes, and
  // Display_VBA_Amort reads its results from there.
  Save_Item_Details();
  Calc_Capital_Amortisation(state_, record());
  Display_VBA_Amort();
  // The schedule now matches the entries, so Close need not offer to recompute, while DataChanged
  // still makes it save and recalculate.
  method_changed_ = 0;
  state_.company.DataChanged = 1;
  state_.company.FileChanged = 1;
}

// Choosing the item already shown returns early and keeps the unsaved entries. For another item, a
// changed method is saved and recomputed on Yes; on No nothing is saved and the new item's figures
// replace the boxes. Other changes are saved without asking.
void frmCapital::ItemList_Click(int index) {
  if (index < 0 || index > 2) return;
  const std::string text = QString(kListTexts[index]).trimmed().toStdString();
  lbl_item_->setText(QString::fromStdString(text));
  if (text == curr_item_text_) return;
  Run_At_Command_Boundary([&] {
    if (item_ >= 1 && item_ <= 3) {
      if (method_changed_ == 1) {
        if (recompute_question()) {
          Save_Item_Details();
          Calc_Capital_Amortisation(state_, record());
          method_changed_ = 0;
        }
      } else if (state_.company.DataChanged == 1) {
        Save_Item_Details();
      }
    }
    // Must follow the save, because record() and cap_base() go by item_: set earlier, the old
    // item's boxes would be written into the new item's record. If the save throws, item_ still
    // names the old item.
    item_ = static_cast<int16_t>(index + 1);
    item_list_->setCurrentIndex(index);
    Display_Item_Details();
    curr_item_text_ = text;
  });
}

// Closes only with an allocation chosen. Declining to recompute does not discard the entries: with
// DataChanged set they are still saved and the company recalculated, only without a new
// amortisation schedule. A refused cell throws out of the save, and the dialog stays open.
void frmCapital::cmdClose_Click() {
  if (!opt_fcos_->isChecked() && !opt_fc_->isChecked()) {
    message_box("You need to select the allocation for the current item.", MsgButtons::Ok, MsgIcon::Exclamation,
                "Quarvex");
    return;
  }
  if (method_changed_ == 1 && recompute_question()) cmdRDCompute_Click();
  if (state_.company.DataChanged == 1 && item_ >= 1 && item_ <= 3) {
    HourglassGuard hourglass;
    Save_Item_Details();
    // Comes after the save, so that the recalculation sees the new record and Cap_Arr figures.
    Run_At_Command_Boundary([this] { hooks_.recalculate(state_); });
    state_.company.FileChanged = 1;
  }
  // Reflects the item on screen at closing, not all three.
  state_.company.SLMethodSelected = opt_sl_->isChecked() ? kTrue : kFalse;
  close_by_button();
  state_.engine.Capital_Loaded = kFalse;
  accept();
}

// exec blocks until the dialog closes, so whatever the hooks refer to need only outlive this call.
void Show_Capital_Dialog(AppState& state, int16_t ItemType, CapitalDialogHooks hooks, QWidget* parent) {
  frmCapital dialog(state, ItemType, std::move(hooks), parent);
  dialog.exec();
}

}  // namespace qv
