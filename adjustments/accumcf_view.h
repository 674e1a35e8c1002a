#pragma once
// frmAccumCF, the read-only view of the carried-forward totals: one row per
// item (31 in the Australian layout, 48 in any other), its accumulated amount
// and its adjustment. Modal over its opener (the audit trail's button); its
// only command is "&Close".

#include <QDialog>

#include "app_state.h"

class QPushButton;
class QTableWidget;

namespace qv {

// The name the view shows for item 1..48; items 15 and 32 carry the layout's
// extraordinary-items label ("Net " / "Other " followed by it).
std::string AccumCF_Item_Name(const AppState& state, int item);

class frmAccumCF : public QDialog {
  Q_OBJECT
 public:
  explicit frmAccumCF(AppState& state, QWidget* parent = nullptr);

  QTableWidget* MSFlexGrid1() const { return grid_; }
  QPushButton* cmdClose() const { return close_; }

  void Display_Headings();
  void Display_Details();
  void ResizeCells();

 protected:
  // The grid's viewport resized: the cells follow its new size.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int shown_items() const;
  // The width each column needs to show its texts whole.
  int needed_width(int column) const;

  AppState& state_;
  QTableWidget* grid_;
  QPushButton* close_;
};

}  // namespace qv
