#pragma once
// What the search window and the comparison window share: each is a
// top-level window of its own beside the main window, deleted once closed
// (the program ends with its main window whatever these leave open), with
// the help topic of the search (81 for the Australian layout, else 86) on F1.

#include <QWidget>

#include "company_state.h"

class QKeyEvent;

namespace qv {

class ComparisonWindowFrame : public QWidget {
  Q_OBJECT
 public:
  // Opened at the design size of its form name (Set_Form_Size).
  ComparisonWindowFrame(const CompanyState& company, const char* form_name, const char* caption);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const CompanyState& company_;
};

}  // namespace qv
