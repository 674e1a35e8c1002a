/*
 * Holds the fixed line maps by which the import finds its way through a spreadsheet-prepared
 * template, one shape for each layout, together with the US lines of the equity statement, and
 * hands them out as references or spans into constant tables.
 */
#include "template_lines.h"

#include "us_rows.h"

namespace qv::exchange {
namespace {

// The braces follow the member order of TemplateShape, and both ends of a range belong to it. The
// assets, 295 to 329, are five blocks of seven lines: two headings, then five lines starting at
// 297, 304 and so on, the last running from 325 to 329.
constexpr TemplateShape kAus{329,        276,        {6, 91},    {92, 112},  {117, 155}, {162, 182}, {186, 204},
                             {213, 227}, {233, 250}, {254, 260}, {0, 0},     {265, 274}, {277, 294}, {295, 329},
                             {279, 285, 291},        {297, 304, 311, 318, 325}};
constexpr TemplateShape kUs{493,        441,        {6, 185},   {186, 210}, {214, 249}, {255, 283}, {287, 312},
                            {322, 339}, {346, 369}, {373, 378}, {393, 426}, {433, 440}, {442, 458}, {459, 493},
                            {443, 449, 455},        {461, 468, 475, 482, 489}};

// The US template's lines of the statement of changes in equity.
constexpr TemplateEquityLine kEquityTemplateLines[] = {
    {393, us::ce::CommonShares, true},
    {394, us::ce::PrefStock, true},
    {395, us::ce::ConvSec, true},
    {397, us::ce::BalBegYr, true},  // additional paid-in capital at the beginning of the year
    {398, us::ce::ReOrgAdj, true},
    {401, us::ce::Oth_Res, true},
    {402, us::ce::For_Cur, true},
    {405, us::ce::RetEarnBegYr, false},  // retained earnings at the beginning (read in period 1 only)
    {407, us::ce::DivDeclared, false},
    {408, us::ce::OthCharges, false},
    {410, us::ce::PoolIntAdj, false},
    {411, us::ce::ReOrgAdj_RE, false},
    {415, us::ce::InvestGain, true},
    {416, us::ce::TaxInvestGain, true},
    {419, us::ce::UnrealInvestGain, true},
    {420, us::ce::TaxUnrealInvestGain, true},
    {424, us::ce::ESOPOblig, true},
    {425, us::ce::TreasuryShares, true},
    {426, us::ce::MinPensionLiab, true}};

}  // namespace

std::span<const TemplateEquityLine> template_equity_lines() { return kEquityTemplateLines; }

// Goes from a statement row back to its template line by searching the table, so us::ce::BalBegYr
// gives 397.
int16_t template_equity_line(int16_t row) {
  for (const TemplateEquityLine& l : kEquityTemplateLines)
    if (l.row == row) return l.line;
  // Line numbers start at 1, so 0 can only mean that the template has no line for the row.
  return 0;
}

const TemplateShape& template_shape(Layout layout) { return layout == Layout::Aus ? kAus : kUs; }

// A layout other than Aus gets the US count, as in template_shape.
int16_t own_export_table_lines(Layout layout) { return layout == Layout::Aus ? 198 : 333; }

}  // namespace qv::exchange
