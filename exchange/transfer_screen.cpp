/*
 * Runs one transfer from the chosen tree node to the written file. OK turns the current node into
 * names and codes, Process_Transfer settles the description, file name and folder before anything
 * is loaded, and Process_Open_File then reads the period count and fills a separate company
 * context through load_steps. The arrays of that context, kept in context_, are what the library
 * object is given to write. Failures travel back as false or as an exception, and on both ways the
 * progress bar is hidden.
 */
#include "transfer_screen.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QValidator>

#include "busy_cursor.h"
#include "capitalisation_tables.h"
#include "carried_forward.h"
#include "carried_forward_rows.h"
#include "command_boundary.h"
#include "company_context.h"
#include "company_document.h"
#include "company_tables.h"
#include "company_tree.h"
#include "dialog_text.h"
#include "dimension_arrays.h"
#include "entry_points.h"
#include "folder_choice.h"
#include "form_helpers.h"
#include "number_format.h"
#include "progress_bar.h"
#include "prompter.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "recalc_driver.h"
#include "statement_tables.h"
#include "store_session.h"
#include "switch_tables.h"
#include "value_based_bs.h"
#include "value_based_pl.h"

namespace qv {
namespace {

// Used both by the validator of the file name box and by GetFileName, so typing and shortening
// keep to one limit.
constexpr int kNameLength = 8;
constexpr int kDescLength = 60;
// The value table has this width for every transfer, however few periods the source has.
constexpr int16_t kTransferColumns = 44;
constexpr int kTransferLines = 70;

using exchange_dialog::q;

QLabel* heading(const char* text, QWidget* parent) { return new QLabel(QObject::tr(text), parent); }

// Counts the messages shown while it lives and passes every request on: a
// load step that shows a message (a record not found, a database error) has
// failed.
class MessageWatch : public Prompter {
 public:
  // The order of the members matters: outer_ is bound before this object is installed. The other
  // way round, prompter() would return this object and show() would call itself without end.
  MessageWatch() : outer_(prompter()), previous_(set_prompter(this)) {}
  // Puts the former prompter back on every way out of the scope, so watches that are nested must
  // end in reverse order.
  ~MessageWatch() override { set_prompter(previous_); }
  MessageWatch(const MessageWatch&) = delete;
  MessageWatch& operator=(const MessageWatch&) = delete;

  // Only messages count as a sign of failure; input and file requests and beeps pass through
  // uncounted. The count goes up before the call, so a message counts even if showing it throws.
  MsgAnswer show(const MessageRequest& r) override {
    ++shown;
    return outer_.show(r);
  }
  std::optional<std::string> input(const InputRequest& r) override { return outer_.input(r); }
  std::optional<std::string> file(const FileRequest& r) override { return outer_.file(r); }
  void beep() override { outer_.beep(); }

  int shown = 0;

 private:
  Prompter& outer_;
  Prompter* previous_;
};

// The file name box takes at most 8 characters typed or pasted; a name put
// in from the tree may be longer (the transfer shortens it).
class TypedLength : public QValidator {
 public:
  // The box is the parent, so it owns the validator and the two go together.
  explicit TypedLength(QLineEdit* box) : QValidator(box) {
    // The box already holds the edit while it is validated: the length
    // before it is kept here.
    QObject::connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { length_ = text.size(); });
  }
  // Refuses only an edit that leaves the text both over 8 characters and longer than before. With
  // a 12 character name from the tree, deleting one gives 11, which is accepted, while typing one
  // gives 13, which is not. Without the second test a long name could not be shortened step by
  // step.
  State validate(QString& input, int&) const override {
    return input.size() > kNameLength && input.size() > length_ ? Invalid : Acceptable;
  }

 private:
  qsizetype length_ = 0;
};

}  // namespace

// Until the smart pointer takes over, nothing owns the raw object, so an object of the wrong class
// is released here before the error is raised.
TransferObject Create_QuarvelTrans() {
  IQurvelObject* object = Qurvel2_CreateObject(IQuarvelTrans::kClassName);
  auto* trans = dynamic_cast<IQuarvelTrans*>(object);
  if (!trans) {
    Qurvel2_ReleaseObject(object);
    raise(kInvalidCall, "The library offers no QuarvelTrans class");
  }
  // The object goes back through the library's own release function and must not be deleted
  // directly, since the library made it.
  return TransferObject(trans, [](IQuarvelTrans* t) { Qurvel2_ReleaseObject(t); });
}

