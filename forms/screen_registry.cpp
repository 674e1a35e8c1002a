/*
 * Registrations live in a map keyed by code and layout, and a lookup tries the country's own
 * layout before the one shared by both. A screen registered later under the same key replaces the
 * placeholder put there first. The key must match exactly: a screen added for both layouts stays
 * hidden behind placeholders registered for each layout.
 */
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
  if (r.code < kFirstScreen || r.code > kLastScreen || r.form_name.empty() || !r.factory)
    raise(kInvalidCall, "A screen is registered with code 1 to 15, a form name and a factory.");
  // The key is copied out first because the next line moves the registration away.
  const auto key = std::make_pair(r.code, r.layout);
  // Assigning over an existing key is what lets a screen take its placeholder's place; a plain
  // insert would keep the old entry.
  entries_.insert_or_assign(key, std::move(r));
}

const ScreenRegistration* ScreenRegistry::find(ScreenCode code, const std::string& country) const {
  const ScreenLayout own = is_aus_exact(country) ? ScreenLayout::Aus : ScreenLayout::Us;
  // The pointer leads into the map's own node, so adding other screens leaves it valid, while
  // adding the same key again changes what it points to.
  if (auto it = entries_.find({code, own}); it != entries_.end()) return &it->second;
  if (auto it = entries_.find({code, ScreenLayout::Both}); it != entries_.end()) return &it->second;
  return nullptr;
}

std::string Screen_Form_Name(ScreenCode code, bool aus) {
  switch (code) {
    case ScreenCode::StatPL: return aus ? "StatPLFrm" : "frmStatPL_US";
    case ScreenCode::StatBS: return aus ? "StatBSFrm" : "frmStatBS_US";
    case ScreenCode::ChangeSHEqty: return aus ? "" : "frmChangeSHEqty";
    case ScreenCode::ManAdj: return aus ? "frmManAdj" : "frmManAdj_US";
    case ScreenCode::OpLeases: return "frmOpLeases";
    case ScreenCode::AuditTrail: return "frmAuditTrail";
    case ScreenCode::PLRep: return "frmPLRep";
    case ScreenCode::BSRep: return "frmBSRep";
    case ScreenCode::ValueReport: return "frmValueReport";
    case ScreenCode::Open: return "frmOpen";
    case ScreenCode::Consol: return "frmConSol";
    case ScreenCode::Transfer: return "frmTransfer";
    case ScreenCode::Graph: return "frmAnalysis";
    case ScreenCode::MainMenu: return "frmMainMenu";
    case ScreenCode::Valuation: return "frmValHist";
    default: return "";
  }
}

void Register_Placeholder_Screens(ScreenRegistry& registry) {
  for (const ScreenCode code : kAllScreens) {
    const std::string aus = Screen_Form_Name(code, true);
    const std::string us = Screen_Form_Name(code, false);
    auto placeholder = [](const std::string& name) {
      // The name is captured by value, since the factory runs long after the loop's strings are
      // gone.
      return [name](AppState&) -> ChildScreen* { return new PlaceholderScreen(name); };
    };
    // Code 3 has the names "" and "frmChangeSHEqty", so it gets a US entry alone and an Australian
    // lookup finds nothing.
    if (aus == us) {
      registry.add({code, ScreenLayout::Both, aus, placeholder(aus)});
      continue;
    }
    if (!aus.empty()) registry.add({code, ScreenLayout::Aus, aus, placeholder(aus)});
    if (!us.empty()) registry.add({code, ScreenLayout::Us, us, placeholder(us)});
  }
}

}  // namespace qv
