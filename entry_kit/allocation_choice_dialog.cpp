/*
 * Offers a two-way choice of where an item appears, one pair of radio buttons serving two
 * different switches. The constructor takes its own copy of AllocType and builds the controls,
 * Display_Alloc_Status words and selects them for that type, and cmdClose_Click turns the
 * selection back into the switch. The switches run in opposite directions: a set
 * ProvIncTax_OthFund selects chkOthFund_, a set TreasuryAlloc selects chkCL_. Showing and closing
 * must keep to the same mapping, or opening and closing alone would flip the choice.
 */
#include "allocation_choice_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "adjustment_commands.h"
#include "app_state.h"
#include "country_code.h"
#include "form_helpers.h"
#include "info_dialog.h"

namespace qv {

const char* const IncTaxStatus::kInfoText =
    "Use the options to allocate tax to either Other Funding OR "
    "the existing locations. In doing so, it also affect the "
    "re-formatted Statutory Balance Sheet (split of operations and "
    "funding balances) used in share price calculation.";

IncTaxStatus::IncTaxStatus(AppState& state, QWidget* parent, InfoShower show_info)
    : ButtonOnlyDialog(parent), state_(state), AllocType_(state.company.AllocType), show_info_(std::move(show_info)) {
  setObjectName("IncTaxStatus");
  // An empty shower gets the standard box, so cmdInfo_Click can call it without a test.
  if (!show_info_) show_info_ = [](const std::string& text, QWidget* over) { Show_Info(text, over); };
  for (int i = 0; i < 4; ++i) {
    labels_[i] = new QLabel(this);
    labels_[i]->setObjectName(QString("Label1_%1").arg(i));
  }
  labels_[0]->setText("Select one of the following options to indicate the display of : ");
  labels_[3]->setText("in VBA Balance Sheet");
  Frame1_ = new QGroupBox("To appear under", this);
  Frame1_->setObjectName("Frame1");
  chkOthFund_ = new QRadioButton("Other Funding", Frame1_);
  chkOthFund_->setObjectName("chkOthFund");
  chkCL_ = new QRadioButton("Existing Locations", Frame1_);
  chkCL_->setObjectName("chkCL");
  // The group gives one signal for either option. It comes on a press of the option already
  // selected too, so that also marks the data changed.
  options_ = new QButtonGroup(this);
  options_->addButton(chkOthFund_);
  options_->addButton(chkCL_);
  cmdInfo_ = new QPushButton("...", Frame1_);
  cmdInfo_->setObjectName("cmdInfo");
  cmdInfo_->setToolTip("Click for further information");
  cmdClose_ = new QPushButton("&Close", this);
  cmdClose_->setObjectName("cmdClose");
  for (QPushButton* b : {cmdInfo_, cmdClose_}) {
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
  }
  // A push button in a dialog is auto-default, so with the focus on it "..." would take Enter away
  // from Close.
  cmdInfo_->setAutoDefault(false);
  cmdClose_->setDefault(true);

  auto* frame = new QGridLayout(Frame1_);
  frame->addWidget(chkOthFund_, 0, 0, 1, 2);
  frame->addWidget(chkCL_, 1, 0, 1, 2);
  frame->addWidget(labels_[3], 2, 0);
  frame->addWidget(cmdInfo_, 2, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(labels_[0]);
  layout->addWidget(labels_[1]);
  layout->addWidget(labels_[2]);
  layout->addWidget(Frame1_);
  layout->addWidget(cmdClose_, 0, Qt::AlignRight);

  // Any press of an option, by mouse or keyboard, marks the screen edited.
  connect(options_, &QButtonGroup::buttonClicked, this, [this] { state_.company.DataChanged = 1; });
  connect(cmdInfo_, &QPushButton::clicked, this, [this] { cmdInfo_Click(); });
  connect(cmdClose_, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

  Set_Form_Size(state_.company, *this);
  // Selecting an option in code sends no buttonClicked, so showing the stored choice does not mark
  // the data changed.
  Display_Alloc_Status();
  const bool locked = is_true(Is_Adjustment_Locked(state_.company));
  chkOthFund_->setEnabled(!locked);
  chkCL_->setEnabled(!locked);
}

void IncTaxStatus::Display_Alloc_Status() {
  const AdjustmentSwitches& s = state_.engine.Switches;
  cmdInfo_->setVisible(AllocType_ == 0);
  if (AllocType_ == 3) {
    setWindowTitle("Treasury Stock Allocation");
    labels_[1]->setText(".  Treasury Stock");
    labels_[2]->setText("");
    (s.TreasuryAlloc != 0 ? chkCL_ : chkOthFund_)->setChecked(true);
  } else if (AllocType_ == 0) {
    setWindowTitle("Tax Allocation");
    if (is_aus_exact(state_.company.CurrCountry)) {
      labels_[1]->setText(".  Prov. for Income Tax (CL),");
      labels_[2]->setText(".  Prov. for Income Tax (NCL)");
    } else {
      labels_[1]->setText(".  Accrued Income Tax (Tax Prov. - CL),");
      labels_[2]->setText(".  Accrued Income Tax (Tax Prov. - OL)");
    }
    (s.ProvIncTax_OthFund != 0 ? chkOthFund_ : chkCL_)->setChecked(true);
  } else {
    chkOthFund_->setChecked(true);  // as designed
  }
  // For treasury stock the same two buttons are reworded, so chkCL_ stands for Equity there and
  // chkOthFund_ for Debt.
  chkOthFund_->setText(AllocType_ == 3 ? "Debt" : "Other Funding");
  chkCL_->setText(AllocType_ == 3 ? "Equity" : "Existing Locations");
}

void IncTaxStatus::cmdInfo_Click() { show_info_(kInfoText, this); }

// Writes a plain 0 or 1 whatever nonzero value was loaded: a TreasuryAlloc of -1 selects chkCL_
// and is stored as 1. This happens with the options disabled too. A type other than 0 or 3 writes
// no switch, though chkOthFund_ was shown selected for it.
void IncTaxStatus::cmdClose_Click() {
  AdjustmentSwitches& s = state_.engine.Switches;
  if (AllocType_ == 0) {
    s.ProvIncTax_OthFund = chkCL_->isChecked() ? 0 : 1;
  } else if (AllocType_ == 3) {
    s.TreasuryAlloc = chkOthFund_->isChecked() ? 0 : 1;
  }
  accept();
}

}  // namespace qv
