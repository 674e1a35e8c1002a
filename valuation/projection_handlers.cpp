// The valuation screen's " Projection" tab: the choice of what is projected
// and how, the Project button, the constant projection and the
// period-by-period projection through the projection screen. Sensitivity and
// target runs use the same two procedures with their run flags set.

#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <optional>

#include "busy_cursor.h"
#include "entry_checks.h"
#include "form_helpers.h"
#include "number_format.h"
#include "price_run.h"
#include "projection_screen.h"
#include "projection_tab.h"
#include "prompter.h"
#include "refusal.h"
#include "screen_support.h"
#include "valuation_periods.h"
#include "valuation_projection.h"
#include "valuation_session.h"
#include "valuation_shell.h"
#include "valuation_table.h"

namespace qv {

using namespace valuation_screen;

namespace {

// The limit is spelled out in this text, while the check uses kMaxProjPeriods; the two have to be
// changed together.
constexpr const char* kYearsOutOfRange =
    "You have entered the number of years to project which is outside the [1 - 20] range. Please make sure "
    "that it is only between 1 and 20, inclusive, then try again.";

void show_years_out_of_range() { message_box(kYearsOutOfRange, MsgButtons::Ok, MsgIcon::Information, "Invalid Year"); }

// A number of periods as a 16-bit whole number; nothing beyond that range.
std::optional<int16_t> whole_periods(double v) {
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  const double r = round_half_even(v);
  // Written as a negated range so that NaN, which fails both comparisons, is turned away too. The
  // test must come before the cast, which is undefined for a value outside the range.
  if (!(r >= INT16_MIN && r <= INT16_MAX)) return std::nullopt;
  return static_cast<int16_t>(r);
}

}  // namespace

// ---- The boxes ----

void ProjectionTab::connect_projection_events() {
  // These six widgets are the ones projection_box_event knows; a box added here needs a branch
  // there as well.
  for (QWidget* w :
       std::initializer_list<QWidget*>{ui_.txtNumYears, ui_.txtNopat, ui_.txtCapital, ui_.txtNumYearToProject,
                                       ui_.optProjectionMethod[0], ui_.optProjectionMethod[1]})
    w->installEventFilter(this);
}

// The press is handled here in full, so the button is checked by hand and the focus goes to the
// box that belongs to it.
void ProjectionTab::optProjectionMethod_MouseDown(int index) {
  ui_.optProjectionMethod[static_cast<size_t>(index)]->setChecked(true);
  (index == 0 ? ui_.txtNumYears : ui_.txtNumYearToProject)->setFocus(Qt::MouseFocusReason);
}

void ProjectionTab::optProjection_Click(int index) { ui_.Label1_3->setText(index == 0 ? "Nopat%" : "EcRoce%"); }

// Returns false to have the focus brought back. A blank is set to 0 and may be left; the range
// test applies to typed numbers.
bool ProjectionTab::leave_years_box(QLineEdit& box) {
  const std::string typed = text_of(box);
  if (is_true(isBlankText(Cell(typed)))) {
    box.setText("0");
    return true;
  }
  const std::optional<double> v = parse_numeric_text(typed);
  if (!v) {
    Refuse_Entry(&box, kNumberRule);
    return false;
  }
  // A fraction such as 2.5 passes here and is rounded when the projection is made.
  if (*v < 1 || *v > kMaxProjPeriods) {
    show_years_out_of_range();
    return false;
  }
  Clear_Refusal(&box);  // accepted: a key refused before leaves no frame
  return true;
}

// Works like leave_years_box, but has no range to keep; a blank takes the rate format.
bool ProjectionTab::leave_rate_box(QLineEdit& box) {
  const std::string typed = text_of(box);
  if (is_true(isBlankText(Cell(typed)))) {
    box.setText(q(format_number(0, kPicRate)));
    return true;
  }
  if (!is_numeric_text(typed)) {
    Refuse_Entry(&box, kNumberRule);
    return false;
  }
  Clear_Refusal(&box);  // accepted: a key refused before leaves no frame
  return true;
}

// Returning true swallows the event; false lets the widget handle it as well.
bool ProjectionTab::projection_box_event(QObject* watched, QEvent* event) {
  Controls& t = ui_;
  for (int i = 0; i < 2; ++i) {
    if (watched == t.optProjectionMethod[static_cast<size_t>(i)] && event->type() == QEvent::MouseButtonPress) {
      shell_.on_event([this, i] { optProjectionMethod_MouseDown(i); });
      return true;
    }
  }
  auto* box = qobject_cast<QLineEdit*>(watched);
  const bool years = watched == t.txtNumYears || watched == t.txtNumYearToProject;
  const bool rate = watched == t.txtNopat || watched == t.txtCapital;
  if (!box || !(years || rate)) return false;

  switch (event->type()) {
    case QEvent::FocusIn:
      // Entering a box also chooses its method, so Project follows the box last entered.
      if (watched == t.txtNumYears) t.optProjectionMethod[0]->setChecked(true);
      // Put off because this filter runs before the line edit's own focus handling, which could
      // change the selection again.
      Select_TextBox_Text_Later(*box);
      if (watched == t.txtNumYearToProject) t.optProjectionMethod[1]->setChecked(true);
      return false;
    case QEvent::FocusOut: {
      if (!Leaves_TextBox(*event)) return false;
      // Starts as true, so the focus is pulled back only after a check has really said no.
      bool kept = true;
      shell_.on_event([&] { kept = years ? leave_years_box(*box) : leave_rate_box(*box); });
      // The focus is still on its way to another widget here, so it is asked back afterwards.
      if (!kept) Focus_Later(*box);
      return false;
    }
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
      // Enter is consumed in each of the four boxes and moves on from three of them;
      // txtNumYearToProject keeps the focus.
      if (enter) {
        if (watched != t.txtNumYearToProject) focusNextChild();
        return true;
      }
      if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) return false;
      // Shortcuts such as Ctrl+V carry no printable text and pass, so pasted text is met by the
      // check on leaving.
      if (key->text().isEmpty() || !key->text().at(0).isPrint()) return false;  // not a typed character
      const QChar ch = key->text().at(0);
      // A minus sign is refused in both kinds of box; the decimal point is for the rates.
      const bool accepted = ch.isDigit() || (rate && ch == '.');
      if (accepted) return false;
      Refuse_Focused_Entry(rate ? "Only the digits 0 to 9 and \".\" can be typed here." : kDigitsRule);
      return true;
    }
    default: return false;
  }
}

