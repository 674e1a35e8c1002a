#pragma once
// The transfer screen frmTransfer ("Transfer Files", screen code 12): writes
// the transfer file in which the outside valuation program Ostrapel receives
// one company's or subsidiary's figures. The analyst chooses a company or
// subsidiary of the current country in the tree, names the file (at most 8
// characters, ".CSV" appended) and its description (at most 60 characters),
// and picks the destination folder; OK loads the source, takes it through
// the first three recalculation steps and has the library's QuarvelTrans
// write the file.
//
// The source is loaded into a company context of its own (a fresh state for
// the current country), so the open company (its tables, switches, labels,
// captions, graph series, valuation table, names and flags) is never
// touched. A load step that fails (its error flag, an error, or a message
// that a record is missing) stops the transfer: its message stands, the
// progress bar is hidden and no file is written.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QModelIndex>
#include <QWidget>

#include "app_state.h"
#include "company_tree_model.h"
#include "folder_choice.h"
#include "main_window_view.h"
#include "quarvel_trans.h"
#include "statement_writes.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeView;

namespace qv {

// A QuarvelTrans object for one transfer, released when the pointer goes.
using TransferObject = std::unique_ptr<IQuarvelTrans, std::function<void(IQuarvelTrans*)>>;
using TransferObjectFactory = std::function<TransferObject()>;

// A new object made through the library's entry point (Qurvel2_CreateObject).
TransferObject Create_QuarvelTrans();

class frmTransfer : public QWidget {
  Q_OBJECT

 public:
  // Form_Load: CurrScreenType := 12, the tree filled, the program folder
  // chosen, OK disabled. `make_trans` gives the QuarvelTrans of each transfer.
  frmTransfer(AppState& state, MainWindowView& view, TransferObjectFactory make_trans = Create_QuarvelTrans,
              QWidget* parent = nullptr);
  ~frmTransfer() override;

  // Fills the tree from the working database; the main window calls it
  // after deleting a company or subsidiary while this screen is shown.
  void Display_Company_List();

  // A click on a node: a node other than the root puts its name into
  // CurrCom and TransFile.
  void MyTree_NodeClick(const QModelIndex& node);
  // A drive chosen: the folder list moves to it; a drive that cannot be
  // opened puts the drive list back to the folder's drive, without a message.
  void DriveList_Change(int index);
  // A folder chosen.
  void DirList_Change(const QString& path);
  // OK: the transfer of the selected node (nothing with the root or no node
  // selected), inside a command boundary: an error is reported once, the
  // progress bar hidden; the file at the path stays as it was.
  void cmdOK_Click();
  // Close: the screen closes, FormUnloaded := True, the main menu shows.
  void cmdClose_Click();

  // The company and subsidiary names of a node: the root ("", ""); a node
  // with children or whose parent is the root (its text, ""); a node under a
  // company (the parent's text, its own).
  void Get_Transfer_Source(const QModelIndex& node, std::string& ComName, std::string& SubName) const;
  // The transfer of the node's source (its names and codes).
  void Process_Transfer(const std::string& ComName, const std::string& SubName, int32_t CCode, int32_t SCode);
  // TransFile trimmed, at most 8 characters, with ".CSV"; "" after telling
  // the analyst why there is none.
  std::string GetFileName();
  // Reads the period count and year-end month of the codes and, with
  // periods, loads the source. False when the transfer must stop.
  bool Process_Open_File(int16_t& NumYears, int16_t& YearEndMonth, const std::string& ComName, int32_t CCode,
                         int32_t SCode);
  // The Periods of the Subsidiaries (SCode not 0) or Companies row; 0 after
  // "Error in retrieving this Company records." / "Cannot locate Periods for
  // this subsidiary." when there is none (or it lies outside 1 to 44).
  int16_t GetNumYears(int32_t CCode, int32_t SCode);
  // The eleven load steps and three recalculation steps on a fresh company
  // context. False when a step failed.
  bool Load_Data_Into_Arrays(int32_t CCode, int32_t SCode, int16_t n);

  // The context of the last load (nullptr before the first).
  const AppState* context() const { return context_.get(); }
  const QString& FolderPath() const { return folders_->folder(); }
  // The progress of the last transfer (ProgressTotal 100).
  const CompanyState& progress() const { return progress_; }

  QTreeView* MyTree() const { return MyTree_; }
  QLineEdit* CurrCom() const { return CurrCom_; }
  QLineEdit* TransFile() const { return TransFile_; }
  QPlainTextEdit* TransDesc() const { return TransDesc_; }
  QPushButton* cmdOK() const { return cmdOK_; }

 private:
  void build_controls();
  void update_ok_enabled();
  void hide_progress();
  void advance(float percent);
  // The load and recalculation steps on the context, its statement tables
  // written into `tables`. False when a step failed.
  bool load_steps(const StatementWrites& tables, int32_t CCode, int32_t SCode, int16_t n);

  AppState& state_;
  MainWindowView& view_;
  TransferObjectFactory make_trans_;
  std::unique_ptr<AppState> context_;
  // The progress of a transfer; the bar is the main window's.
  CompanyState progress_;

  QLineEdit* CurrCom_ = nullptr;
  CompanyTreeModel nodes_;
  QTreeView* MyTree_ = nullptr;
  QLineEdit* TransFile_ = nullptr;
  QPlainTextEdit* TransDesc_ = nullptr;
  exchange_dialog::FolderChoice* folders_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
  QPushButton* cmdClose_ = nullptr;
};

}  // namespace qv
