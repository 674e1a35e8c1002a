// The workbook dialog of the link wizard.

#include "workbook_dialog.h"

#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

#include "field_checks.h"
#include "link_wizard_widgets.h"
#include "number_format.h"
#include "prompter.h"
#include "text_case.h"
#include "workbook_run.h"

namespace qv {
namespace {

// Connect joins folder and file name directly, so the folder must end in "/". "/data" becomes
// "/data/", "/data/" stays as it is, and an empty folder stays empty.
std::string with_separator(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder.push_back('/');
  return folder;
}

// The object name is what findChild looks a box up by. The length limit does not replace a range
// check: five characters still allow 40000.
QLineEdit* box(QWidget* parent, const char* name, const char* text, int max_len) {
  auto* b = new QLineEdit(QString::fromUtf8(text), parent);
  b->setObjectName(name);
  b->setMaxLength(max_len);
  return b;
}

}  // namespace

// link and wizard are kept as references, so both must outlive the dialog.
WorkbookDialog::WorkbookDialog(LinkState& link, WorkbookFields& wizard, std::string help_file, QWidget* parent,
                               bool library_keys)
    : QDialog(parent), link_(link), wizard_(wizard), help_file_(std::move(help_file)), library_keys_(library_keys) {
  setWindowTitle("Source Spread Sheet");
  setObjectName("frmGetDBase");
  folder_box_ = new QLineEdit(this);
  folder_box_->setObjectName("Dir1");
  files_ = new QListWidget(this);
  files_->setObjectName("File1");
  selected_ = new QLabel(this);
  selected_->setObjectName("lblFileName");
  selected_->setFrameShape(QFrame::Box);
  prompt_ = new QLabel("Specify the data range to connect to .", this);
  prompt_->setObjectName("lblPrompt");
  // These texts are the starting range even when the wizard already has a workbook; from the
  // wizard only the path, name and sheet are taken over below.
  rows_ = {box(this, "txtRow_0", "1", 5), box(this, "txtRow_1", "2", 5)};
  cols_ = {box(this, "txtCol_0", "B", 2), box(this, "txtCol_1", "C", 2)};
  sheet_ = box(this, "txtSheetNum", "1", 5);
  connect_ = new QPushButton("Co&nnect", this);
  connect_->setObjectName("cmdConnect");
  // The default button answers Enter in the dialog, except where eventFilter consumes the key in
  // one of the range boxes.
  connect_->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("cmdCancel");

  auto* left = new QVBoxLayout;
  left->addWidget(folder_box_);
  left->addWidget(new QLabel("Double click to select a file to connect to :", this));
  left->addWidget(files_);
  left->addWidget(new QLabel("Selected file for connection :", this));
  left->addWidget(selected_);
  // The frame of the range: rows, columns and the worksheet.
  auto* details = new QGroupBox("Worksheet Details...", this);
  details->setObjectName("fraWorksheetDetails");
  auto* range = new QGridLayout(details);
  // Adding a widget to this grid makes the frame its parent, although it was created with the
  // dialog as parent. findChild on the dialog still reaches it, because it searches all levels.
  range->addWidget(prompt_, 0, 0, 1, 4);
  range->addWidget(new QLabel("Rows :      From", this), 1, 0);
  range->addWidget(rows_[0], 1, 1);
  range->addWidget(new QLabel("To", this), 1, 2);
  range->addWidget(rows_[1], 1, 3);
  range->addWidget(new QLabel("Columns :  From", this), 2, 0);
  range->addWidget(cols_[0], 2, 1);
  range->addWidget(new QLabel("To", this), 2, 2);
  range->addWidget(cols_[1], 2, 3);
  range->addWidget(new QLabel("Work Sheet No. :", this), 3, 0);
  range->addWidget(sheet_, 3, 1);
  auto* note = new QLabel(
      "When specifying rows & columns, remember that the target region is the region with data only, which means "
      "Titles and Headings (rows & columns) are excluded.",
      this);
  note->setWordWrap(true);
  range->addWidget(note, 4, 0, 1, 4);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(connect_);
  buttons->addWidget(cancel);
  auto* right = new QVBoxLayout;
  right->addWidget(details);
  right->addLayout(buttons);
  auto* outer = new QHBoxLayout(this);
  outer->addLayout(left);
  outer->addLayout(right);

  // The focus and key rules hang on this filter. A box left out of the list would accept any
  // character and could be left blank without a message.
  for (QLineEdit* b : {rows_[0], rows_[1], cols_[0], cols_[1], sheet_}) b->installEventFilter(this);
  // The signal comes on Enter and when the box loses focus, so a typed folder is listed without a
  // separate button.
  connect(folder_box_, &QLineEdit::editingFinished, this,
          [this] { set_folder(folder_box_->text().toStdString()); });
  connect(files_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { select_file(item->text().toStdString()); });
  connect(connect_, &QPushButton::clicked, this, [this] { cmdConnect_Click(); });
  // Cancel closes without writing to the wizard's fields.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // The wizard's workbook, when it has one, is preselected.
  const std::string folder(trim_blanks(wizard_.DBPath));
  if (!folder.empty()) {
    set_folder(folder);
    // The label is set directly instead of through select_file, which would also turn the prompt
    // red.
    selected_->setText(QString::fromStdString(std::string(trim_blanks(wizard_.DBName))));
    sheet_->setText(QString::fromStdString(std::string(trim_blanks(wizard_.SheetNum))));
    connect_->setEnabled(true);
  } else {
    set_folder(QDir::homePath().toStdString());
    connect_->setEnabled(false);
  }
}

// Keeps the folder as given; the closing "/" is added only at Connect. A folder that does not
// exist simply gives an empty list.
void WorkbookDialog::set_folder(const std::string& folder) {
  folder_ = folder;
  folder_box_->setText(QString::fromStdString(folder));
  files_->clear();
  QDir dir(QString::fromStdString(folder));
  // QDir::IgnoreCase affects the sorting. The name filter ignores case by itself unless
  // QDir::CaseSensitive is set, so BOOK.XLS is listed too.
  const QStringList names =
      dir.entryList({"*.xls"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QString& n : names) files_->addItem(n);
  prompt_->setStyleSheet("color: black");
}

void WorkbookDialog::select_file(const std::string& name) {
  selected_->setText(QString::fromStdString(name));
  connect_->setEnabled(true);
  // Red draws the eye to the range, which is the next thing to fill in; listing a folder turns it
  // black again.
  prompt_->setStyleSheet("color: red");
}

// Tests only for blank text; whether the number is usable is settled at Connect. An index other
// than 0 or 1 makes at() throw.
bool WorkbookDialog::row_left(int index) {
  QLineEdit* b = rows_.at(static_cast<size_t>(index));
  if (!trim_blanks(b->text().toStdString()).empty()) return true;
  message_box("Row number is required.", MsgButtons::Ok, MsgIcon::None, "");
  b->setFocus();
  return false;
}

bool WorkbookDialog::col_left(int index) {
  QLineEdit* b = cols_.at(static_cast<size_t>(index));
  const std::string t(trim_blanks(b->text().toStdString()));
  if (t.empty()) {
    message_box("Column name is required.", MsgButtons::Ok, MsgIcon::None, "");
    b->setFocus();
    return false;
  }
  // Writes the trimmed text back as well, so " dz " becomes "DZ".
  b->setText(QString::fromStdString(upper_case(t)));
  return true;
}

bool WorkbookDialog::sheet_left() {
  if (!trim_blanks(sheet_->text().toStdString()).empty()) return true;
  message_box("Work Sheet number is required.", MsgButtons::Ok, MsgIcon::None, "");
  sheet_->setFocus();
  return false;
}

// The wizard's fields are written only after the row labels have been read. On a missing name or a
// failed reading the method returns early, with the dialog open and those fields unchanged.
void WorkbookDialog::cmdConnect_Click() {
  const std::string name(trim_blanks(selected_->text().toStdString()));
  if (name.empty()) {
    message_box("Please select an Excel97 file to connect to.", MsgButtons::Ok, MsgIcon::None, "");
    return;
  }
  // Row and sheet numbers outside 1..32767 are refused by the reading.
  auto number = [](const QLineEdit* b) {
    // Text that is no number, or lies outside 0..32767, becomes -1: "40000" gives -1. The range is
    // tested before the cast, so the value always fits an int; a fraction is cut off.
    const auto v = parse_numeric_text(b->text().toStdString());
    return v && *v >= 0 && *v <= 32767 ? static_cast<int>(*v) : -1;
  };
  const std::string folder = with_separator(folder_);
  // The columns take no part in this reading; their texts are only handed on below.
  if (!Read_Workbook_Row_Labels(link_, folder + name, number(rows_[0]), number(rows_[1]), number(sheet_))) return;
  wizard_.GetExcelSheetSuccessful = true;
  wizard_.DBPath = folder;
  wizard_.DBName = name;
  wizard_.LinkedPath = folder + name;
  // The texts are copied as they stand. Upper-casing a column happens in col_left, when its box is
  // left.
  for (size_t i = 0; i < 2; ++i) {
    wizard_.Row[i] = rows_[i]->text().toStdString();
    wizard_.Col[i] = cols_[i]->text().toStdString();
  }
  wizard_.SheetNum = sheet_->text().toStdString();
  // Comes last, so a caller that sees Accepted finds all fields filled.
  accept();
}

// Returning true swallows the event; returning false, or the base class result, lets the box
// handle it too.
bool WorkbookDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* b = qobject_cast<QLineEdit*>(watched);
  if (!b) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::FocusIn) {
    // With the old text selected, the first typed character replaces it.
    b->selectAll();
  } else if (event->type() == QEvent::FocusOut) {
    if (b == rows_[0]) row_left(0);
    if (b == rows_[1]) row_left(1);
    if (b == cols_[0]) col_left(0);
    if (b == cols_[1]) col_left(1);
    if (b == sheet_) sheet_left();
  } else if (event->type() == QEvent::KeyPress) {
    const std::optional<int16_t> typed = link_wizard::typed_key(*static_cast<QKeyEvent*>(event));
    if (!typed) return false;  // Tab moves the focus on; arrows and other keys that type nothing pass
    const int16_t key = *typed;
    KeyAction a = KeyAction::NextControl;
    // Enter is settled here for the column boxes. The row and sheet functions judge it themselves,
    // because library_keys_ changes the answer: step on under the usual rules, discard under the
    // library's.
    if (b == cols_[0] || b == cols_[1]) a = key == kKeyEnter ? KeyAction::NextControl : GetDBase_Col_KeyPress(key);
    else if (b == sheet_) a = GetDBase_Sheet_KeyPress(key, help_file_, library_keys_);
    else a = GetDBase_Row_KeyPress(key, help_file_, library_keys_);
    if (a == KeyAction::NextControl) {
      focusNextChild();
      // The key is used up here, otherwise Enter would go on to the default button and connect.
      return true;
    }
    // Discard keeps the character out of the box; Pass lets the box insert it.
    return a == KeyAction::Discard;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace qv
