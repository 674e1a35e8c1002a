// The sign dialog of the link wizard.

#include "sign_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "form_helpers.h"
#include "wizard_links.h"

namespace qv {

// Lists the layout's linkable items with a tick box each and writes the sign flags back to the
// wizard's state on OK. The constructor builds the rows from the link and sign tables and fills
// checks_ and box_items_ in step, so one index gives both a box and its data type and item.
// eventFilter notes a mouse press on a box, and cmdOK_Click stores the ticks only after such a
// press. The state is held by reference, so it must outlive the dialog.
SignDialog::SignDialog(LinkState& link, std::string country, bool user_open_template, QWidget* parent,
                       bool label_controls)
    : QDialog(parent), link_(link), country_(std::move(country)) {
  setObjectName("frmSign");
  setWindowTitle("Signage (+/-)");
  auto* label = new QLabel("Click along side of a field name to reverse its signage in Quarvel", this);
  label->setObjectName("Label2");
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("SSScroll1");
  scroll->setWidgetResizable(true);
  auto* list = new QWidget(scroll);
  auto* grid = new QGridLayout(list);
  grid->setVerticalSpacing(2);
  int row = 0;
  int panel = 0;
  const QString row_name = label_controls ? "lblFieldName_%1" : "FieldName_%1";
  auto add_panel = [&](const std::string& text, bool bold) {
    auto* p = new QLabel(QString::fromStdString(text), list);
    // The counter takes in headings as well as items, so panel numbers run ahead of box numbers:
    // the first heading is panel 0, and the first item is panel 1 beside chkBox_0.
    p->setObjectName(row_name.arg(panel++));
    if (bold) {
      QFont f = p->font();
      f.setBold(true);
      p->setFont(f);
    }
    grid->addWidget(p, row, 0);
    return p;
  };
  for (int16_t d = 1; d <= 4; ++d) {
    if (!Layout_Has_Data_Type(country_, d)) continue;
    add_panel(DataType_Name(d), true);
    ++row;
    const LinkItemTable& t = Link_Table(link_, d);
    const ItemFlags& flags = Sign_Table(link_, d);
    for (int16_t item = d == kLinkPL ? 3 : 1; item <= Item_Count(link_, d); ++item) {
      // An item past the last caption still gets its box, with a blank label.
      add_panel(item <= t.items() ? t.caption(item) : std::string(), false);
      auto* box = new QCheckBox(list);
      box->setObjectName(QString("chkBox_%1").arg(checks_.size()));
      box->setChecked(flags.contains(item) && flags[item] == 1);
      box->setEnabled(!user_open_template);
      box->installEventFilter(this);
      grid->addWidget(box, row, 1);
      checks_.push_back(box);
      box_items_.push_back({d, item});
      ++row;
    }
  }
  grid->setRowStretch(row, 1);
  scroll->setWidget(list);
  ok_ = new QPushButton("&OK", this);
  ok_->setObjectName("cmdOK");
  ok_->setEnabled(!user_open_template);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("cmdCancel");
  connect(ok_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(label);
  outer->addWidget(scroll);
  outer->addLayout(buttons);
  Set_Form_Size(*this);
}

void SignDialog::cmdOK_Click() {
  if (signs_changed_) {
    for (int16_t d = 1; d <= 4; ++d) {
      if (!Layout_Has_Data_Type(country_, d)) continue;
      ItemFlags& f = Sign_Table(link_, d);
      // The flags are wiped first because the loop over the boxes writes only 1; without this an
      // unticked item would keep its old flag.
      for (int i = 1; i <= f.size(); ++i) f[i] = 0;
    }
    for (size_t b = 0; b < checks_.size(); ++b)
      if (checks_[b]->isChecked()) Set_Item_Sign(link_, box_items_[b].DataType, box_items_[b].Item, 1);
  }
  accept();
}

bool SignDialog::eventFilter(QObject* watched, QEvent* event) {
  // Only a mouse press on a box counts as a change; a box toggled from the
  // keyboard alone leaves the flags as they were on OK.
  if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isEnabled()) {
    // The filter sees a press before the box does, so the enabled test is what keeps a press on a
    // locked box from unlocking OK.
    signs_changed_ = true;
    ok_->setEnabled(true);
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace qv
