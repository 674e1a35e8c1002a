/*
 * Opens, finds, refreshes and closes the child screens, each in its own window of the MDI area.
 * open_ lists them in the order they were opened, and the company's CurrScreenType names the one
 * that the save, display and refresh requests address. A close, whether asked for here or by the
 * window itself, first runs the screen's unload; only when that succeeds does the screen leave the
 * list and FormUnloaded become true. Work that may change figures runs between a
 * ChangeMarksFollowTheFigures and its done().
 */
#include "screen_host.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "change_marks.h"
#include "command_boundary.h"
#include "country_code.h"
#include "main_window_view.h"
#include "refusal.h"
#include "window_teardown.h"
#include "year_column_grid.h"

namespace qv {

// The document window of one screen. Closed from outside (its title bar,
// the main window closing), it runs the screen's unload handling first; when
// that fails the error is reported and the window stays.
class ScreenHost::ScreenWindow : public QMdiSubWindow {
 public:
  explicit ScreenWindow(ScreenHost& host) : host_(host) { setAttribute(Qt::WA_DeleteOnClose); }
  // The screen inside is taken apart after this part of the window is gone.
  ~ScreenWindow() override { Stop_Handlers(*this); }
  bool unloaded = false;  // the host ran the unload handling already

 protected:
  void closeEvent(QCloseEvent* event) override {
    // unload() sets this mark before it calls close(), and the host's destructor sets it on
    // windows left over. Without it the unload handling would run twice, or call a host that is
    // gone.
    if (!unloaded) {
      bool ok = Run_At_Command_Boundary([this] { host_.closed_from_window(this); });
      if (!ok) {
        event->ignore();
        return;
      }
    }
    QMdiSubWindow::closeEvent(event);
  }

