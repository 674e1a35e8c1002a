#include "screen_registry.h"

#include <QWidget>

#include "country_code.h"
#include "qv_error.h"

namespace qv {
namespace {

// A code without a registered screen: an empty child titled with its form name.
class PlaceholderScreen : public QWidget, public ChildScreen {
 public:
  explicit PlaceholderScreen(const std::string& form_name) {
    setWindowTitle(QString::fromStdString(form_name));
  }
  QWidget* widget() override { return this; }
};

}  // namespace

void ScreenRegistry::add(ScreenRegistration r) {
  if (r.code < 1 || r.code > 15 || r.form_name.empty() || !r.factory)
    raise(kInvalidCall, "A screen is registered with code 1 to 15, a form name and a factory.");
  const auto key = std::make_pair(r.code, r.layout);
  entries_.insert_or_assign(key, std::move(r));
}

const ScreenRegistration* ScreenRegistry::find(int16_t code, const std::string& country) const {
  const ScreenLayout own = is_aus_exact(country) ? ScreenLayout::Aus : ScreenLayout::Us;
  if (auto it = entries_.find({code, own}); it != entries_.end()) return &it->second;
  if (auto it = entries_.find({code, ScreenLayout::Both}); it != entries_.end()) return &it->second;
  return nullptr;
}

std::string Screen_Form_Name(int16_t code, bool aus) {
  switch (code) {
    case 1: return aus ? "StatPLFrm" : "frmStatPL_US";
    case 2: return aus ? "StatBSFrm" : "frmStatBS_US";
    case 3: return aus ? "" : "frmChangeSHEqty";
    case 4: return aus ? "frmManAdj" : "frmManAdj_US";
    case 5: return "frmOpLeases";
    case 6: return "frmAuditTrail";
    case 7: return "frmPLRep";
    case 8: return "frmBSRep";
    case 9: return "frmValueReport";
    case 10: return "frmOpen";
    case 11: return "frmConSol";
    case 12: return "frmTransfer";
    case 13: return "frmAnalysis";
    case 14: return "frmMainMenu";
    case 15: return "frmValHist";
    default: return "";
  }
}

void Register_Placeholder_Screens(ScreenRegistry& registry) {
  for (int16_t code = 1; code <= 15; ++code) {
    const std::string aus = Screen_Form_Name(code, true);
    const std::string us = Screen_Form_Name(code, false);
    auto placeholder = [](const std::string& name) {
      return [name](AppState&) -> ChildScreen* { return new PlaceholderScreen(name); };
    };
    if (aus == us) {
      registry.add({code, ScreenLayout::Both, aus, placeholder(aus)});
      continue;
    }
    if (!aus.empty()) registry.add({code, ScreenLayout::Aus, aus, placeholder(aus)});
    if (!us.empty()) registry.add({code, ScreenLayout::Us, us, placeholder(us)});
  }
}

}  // namespace qv
