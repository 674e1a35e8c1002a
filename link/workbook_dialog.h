#pragma once
// The workbook dialog ("Source Spread Sheet"): the analyst picks a workbook
// in a folder, the worksheet and the row and column range; Connect reads the
// row labels of the range and hands the choice back to the wizard.

#include <array>
#include <string>

#include <QDialog>

#include "link_state.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qv {

// The wizard's workbook fields the dialog reads and, after a successful
// Connect, writes.
struct WorkbookFields {
  std::string DBPath;      // lblDBPath: the folder, ending in "/"
  std::string DBName;      // lblDBName: the file name
  std::string LinkedPath;  // lblLinkedPath: folder and file name
  std::array<std::string, 2> Row{"1", "1"};
  std::array<std::string, 2> Col{"B", "C"};
  std::string SheetNum = "1";
  bool GetExcelSheetSuccessful = false;
};

class WorkbookDialog : public QDialog {
  Q_OBJECT
 public:
  // `library_keys`: the row and sheet boxes follow the link library's key
  // rules.
  WorkbookDialog(LinkState& link, WorkbookFields& wizard, std::string help_file, QWidget* parent = nullptr,
                 bool library_keys = false);

  // Shows the folder's workbooks ("*.xls" in any case).
  void set_folder(const std::string& folder);
  // A double-click on a file: it becomes the selected file, Connect enabled.
  void select_file(const std::string& name);
  // Leaving a box: a blank row or sheet box asks for a number and keeps the
  // focus; a column box is upper-cased or asks for a name.
  bool row_left(int index);
  bool col_left(int index);
  bool sheet_left();
  void cmdConnect_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  LinkState& link_;
  WorkbookFields& wizard_;
  std::string help_file_;
  bool library_keys_ = false;
  std::string folder_;
  QLineEdit* folder_box_ = nullptr;
  QListWidget* files_ = nullptr;
  QLabel* selected_ = nullptr;
  QLabel* prompt_ = nullptr;
  std::array<QLineEdit*, 2> rows_{};
  std::array<QLineEdit*, 2> cols_{};
  QLineEdit* sheet_ = nullptr;
  QPushButton* connect_ = nullptr;
};

}  // namespace qv