 private:
  ScreenHost& host_;
};


ScreenHost::ScreenHost(AppState& state, QMdiArea& area, const ScreenRegistry& registry, MainWindowView* view)
    : state_(state), area_(area), registry_(registry), view_(view) {}

ScreenHost::~ScreenHost() {
  // The windows may outlive the host (the area deletes them): they must not
  // call back.
  for (Open& o : open_)
    if (auto* w = dynamic_cast<ScreenWindow*>(o.window.data())) w->unloaded = true;
}

// Read from the state on each call, so a change of the company's country takes effect at once.
bool ScreenHost::aus() const { return is_aus_exact(state_.company.CurrCountry); }

ScreenHost::Open* ScreenHost::current() {
  return const_cast<Open*>(static_cast<const ScreenHost*>(this)->current());
}

const ScreenHost::Open* ScreenHost::current() const {
  if (open_.empty()) return nullptr;
  // The active window counts only if it belongs to this host; otherwise the screen opened last is
  // taken. The result is null only when no screen is open.
  if (QMdiSubWindow* active = area_.currentSubWindow()) {
    for (const Open& o : open_)
      if (o.window == active) return &o;
  }
  return &open_.back();
}

ScreenHost::Open* ScreenHost::find_open(ScreenCode code) {
  return const_cast<Open*>(static_cast<const ScreenHost*>(this)->find_open(code));
}

const ScreenHost::Open* ScreenHost::find_open(ScreenCode code) const {
  // Show_Screen tells screens apart by code and form name, so one code may be open under two
  // names; searching from the end finds the one opened last.
  for (auto it = open_.rbegin(); it != open_.rend(); ++it)
    if (it->code == code) return &*it;
  return nullptr;
}

void ScreenHost::Unload_Current_Frm() {
  // Set to false first, so that it still says false if the unload raises an error. With no screen
  // open there is nothing to refuse, and the answer is true.
  state_.company.FormUnloaded = kFalse;
  if (Open* o = current()) {
    unload(*o);
    return;
  }
  state_.company.FormUnloaded = kTrue;
}

bool ScreenHost::Unload_Form(const std::string& form_name) {
  for (Open& o : open_) {
    if (o.form_name == form_name) {
      state_.company.FormUnloaded = kFalse;
      // unload() erases from open_, which invalidates this loop and `o`, so the method returns
      // straight after it.
      unload(o);
      return true;
    }
  }
  return false;
}

namespace {

// The screen has committed what was typed into its grids: a figure typed
// and typed back leaves the company unchanged.
void Typing_Committed(ChildScreen& screen) {
  if (QWidget* widget = screen.widget())
    for (YearColumnGrid* grid : widget->findChildren<YearColumnGrid*>()) grid->typing_committed();
}

}  // namespace

void ScreenHost::unload(Open& open) {
  ChangeMarksFollowTheFigures marks(state_);
  // Asked before the entry is forgotten, since afterwards `open` refers to nothing and another
  // screen is current.
  const bool current_one = &open == current();
  open.screen->unload(state_);  // an error leaves the screen open
  marks.done();
  Typing_Committed(*open.screen);
  state_.company.FormUnloaded = kTrue;
  // What the status bar said on the screen goes with it.
  if (current_one) Show_Status_Text({});
  // A copy, because forget() erases the entry that `open` refers to; `open` must not be used below
  // it.
  QPointer<QMdiSubWindow> window = open.window;
  forget(window);
  if (window) {
    // Tells closeEvent that the unload is done, so that close() only closes the window.
    if (auto* w = dynamic_cast<ScreenWindow*>(window.data())) w->unloaded = true;
    window->close();
  }
}

// Called from the window's closeEvent, so it does the unloading but leaves the closing to the
// caller. An error passes through to closeEvent, which then keeps the window; the entry is still
// in the list because forget() comes last.
void ScreenHost::closed_from_window(QMdiSubWindow* window) {
  for (Open& o : open_) {
    if (o.window == window) {
      ChangeMarksFollowTheFigures marks(state_);
      o.screen->unload(state_);
      marks.done();
      Typing_Committed(*o.screen);
      state_.company.FormUnloaded = kTrue;
      forget(window);
      return;
    }
  }
}

void ScreenHost::forget(QMdiSubWindow* window) {
  open_.erase(std::remove_if(open_.begin(), open_.end(), [window](const Open& o) { return o.window == window; }),
              open_.end());
}

ChildScreen* ScreenHost::Show_Screen(ScreenCode code) {
  // The registry decides by code and country. Without an entry for the pair the result is null,
  // and the screen in front and CurrScreenType stay as they are.
  const ScreenRegistration* r = registry_.find(code, state_.company.CurrCountry);
  if (!r) return nullptr;
  // Another screen in front: what the status bar said on the one before
  // goes (before the new one may say something of its own).
  const Open* before = current();
  for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
    // A screen already open is brought to the front as it stands; it is neither built again nor
    // redisplayed.
    if (it->code == code && it->form_name == r->form_name && it->window) {
      if (&*it != before) Show_Status_Text({});
      area_.setActiveSubWindow(it->window);
      state_.company.CurrScreenType = code;
      return it->screen;
    }
  }
  Show_Status_Text({});
  ChangeMarksFollowTheFigures marks(state_);
  // The factory runs before the window is made and listed, so an error in it leaves open_ and
  // CurrScreenType unchanged.
  ChildScreen* screen = r->factory(state_);
  QWidget* widget = screen->widget();
  widget->setObjectName(QString::fromStdString(r->form_name));
  auto* window = new ScreenWindow(*this);
  window->setWidget(widget);
  window->setWindowTitle(widget->windowTitle());
  window->setWindowFlags(Qt::FramelessWindowHint);
  area_.addSubWindow(window);
  // Listed before it is shown, so that current() already knows the window when it becomes active.
  open_.push_back({window, screen, code, r->form_name});
  window->showMaximized();
  area_.setActiveSubWindow(window);
  state_.company.CurrScreenType = code;
  marks.done();
  return screen;
}

ChildScreen* ScreenHost::active_screen() const {
  const Open* o = current();
  return o ? o->screen : nullptr;
}

std::string ScreenHost::active_form_name() const {
  const Open* o = current();
  return o ? o->form_name : std::string();
}

ChildScreen* ScreenHost::open_screen(ScreenCode code) const {
  const Open* o = find_open(code);
  return o ? o->screen : nullptr;
}

int ScreenHost::open_count() const { return static_cast<int>(open_.size()); }

void ScreenHost::Save_Current_Display_Data() {
  const ScreenCode code = state_.company.CurrScreenType;
  // Other screens have nothing to commit here, and the call does nothing for them; ChangeSHEqty
  // commits only outside the Australian layout.
  const bool commits = code == ScreenCode::StatPL || code == ScreenCode::StatBS || code == ScreenCode::ManAdj ||
                       code == ScreenCode::OpLeases || (code == ScreenCode::ChangeSHEqty && !aus());
  if (!commits) return;
  if (Open* o = find_open(code)) {
    ChangeMarksFollowTheFigures marks(state_);
    o->screen->commit(state_);
    marks.done();
    Typing_Committed(*o->screen);
  }
}

