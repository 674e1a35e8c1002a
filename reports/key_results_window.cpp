#include "key_results_window.h"

namespace qv {

void Show_Key_Results_Window(QWidget*, AppState&, const KeyResultsChoice&, KeyResultsSource&) {}

}  // namespace qv
