/*
 * Assembles the main window and joins its controls to the program's commands. The constructor
 * registers screens and dialogs, creates the screen host, command targets, commands and adjustment
 * host, in that order because later ones take references to earlier ones, and last builds toolbar,
 * menus and status panel. Clicks pass through run_command to those objects, which are given the
 * window so that they can update it through its set_ methods. Toolbar positions and menu indexes
 * follow from the order of the tables below, so that order is part of what the commands rely on.
 * load() fills the company's tables once the window is complete.
 */
#include "main_window.h"

#include <cstring>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "about_box.h"
#include "busy_cursor.h"
#include "calculator.h"
#include "window_resize.h"
#include "company_document.h"
#include "company_screens.h"
#include "company_panel.h"
#include "comparison_windows.h"
#include "consolidation_screen.h"
#include "consolidated_save_dialog.h"
#include "database_dialog.h"
#include "edit_menu.h"
#include "event_boundary.h"
#include "entry_screens.h"
#include "eva_screens.h"
#include "exchange_screens.h"
#include "valuation_screens.h"
#include "analysis_screen.h"
#include "main_window_load.h"
#include "prompter.h"
#include "print_dialog.h"
#include "qt_command_targets.h"
#include "refusal.h"
#include "report_screens.h"
#include "window_adjustment_host.h"
#include "window_teardown.h"
#include "qv_error.h"

