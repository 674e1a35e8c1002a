#pragma once
// The link wizard's template commands, behind the template buttons of the
// Data Source page: saving the links as a template, opening a saved one
// (which makes the mapping read-only until "&Edit "), and deleting one. A
// template spans the pages, so the commands work through each page's own
// functions and the wizard, never on a page's widgets.

#include <string>

namespace qv {

class LinkQueriesPage;
class LinkSession;
class LinkSetupPage;
class LinkSourcePage;
class LinkWizardHost;
struct LinkState;
struct LinkWizardContext;

class LinkWizardTemplates {
 public:
  LinkWizardTemplates(LinkSession& session, LinkWizardHost& host, LinkSourcePage& source, LinkSetupPage& setup,
                      LinkQueriesPage& queries);

  void cmdTemplate_Click(int index);
  bool Save_Link_Details();
  bool Open_Template(const std::string& name, const std::string& source_file);
  std::string Get_Source_DBase_Path();
  void Reset_After_Template_Delete();

 private:
  std::string Get_New_Template_Name();
  void Show_Opened_DBase_Template();
  void Open_Link_Template();
  const std::string& country() const;

  LinkSession& session_;
  LinkWizardHost& host_;
  LinkSourcePage& source_;
  LinkSetupPage& setup_;
  LinkQueriesPage& queries_;
  // The session's state under the names the template code has always used.
  LinkState& link_;
  LinkWizardContext& context_;
  std::string& LinkTemplateName;
  bool& TemplatePathChanged;
};

}  // namespace qv
