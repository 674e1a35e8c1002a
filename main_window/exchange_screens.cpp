#include "exchange_screens.h"

#include "transfer_screen.h"

namespace qv {
namespace {

// frmTransfer as a child of the main window; it commits nothing.
class TransferChild : public frmTransfer, public ChildScreen {
 public:
  TransferChild(AppState& state, MainWindowView& view) : frmTransfer(state, view) {}

  QWidget* widget() override { return this; }
  void redisplay_after_dialog(AppState&) override { Display_Company_List(); }
};

}  // namespace

void Register_Exchange_Screens(ScreenRegistry& registry, MainWindowView& view) {
  registry.add({ScreenCode::Transfer, ScreenLayout::Both, "frmTransfer",
                [&view](AppState& state) -> ChildScreen* { return new TransferChild(state, view); }});
}

}  // namespace qv