void ScreenHost::Save_Current_Page_Data() {
  const ScreenCode code = state_.company.CurrScreenType;
  // Unlike the commit above, this leaves out StatBS.
  const bool stores = code == ScreenCode::StatPL || code == ScreenCode::ManAdj || code == ScreenCode::OpLeases ||
                      (code == ScreenCode::ChangeSHEqty && !aus());
  if (!stores) return;
  if (Open* o = find_open(code)) o->screen->save_page(state_);
}

void ScreenHost::Display_Current_Form() {
  const ScreenCode code = state_.company.CurrScreenType;
  switch (code) {
    case ScreenCode::StatPL:
    case ScreenCode::StatBS:
    case ScreenCode::ChangeSHEqty:
    case ScreenCode::ManAdj:
    case ScreenCode::OpLeases:
    // If one of these is open already, Show_Screen only brings it to the front.
    case ScreenCode::Graph: Show_Screen(code); break;
    case ScreenCode::AuditTrail:
    case ScreenCode::PLRep:
    case ScreenCode::BSRep:
    case ScreenCode::ValueReport:
    case ScreenCode::Valuation:
      // These are redrawn in place when open, without being brought to the front, and opened only
      // when they are not.
      if (Open* o = find_open(code)) {
        ChangeMarksFollowTheFigures marks(state_);
        o->screen->redisplay(state_);
        marks.done();
      } else {
        Show_Screen(code);
      }
      break;
    default: break;
  }
}

void ScreenHost::Refresh_Current_Screen_Data() {
  const ScreenCode code = state_.company.CurrScreenType;
  // The range test relies on the order of the ScreenCode values: a code added between StatPL and
  // ValueReport would be refreshed as well.
  const bool refreshes =
      (code >= ScreenCode::StatPL && code <= ScreenCode::ValueReport && !(code == ScreenCode::ChangeSHEqty && aus())) ||
      code == ScreenCode::Graph || code == ScreenCode::Valuation;
  if (!refreshes) return;
  if (Open* o = find_open(code)) {
    ChangeMarksFollowTheFigures marks(state_);
    o->screen->refresh(state_);
    marks.done();
  }
}

void ScreenHost::Redisplay_After_Dialog() {
  if (Open* o = find_open(state_.company.CurrScreenType)) o->screen->redisplay_after_dialog(state_);
}

void ScreenHost::Update_On_Screen_CheckBoxes(int16_t Adjust) {
  const ScreenCode code = state_.company.CurrScreenType;
  const bool follows = (code == ScreenCode::StatPL && aus()) ||
                       (code >= ScreenCode::ChangeSHEqty && code <= ScreenCode::ValueReport) ||
                       code == ScreenCode::Graph || code == ScreenCode::Valuation;
  if (!follows) return;
  // Only 1 counts as on; any other value, -1 included, is passed on as 0.
  if (Open* o = find_open(code)) o->screen->show_switches(state_, Adjust == 1 ? 1 : 0);
}

OpenScreens* ScreenHost::requests(ScreenCode code) {
  Open* o = find_open(code);
  // Null when the screen is not open and also when it does not implement OpenScreens; the requests
  // below do nothing in either case.
  return o ? dynamic_cast<OpenScreens*>(o->screen) : nullptr;
}

void ScreenHost::Update_StatPL_Buttons(AppState& state, const std::string& caption) {
  if (OpenScreens* s = requests(ScreenCode::StatPL)) s->Update_StatPL_Buttons(state, caption);
}
void ScreenHost::AuditTrail_Display_Row_Headings(AppState& state) {
  if (OpenScreens* s = requests(ScreenCode::AuditTrail)) s->AuditTrail_Display_Row_Headings(state);
}
void ScreenHost::PLRep_Display_Row_Headings(AppState& state) {
  if (OpenScreens* s = requests(ScreenCode::PLRep)) s->PLRep_Display_Row_Headings(state);
}
void ScreenHost::Analysis_Display_Name_List(AppState& state) {
  if (OpenScreens* s = requests(ScreenCode::Graph)) s->Analysis_Display_Name_List(state);
}
void ScreenHost::Analysis_Update_Details(AppState& state) {
  if (OpenScreens* s = requests(ScreenCode::Graph)) s->Analysis_Update_Details(state);
}
void ScreenHost::Hide_Progress_Bar(AppState&) {
  // The host may be built without a main window view, and then there is no bar to hide.
  if (view_) view_->set_progress_bar_visible(false);
}

}  // namespace qv