// The controls must exist before the tree is filled and the folder set, as both steps work on
// them. Filling the tree also runs update_ok_enabled, so OK is disabled last.
frmTransfer::frmTransfer(AppState& state, MainWindowView& view, TransferObjectFactory make_trans, QWidget* parent)
    : QWidget(parent), state_(state), view_(view), make_trans_(std::move(make_trans)) {
  setObjectName("frmTransfer");
  setWindowTitle(tr("Transfer Files"));
  setFont(Form_Font());
  build_controls();

  state_.company.CurrScreenType = ScreenCode::Transfer;
  Display_Company_List();
  DirList_Change(folders_->start(state_.company.AppPath));
  cmdOK_->setEnabled(false);
}

frmTransfer::~frmTransfer() = default;

// Signals are connected at the end, when every control that the slots touch has been made.
void frmTransfer::build_controls() {
  auto* source = new QGroupBox(tr("Source"), this);
  source->setObjectName("fraSource");
  CurrCom_ = new QLineEdit(source);
  CurrCom_->setObjectName("CurrCom");
  MyTree_ = Make_Company_Tree(source, nodes_);
  auto* source_layout = new QVBoxLayout(source);
  source_layout->addWidget(heading("Company/Subsidiary to transfer", source));
  source_layout->addWidget(CurrCom_);
  source_layout->addWidget(heading("Or Select from list :", source));
  source_layout->addWidget(MyTree_, 1);

  auto* destination = new QGroupBox(tr("Destination"), this);
  destination->setObjectName("fraDestination");
  TransFile_ = new QLineEdit(destination);
  TransFile_->setObjectName("TransFile");
  TransFile_->setValidator(new TypedLength(TransFile_));
  TransDesc_ = new QPlainTextEdit(destination);
  TransDesc_->setObjectName("TransDesc");
  TransDesc_->setMaximumHeight(60);
  folders_ = new exchange_dialog::FolderChoice(destination, "DriveList", "DirList", this);
  auto* destination_layout = new QVBoxLayout(destination);
  destination_layout->addWidget(heading("Transfer File Name (Max. 8 Characters, NO extension.)", destination));
  destination_layout->addWidget(TransFile_);
  destination_layout->addWidget(heading("Type in a short description of this new file", destination));
  destination_layout->addWidget(TransDesc_);
  destination_layout->addWidget(
      heading("Select destination Drive and/or Directory for the Transfer File", destination));
  destination_layout->addWidget(folders_->drives());
  destination_layout->addWidget(folders_->tree(), 1);

  cmdOK_ = new QPushButton(tr("&OK"), this);
  cmdOK_->setObjectName("cmdOK");
  cmdOK_->setDefault(true);
  cmdClose_ = new QPushButton(tr("&Close"), this);
  cmdClose_->setObjectName("cmdClose");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOK_);
  buttons->addWidget(cmdClose_);

  auto* layout = new QGridLayout(this);
  layout->addWidget(source, 0, 0);
  layout->addWidget(destination, 0, 1);
  layout->addLayout(buttons, 1, 0, 1, 2);

  connect(MyTree_, &QTreeView::clicked, this, &frmTransfer::MyTree_NodeClick);
  // The selection model belongs to the model now set on the tree. Giving the tree another model
  // later would replace it, and this connection would no longer follow the current node.
  connect(MyTree_->selectionModel(), &QItemSelectionModel::currentChanged, this, &frmTransfer::update_ok_enabled);
  connect(TransFile_, &QLineEdit::textChanged, this, &frmTransfer::update_ok_enabled);
  // The description holds at most 60 characters, pasted text too.
  connect(TransDesc_, &QPlainTextEdit::textChanged, this, [this] {
    const QString text = TransDesc_->toPlainText();
    if (text.size() <= kDescLength) return;
    // Setting the text emits textChanged again, so signals are blocked while the text is cut: 75
    // pasted characters become the first 60. The cursor is then moved to the end because
    // setPlainText puts it at the start.
    const QSignalBlocker block(TransDesc_);
    TransDesc_->setPlainText(text.left(kDescLength));
    TransDesc_->moveCursor(QTextCursor::End);
  });
  connect(folders_, &exchange_dialog::FolderChoice::chosen, this, &frmTransfer::DirList_Change);
  connect(cmdOK_, &QPushButton::clicked, this, &frmTransfer::cmdOK_Click);
  connect(cmdClose_, &QPushButton::clicked, this, &frmTransfer::cmdClose_Click);
}

