#pragma once
// The detailed part of the exchange file ("Stat. Data + All Adjustments")
// that comes straight from stored rows: the cost of capital and the graph
// data (every stored row up to 44, not the header's period count) and the
// carried-forward line. A source without rows leaves the lines empty and
// nothing is shown. A database error reaches the caller.

#include <cstdint>

#include <string>

#include "app_state.h"
#include "store_session.h"
#include "table.h"

namespace qv {

// CostOfEqty: AUS lines 190-198, US 325-333.
void Load_WACC_Export(const CompanyState& company, int32_t CCode, int32_t SCode, TextTable& ExportArr);

// GraphData: the consolidated-company line (ConSol of the first row, one
// entry) AUS 329 / US 464, then the 13 stored series. The caller loads the
// source's group labels for the label lines.
void Load_GraphData_Export(const CompanyState& company, int32_t CCode, int32_t SCode, TextTable& ExportArr);

// AccumCF_Table: the first row's carried-forward amounts on one line, AUS
// line 328 (items 1-31), US 463 (items 1-48).
void Load_AccumCF_Export_Details(const CompanyState& company, int32_t CCode, int32_t SCode, TextTable& ExportArr);

// The capitalised items RESDEV, CAPEXP, FUREXP: blocks of 15 lines from
// AUS 199, 214, 229 (US 334, 349, 364): the settings of the item's first
// WO_CapExpense row ("None,FC,0,0,0" without one), four schedule lines of
// every stored row up to 44, then up to ten History_Table entries in the
// order stored.
void Load_Capital_Export_Details(const CompanyState& company, int32_t CCode, int32_t SCode, TextTable& ExportArr);
void Load_Capital_Export_History(StoreSession& db, const CompanyState& company, int32_t CCode, int32_t SCode,
                                 const std::string& item, TextTable& ExportArr);

// The assets 1-5: blocks of 16 lines from AUS 244 (US 379): the settings of
// the asset's first WO_Capital row ("None,FC,Asset<n>,0,0,0,0" without one),
// five schedule lines, then up to ten WO_History_Table entries of the asset's
// stored name. An asset without rows has no stored name, so its history
// lines stay empty.
void Load_CapWO_Export_Details(const CompanyState& company, int32_t CCode, int32_t SCode, TextTable& ExportArr);
void Load_CapWO_Export_History(StoreSession& db, const CompanyState& company, int32_t CCode, int32_t SCode,
                               int asset, const std::string& name, TextTable& ExportArr);

// The four switch lines (AUS 324-327, US 459-462) from the switches of
// `context`, which the three switch loaders have just filled with the
// source's: P&L (18 / 36 values), balance sheet (21 / 42), additional
// adjustments (9 / 12) and the five asset switches, each as a whole number.
void Load_Adjustment_Status_Export(const AppState& context, TextTable& ExportArr);
void Load_StatPLStatus_Export(const AppState& context, TextTable& ExportArr);
void Load_StatBSStatus_Export(const AppState& context, TextTable& ExportArr);
void Load_AdjStatus_Export(const AppState& context, TextTable& ExportArr);

}  // namespace qv
