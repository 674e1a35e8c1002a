#include "quarvel_trans.h"

#include <algorithm>

#include "cp1252_text.h"
#include "notifier.h"
#include "number_format.h"
#include "qv_error.h"
#include "transfer_labels.h"
#include "transfer_value_text.h"
#include "transfer_values.h"

namespace qv {
namespace {

// The period count of the last Load_TransVal of any object; the library
// runs on one thread.
int16_t g_transfer_periods = 0;

constexpr const char* kLineEnd = "\r\n";
constexpr int kHeaderValues = 5;   // values on line 1
constexpr int kCompanyValues = 3;  // values on line 2

// A comma or a line break in a text of line 2 would add a field or a line;
// each becomes a blank.
std::string single_field(std::string text) {
  std::replace_if(text.begin(), text.end(), [](char ch) { return ch == ',' || ch == '\r' || ch == '\n'; }, ' ');
  return text;
}

std::string label_text(const Table& TransLabels, int row) {
  return cell_text(TransLabels(row, 1)) + "," + cell_text(TransLabels(row, 2)) + ",";
}

// Lines 1 and 2: both labels and a fixed number of values.
std::string header_line(const Table& TransLabels, const Table& TransVal, int row, int values) {
  std::string line = label_text(TransLabels, row);
  for (int j = 1; j < values; ++j) line += transfer_comma_form(TransVal(row, j)) + ",";
  return line + transfer_last_form(TransVal(row, values)) + kLineEnd;
}

// Writes the units in turn, asking Retry or Cancel while the disk is not
// ready. Cancel and any other failure drop what was written, leaving the
// file at the path as it was; the other failures raise again.
class UnitWriter {
 public:
  explicit UnitWriter(TransferSink& sink) : sink_(sink) {}

  // False when the analyst cancelled; the file is then closed.
  bool write(const std::string& unit) {
    return attempt([&] { sink_.write(to_cp1252(unit)); });
  }
  bool close() {
    return attempt([&] { sink_.close(); });
  }

 private:
  template <typename Fn>
  bool attempt(Fn fn) {
    for (;;) {
      try {
        fn();
        return true;
      } catch (const QvError& e) {
        if (e.number() != kDiskNotReady) {
          sink_.discard();
          throw;
        }
      }
      const MsgAnswer answer = notify({"", "Disk not ready", MsgIcon::Critical, MsgButtons::RetryCancel, "", 0});
      if (answer != MsgAnswer::Retry) {
        sink_.discard();  // the file at the path stays as it was
        return false;
      }
    }
  }

  TransferSink& sink_;
};

}  // namespace

void QuarvelTrans::Clear_TransLabels(Table& TransLabels) {
  for (int row = 1; row <= kTransferLines; ++row)
    for (int col = 1; col <= 2; ++col) TransLabels(row, col) = Cell(" ");
}

void QuarvelTrans::Clear_TransVal(Table& TransVal, int16_t NumCol) {
  for (int row = 1; row <= kTransferLines; ++row)
    for (int col = 1; col <= NumCol; ++col) TransVal(row, col) = Cell(int16_t{0});
}

void QuarvelTrans::Load_TransLabel(Table& TransLabels) {
  Load_TransLabel_1_23(TransLabels);
  Load_TransLabel_24_47(TransLabels);
  Load_TransLabel_48_70(TransLabels);
}

int16_t QuarvelTrans::Transfer_Data(const Cell& PathName, Table& TransLabels, Table& TransVal) {
  const int periods = g_transfer_periods;
  // Checked before the file is touched, so a bad call never replaces it.
  if (periods < 1) raise(kInvalidCall, "No periods to transfer");
  if (TransVal.rows() < kTransferLines || TransVal.cols() < std::max(periods, kHeaderValues) ||
      TransLabels.rows() < kTransferLines || TransLabels.cols() < 2)
    raise(kSubscript);

  std::unique_ptr<TransferSink> sink = make_sink_();
  sink->open(cell_text(PathName));
  UnitWriter out(*sink);

  if (!out.write(header_line(TransLabels, TransVal, 1, kHeaderValues))) return 0;
  if (!out.write(header_line(TransLabels, TransVal, 2, kCompanyValues))) return 0;
  for (int row = 3; row <= kTransferLines; ++row) {
    if (!out.write(label_text(TransLabels, row))) return 0;
    for (int j = 1; j <= periods; ++j) {
      const std::string unit = j < periods ? transfer_comma_form(TransVal(row, j)) + ","
                                           : transfer_last_form(TransVal(row, j)) + kLineEnd;
      if (!out.write(unit)) return 0;
    }
  }
  if (!out.close()) return 0;

  notify({"TRANSFER FILE", "File has been successfully transfered.", MsgIcon::Exclamation, MsgButtons::Ok, "", 0});
  return 1;
}

void QuarvelTrans::Load_TransVal(const std::string& FileDesc, int16_t NumYears, int16_t YearEndMonth,
                                 const std::string& FileName, const std::string& CurrCountry, Table& TransVal,
                                 const Table& StatPLArr, const Table& BSArr, const Table& AuditArr,
                                 const Table& VBAPL_Arr, const Table& VBABS_Arr, const Table& WACC_Arr) {
  g_transfer_periods = NumYears;
  Load_Trans_Header(single_field(FileDesc), NumYears, YearEndMonth, single_field(FileName), TransVal, StatPLArr,
                    clock_);
  for (int col = 1; col <= NumYears; ++col) {
    const auto j = static_cast<int16_t>(col);
    Load_Trans_PL_Values(j, CurrCountry, TransVal, StatPLArr, AuditArr, VBAPL_Arr);
    Load_Trans_BS_Values(j, CurrCountry, TransVal, BSArr, VBABS_Arr);
    if (j >= 2) {
      Load_Trans_WACC_Values(j, TransVal, WACC_Arr);
    } else {
      for (int row = 62; row <= 67; ++row) TransVal(row, j) = Cell(int16_t{0});
    }
  }
}

}  // namespace qv