namespace qv {
namespace {

// One toolbar position: its key, its tool tip and the short text its
// picture shows ("" for a separator).
struct ToolbarButton {
  const char* key;
  const char* tip;
  const char* picture;
  QColor colour;
};

// An entry's place here, counted from 1 with separators included, is the position that
// toolbar_item takes: tbPrint is 1, the first separator 4 and tbSpread 25. Inserting or removing
// an entry, even a separator, shifts the positions after it. A click, by contrast, is passed on by
// key.
const ToolbarButton kToolbarButtons[] = {
    {"tbPrint", "Print", "Prn", QColor(90, 90, 90)},
    {"tbOpen", "Open", "Opn", QColor(200, 150, 30)},
    {"tbSave", "Save", "Sav", QColor(40, 90, 170)},
    {"", "", "", {}},
    {"tbView", "View Reports", "Rep", QColor(60, 120, 60)},
    {"", "", "", {}},
    {"tbConsol", "Consolidate Files", "Con", QColor(120, 70, 140)},
    {"tbTransf", "Transfer File to Ostrapel", "Trf", QColor(120, 70, 140)},
    {"", "", "", {}},
    {"tbMainMenu", "Main Menu", "MM", QColor(30, 30, 150)},
    {"", "", "", {}},
    {"tbLock", "Lock/Unlock Password", "Lck", QColor(160, 40, 40)},
    {"", "", "", {}},
    {"tbStatPL", "Statutory Profit && Loss", "PL", QColor(0, 110, 150)},
    {"tbSHEqty", "S/H Equity", "SE", QColor(0, 110, 150)},
    {"tbStatBS", "Statutory Balance Sheet", "BS", QColor(0, 110, 150)},
    {"tbAdj", "Additional Adjustments", "Adj", QColor(0, 110, 150)},
    {"tbAT", "Audit Trail", "AT", QColor(0, 130, 100)},
    {"tbValuePL", "Value Profit && Loss", "VPL", QColor(0, 130, 100)},
    {"tbValueBS", "Value Balance Sheet", "VBS", QColor(0, 130, 100)},
    {"tbValueReport", "Value Report", "VR", QColor(0, 130, 100)},
    {"tbGraph", "Graphical Comparison", "Gr", QColor(170, 100, 0)},
    {"tbValuation", "Valuation", "Val", QColor(170, 100, 0)},
    {"tbECN", "Economic Value Added ", "EVA", QColor(170, 100, 0)},
    {"tbSpread", "Spread", "Spr", QColor(170, 100, 0)},
};
// The panel is added after the 25 entries above, so it stands at 26; this must change whenever the
// table grows or shrinks.
constexpr int kCompanyPanelPosition = 26;

struct MenuItem {
  const char* caption;
  QKeySequence::StandardKey key = QKeySequence::UnknownKey;
  const char* shortcut = nullptr;  // when there is no standard key for it
};

struct MenuDef {
  MainMenu menu;
  const char* caption;
  std::vector<MenuItem> items;
};

// An item's place in its list, counted from 0 with the "-" separators included, is the index its
// command receives. In the File menu "&Print" is 6 because the separator before it holds 5. Moving
// an item therefore changes which command it runs. The list is built at the first call and kept.
const std::vector<MenuDef>& menu_defs() {
  static const std::vector<MenuDef> defs = {
      {MainMenu::File,
       "&File",
       {{"&New", QKeySequence::UnknownKey, "Ctrl+N"},
        {"&Open", QKeySequence::UnknownKey, "Ctrl+O"},
        {"&Save", QKeySequence::UnknownKey, "Ctrl+S"},
        {"Save &As"},
        {"&Delete"},
        {"-"},
        {"&Print", QKeySequence::UnknownKey, "Ctrl+P"},
        {"-"},
        {"S&hift Left"},
        {"&Consolidation"},
        {"&Transfer"},
        {"Import - &Export"},
        {"Comparison"},
        {"-"},
        {"Data &Base"},
        {"DBase &Link"},
        {"-"},
        {"E&xit"}}},
      {MainMenu::View, "&View", {{"&Reports", QKeySequence::UnknownKey, "Ctrl+R"}}},
      {MainMenu::GoTo,
       "&GoTo",
       {{"Statutory &Profit &&Loss"},
        {"Statutory &Balance Sheet"},
        {"&Additional VBA Adjustments"},
        {"&Operating Leases"},
        {"A&udit Trail"},
        {"VBA Profit && &Loss"},
        {"VBA Balance &Sheet"},
        {"Value &Report"},
        {"&Cost of Capital (WACC)"},
        {"W/Off of Asset &Depreciation"},
        {"Statement of Changes in S/H &Eqty"},
        {"-"},
        {"&Main Menu"}}},
      {MainMenu::Edit,
       "&Edit",
       {{"Turn All EcnV Adjustments ON"},
        {"Turn All CVA Adjustments ON"},
        {"Turn All Adjustments OFF"},
        {"-"},
        {"Adjustment &Table"},
        {"-"},
        {"&Lock Adjustments"},
        {"&Unlock Adjustments"},
        {"-"},
        {"Update &Database Adjustments"},
        {"-"},
        {"Add Last Period"},
        {"Delete Last Period"},
        {"-"},
        {"Change Field Names"}}},
      {MainMenu::Country, "&Country", {{"&United States"}, {"&Australia"}, {"United &Kingdom"}}},
      {MainMenu::Help,
       "&Help",
       {{"&Contents"},
        {"&Search for Help On.."},
        {"-"},
        {"&Overview of Quarvel"},
        {"System Requirements"},
        {"-"},
        {"&About Quarvel"}}},
      {MainMenu::Tool, "&Tool", {{"&Calculator", QKeySequence::UnknownKey, "Ctrl+K"}}},
  };
  return defs;
}

// The place of "E&xit" in the File list above, separators counted; it has to follow any change to
// that list.
constexpr int kExitItem = 17;

// A small square picture with a short text, for a toolbar button.
QIcon toolbar_picture(const char* text, const QColor& colour) {
  QPixmap pixmap(32, 32);
  // A new pixmap has undefined contents; clearing it leaves the corners outside the rounded square
  // see-through.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(colour);
  p.setPen(colour.darker(140));
  // The half-pixel inset centres the one-pixel outline on whole pixels, so that antialiasing does
  // not smear its straight edges over two.
  p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 5, 5);
  QFont font = p.font();
  font.setBold(true);
  // Three letters need the smaller face to fit the 32-pixel square: "VPL" is drawn at 10 pixels,
  // "PL" at 13.
  font.setPixelSize(std::strlen(text) > 2 ? 10 : 13);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString::fromLatin1(text));
  return QIcon(pixmap);
}

}  // namespace

