#pragma once
// The link wizard's first page, "Data Source": the template buttons and the
// template's name and source file, the data source and its login, the
// connection, and the nomination of a source table per data type. Its
// widgets are its own; the rest of the wizard reaches them through the
// functions below.

#include <array>
#include <cstdint>
#include <string>

#include <QWidget>

#include "link_wizard_page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class LinkSourcePage : public LinkWizardPage {
  Q_OBJECT
 public:
  LinkSourcePage(LinkSession& session, LinkWizardHost& host);

  // Fills cboServer and takes the entry it shows as the chosen source.
  void Fill_DSN_List();
  // The entry cboServer shows is the chosen source: its driver's file mask
  // becomes LinkSourceFileType and the action button connects to it.
  void Take_Shown_Data_Source();

  // Events.
  void cboServer_Click();
  void bttnTable_Click(int index);

  // The first two steps of the action button.
  void Connect_To_Data_Source();
  void Link_Source_Tables();

  // What the page holds.
  std::string tab_name(int index) const;
  std::string server() const;           // the data source shown, trimmed
  std::string user_id() const;          // trimmed
  std::string table_text() const;       // the source table typed or chosen, trimmed
  std::string linked_path() const;      // as shown
  std::string linked_path_trimmed() const;

  // What the rest of the wizard shows on the page.
  void Enable_Table_Conditions(bool on);
  void disable_table_buttons();
  void enable_template_edit(bool on);
  void show_template_name(const std::string& name);
  void show_linked_path(const std::string& path);
  void show_table(const std::string& name);
  void clear_tab_names();
  void show_tab_name(int index, const std::string& name);
  // The data source a template names, without taking it as a new choice.
  void show_template_server(const std::string& dsn);
  // A template's user ID; the password is asked for when there is one.
  void show_template_login(const std::string& uid);
  void set_linked(bool on);
  // Template name, source file and nominated tables cleared.
  void clear_template_labels();

 private:
  void Display_DBase_Tables();
  bool isTableInList(const std::string& name) const;

  std::array<QPushButton*, 3> cmdTemplate_{};
  QLabel* lblTemplate_ = nullptr;
  QLabel* lblLinkedPath_ = nullptr;
  QComboBox* cboServer_ = nullptr;
  QLineEdit* txtUID_ = nullptr;
  QLineEdit* txtPWD_ = nullptr;
  QComboBox* cboTableName_ = nullptr;
  QGroupBox* frameLink_ = nullptr;
  std::array<QLabel*, 4> lblTabName_{};
  std::array<QPushButton*, 4> bttnTable_{};
  QCheckBox* chkLinked_ = nullptr;
};

}  // namespace qv
