#pragma once
// The template dialog (frmOpenLink): open a link template of the country,
// name the template the wizard's links are saved under, or delete
// templates. The wizard sets the mode and the proposed name, shows it and
// reads back what was chosen; opening and the reset after deleting the
// wizard's own template are the wizard's, reached through callbacks.
//
// Controls: lblDescription, MyTree, txtTemplate, txtSrcFileLoc, cmdBrowse,
// cmdOK, cmdCancel.

#include <cstdint>
#include <functional>
#include <string>

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qv {

inline constexpr int16_t kTemplateOpen = 0;
inline constexpr int16_t kTemplateSave = 1;
inline constexpr int16_t kTemplateDelete = 2;

struct TemplateDialogHooks {
  // Opens the template in the wizard with the source file typed (may be
  // blank); false keeps the dialog open.
  std::function<bool(const std::string& name, const std::string& source_file)> open;
  // The wizard's own template was deleted.
  std::function<void()> reset_wizard;
};

class TemplateDialog : public QDialog {
  Q_OBJECT
 public:
  TemplateDialog(int16_t mode, std::string CurrDB, std::string country, std::string proposed,
                 TemplateDialogHooks hooks, QWidget* parent = nullptr);

  int16_t Current_Form_Status;
  std::string TemplateName;
  std::string CurTemplateName;
  bool UserCancelled = false;

  void Display_Linked_Companies();
  // A click on a tree node (the root is inert).
  void MyTree_Click(QTreeWidgetItem* node);
  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdBrowse_Click();

 protected:
  void reject() override;

 private:
  void Open_Selected_Template();
  void Process_Save_Template_Details();
  void Delete_Selected_Template();

  std::string CurrDB_;
  std::string country_;
  TemplateDialogHooks hooks_;
  QLabel* description_ = nullptr;
  QTreeWidget* tree_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLineEdit* source_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace qv
