#pragma once
// What happens on the valuation screen that another tab shows or follows:
// a tab that changes something the others must see says so here, and the
// tab that shows it has its handler connected; the screen connects them
// all where it builds its tabs. No tab calls another.
//
// A handler runs at once, in the order the handlers were connected, before
// the sender goes on; an error of a handler reaches the sender (the handlers
// after it do not run), as a call would. The program's run-time errors must
// reach the command boundary this way, which Qt's own signals do not allow.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qv {

struct StoredTargetResults;

// One kind of news and the handlers that follow it.
template <class... Args>
class ValuationEvent {
 public:
  void connect(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
  void operator()(Args... args) const {
    for (const std::function<void(Args...)>& handler : handlers_) handler(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> handlers_;
};

struct ValuationEvents {
  // ---- The valuation periods and range (the Settings tab follows) ----
  // The valuation periods changed (a projection): the date lists hold the new ones.
  ValuationEvent<> periods_changed;
  // The range's start or end date, shown in its list without its handler.
  ValuationEvent<const std::string&> start_date_shown;
  ValuationEvent<const std::string&> end_date_shown;
  // The date shown in the range's start or end list is chosen: the list's
  // handler runs as for the analyst's pick.
  ValuationEvent<> start_date_chosen;
  ValuationEvent<> end_date_chosen;

  // The name chosen for the economic value (the graphs' captions) changed.
  ValuationEvent<> value_name_changed;

  // ---- Redraws (tests watch them) ----
  // The graphs are drawn anew from the report data (with fewer than two
  // periods in the range they keep what they show).
  ValuationEvent<> graphs_drawn;
  // The current end values are worked out and shown.
  ValuationEvent<> end_values_shown;

  // ---- The projection (the Projection tab holds it and runs it) ----
  // The constant projection chosen, its number of periods, its growth
  // rates of NOPAT and capital (texts as the tab's boxes take them).
  ValuationEvent<> constant_chosen;
  ValuationEvent<const std::string&> constant_periods_set;
  ValuationEvent<const std::string&, const std::string&> constant_rates_set;
  // The period-by-period projection chosen, over the number of periods.
  ValuationEvent<const std::string&> specific_chosen;
  // The projection chosen is run and revalued.
  ValuationEvent<> constant_projection_asked;
  ValuationEvent<> specific_projection_asked;
  // The analyst's projection (the Project button) is applied, or cancelled.
  ValuationEvent<> projection_applied;

  // ---- The Sensitivity and Target tabs (tab: kSensitivityTab or kTargetTab) ----
  // The tab's current price, as a base projection leaves it.
  ValuationEvent<int, const std::string&> current_price_changed;
  // The price of the tab's last change.
  ValuationEvent<int, const std::string&> new_price_changed;
  // The Sensitivity tab's price of its WACC change.
  ValuationEvent<const std::string&> wacc_price_changed;
  // The end date of the tab's range.
  ValuationEvent<int, const std::string&> price_end_date_changed;
  // A base projection of the Sensitivity tab: its change boxes as it leaves them.
  ValuationEvent<> base_changes_set;

  // ---- Target results (the Settings tab's result boxes show them) ----
  // The results worked out since the company was opened, as shown.
  ValuationEvent<const std::vector<std::string>&> target_result_texts_changed;
  ValuationEvent<const StoredTargetResults&> stored_target_results_loaded;
  // A run's results (targeted price, number of periods, NOPAT change), or
  // their absence and why.
  ValuationEvent<const std::string&, const std::string&, const std::string&> target_results_changed;
  ValuationEvent<const std::string&, const std::string&, const std::string&> target_results_cleared;
  // The value from future growth of a targeted price T over the price P0
  // without growth.
  ValuationEvent<double, double> target_vfg_found;
  // The target results no longer stand on the projection the valuation
  // stands on (its number of shares or of projected periods changed): the
  // Settings tab has cleared them, the Target tab clears what it worked out.
  ValuationEvent<> target_results_outdated;

  // ---- The company (every tab that works figures out follows) ----
  // The company's periods or the number of shares of its last period
  // changed (a period added, deleted or rolled over, a share count edited,
  // a link run): the valuation steps have followed it (its range, the
  // projection's shares, the target results cleared); each tab clears what
  // it worked out on the company before, saying why.
  ValuationEvent<> company_shape_changed;

  // ---- End value (the Settings tab holds it) ----
  // The end-value option of the index chosen, as from code.
  ValuationEvent<int> end_value_method_chosen;
  // The growth rate typed into its box and entered.
  ValuationEvent<const std::string&> growth_entered;
};

}  // namespace qv