// Refilling can change or remove the current node, so the state of OK is worked out again
// afterwards.
void frmTransfer::Display_Company_List() {
  Fill_Company_Tree(*MyTree_, nodes_, state_.company);
  update_ok_enabled();
}

// Makes the node current as well as copying its name, because OK takes its source from the current
// node; the text in CurrCom serves only as the default description.
void frmTransfer::MyTree_NodeClick(const QModelIndex& node) {
  if (!node.isValid() || !node.parent().isValid()) return;  // the root changes nothing
  MyTree_->setCurrentIndex(node);
  CurrCom_->setText(node.data().toString());
  TransFile_->setText(node.data().toString());
  update_ok_enabled();
}

// The root and an invalid index both have no valid parent, so one test rules out both. A name of
// blanks counts as empty.
void frmTransfer::update_ok_enabled() {
  const QModelIndex node = MyTree_->currentIndex();
  cmdOK_->setEnabled(node.parent().isValid() && !TransFile_->text().trimmed().isEmpty());
}

void frmTransfer::DriveList_Change(int index) { folders_->choose_drive(index); }

// A path that the file system model does not know still becomes the folder, but the tree then
// keeps its position.
void frmTransfer::DirList_Change(const QString& path) {
  folders_->set_folder(path);
  const QModelIndex index = folders_->model()->index(path);
  if (index.isValid()) {
    folders_->tree()->setCurrentIndex(index);
    folders_->tree()->scrollTo(index);
  }
}

// Both names are cleared first, so the root leaves them empty and Process_Open_File refuses it.
// With a root holding A, and B under A, node A gives ("A", "") and node B gives ("A", "B").
void frmTransfer::Get_Transfer_Source(const QModelIndex& node, std::string& ComName, std::string& SubName) const {
  ComName.clear();
  SubName.clear();
  const QModelIndex parent = node.parent();
  if (!parent.isValid()) return;
  if (nodes_.hasChildren(node) || !parent.parent().isValid()) {
    ComName = node.data().toString().toStdString();
    return;
  }
  ComName = parent.data().toString().toStdString();
  SubName = node.data().toString().toStdString();
}

// The node is tested again because this method can be called without the button. The hourglass
// guard lives inside the lambda, so an error leaving it ends the guard before the boundary deals
// with the error.
void frmTransfer::cmdOK_Click() {
  Run_At_Command_Boundary([this] {
    HourglassGuard hourglass;
    const QModelIndex node = MyTree_->currentIndex();
    if (!node.parent().isValid()) return;
    std::string com, sub;
    Get_Transfer_Source(node, com, sub);
    Process_Transfer(com, sub, Node_CCode(node), Node_SCode(node));
  });
}

void frmTransfer::cmdClose_Click() {
  HourglassGuard hourglass;
  // Inside the main window's area the screen sits in a subwindow, which has to be closed itself or
  // its empty frame would stay behind.
  if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    window->close();
  } else {
    close();
  }
  state_.company.FormUnloaded = kTrue;
  view_.show_main_menu();
}

void frmTransfer::hide_progress() { view_.set_progress_bar_visible(false); }

void frmTransfer::advance(float percent) { Advance_Progress_Bar(progress_, view_, percent, kFalse); }

