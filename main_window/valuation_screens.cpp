#include "valuation_screens.h"

#include <QLineEdit>
#include <memory>

#include "adjustment_host.h"
#include "info_dialog.h"
#include "settings_tab.h"
#include "valuation_screen.h"
#include "window_commands.h"

namespace qv {
namespace {

// frmValHist as a child of the main window. It commits nothing; every
// redisplay of the open screen (paging, the group commands, the adjustment
// table and the cost of capital closing over it) revalues it.
class ValHistChild : public frmValHist, public ChildScreen, public ValuationGrowthBoxes {
 public:
  ValHistChild(AppState& state, MainWindowView& view, ValuationLinks links)
      : frmValHist(state, view, std::move(links)) {}

  QWidget* widget() override { return this; }
  void unload(AppState&) override { Form_Unload(); }
  void redisplay(AppState&) override { frmValHist::redisplay(); }
  void refresh(AppState&) override { Update_Details(); }
  void show_switches(AppState&, int16_t) override { Update_Details(); }

  // The adjustment table, the asset depreciation and the cost of capital
  // closing over it.
  void redisplay_after_dialog(AppState&) override { Update_Details(); }

  // ValuationGrowthBoxes
  std::string Growth_Text() const override { return settings().Growth_Text(); }
  std::string Perp_WACC_Text() const override { return settings().Perp_WACC_Text(); }
  void Clear_And_Focus_Growth() override { settings().Clear_And_Focus_Growth(); }
};

}  // namespace

void Register_Valuation_Screen(ScreenRegistry& registry, MainWindowView& view, QWidget* info_parent) {
  registry.add(
      {ScreenCode::Valuation, ScreenLayout::Both, "frmValHist", [&view, info_parent](AppState& state) -> ChildScreen* {
         ValuationLinks links;
         links.show_info = [info_parent](const std::string& text) { Show_Info(text, info_parent); };
         auto screen = std::make_unique<ValHistChild>(state, view, std::move(links));
         screen->Form_Load();
         return screen.release();
       }});
}

}  // namespace qv
