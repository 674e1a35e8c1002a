#include "section_rules.h"

#include "column_sums.h"
#include "aus_balance_sections.h"
#include "country_code.h"
#include "us_balance_sections.h"

namespace qv {

std::vector<ItemAmount> US_Current_Assets_Totals(const AmountOfItem& amount) {
  namespace bs = us::bs;
  const ColumnTotals t = Net_Then_Lines(
      amount(bs::AccntRecvble), amount(bs::AllowDbtfulAccnt),
      std::vector<int32_t>{amount(bs::PrepaidExp), amount(bs::OthRecvble), amount(bs::Loans_Eqty_CA),
                           amount(bs::Loans_Debt_CA), amount(bs::ST_Dep_Dt), amount(bs::DefExp_CA),
                           amount(bs::Cash), amount(bs::SecurityTrade), amount(bs::PrepaidPension_CA),
                           amount(bs::NetStock), amount(bs::OthDefDebit_CA), amount(bs::Other_CA),
                           amount(bs::UnearnInc_CA), amount(bs::DefIncTax_CA)});
  return {{bs::NetAccntRecvble, t.Net}, {bs::TCA, t.Total}};
}

std::vector<ItemAmount> US_Current_Liabilities_Totals(const AmountOfItem& amount) {
  std::vector<int32_t> lines;
  for (const SectionLine& line : us::bs::kCurrentLiabilities)
    if (line.kind != LineKind::WorkedOut) lines.push_back(amount(line.item));
  return {{us::bs::TCL, Sum_Lines(lines)}};
}

std::vector<ItemAmount> AUS_Current_Assets_Totals(const AmountOfItem& amount) {
  namespace bs = aus::bs;
  const ColumnTotals t = Net_Then_Lines(
      amount(bs::Debtors), amount(bs::Prov_DDebts),
      std::vector<int32_t>{amount(bs::Oth_Debtors), amount(bs::Loans_Eqty_CA), amount(bs::Loans_Debt_CA),
                           amount(bs::ST_Dep_Dt), amount(bs::NetStock), amount(bs::Cash), amount(bs::DefExp_CA),
                           amount(bs::UnearnInc_CA), amount(bs::Other_CA)});
  return {{bs::Net_Debtors, t.Net}, {bs::TCA, t.Total}};
}

std::vector<ItemAmount> AUS_Current_Liabilities_Totals(const AmountOfItem& amount) {
  std::vector<int32_t> lines;
  for (const SectionLine& line : aus::bs::kCurrentLiabilities)
    if (line.kind != LineKind::WorkedOut) lines.push_back(amount(line.item));
  return {{aus::bs::TCL, Sum_Lines(lines)}};
}

std::vector<ItemAmount> AUS_Non_Current_Liabilities_Totals(const AmountOfItem& amount) {
  std::vector<int32_t> lines;
  for (const SectionLine& line : aus::bs::kNonCurrentLiabilities)
    if (line.kind != LineKind::WorkedOut) lines.push_back(amount(line.item));
  return {{aus::bs::TNCL, Sum_Lines(lines)}};
}

std::vector<ItemAmount> AUS_Equity_Totals(const AmountOfItem& amount) {
  namespace bs = aus::bs;
  const ColumnTotals t = Lines_Then_Added(
      std::vector<int32_t>{amount(bs::Iss_Cap), amount(bs::Conv_Notes), amount(bs::Sh_Prem), amount(bs::Cap_Prof),
                           amount(bs::ARR), amount(bs::For_Cur), amount(bs::Oth_Res), amount(bs::Ret_Prof_EYr_BS)},
      amount(bs::Min_In_BS));
  return {{bs::Eq_Ch_Ent, t.Net}, {bs::TSE, t.Total}};
}

std::vector<ItemAmount> AUS_Non_Current_Assets_Totals(const AmountOfItem& amount) {
  namespace bs = aus::bs;
  const ColumnTotals t = Net_Then_Lines(
      amount(bs::PPE), amount(bs::ProvDep),
      std::vector<int32_t>{amount(bs::Inv_Eqty), amount(bs::Net_Intang), amount(bs::TONCA), amount(bs::Cap_WIP),
                           amount(bs::Oth_Dt_CA), amount(bs::FITB), amount(bs::Net_DefExp), amount(bs::Net_Patents),
                           amount(bs::Net_Receivables), amount(bs::Net_Invst), amount(bs::Owing_Debt),
                           amount(bs::Owing_Eqty)});
  return {{bs::NetPPE, t.Net}, {bs::TNCA, t.Total}};
}

namespace {

const SectionRule kUsBalanceSheetRules[] = {
    {us::bs::kCurrentAssets, US_Current_Assets_Totals},
    {us::bs::kCurrentLiabilities, US_Current_Liabilities_Totals},
};

const SectionRule kAusBalanceSheetRules[] = {
    {aus::bs::kCurrentAssets, AUS_Current_Assets_Totals},
    {aus::bs::kCurrentLiabilities, AUS_Current_Liabilities_Totals},
    {aus::bs::kNonCurrentLiabilities, AUS_Non_Current_Liabilities_Totals},
    {aus::bs::kEquity, AUS_Equity_Totals},
    {aus::bs::kNonCurrentAssets, AUS_Non_Current_Assets_Totals},
};

}  // namespace

std::span<const SectionRule> Balance_Sheet_Rules(std::string_view country) {
  if (is_aus_exact(country)) return kAusBalanceSheetRules;
  return kUsBalanceSheetRules;
}

const SectionRule* Rule_Of(SectionLines section, std::string_view country) {
  for (const SectionRule& rule : Balance_Sheet_Rules(country))
    if (rule.lines.data() == section.data() && rule.lines.size() == section.size()) return &rule;
  return nullptr;
}

}  // namespace qv
