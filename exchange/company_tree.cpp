#include "company_tree.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyle>
#include <QTreeWidget>

#include <functional>

#include "company_tables.h"
#include "dialog_text.h"
#include "error_messages.h"
#include "company_names.h"
#include "prompter.h"
#include "qv_error.h"

namespace qv {
namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kCCodeRole = Qt::UserRole + 1;
constexpr int kSCodeRole = Qt::UserRole + 2;

using exchange_dialog::q;

// The images of a closed and an open node (QVClose, QVOpen).
QIcon node_icon(bool open) {
  return QApplication::style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon);
}

QTreeWidgetItem* add_node(QTreeWidgetItem* parent, const QString& key, const QString& text, int32_t ccode,
                          int32_t scode) {
  auto* item = new QTreeWidgetItem(parent, QStringList{text});
  item->setData(0, kKeyRole, key);
  item->setData(0, kCCodeRole, ccode);
  item->setData(0, kSCodeRole, scode);
  item->setIcon(0, node_icon(false));
  return item;
}

// The images follow collapse and expand; connected once per tree.
void follow_expansion(QTreeWidget& tree) {
  if (tree.property("qvNodeImages").toBool()) return;
  tree.setProperty("qvNodeImages", true);
  QObject::connect(&tree, &QTreeWidget::itemExpanded, &tree,
                   [](QTreeWidgetItem* item) { item->setIcon(0, node_icon(true)); });
  QObject::connect(&tree, &QTreeWidget::itemCollapsed, &tree,
                   [](QTreeWidgetItem* item) { item->setIcon(0, node_icon(false)); });
}

}  // namespace

void Fill_Company_Tree(QTreeWidget& tree, const CompanyState& c) {
  follow_expansion(tree);
  tree.clear();
  auto* root = new QTreeWidgetItem(&tree, QStringList{QFileInfo(q(c.CurrDB)).fileName()});
  root->setData(0, kKeyRole, "R");
  root->setData(0, kCCodeRole, 0);
  root->setData(0, kSCodeRole, 0);
  root->setIcon(0, node_icon(false));
  std::vector<CompanyTreeCompany> companies;
  std::string failure;
  try {
    Read_Company_Tree(c.CurrDB, c.CurrCountry, TreeSubsidiaries::OfCountry, companies);
  } catch (const QvError& e) {
    failure = Error_Cause_Text(e);
  }
  int n = 0;
  for (const CompanyTreeCompany& read : companies) {
    ++n;
    QTreeWidgetItem* company = add_node(root, QString("Com%1").arg(n), q(read.CName), read.CCode, 0);
    int m = 0;
    for (const CompanyTreeSubsidiary& sub : read.subsidiaries)
      add_node(company, QString("Sub%1_%2").arg(n).arg(++m), q(sub.SName), read.CCode, sub.SCode);
  }
  if (!failure.empty()) message_box(failure, MsgButtons::Ok, MsgIcon::Critical, "Quarvex");
  root->setExpanded(true);
}

int32_t Node_CCode(const QTreeWidgetItem& node) { return node.data(0, kCCodeRole).toInt(); }
int32_t Node_SCode(const QTreeWidgetItem& node) { return node.data(0, kSCodeRole).toInt(); }
bool Is_Safe_Base_Name(const std::string& name) {
  return name.find('/') == std::string::npos && name.find('\0') == std::string::npos && name != "." &&
         name != "..";
}

QString Export_File_Name(const QString& name) {
  // Room for ".CSV" within the 255 bytes of a file name.
  constexpr qsizetype kMost = 255 - 4;
  // Letters with accents decompose into the letter and its marks.
  const QString decomposed = name.normalized(QString::NormalizationForm_KD);
  QString made;
  for (QChar ch : decomposed) {
    if (ch.unicode() > 127 || !Is_Name_Character(static_cast<char>(ch.unicode()))) continue;
    if (ch == ' ' && (made.isEmpty() || made.endsWith(' '))) continue;
    made += ch;
  }
  return made.left(kMost).trimmed();
}

QString Node_Key(const QTreeWidgetItem& node) { return node.data(0, kKeyRole).toString(); }

QTreeWidgetItem* Add_Import_Company_Node(QTreeWidget& tree, const std::string& name, int32_t CCode) {
  QTreeWidgetItem* root = tree.topLevelItem(0);
  if (!root) return nullptr;
  // Number every node in the order of addition: each company after the
  // subsidiaries of the one before.
  int count = 0;
  int last = 0;
  int last_parent = 0;
  std::function<void(QTreeWidgetItem*, int)> visit = [&](QTreeWidgetItem* node, int parent) {
    const int index = ++count;
    last = index;
    last_parent = parent;
    for (int i = 0; i < node->childCount(); ++i) visit(node->child(i), index);
  };
  for (int i = 0; i < tree.topLevelItemCount(); ++i) visit(tree.topLevelItem(i), 0);
  if (count <= 1) return nullptr;
  const int k = last_parent > 1 ? last_parent : last;
  return add_node(root, QString("Com%1").arg(k + 1), q(name), CCode, 0);
}

}  // namespace qv