// Both this and Data_Type ask the price run object, so this tab and the runs started elsewhere
// read the choices in one way.
std::optional<int16_t> ProjectionTab::Specific_Periods() const { return shell_.price_run().Specific_Periods(); }

int16_t ProjectionTab::Data_Type() const { return shell_.price_run().Data_Type(); }

// ---- Project ----

void ProjectionTab::cmdProject_Click() {
  shell_.screen_work([this] {
    Valuation_Run_Flags& f = state_.engine.RunFlags;
    Projection_Settings& ps = state_.engine.ProjectionSettings;
    f.ProjectPressed = kTrue;
    // Marks the request as coming from this button: the period-by-period way then shows its
    // screen, and the constant way goes on to the settings tab.
    session_.ProjectFromTab = kFalse;
    // With neither button checked, ProjectData keeps the value it had.
    if (ui_.optProjection[0]->isChecked())
      ps.ProjectData = 1;
    else if (ui_.optProjection[1]->isChecked())
      ps.ProjectData = 2;
    if (ui_.optProjectionMethod[0]->isChecked()) {
      // Raised just for the length of the call; Process_Constant_Projection reads it at its end to
      // decide whether to choose the start date.
      f.ConstProjectPressed = kTrue;
      try {
        Process_Constant_Projection();
      } catch (...) {
        // Lowered on the error path as well, since a flag left up would make a later run from
        // another tab look like a press of Project.
        f.ConstProjectPressed = kFalse;
        throw;
      }
      f.ConstProjectPressed = kFalse;
    } else if (ui_.optProjectionMethod[1]->isChecked()) {
      Process_Specific_Projection();
    }
    session_.events.projection_applied();
  });
}

void ProjectionTab::Clear_Projected_Valuation_Columns() {
  // Works from NumValPeriods, so callers must store the new count first. With 5 actual and 3
  // projected periods, the columns after 8 are reset.
  Reset_Valuation_Columns_After(state_, state_.engine.NumValPeriods);
}

void ProjectionTab::Process_Constant_Projection() {
  shell_.screen_work([this] {
    CompanyState& c = state_.company;
    EngineState& e = state_.engine;
    Projection_Settings& ps = e.ProjectionSettings;
    // The three entries are read and checked before the state is touched, so a refusal leaves the
    // earlier projection in place.
    const std::optional<double> capital = session_.Constant_Capital();
    const std::optional<double> nopat = session_.Constant_Nopat();
    const std::optional<double> years = session_.Constant_Periods();
    if (!capital || !nopat || !years) {
      message_box("Invalid Constant Projection data.", MsgButtons::Ok, MsgIcon::Information, "Invalid Data");
      return;
    }
    // 3.4 years become 3 periods. The fit test below dereferences n, which is allowed because ||
    // stops at an empty one.
    const std::optional<int16_t> n = whole_periods(*years);
    if (!n || !Proj_Years_Fit(state_, *n)) {
      show_years_out_of_range();
      return;
    }
    // Must be set before the columns are cleared and the dates loaded, as both depend on it.
    e.NumValPeriods = static_cast<int16_t>(c.NumYrs + *n);
    ps.ProjectionMethod = 1;
    ps.numprojyears = *n;
    ps.Nopat = *nopat;
    ps.Capital = *capital;
    {
      // The braces end the busy cursor before the details are updated.
      HourglassGuard hourglass;
      // Old columns go first, then the new periods and their dates are written, and listeners hear
      // of the change once the table is complete.
      Clear_Projected_Valuation_Columns();
      Set_Projected_Periods(state_, *n);
      Load_Valuation_Dates(state_, e.NumValPeriods);
      session_.events.periods_changed();
    }
    shell_.Update_Details();
    if (!is_true(session_.ProjectFromTab)) shell_.show_tab(kSettingsTab);
    // Whatever this throws keeps the start date from being chosen below.
    shell_.rethrow_pending();
    if (is_true(e.RunFlags.ConstProjectPressed)) session_.events.start_date_chosen();
  });
}