MainWindow::MainWindow(AppState& state, QWidget* parent)
    : QMainWindow(parent), state_(state), mdi_(new QMdiArea(this)) {
  setObjectName("frmMain");
  setWindowTitle("Quarvex");
  setCentralWidget(mdi_);
  Register_Placeholder_Screens(registry_);
  registry_.add({ScreenCode::MainMenu, ScreenLayout::Both, "frmMainMenu", [this](AppState& state) -> ChildScreen* {
                   return new MainMenuScreen(state, *this, [this](int i) {
                     // commands_ and screens_ are not set yet when this is registered. They are
                     // read through the window at the click, by which time the constructor has
                     // filled them.
                     run_command([this, i] { MainMenu_Button_Command(i, state_, *commands_, *screens_); });
                   });
                 }});
  Register_Entry_Screens(registry_, *this);
  Register_Company_Screens(registry_, *this);
  Register_Consolidation_Screen(
      registry_, *this,
      [this](AppState& state, ConsolidationScreen& screen) {
        // The dialog is looked up when it is wanted, since it is set further down in the
        // constructor; an empty one is passed over because calling it would throw.
        if (consolidation_save_dialog_) consolidation_save_dialog_(state, screen);
      },
      [this] { close_consolidated_company(); });
  Register_Exchange_Screens(registry_, *this);
  Register_Report_Screens(registry_);
  Register_Valuation_Screen(registry_, *this, this);
  Register_Analysis_Screen(registry_);
  screens_ = std::make_unique<ScreenHost>(state_, *mdi_, registry_, this);
  // The earlier host and help layer are kept so that the destructor can put them back.
  previous_open_screens_ = set_open_screens(screens_.get());
  previous_help_layer_ = set_help_layer(&help_layer_);
  auto targets = std::make_unique<QtCommandTargets>(*screens_, this);
  Register_Company_Dialogs(*targets, *this);
  // File "Comparison": the company search, which shows the comparison.
  auto* comparison = new ComparisonWindows(state_.company, this);
  targets->add_form("frmSearchCriteria", [comparison](AppState&, bool) { comparison->Show_Search_Window(); });
  // It stays over no screen the analyst turns to next (the main window
  // coming back to the front shows the same screen and leaves it open).
  connect(mdi_, &QMdiArea::subWindowActivated, comparison,
          [comparison, shown = QPointer<QMdiSubWindow>()](QMdiSubWindow* window) mutable {
            // Null is reported when no subwindow is active. Returning without touching shown means
            // that coming back to the same window does not count as a change.
            if (!window || window == shown) return;
            shown = window;
            comparison->Close_Search_Window();
          });
  // File "&Print", the toolbar's print and the two economic-value-added screens.
  targets->set_view(this);
  targets->add_form("frmPrint", [this](AppState& state, bool) { Show_Print_Dialog(state, *this, this); });
  targets->add_form("frmECNFramework", [this](AppState& state, bool) { Show_ECN_Framework(state, this); });
  targets->add_form("frmECNSpread", [this](AppState& state, bool) { Show_ECN_Spread(state, this); });
  targets_ = std::move(targets);
  // A consolidation's result is saved through its own save dialog. Once it
  // has saved, or the analyst closes it without a name, the company goes as
  // after deleting the open company: the consolidation screen unloaded, no
  // company open, the main menu shown.
  set_consolidation_save_dialog([this](AppState& state, ConsolidationScreen&) {
    // show() returns at once, so the dialog cannot live on the stack here; WA_DeleteOnClose frees
    // it when it closes. Its callback clears the consolidated company away afterwards.
    auto* dialog = new ConsolidatedSaveDialog(state, this, [this] { close_consolidated_company(); });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
  });
  // Takes references to the screen host and the targets, so both have to exist before this line.
  commands_ = std::make_unique<WindowCommands>(state_, *screens_, *targets_, *this);
  adjustments_ = std::make_unique<WindowAdjustmentHost>(state_, *screens_, *commands_, *this, this);
  // The targets need the adjustment host, which needs the commands, which need the targets.
  // Setting the host afterwards breaks that circle. The cast holds because targets_ was filled
  // above with a QtCommandTargets.
  static_cast<QtCommandTargets&>(*targets_).set_adjustment_host(adjustments_.get());
  resize(960, 710);
  build_toolbar();
  build_menus();
  build_status_panel();
}

MainWindow::~MainWindow() {
  // Qt takes the screens apart after this part of the window is gone.
  Stop_Handlers(*this);
  // Restores the earlier host only while this window's own is still the registered one, so a host
  // that was set later is not pushed aside.
  if (&open_screens() == screens_.get()) set_open_screens(previous_open_screens_);
  set_help_layer(previous_help_layer_);
}

