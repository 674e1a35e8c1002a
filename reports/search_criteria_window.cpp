/*
 * Builds the window where companies are picked for a comparison and turns the user's choice into a
 * search. The constructor lays out two groups, a form of five fields and a pair of name lists, and
 * loads the left list with the stored companies. The radio buttons decide which group is enabled.
 * The arrow buttons edit the chosen list in memory, and the two "SELECT NOW" buttons pass the
 * field texts or the chosen codes to the search functions. When these report Compared, the
 * callback given at construction takes over; closing the window clears the comparison tables.
 */
#include "search_criteria_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "command_boundary.h"
#include "company_search.h"
#include "comparison_columns.h"
#include "form_helpers.h"
#include "name_lists.h"

namespace qv {
namespace {

// A list of names shown whole, one chosen at a time.
QListView* name_list(QWidget* parent, const char* name, CompanyTreeModel& model) {
  auto* list = new QListView(parent);
  list->setObjectName(name);
  // The view does not take ownership of the model. Both models are members of the window, so they
  // last as long as the window is in use.
  list->setModel(&model);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Show_Whole_Names(*list);
  return list;
}

}  // namespace

SearchCriteriaWindow::SearchCriteriaWindow(CompanyState& company, std::function<void()> show_comparison)
    : ComparisonWindowFrame(company, "frmSearchCriteria", "Quarvex - Selection Criteria"),
      company_(company),
      show_comparison_(std::move(show_comparison)) {

  auto* outer = new QVBoxLayout(this);
  auto* criteria = new QGroupBox("SELECTION CRITERIA", this);
  outer->addWidget(criteria, 1);
  auto* body = new QVBoxLayout(criteria);

  auto* options = new QGroupBox("Please choose a select option", criteria);
  auto* option_row = new QHBoxLayout(options);
  Option1_ = new QRadioButton("Specific Fields", options);
  Option1_->setObjectName("Option1");
  Option2_ = new QRadioButton("Specific Companies", options);
  Option2_->setObjectName("Option2");
  option_row->addWidget(Option1_);
  option_row->addWidget(Option2_);
  option_row->addStretch(1);
  body->addWidget(options);

  auto* sides = new QHBoxLayout();
  body->addLayout(sides, 1);

  // The fields side.
  fields_ = new QGroupBox("Specific fields", criteria);
  fields_->setObjectName("fraFields");
  auto* fields = new QGridLayout(fields_);
  Label1_[5] = new QLabel("NOTE: You can select any combination below to compare companies.", fields_);
  Label1_[5]->setWordWrap(true);
  Label1_[5]->setStyleSheet("QLabel { color: #FF0000; }");
  // The note spans both columns of row 0, which is why field i sits in row i + 1 below.
  fields->addWidget(Label1_[5], 0, 0, 1, 2);
  // captions, boxes and box_names are matched by index, so a change of order in one must be made
  // in all three. Index 3, for example, joins the periods caption, Combo1_ and the name "Combo1"
  // in grid row 4.
  const char* captions[5] = {kCountryLabel.data(), kIndustryLabel.data(), kMonthsLabel.data(),
                             kPeriodsLabel.data(), kLastYearLabel.data()};
  Text1_ = new QLineEdit(fields_);
  Text2_ = new QLineEdit(fields_);
  Text3_ = new QLineEdit(fields_);
  Combo1_ = new QComboBox(fields_);
  Combo1_->setEditable(true);
  Text4_ = new QLineEdit(fields_);
  QWidget* boxes[5] = {Text1_, Text2_, Text3_, Combo1_, Text4_};
  const char* box_names[5] = {"Text1", "Text2", "Text3", "Combo1", "Text4"};
  for (int i = 0; i < 5; ++i) {
    Label1_[i] = new QLabel(QString::fromLatin1(captions[i]), fields_);
    Label1_[i]->setObjectName(QString("Label1_%1").arg(i));
    Label1_[i]->setBuddy(boxes[i]);
    boxes[i]->setObjectName(box_names[i]);
    fields->addWidget(Label1_[i], i + 1, 0);
    fields->addWidget(boxes[i], i + 1, 1);
  }
  Label1_[5]->setObjectName("Label1_5");
  // Row 6 stays empty and takes the spare height, pushing the button in row 7 to the bottom, away
  // from the last field in row 5.
  fields->setRowStretch(6, 1);
  sides->addWidget(fields_, 1);

  // The companies side.
  companies_ = new QGroupBox("Specific companies", criteria);
  companies_->setObjectName("fraCompanies");
  auto* lists = new QGridLayout(companies_);
  List1_ = name_list(companies_, "List1", companies_list_);
  List2_ = name_list(companies_, "List2", chosen_list_);
  auto* moves = new QVBoxLayout();
  moves->addStretch(1);
  const char* move_captions[4] = {">", "<", ">>", "<<"};
  // n is the command number, one above its index in Command_ and two above its caption: n = 2
  // gives Command_[1] with ">", n = 5 gives Command_[4] with "<<".
  for (int n = 2; n <= 5; ++n) {
    Command_[n - 1] = new QPushButton(move_captions[n - 2], companies_);
    Command_[n - 1]->setFixedWidth(36);
    moves->addWidget(Command_[n - 1]);
  }
  moves->addStretch(1);
  lists->addWidget(List1_, 0, 0);
  lists->addLayout(moves, 0, 1);
  lists->addWidget(List2_, 0, 2);
  sides->addWidget(companies_, 1);

  // Each "SELECT NOW" is a child of its own group box, so disabling the group disables its button
  // too. "&Close" belongs to the window and is untouched by that.
  Command_[0] = new QPushButton("SELECT NOW", fields_);
  fields->addWidget(Command_[0], 7, 1, Qt::AlignRight);
  Command_[5] = new QPushButton("SELECT NOW", companies_);
  lists->addWidget(Command_[5], 1, 2, Qt::AlignRight);
  Command_[6] = new QPushButton("&Close", this);
  auto* close_row = new QHBoxLayout();
  close_row->addStretch(1);
  close_row->addWidget(Command_[6]);
  outer->addLayout(close_row);
  for (int n = 1; n <= 7; ++n) Command_[n - 1]->setObjectName(QString("Command%1").arg(n));

  // Wraps a member function in a slot that runs it through Run_At_Command_Boundary. step is
  // captured by value because the slot outlives this call. The two searches use it; the list moves
  // are connected directly, as they change just the lists in memory.
  auto boundary = [this](void (SearchCriteriaWindow::*step)()) {
    return [this, step] { Run_At_Command_Boundary([this, step] { (this->*step)(); }); };
  };
  // The radio buttons share a parent, so Qt unchecks one when the other is checked. clicked comes
  // from a user's click or click(), not from setChecked(), so code that checks a button that way
  // does not switch the groups.
  connect(Option1_, &QRadioButton::clicked, this, [this] { Enable_Select_Options(); });
  connect(Option2_, &QRadioButton::clicked, this, [this] { Enable_Select_Options(); });
  connect(Command_[0], &QPushButton::clicked, this, boundary(&SearchCriteriaWindow::Search_By_Fields_Click));
  connect(Command_[5], &QPushButton::clicked, this, boundary(&SearchCriteriaWindow::Select_By_Name_Click));
  connect(Command_[1], &QPushButton::clicked, this, [this] { Add_Selected_Name(); });
  connect(List1_, &QListView::doubleClicked, this, [this] { Add_Selected_Name(); });
  connect(Command_[2], &QPushButton::clicked, this, [this] { Remove_Chosen_Name(); });
  connect(Command_[3], &QPushButton::clicked, this, [this] { Add_All_Names(); });
  connect(Command_[4], &QPushButton::clicked, this, [this] { chosen_list_.set_nodes({}); });
  connect(Command_[6], &QPushButton::clicked, this, [this] { close(); });

  // The load: every company, no option chosen, the periods list.
  std::vector<CompanyTreeNode> entries;
  // The company code travels in the node beside the name; it is what Select_By_Name_Click later
  // collects, so two companies with equal names stay distinct.
  for (const CompanyEntry& entry : Load_Company_List(company_)) entries.push_back({"", 0, entry.name, entry.ccode, 0});
  companies_list_.set_nodes(std::move(entries));
  // Neither option is checked yet, so this call disables both groups until the user chooses.
  Enable_Select_Options();
  Load_Period_List();
  Centre_Form(*this);
}

// n runs from 1 to 7 and is not checked: 0 or 8 would read outside the array.
QPushButton* SearchCriteriaWindow::Command(int n) const { return Command_[n - 1]; }

void SearchCriteriaWindow::Enable_Select_Options() {
  // The option buttons, the note (red in either state) and "&Close" stay
  // enabled.
  fields_->setEnabled(Option1_->isChecked());
  companies_->setEnabled(Option2_->isChecked());
}

void SearchCriteriaWindow::Load_Period_List() {
  for (int n = 1; n <= 20; ++n) Combo1_->addItem(QString::number(n));
  // Adding the first item to an empty combo box makes it current, so without this reset the box
  // would open showing 1 and pass it to the search as if the user had entered it.
  Combo1_->setCurrentIndex(-1);
  Combo1_->setEditText(QString());
}

void SearchCriteriaWindow::Search_By_Fields_Click() {
  // The texts go over unparsed, and their order must match the members of SearchFields.
  // currentText() returns a typed period count as well as one picked from the list.
  const SearchFields fields{Text1_->text().toStdString(), Text2_->text().toStdString(), Text3_->text().toStdString(),
                            Combo1_->currentText().toStdString(), Text4_->text().toStdString()};
  const SearchResult result = Search_By_Fields(company_, fields, Compare_Reads());
  // A refusal leaves the window open with the entries intact and moves the focus to the box at
  // fault. Months and Periods have their own boxes; any other value falls through to Text4_.
  if (result.outcome == SearchOutcome::Refused) {
    QWidget* box = result.refused == SearchField::Months    ? static_cast<QWidget*>(Text3_)
                   : result.refused == SearchField::Periods ? static_cast<QWidget*>(Combo1_)
                                                            : static_cast<QWidget*>(Text4_);
    box->setFocus();
    return;
  }
  // Calling an empty std::function throws, hence the test. The callback comes last because it may
  // close this window.
  if (result.outcome == SearchOutcome::Compared && show_comparison_) show_comparison_();
}

void SearchCriteriaWindow::Select_By_Name_Click() {
  std::vector<int32_t> codes;
  // Codes are passed in the order of the chosen list; an empty list passes an empty vector and
  // leaves the outcome to Select_By_Codes.
  for (const CompanyTreeNode& entry : chosen_list_.nodes()) codes.push_back(entry.ccode);
  if (Select_By_Codes(company_, codes, Compare_Reads()) == SearchOutcome::Compared && show_comparison_)
    show_comparison_();
}

void SearchCriteriaWindow::Add_Selected_Name() {
  const QModelIndexList selected = List1_->selectionModel()->selectedIndexes();
  // With no name selected, ">" does nothing, unlike "<", which falls back to the first entry.
  if (selected.isEmpty()) return;
  chosen_list_.add_node(companies_list_.node(CompanyTreeModel::number_of(selected.front())));
}

void SearchCriteriaWindow::Add_All_Names() { chosen_list_.add_top_nodes(companies_list_.nodes()); }

void SearchCriteriaWindow::Remove_Chosen_Name() {
  // The fallback below names node 1, which exists only when the list has an entry. Nodes count
  // from 1: with three names chosen and none selected, "<" removes the first.
  if (chosen_list_.node_count() == 0) return;
  const QModelIndexList selected = List2_->selectionModel()->selectedIndexes();
  chosen_list_.remove_node(selected.isEmpty() ? 1 : CompanyTreeModel::number_of(selected.front()));
}

void SearchCriteriaWindow::closeEvent(QCloseEvent* event) {
  // The clearing is run before the event is accepted, and no result of it is consulted here.
  Run_At_Command_Boundary([this] { Clear_Compare_Tables(company_); });
  event->accept();
}

}  // namespace qv
