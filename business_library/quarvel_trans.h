#pragma once
// QuarvelTrans: fills and writes the transfer file, the 70-line text file
// that carries one company's figures, period by period, to the outside
// valuation program Ostrapel. The caller owns both tables: the labels
// (70 x 2 texts) and the values (70 x at least the period count). The
// period count that Load_TransVal stores is one value for the whole library,
// shared by every object, and read by Transfer_Data. Members in their fixed
// interface order.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "cell.h"
#include "local_clock.h"
#include "qurvel_object.h"
#include "table.h"
#include "transfer_sink.h"

namespace qv {

class IQuarvelTrans : public IQurvelObject {
 public:
  static constexpr const char* kClassName = "QuarvelTrans";
  static constexpr std::array<const char*, 5> kMemberNames = {
      "Clear_TransLabels", "Clear_TransVal", "Load_TransLabel", "Transfer_Data", "Load_TransVal"};

  // Every label cell of rows 1 to 70 becomes " ".
  virtual void Clear_TransLabels(Table& TransLabels) = 0;
  // Every cell of rows 1 to 70, columns 1 to NumCol, becomes the 16-bit 0.
  virtual void Clear_TransVal(Table& TransVal, int16_t NumCol) = 0;
  // Both label columns of the 70 lines.
  virtual void Load_TransLabel(Table& TransLabels) = 0;
  // Writes the file at PathName as a whole: 1 when written, 0 when the
  // analyst cancels after "Disk not ready". Any other failure raises its
  // error again; an open failure (a read-only file, a folder that refuses
  // the file) reaches the caller as raised. Unless it returns 1, the file at
  // PathName is left as it was: there is nothing for the caller to remove.
  virtual int16_t Transfer_Data(const Cell& PathName, Table& TransLabels, Table& TransVal) = 0;
  // Stores NumYears as the library's period count and fills TransVal from
  // the company's tables in the layout of CurrCountry.
  virtual void Load_TransVal(const std::string& FileDesc, int16_t NumYears, int16_t YearEndMonth,
                             const std::string& FileName, const std::string& CurrCountry, Table& TransVal,
                             const Table& StatPLArr, const Table& BSArr, const Table& AuditArr,
                             const Table& VBAPL_Arr, const Table& VBABS_Arr, const Table& WACC_Arr) = 0;
};

class QuarvelTrans final : public IQuarvelTrans {
 public:
  using SinkFactory = std::function<std::unique_ptr<TransferSink>()>;

  // The system clock and a POSIX file unless the host (or a test) gives
  // others.
  explicit QuarvelTrans(LocalClock clock = system_local_time, SinkFactory make_sink = make_file_sink)
      : clock_(std::move(clock)), make_sink_(std::move(make_sink)) {}

  const char* class_name() const override { return kClassName; }

  void Clear_TransLabels(Table& TransLabels) override;
  void Clear_TransVal(Table& TransVal, int16_t NumCol) override;
  void Load_TransLabel(Table& TransLabels) override;
  int16_t Transfer_Data(const Cell& PathName, Table& TransLabels, Table& TransVal) override;
  void Load_TransVal(const std::string& FileDesc, int16_t NumYears, int16_t YearEndMonth, const std::string& FileName,
                     const std::string& CurrCountry, Table& TransVal, const Table& StatPLArr, const Table& BSArr,
                     const Table& AuditArr, const Table& VBAPL_Arr, const Table& VBABS_Arr,
                     const Table& WACC_Arr) override;

 private:
  LocalClock clock_;
  SinkFactory make_sink_;
};

}  // namespace qv
