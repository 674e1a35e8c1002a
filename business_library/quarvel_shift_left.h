#pragma once
// QuarvelShiftLeft: the table work of the year roll-over. Each member moves
// its table's stored rows one period column to the left: for i = 2 to
// NumYears in ascending order, cell (row, i) is copied into (row, i - 1), so
// columns 1 to NumYears - 1 take the old periods 2 to NumYears and column
// NumYears keeps the old last period. Nothing is cleared; unlisted rows and
// the columns after NumYears are untouched; NumYears below 2 changes
// nothing. A row or period outside a table raises 9, the cells moved so far
// staying moved. Stateless; members in their fixed interface order.

#include <array>
#include <cstdint>
#include <string>

#include "qurvel_object.h"
#include "table.h"

namespace qv {

class IQuarvelShiftLeft : public IQurvelObject {
 public:
  static constexpr const char* kClassName = "QuarvelShiftLeft";
  static constexpr std::array<const char*, 5> kMemberNames = {
      "ShiftLeft_StatPL", "ShiftLeft_StatBS", "ShiftLeft_ManAdj", "ShiftLeft_OpLeases", "ShiftLeft_WACC"};

  // The heading, months and stored P&L rows; exactly "AUS" selects the
  // Australian rows, any other code the US rows.
  virtual void ShiftLeft_StatPL(Table& StatPLArr, int16_t NumYears, const std::string& CurrentCountry) = 0;
  // The stored balance-sheet rows by the layout ("AUS" in any letter case,
  // else US); for exactly "US" also the changes in equity and the
  // post-retirement block, which ChangeEqtyArr is otherwise not read for.
  virtual void ShiftLeft_StatBS(Table& BSArr, Table& ChangeEqtyArr, int16_t NumYears,
                                const std::string& CurrentCountry) = 0;
  // The additional adjustments; exactly "AUS" the Australian rows.
  virtual void ShiftLeft_ManAdj(Table& AdjArr, int16_t NumYears, const std::string& Country) = 0;
  // The operating leases; exactly "AUS" the Australian rows.
  virtual void ShiftLeft_OpLeases(Table& AdjArr, int16_t NumYears, const std::string& Country) = 0;
  // The cost of capital, the same rows in both layouts.
  virtual void ShiftLeft_WACC(Table& WACC_Arr, int16_t NumYears) = 0;
};

class QuarvelShiftLeft final : public IQuarvelShiftLeft {
 public:
  const char* class_name() const override { return kClassName; }

  void ShiftLeft_StatPL(Table& StatPLArr, int16_t NumYears, const std::string& CurrentCountry) override;
  void ShiftLeft_StatBS(Table& BSArr, Table& ChangeEqtyArr, int16_t NumYears,
                        const std::string& CurrentCountry) override;
  void ShiftLeft_ManAdj(Table& AdjArr, int16_t NumYears, const std::string& Country) override;
  void ShiftLeft_OpLeases(Table& AdjArr, int16_t NumYears, const std::string& Country) override;
  void ShiftLeft_WACC(Table& WACC_Arr, int16_t NumYears) override;
};

}  // namespace qv