void MainWindow::build_toolbar() {
  toolbar_ = addToolBar("Toolbar1");
  toolbar_->setObjectName("Toolbar1");
  toolbar_->setMovable(false);
  toolbar_->setIconSize(QSize(26, 26));
  for (const ToolbarButton& b : kToolbarButtons) {
    // A separator is stored like a button, which keeps toolbar_items_ in step with the table's
    // positions.
    if (*b.key == '\0') {
      toolbar_items_.push_back(toolbar_->addSeparator());
      continue;
    }
    QAction* a = toolbar_->addAction(toolbar_picture(b.picture, b.colour), QString::fromLatin1(b.tip));
    a->setObjectName(QString::fromLatin1(b.key));
    a->setToolTip(QString::fromLatin1(b.tip));
    // Captured by value, so the handler carries its own copy of the key for as long as the action
    // exists.
    const std::string key = b.key;
    connect(a, &QAction::triggered, this, [this, key] { run_command([this, key] { commands_->Toolbar_Click(key); }); });
    toolbar_items_.push_back(a);
  }
  // The company panel, laid where the placeholder button "QVCurrComp" stands.
  company_ = new CompanyPanel(toolbar_);
  // addWidget wraps the panel in an action, which lets it take a place in toolbar_items_ like the
  // buttons.
  QAction* panel = toolbar_->addWidget(company_);
  panel->setObjectName("QVCurrComp");
  toolbar_items_.push_back(panel);
}