void ProjectionTab::Process_Specific_Projection() {
  shell_.screen_work([this] {
    // Lives until the end of the work, across the nested calls and the early returns.
    ValuationShell::RedrawOnce once(shell_);
    CompanyState& c = state_.company;
    EngineState& e = state_.engine;
    Projection_Settings& ps = e.ProjectionSettings;
    Valuation_Run_Flags& f = e.RunFlags;

    // 1. The number of periods: a silent stop when it is not 1 to 20.
    const std::optional<int16_t> periods = Specific_Periods();
    if (!periods) return;
    const int16_t n = *periods;

    // 2-5. The shares and WACC, the WACC growth of a sensitivity or target
    // run, and the settings (kept for a cancel).
    const int16_t before = ps.numprojyears;
    const uint8_t method_before = ps.ProjectionMethod;
    const Table table_before = ps.SpecificProjArr;
    shell_.price_run().Seed_Specific_Projection(n, session_.Sens_WACC_Change(), session_.Target_Actual_WACC());

    // 7. The projection screen: unseen for a run from the Sensitivity or
    // Target tab (its work done without building it), which confirms itself
    // when a run flag asks; else shown for the analyst.
    ProjectionLinks links;
    // One set of callbacks serves both the unseen run and the shown screen, which keeps either
    // from needing to know the session or the shell.
    links.cboEndDate_Click = [this] { session_.events.end_date_chosen(); };
    links.Update_Details = [this] { shell_.Update_Details(); };
    // This can start the same procedure again from inside itself, so flags and settings may have
    // changed once the run or screen returns.
    links.Process_Specific_Projection = [this] { Process_Specific_Projection(); };
    links.set_UserAction = [this](int16_t action) { session_.UserAction = action; };
    links.share_price = [this] { return shell_.price_run().Price_Text(); };
    links.set_NewSharePrice = [this](const std::string& t) { session_.events.new_price_changed(kSensitivityTab, t); };
    links.set_WACCInc = [this](const std::string& t) { session_.events.wacc_price_changed(t); };
    links.set_TargetNewSharePrice = [this](const std::string& t) { session_.events.new_price_changed(kTargetTab, t); };
    links.show_tab = [this](int tab) {
      shell_.show_tab(tab);
    };
    const int16_t data_type = Data_Type();
    if (is_true(session_.ProjectFromTab)) {
      // Worked out before the run and kept, so the same answer decides afterwards whether
      // SensYearsChanged is lowered.
      const bool confirm = is_true(f.SensYearsChanged) || is_true(f.TargetWACCRun) || is_true(f.TargetActualRun) ||
                           is_true(f.SensWACCRun) || f.TargetProjRun != 0;
      shell_.projection_running();
      Run_Unseen_Projection(state_, links, data_type, c.NumYrs, confirm);
      if (confirm) f.SensYearsChanged = kFalse;
    } else {
      frmProjection screen(state_, std::move(links), shell_.screen_widget());
      // Form_Load reads DataType and StartYearInd, so they have to be set before it is called.
      screen.DataType = data_type;
      screen.StartYearInd = c.NumYrs;
      screen.EndYearInd = static_cast<int16_t>(c.NumYrs + n);
      screen.Form_Load();
      shell_.projection_shown(screen);
      // Cleared just before the dialog opens, so a value left by an earlier projection cannot pass
      // for a confirmation.
      session_.UserAction = 0;
      screen.exec();
      // The screen reports 1 for saved, 0 for an unchanged cancel and 2 for changes given up. The
      // dialog's own result is no help, since it closes as accepted in each case.
      if (session_.UserAction != 1) {  // cancelled, or closed without saving
        ps.numprojyears = before;
        ps.ProjectionMethod = method_before;
        ps.SpecificProjArr = table_before;
      }
    }

    // 8. Revaluation when the projection was confirmed.
    if (session_.UserAction != 1) return;
    {
      HourglassGuard hourglass;
      // With 5 actual years and n = 3 the table now ends at column 8; the clearing and the dates
      // below rely on it.
      e.NumValPeriods = static_cast<int16_t>(c.NumYrs + n);
      ps.ProjectData = static_cast<uint8_t>(data_type);
      Clear_Projected_Valuation_Columns();
      Load_Valuation_Dates(state_, e.NumValPeriods);
      session_.events.periods_changed();
      // Tab 0 follows a projection made from the button; a run goes back to the tab it came from,
      // with target flags taking precedence over sensitivity.
      int tab = 0;
      if (is_true(session_.ProjectFromTab))
        tab = (is_true(f.TargetWACCRun) || is_true(f.TargetActualRun) || f.TargetProjRun != 0) ? kTargetTab
                                                                                                : kSensitivityTab;
      shell_.show_tab(tab);
    }
    shell_.Update_Details();
  });
}

}  // namespace qv
