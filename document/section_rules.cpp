#include "section_rules.h"

#include "column_sums.h"
#include "country_code.h"
#include "us_balance_sections.h"
#include "us_pl_sections.h"

namespace qv {

std::vector<ItemAmount> US_Current_Assets_Totals(const AmountOfItem& amount) {
  namespace bs = us::bs;
  // The receivables net of their allowance, then the lines the total adds
  // after the net, in the section's order.
  std::vector<int32_t> lines;
  for (size_t i = 1; i < bs::kCurrentAssetsCounted.size(); ++i) lines.push_back(amount(bs::kCurrentAssetsCounted[i]));
  const ColumnTotals t = Net_Then_Lines(amount(bs::AccntRecvble), amount(bs::AllowDbtfulAccnt), lines);
  return {{bs::NetAccntRecvble, t.Net}, {bs::TCA, t.Total}};
}

std::vector<ItemAmount> US_Current_Liabilities_Totals(const AmountOfItem& amount) {
  std::vector<int32_t> lines;
  for (const SectionLine& line : us::bs::kCurrentLiabilities)
    if (line.kind != LineKind::WorkedOut) lines.push_back(amount(line.item));
  return {{us::bs::TCL, Sum_Lines(lines)}};
}

namespace {

const SectionRule kUsBalanceSheetRules[] = {
    {us::bs::kCurrentAssets, US_Current_Assets_Totals},
    {us::bs::kCurrentLiabilities, US_Current_Liabilities_Totals},
};

}  // namespace

std::span<const SectionRule> Balance_Sheet_Rules(std::string_view country) {
  if (is_aus_exact(country)) return {};
  return kUsBalanceSheetRules;
}

const SectionRule* Rule_Of(SectionLines section, std::string_view country) {
  for (const SectionRule& rule : Balance_Sheet_Rules(country))
    if (rule.lines.data() == section.data() && rule.lines.size() == section.size()) return &rule;
  return nullptr;
}

std::vector<ItemAmount> US_Other_Income_Totals(const AmountOfItem& amount) {
  std::vector<int32_t> lines;
  for (const SectionLine& line : us::pl::kOtherIncome)
    if (line.kind != LineKind::WorkedOut) lines.push_back(amount(line.item));
  return {{us::pl::Tot_OthInc, Sum_Lines(lines)}};
}

namespace {

const SectionRule kUsProfitLossRules[] = {
    {us::pl::kOtherIncome, US_Other_Income_Totals},
};

}  // namespace

std::span<const SectionRule> Profit_Loss_Rules(std::string_view country) {
  if (is_aus_exact(country)) return {};
  return kUsProfitLossRules;
}

const SectionRule* Rule_Of(Statement statement, SectionLines section, std::string_view country) {
  if (statement == Statement::BalanceSheet) return Rule_Of(section, country);
  for (const SectionRule& rule : Profit_Loss_Rules(country))
    if (rule.lines.data() == section.data() && rule.lines.size() == section.size()) return &rule;
  return nullptr;
}

}  // namespace qv