// The character check comes after the shortening, so it judges the name that will really be used.
// An empty result tells the caller to stop, the analyst having already been told why.
std::string frmTransfer::GetFileName() {
  std::string name = TransFile_->text().trimmed().toStdString();
  if (name.empty()) {
    message_box("You need to enter the destination file name.", MsgButtons::Ok, MsgIcon::Critical,
                "TRANSFER ERROR");
    return "";
  }
  if (name.size() > kNameLength) {
    message_box("File Name is more than 8 characters. It will be truncated.", MsgButtons::Ok, MsgIcon::Exclamation,
                "");
    // Trimmed a second time because the cut can end on a blank: "Company North" is cut to "Company
    // " and becomes "Company.CSV".
    name = QString::fromStdString(name).left(kNameLength).trimmed().toStdString();
  }
  // The name becomes a file of the chosen folder, nothing else.
  if (!Is_Safe_Base_Name(name)) {
    prompter().beep();
    message_box("Invalid Name character.", MsgButtons::OkHelp, MsgIcon::Information, "Edit Check",
                state_.company.HelpFileName, 8);
    return "";
  }
  return name + ".CSV";
}

void frmTransfer::Process_Transfer(const std::string& ComName, const std::string& SubName, int32_t CCode,
                                   int32_t SCode) {
  (void)SubName;
  // The parts add up to this total: 5, 5 and 10 in this method and 80 in load_steps. A step added
  // or removed there needs the others adjusted.
  progress_.ProgressTotal = 100;
  Reset_Progress_Bar(progress_, view_);
  QString desc = TransDesc_->toPlainText().trimmed();
  // Without a typed description the text of CurrCom is used. That box has no length limit, so the
  // cut to 60 characters is made again below.
  if (desc.isEmpty()) desc = CurrCom_->text().trimmed();
  const std::string description = desc.left(kDescLength).toStdString();

  const std::string file_name = GetFileName();
  if (file_name.empty()) {
    hide_progress();
    return;
  }
  const QString& folder = FolderPath();
  // Checked before the load, so a folder that has disappeared since it was chosen costs no loading
  // time.
  if (!QFileInfo(folder).isDir()) {
    hide_progress();
    message_box("The destination folder " + folder.toStdString() + " cannot be found.", MsgButtons::Ok,
                MsgIcon::Critical, "TRANSFER ERROR");
    return;
  }
  const std::string path = QDir(folder).filePath(q(file_name)).toStdString();
  advance(5);

  int16_t periods = 0, year_end = 0;
  try {
    // No message is added here, since the steps that return false have shown their own.
    if (!Process_Open_File(periods, year_end, ComName, CCode, SCode) || periods <= 0) {
      hide_progress();
      return;
    }
    // The library object is made only once the source has loaded, and is released when this block
    // is left, by an exception too.
    TransferObject trans = make_trans_();
    Table TransLabels(kTransferLines, 2);
    Table TransVal(kTransferLines, kTransferColumns);
    trans->Clear_TransLabels(TransLabels);
    trans->Clear_TransVal(TransVal, kTransferColumns);
    trans->Load_TransLabel(TransLabels);
    advance(5);
    // The figures come from the context just loaded, not from state_, which holds the open
    // company.
    EngineState& e = context_->engine;
    trans->Load_TransVal(description, periods, year_end, file_name, context_->company.CurrCountry, TransVal,
                         e.StatPLArr, e.BSArr, e.AuditArr, e.VBAPL_Arr, e.VBABS_Arr, e.WACC_Arr);
    advance(10);
    hide_progress();
    // The library writes the file as a whole: cancelled or failed, it leaves
    // the file that was at the path, which is therefore never removed here.
    trans->Transfer_Data(Cell(path), TransLabels, TransVal);
  } catch (...) {
    // Hiding the bar twice does no harm, so this also serves an error raised after the bar was
    // hidden above. The error is passed on for the command boundary to report.
    hide_progress();
    throw;
  }
}

// Both results are set to 0 first, so an early return never leaves old values in them. The period
// count is settled before the load because it is passed on to size the work.
bool frmTransfer::Process_Open_File(int16_t& NumYears, int16_t& YearEndMonth, const std::string& ComName,
                                    int32_t CCode, int32_t SCode) {
  NumYears = 0;
  YearEndMonth = 0;
  if (ComName.empty()) {
    message_box("No Company has been selected. Please select a Company/Subsidiary to transfer then try again.",
                MsgButtons::Ok, MsgIcon::Exclamation, "Transfer");
    return false;
  }
  NumYears = GetNumYears(CCode, SCode);
  if (NumYears <= 0) return false;
  YearEndMonth = Read_YearEnd_Month(state_.company, CCode, SCode);
  return Load_Data_Into_Arrays(CCode, SCode, NumYears);
}

