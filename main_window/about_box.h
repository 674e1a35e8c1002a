#pragma once
// The About box frmAbout: no title text, no minimise or maximise buttons, the
// program's picture beside a sunken panel with "Quarvel Version 2.0" (bold)
// and "For 32 - Bit  Windows Application." over a yellow and a black rule,
// and the default button "&Close". Sized by Set_Form_Size when it loads.

#include <QDialog>

#include "company_state.h"

class QPushButton;

namespace qv {

class frmAbout : public QDialog {
  Q_OBJECT
 public:
  frmAbout(const CompanyState& company, QWidget* parent = nullptr);
  QPushButton* cmdClose() const { return close_; }

 private:
  QPushButton* close_;
};

// Shows the About box over `parent` and waits until it is closed.
void Show_About_Box(const CompanyState& company, QWidget* parent);

}  // namespace qv
