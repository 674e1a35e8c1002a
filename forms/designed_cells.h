#pragma once
// The entry cells of the dialogs laid out in designed columns (capitalisation
// of expenditure, changes to asset depreciation): each cell selects its whole
// text when it gets the focus, hands its keys to the dialog and runs the
// dialog's check when it is left; a refused cell takes the focus back. The
// cells are numbered by their tab position, which the arrow keys move along
// by the dialog's own arithmetic.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>

#include <QObject>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QRadioButton;
class QString;
class QWidget;

namespace qv {

class DesignedCells : public QObject {
  Q_OBJECT
 public:
  // Key handling: true when the key is used up.
  using KeyHandler = std::function<bool(QLineEdit& box, QKeyEvent& event)>;
  // The check on leaving: false refuses the text (the check has told the
  // analyst), and the focus goes back to the cell.
  using LeaveCheck = std::function<bool(QLineEdit& box)>;

  using QObject::QObject;

  // Watches the cell; `position` its tab position (-1 for none).
  void add(QLineEdit* box, int position, KeyHandler keys, LeaveCheck leave);

  // Runs the cell's check as leaving it does; true when the text is accepted
  // (also for a cell without a check). A refused cell gets the focus back.
  bool leave(QLineEdit* box);

  // The cell at a tab position; nullptr when there is none.
  QLineEdit* at(int position) const;
  int position_of(const QObject* box) const;

  // Moves the focus to the cell at the position; false when there is none.
  bool focus(int position);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    int position = -1;
    KeyHandler keys;
    LeaveCheck leave;
  };
  void refocus_later(QLineEdit* box);

  std::map<const QObject*, Entry> cells_;
  std::map<int, QLineEdit*> positions_;
  QLineEdit* refocusing_ = nullptr;
};

// Layout helpers of the designed-column dialogs.
// Clears a group of options so that none is selected.
void clear_options(std::initializer_list<QRadioButton*> options);
// An amount cell named "<name>_<k>", right-aligned, never narrower than the
// widest amount needs.
QLineEdit* make_cell(QWidget* parent, const QString& name, int k);
// A centred heading cell (year, months) on the given background colour.
QLabel* make_heading(QWidget* parent, const char* colour);
// A whole number of 16 bits, halves to even; nothing outside the 16-bit range.
std::optional<int16_t> whole16(double v);

}  // namespace qv