void MainWindow::build_menus() {
  for (const MenuDef& def : menu_defs()) {
    QMenu* m = menuBar()->addMenu(QString::fromLatin1(def.caption));
    menus_[def.menu] = m;
    std::vector<QAction*>& items = menu_items_[def.menu];
    for (const MenuItem& item : def.items) {
      const QString caption = QString::fromLatin1(item.caption);
      // Separators are stored too, so an index into menu_items_ equals the place in menu_defs().
      if (caption == "-") {
        items.push_back(m->addSeparator());
        continue;
      }
      QAction* a = m->addAction(caption);
      if (item.shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
      items.push_back(a);
    }
  }
  for (QAction* a : menu_items_[MainMenu::Country]) a->setCheckable(true);
  // A second pass over the finished lists joins each item to its command, with the menu and the
  // place in it as the only things that tell items apart.
  for (auto& [menu, items] : menu_items_) {
    for (size_t i = 0; i < items.size(); ++i) {
      QAction* a = items[i];
      if (a->isSeparator()) continue;
      const auto index = static_cast<int16_t>(i);
      // menu comes from a structured binding, so it is captured by way of a copy, menu = menu. The
      // copies also outlive the loop's own references.
      connect(a, &QAction::triggered, this, [this, a, menu = menu, index] {
        // A checkable item keeps its tick until its command moves it.
        if (a->isCheckable()) a->setChecked(!a->isChecked());
        if (menu == MainMenu::File && index == kExitItem) {
          // Exit skips the command switch: close() leads to closeEvent, which asks whether the
          // window may go.
          close();
          return;
        }
        run_command([this, menu, index] {
          switch (menu) {
            case MainMenu::File:
              // The command does not close the window itself; it reports the wish, and close()
              // then puts the usual question through closeEvent.
              if (commands_->fileitem_Click(index) == MenuOutcome::CloseWindow) close();
              break;
            case MainMenu::View: commands_->viewitemReport_Click(index); break;
            case MainMenu::GoTo: commands_->gotoitem_Click(index); break;
            case MainMenu::Edit: edititem_Click(state_, *adjustments_, index); break;
            case MainMenu::Help:
              helpitem_Click(state_, index, [this] { Show_About_Box(state_.company, this); });
              break;
            case MainMenu::Country: commands_->country_Click(index); break;
            case MainMenu::Tool:
              // The index is tested so that an item added to this menu later would not start the
              // calculator as well.
              if (index == 0) Start_Calculator();
              break;
          }
        });
      });
    }
  }
}

// Builds the strip at the right of the status bar: a progress bar, hidden until
// set_progress_bar_visible shows it, then the page box between two pairs of arrows. The arrows go
// into arrows_ in the order 0 to 3, the indexes that set_arrow_enabled uses.
void MainWindow::build_status_panel() {
  auto* panel = new QWidget(this);
  panel->setObjectName("SSPanel1");
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(4, 2, 4, 2);
  progress_ = new QProgressBar(panel);
  progress_->setObjectName("ProgressBar1");
  progress_->setRange(0, 100);
  progress_->setFixedWidth(260);
  progress_->setVisible(false);
  row->addWidget(progress_);
  row->addStretch(1);

  static const struct {
    const char* tip;
    QStyle::StandardPixmap picture;
  } kArrows[] = {{"View Previous Years", QStyle::SP_MediaSeekBackward},
                 {"View Previous Year", QStyle::SP_ArrowLeft},
                 {"View Next Year", QStyle::SP_ArrowRight},
                 {"View Next Years", QStyle::SP_MediaSeekForward}};
  page_ = new QLineEdit(panel);
  page_->setObjectName("txtPage");
  // The text comes from set_page_text; the arrows, not typing, move between the years.
  page_->setReadOnly(true);
  page_->setAlignment(Qt::AlignCenter);
  page_->setFixedWidth(130);
  page_->setStyleSheet("QLineEdit { background: white; color: black; }");
  for (int i = 0; i < 4; ++i) {
    auto* b = new QToolButton(panel);
    b->setObjectName(QString("bttnArrow_%1").arg(i));
    b->setIcon(style()->standardIcon(kArrows[i].picture));
    b->setToolTip(QString::fromLatin1(kArrows[i].tip));
    b->setAutoRaise(false);
    connect(b, &QToolButton::clicked, this, [this, i] {
      run_command([this, i] {
        // Refreshing and saving the page are handed over as callbacks, refresh first and save
        // second. Both have the same shape, so swapping them would still compile.
        bttnArrow_Click(
            state_, *this, static_cast<int16_t>(i), [this] { screens_->Refresh_Current_Screen_Data(); },
            [this] { screens_->Save_Current_Page_Data(); });
      });
    });
    arrows_.push_back(b);
  }
  // Left to right: 0, 1, the page box, 2, 3.
  row->addWidget(arrows_[0]);
  row->addWidget(arrows_[1]);
  row->addWidget(page_);
  row->addWidget(arrows_[2]);
  row->addWidget(arrows_[3]);
  // The panel keeps to the right: the room to its left shows the status
  // text, such as why an entry was refused.
  statusBar()->addPermanentWidget(panel);
  statusBar()->setSizeGripEnabled(true);
}

void MainWindow::load() {
  // The window must be complete before this runs, because Load_Main_Window is given it as the view
  // to work on, with its toolbar, menus and status panel.
  HourglassGuard hourglass;
  // The company panel is part of the toolbar at the placeholder's position,
  // and the window's layouts rescale it with the screen: nothing to place.
  // The first reset of the tables, as a change of them as a whole.
  company_document(state_).replace([this](const StatementWrites& tables) { Load_Main_Window(state_, tables, *this); });
}

// The common way in for toolbar, menu, arrow, main-menu and closing commands. Any override cursor
// a command leaves behind is cleared afterwards, so the pointer does not stay an hourglass. Calls
// can nest: a File command that ends in CloseWindow calls close() from inside its own run, and
// closeEvent then starts another.
void MainWindow::run_command(const std::function<void()>& command) {
  Run_Event_At_Command_Boundary(command);
  Clear_Override_Cursors();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // A twip is 1/1440 of an inch, so the pixel size has to be scaled by the window's own
  // resolution: at 96 dots per inch, 960 pixels are 14400 twips.
  const double dpi_x = logicalDpiX(), dpi_y = logicalDpiY();
  Main_Window_Resized(state_.company, Pixels_To_Twips(width(), dpi_x), Pixels_To_Twips(height(), dpi_y));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Starts as false so that the window stays open if the command ends before it has an answer. The
  // lambda writes to this local by reference, which works because run_command finishes the command
  // before it returns.
  bool may_close = false;
  run_command([this, &may_close] { may_close = commands_->May_Close(); });
  if (may_close)
    event->accept();
  else
    event->ignore();
}

// Positions count from 1: 1 is the print button and 26 the company panel, while 0 and 27 raise the
// subscript error.
QAction* MainWindow::toolbar_item(int position) const {
  if (position < 1 || position > static_cast<int>(toolbar_items_.size())) qv::raise(kSubscript);
  return toolbar_items_[static_cast<size_t>(position - 1)];
}

// Indexes count from 0 here, unlike toolbar positions. A separator's index is valid and gives the
// separator's action.
QAction* MainWindow::menu_item(MainMenu m, int index) const {
  const std::vector<QAction*>& items = menu_items_.at(m);
  if (index < 0 || index >= static_cast<int>(items.size())) qv::raise(kSubscript);
  return items[static_cast<size_t>(index)];
}

void MainWindow::set_company_caption(const std::string& caption) {
  company_->show_name(QString::fromStdString(caption));
  // Another company open, or none: what the status bar said goes.
  Show_Status_Text({});
}

void MainWindow::set_arrow_enabled(int index, bool enabled) {
  if (index < 0 || index >= static_cast<int>(arrows_.size())) qv::raise(kSubscript);
  arrows_[static_cast<size_t>(index)]->setEnabled(enabled);
}

void MainWindow::set_progress_bar_visible(bool visible) { progress_->setVisible(visible); }

void MainWindow::set_progress_value(int value) {
  progress_->setMinimum(0);
  // QProgressBar ignores a value outside its range, here 0 to 100, and keeps the one it had.
  progress_->setValue(value);
  // Long operations run without returning to the event loop: draw now.
  progress_->repaint();
}

void MainWindow::set_toolbar_button_enabled(int position, bool enabled) {
  toolbar_item(position)->setEnabled(enabled);
  // Position 26 is a widget inside an action, so the panel itself is switched along with the
  // action.
  if (position == kCompanyPanelPosition) company_->setEnabled(enabled);
}

void MainWindow::set_menu_item_enabled(MainMenu m, int index, bool enabled) {
  menu_item(m, index)->setEnabled(enabled);
}

void MainWindow::set_menu_item_checked(MainMenu m, int index, bool checked) {
  // Setting the tick from code does not send triggered, so this does not run the menu command
  // again.
  menu_item(m, index)->setChecked(checked);
}

void MainWindow::set_page_text(const std::string& text) { page_->setText(QString::fromStdString(text)); }

void MainWindow::maximise() {
  // Where no window manager sizes a maximised window, it takes the screen.
  if (QScreen* s = screen()) setGeometry(s->availableGeometry());
  // Adds the flag to the present state instead of replacing it, so other state flags survive.
  setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::show_main_menu() { screens_->Show_Screen(ScreenCode::MainMenu); }

void MainWindow::close_consolidated_company() {
  // Used both by the consolidation screen and by its save dialog, so saving and giving up end in
  // the same way.
  commands_->Close_Open_Company();
  // The consolidation screen is the current one while its result is open;
  // should another have come in front, it goes all the same.
  screens_->Unload_Form("frmConSol");
}

// Gives null while no main menu is open. The callers below test for that and then do nothing, so
// commands can update the menu without asking first whether it is there.
MainMenuScreen* MainWindow::main_menu_screen() const {
  return dynamic_cast<MainMenuScreen*>(screens_->open_screen(ScreenCode::MainMenu));
}

void MainWindow::set_main_menu_button_enabled(int index, bool enabled) {
  // Changes one button and leaves the lines and the year-end box alone; a later Enable_Cmds or
  // Disable_Cmds overrides it. An index without a button makes the vector's at() throw.
  if (MainMenuScreen* m = main_menu_screen()) m->button(index)->setEnabled(enabled);
}

void MainWindow::set_main_menu_year_end(const std::string& text) {
  // Writes the box alone: the month in the company state is not changed, and the check made when
  // the box loses focus does not run.
  if (MainMenuScreen* m = main_menu_screen()) m->txtYearEnd()->setText(QString::fromStdString(text));
}

void MainWindow::set_main_menu_commands_enabled(bool enabled) {
  MainMenuScreen* m = main_menu_screen();
  if (!m) return;
  if (enabled)
    m->Enable_Cmds();
  else
    m->Disable_Cmds();
}

// The company and database dialogs.
void MainWindow::Show_Database_Dialog(AppState& state) {
  // Another working database (or none, the working one deleted) closes the
  // open company as a change of the tables as a whole.
  DatabaseDialog dialog(state, *this, [this] { return commands_->Ask_To_Save_Changes(); }, replace_hook(state), this);
  // exec() returns only when the dialog is closed, so it can live on the stack and its callback
  // can use this window throughout.
  dialog.exec();
}

}  // namespace qv
