#pragma once
// The sign dialog ("Signage (+/-)"): every linkable item of the layout's data
// types with a check box; a ticked item has its linked value's sign
// reversed. The dialog edits a copy of the wizard's sign flags and stores it
// on OK after a box was pressed with the mouse. Storing does not mark the
// links unsaved; the flags reach a template at its next save.
//
// Controls carry the wizard's names: Label2, SSScroll1, FieldName_0 ..
// (panels; in the link library's wizard labels lblFieldName_0 ..), chkBox_0
// .., cmdOK, cmdCancel.

#include <string>
#include <vector>

#include <QDialog>

#include "link_state.h"

class QCheckBox;
class QPushButton;

namespace qv {

class SignDialog : public QDialog {
  Q_OBJECT
 public:
  // The boxes are locked (and OK off) while a saved template is open.
  SignDialog(LinkState& link, std::string country, bool user_open_template, QWidget* parent = nullptr,
             bool label_controls = false);

  // The data type and item of check box `box`.
  struct BoxItem {
    int16_t DataType;
    int16_t Item;
  };
  const std::vector<BoxItem>& boxes() const { return box_items_; }

  void cmdOK_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  LinkState& link_;
  std::string country_;
  std::vector<BoxItem> box_items_;
  std::vector<QCheckBox*> checks_;
  QPushButton* ok_ = nullptr;
  bool signs_changed_ = false;
};

}  // namespace qv