int16_t frmTransfer::GetNumYears(int32_t CCode, int32_t SCode) {
  // A missing number becomes 0 and so takes the same path as one out of range. The upper limit is
  // the number of period columns, and it also makes the cast to 16 bits lossless.
  const int32_t n = Read_Company_Number(state_.company.CurrDB, CCode, SCode, CompanyNumber::Periods).value_or(0);
  if (n < 1 || n > kPeriodCols) {
    message_box(SCode != 0 ? "Cannot locate Periods for this subsidiary." : "Error in retrieving this Company records.",
                MsgButtons::Ok, MsgIcon::Exclamation, "");
    return 0;
  }
  return static_cast<int16_t>(n);
}

// Replacing context_ destroys the context of the previous load, so a pointer obtained earlier from
// context() is no longer valid. The new one outlives this call because Process_Transfer reads its
// arrays afterwards.
bool frmTransfer::Load_Data_Into_Arrays(int32_t CCode, int32_t SCode, int16_t n) {
  // A fresh context for the current country: the open company's state is
  // never read or written by the steps.
  context_ = Make_Company_Context(state_);
  CompanyState& c = context_->company;
  c.NumYrs = n;
  c.ErrorFlag = kFalse;
  // The context's own document lends the steps its tables.
  bool loaded = false;
  // The result is brought out through a captured variable, which stays false unless load_steps has
  // run and succeeded.
  company_document(*context_).replace(
      [&](const StatementWrites& tables) { loaded = load_steps(tables, CCode, SCode, n); });
  return loaded;
}

// The order is fixed: the arrays are dimensioned and initialised, then filled from the database,
// and only then calculated, adjustments first and the balance sheet last. The first failing step
// ends the run, leaving the context partly filled, so its arrays may be used only after a true
// result.
bool frmTransfer::load_steps(const StatementWrites& tables, int32_t CCode, int32_t SCode, int16_t n) {
  AppState& s = *context_;
  CompanyState& c = s.company;
  Dimension_Arrays(s, tables);

  MessageWatch messages;
  // Called after a step, not before it: it looks for a raised error flag or a shown message, and
  // moves the progress on only if there is neither.
  auto step = [&](float percent) {
    if (c.ErrorFlag != kFalse || messages.shown > 0) return false;
    advance(percent);
    return true;
  };
  QuarvelGenFunc lib;
  // The steps share one connection to the working database.
  StoreSession connection(c.CurrDB, StoreSession::Mode::Connection);
  Initialise_All_Arrays(s, tables, lib);
  if (!step(5)) return false;
  Load_StatPL_Details(s, tables, CCode, SCode);
  if (!step(10)) return false;
  Load_StatBSheet_Table(s, tables, CCode, SCode, n);
  if (!step(10)) return false;
  Load_Adjustments_Table(s, CCode, SCode, n);
  if (!step(5)) return false;
  Load_CostOfEqty_Table(s, CCode, SCode, n);
  if (!step(5)) return false;
  Load_Capitalisation_Tables(s, CCode, SCode);
  if (!step(10)) return false;
  Load_AccumCF_Table(s, CCode, SCode);
  if (!step(5)) return false;
  Load_StatPLStatus_Table(s, CCode, SCode);
  // The three switch loads share one progress part of 5, so the failure test is written out
  // between them instead of calling step, which would advance the bar each time.
  if (c.ErrorFlag == kFalse && messages.shown == 0) Load_StatBSStatus_Table(s, CCode, SCode);
  if (c.ErrorFlag == kFalse && messages.shown == 0) Load_AdjStatus_Table(s, CCode, SCode);
  if (!step(5)) return false;
  Calculate_Adjustments(s, n);
  if (!step(10)) return false;
  Calculate_VBA_PL(s, n);
  if (!step(5)) return false;
  // The balance sheet calculation returns its cells, and they reach the statement tables only
  // through this call.
  Put_Statement_Cells(tables, Calculate_VBA_BS(s, n));
  // The last step is tested like the others, so a message shown during the balance sheet
  // calculation still makes the load fail.
  return step(10);
}

}  // namespace qv
