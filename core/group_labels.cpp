/*
 * Spreads a renamed group label over the captions that contain it. The graph labels are built
 * first and the key-results lists copy them, then the label in use and the group label itself
 * follow. The screen is redisplayed last, once the new texts are stored.
 */
#include "group_labels.h"

#include "country_code.h"
#include "line_labels.h"
#include "open_screens.h"
#include "profit_loss_maps.h"
#include "qv_error.h"
#include "text_case.h"

namespace qv {

void Set_Economic_Value_Labels(AnalysisEngine& a, const std::string& name) {
  TextTable& g = a.GraphData_Labels;
  g(23) = "VBA Open. " + name;
  g(24) = "VBA Clos. " + name;
  g(25) = "VBA Avrg. " + name;
  g(27) = "Stat. Open. " + name;
  g(28) = "Stat. Clos. " + name;
  g(29) = "Stat. Avrg. " + name;
  // These rows copy the texts just built, so the assignments above must come first.
  a.OpenBal_Labels(8) = g(23);
  a.OpenBal_Labels(9) = g(27);
  a.CloseBal_Labels(8) = g(24);
  a.CloseBal_Labels(9) = g(28);
  a.AvrgBal_Labels(8) = g(25);
  a.AvrgBal_Labels(9) = g(29);
}

void Update_GraphData_Labels(AppState& state, std::string name, int16_t position,
                             const std::string& old_name) {
  const bool aus = is_aus_any_case(state.company.CurrCountry);
  const int16_t first = aus ? 1 : 29;
  if (position < first || position > first + kGroupLabels - 1)
    raise(kInvalidCall, "Update_GraphData_Labels: position " + std::to_string(position) + " is not " +
                            std::to_string(first) + " to " + std::to_string(first + kGroupLabels - 1) + ".");
  EngineState& e = state.engine;
  Set_Economic_Value_Labels(e.Analysis, name);
  std::string& in_use = e.GraphSeries.EcnV_Label;
  // Compared before the group label is overwritten, so old_name may refer to that very label.
  if (same_text_any_case(in_use, trim_blanks(old_name))) in_use = name;
  // US position 31 gives 31 - 29 + 1 = 3.
  e.GRP_Labels(position - first + 1) = name;
  if (state.company.CurrScreenType == ScreenCode::Graph) {
    open_screens().Analysis_Display_Name_List(state);
    open_screens().Analysis_Update_Details(state);
  }
}

}  // namespace qv
