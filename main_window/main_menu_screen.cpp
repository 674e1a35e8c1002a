/*
 * Builds the main menu, keeps it in step with the open company and turns a button's index into a
 * window command. The constructor lays out the widgets and then calls Show_Company, which fills
 * the labels and ends in set_commands, where buttons, lines and year-end box change together. A
 * click passes its index to the callback given at construction; the free function
 * MainMenu_Button_Command maps such an index to a command. The year-end box reports through
 * eventFilter, which sends typed keys to txtYearEnd_KeyPress and a loss of focus to
 * txtYearEnd_LostFocus, where the month is stored in the shared AppState.
 */
#include "main_menu_screen.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>
#include <utility>

#include "busy_cursor.h"
#include "country_code.h"
#include "entry_checks.h"
#include "form_helpers.h"
#include "period_pages.h"
#include "prompter.h"
#include "quarvel_gen_func.h"
#include "screen_code.h"
#include "screen_host.h"
#include "screen_registry.h"
#include "valuation_periods.h"
#include "window_commands.h"

namespace qv {

namespace {

// The colour holds blue in its high byte and red in its low one, the reverse of a style sheet's
// order. 0xC00000 gives r = 0, g = 0, b = 192, a blue.
QString colour_css(unsigned bgr) {
  const unsigned r = bgr & 0xFF, g = (bgr >> 8) & 0xFF, b = (bgr >> 16) & 0xFF;
  return QString("background: rgb(%1, %2, %3);").arg(r).arg(g).arg(b);
}

QLabel* value_label(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setMinimumWidth(160);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace

MainMenuScreen::MainMenuScreen(AppState& state, MainWindowView& view, std::function<void(int)> button_command,
                               QWidget* parent)
    : QWidget(parent), state_(state), view_(view), button_command_(std::move(button_command)) {
  setWindowTitle("MainMenu");
  auto* outer = new QVBoxLayout(this);

  // The open company.
  auto* details = new QGridLayout();
  auto caption = [this](const char* text) { return new QLabel(QString::fromLatin1(text), this); };
  lblCurrCountry_ = new QLabel(this);
  lblCurrCountry_->setObjectName("lblCurrCountry");
  lblCurrCountry_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  lblCurrCountry_->setMinimumWidth(160);
  lblComp_ = value_label(this, "lblComp");
  lblSub_ = value_label(this, "lblSub");
  lblLastYear_ = value_label(this, "lblLastYear");
  lblPeriods_ = value_label(this, "lblPeriods");
  lblNumYears_ = value_label(this, "lblNumYears");
  txtYearEnd_ = new QLineEdit(this);
  txtYearEnd_->setObjectName("txtYearEnd");
  txtYearEnd_->setMaximumWidth(60);
  // Without this filter the box's keys and focus changes would not reach eventFilter, and typing a
  // new month would have no effect on the company.
  txtYearEnd_->installEventFilter(this);
  // Each value with its caption to its left, by row and column.
  const std::tuple<const char*, QLabel*, int, int> shown[] = {
      {"Country :", lblCurrCountry_, 0, 0},   {"Company :", lblComp_, 1, 0},       {"Subsidiary :", lblSub_, 2, 0},
      {"No. of Years :", lblNumYears_, 0, 2}, {"Last Year :", lblLastYear_, 1, 2}, {"Months :", lblPeriods_, 2, 2}};
  // A pair takes two grid columns: "Last Year :" at column 2 puts its value in column 3.
  for (const auto& [text, value, row, column] : shown) {
    details->addWidget(caption(text), row, column);
    details->addWidget(value, row, column + 1);
  }
  details->addWidget(caption("Year-End Month :"), 3, 0);
  auto* year_end = new QHBoxLayout();
  year_end->addWidget(txtYearEnd_);
  year_end->addWidget(caption("12 = Dec."));
  year_end->addWidget(caption("eg. 6 = June "));
  year_end->addStretch(1);
  details->addLayout(year_end, 3, 1, 1, 3);

  // The nine buttons in three rows inside their frame of 14 lines: a rule
  // above each row and under the last, a short rule under each button and
  // one at the frame's foot.
  static const char* kCaptions[kMainMenuButtons] = {
      "Statutory Profit && Loss", "Statutory Balance Sheet", "Adjustments", "WACC", "Audit Trail",
      "Value Based Profit && Loss", "Value Based Balance Sheet", "Graphical Comparison", "Valuation"};
  auto* frame = new QGroupBox(this);
  auto* grid = new QGridLayout(frame);
  auto add_line = [this, grid](int row, int column, int span) {
    auto* line = new QFrame(this);
    // The count before the push is the new line's index, so the names run from Line1_0 to
    // Line1_13.
    line->setObjectName(QString("Line1_%1").arg(lines_.size()));
    // The frame draws nothing itself; what shows is the 2-pixel-high background that set_commands
    // gives it.
    line->setFrameShape(QFrame::NoFrame);
    line->setFixedHeight(2);
    grid->addWidget(line, row, column, 1, span);
    lines_.push_back(line);
  };
  for (int r = 0; r < 4; ++r) add_line(3 * r, 0, 3);
  for (int i = 0; i < kMainMenuButtons; ++i) {
    auto* b = new QPushButton(QString::fromLatin1(kCaptions[i]), frame);
    b->setObjectName(QString("cmdBttn_%1").arg(i));
    b->setMinimumSize(200, 40);
    // Button 5 goes to row 3 * 1 + 1 = 4, column 2, with its short rule in row 5 below it.
    grid->addWidget(b, 3 * (i / 3) + 1, i % 3);
    add_line(3 * (i / 3) + 2, i % 3, 1);
    connect(b, &QPushButton::clicked, this, [this, i] {
      // Calling an empty std::function would throw, so a screen built without a callback ignores
      // clicks.
      if (button_command_) button_command_(i);
    });
    buttons_.push_back(b);
  }
  // Four full rules, nine short ones and this one make the 14 of kLines. set_commands indexes
  // line_colours_, an array of that size, by line, so a further add_line needs kLines raised with
  // it.
  add_line(10, 1, 1);

  auto* row = new QHBoxLayout();
  row->addStretch(1);
  row->addWidget(frame);
  row->addStretch(1);
  outer->addStretch(1);
  outer->addLayout(details);
  outer->addSpacing(16);
  outer->addLayout(row);
  outer->addStretch(2);

  // The load.
  state_.company.CurrScreenType = ScreenCode::MainMenu;
  // Comes last because it goes through buttons_, lines_ and the labels, which must exist by now.
  Show_Company(state_);
}

// Nothing is written back here: the month, the one value typed on this screen, is stored when its
// box loses focus.
void MainMenuScreen::unload(AppState& state) { state.company.FormUnloaded = kTrue; }

// Leaves the year-end box alone, so a month being typed is not overwritten when the number of
// periods changes.
void MainMenuScreen::redisplay(AppState& state) { Show_Period_Count(state); }

void MainMenuScreen::Show_Period_Count(const AppState& state) {
  const CompanyState& c = state.company;
  lblNumYears_->setText(QString::number(c.NumYrs));
  lblLastYear_->setText(QString::number(c.LastPeriodYear));
  lblPeriods_->setText(QString::number(c.LastPeriodMonths));
}

void MainMenuScreen::Show_Company(const AppState& state) {
  const CompanyState& c = state.company;
  lblComp_->setText(QString::fromStdString(c.CurrComName));
  lblSub_->setText(QString::fromStdString(c.CurrSubName));
  Show_Period_Count(state);
  // No company open: no year end to show (a new company chooses its own).
  txtYearEnd_->setText(c.CurrComName.empty() ? QString() : QString::number(c.CurrYearEndMonth));
  if (c.CurrCountry == "AUS")
    lblCurrCountry_->setText("Australia");
  else if (c.CurrCountry == "US")
    lblCurrCountry_->setText("United States");
  set_commands(!c.CurrComName.empty());
}

void MainMenuScreen::Disable_Cmds() { set_commands(false); }
void MainMenuScreen::Enable_Cmds() { set_commands(true); }

// The colours are also kept in line_colours_, which lets line_colour answer without reading a
// style sheet back.
void MainMenuScreen::set_commands(bool enabled) {
  for (QPushButton* b : buttons_) b->setEnabled(enabled);
  for (size_t i = 0; i < lines_.size(); ++i) {
    line_colours_[i] = enabled ? kLineEnabled : kLineDisabled;
    lines_[i]->setStyleSheet(colour_css(line_colours_[i]));
  }
  if (enabled)
    Unlock_TextBox(*txtYearEnd_);
  else
    Lock_TextBox(*txtYearEnd_);
}

bool MainMenuScreen::txtYearEnd_KeyPress(int key) {
  // Enter is used up here: moving the focus on makes the box lose it, and that runs the month
  // check in txtYearEnd_LostFocus.
  if (key == 13) {
    focusNextChild();
    return false;
  }
  // 8 is backspace and 127 is delete, as eventFilter codes them; they pass so that the month can
  // be corrected.
  if (key == 8 || key == 127 || is_true(isDigit(static_cast<int16_t>(key)))) return true;
  prompter().beep();
  message_box("Not a valid digit.", MsgButtons::OkHelp, MsgIcon::Information, "Edit Check",
              state_.company.HelpFileName, 8);
  return false;
}

void MainMenuScreen::txtYearEnd_LostFocus() {
  CompanyState& c = state_.company;
  const std::string text = txtYearEnd_->text().toStdString();
  QuarvelGenFunc lib;
  if (lib.IsValidYearEndMonth(text, c.HelpFileName) != kFalse) {
    c.CurrYearEndMonth = static_cast<int16_t>(txtYearEnd_->text().trimmed().toInt());
    // A month of 0 is stored but leaves headings and valuation years as they are. For a real month
    // the store above must come first, since both calls get the new value only through state_.
    if (c.CurrYearEndMonth > 0) {
      Set_Period_Headings(state_, view_);
      Load_Valuation_Years(state_);
    }
    return;
  }
  prompter().beep();
  // This runs while the focus is still moving to another widget, so the return to the box is asked
  // for later instead of at once.
  Focus_Later(*txtYearEnd_);
}

bool MainMenuScreen::eventFilter(QObject* watched, QEvent* event) {
  // A locked box is passed over. With no company open it is empty, and checking that on a focus
  // loss would refuse it and pull the focus back.
  if (watched == txtYearEnd_ && !txtYearEnd_->isReadOnly()) {
    switch (event->type()) {
      case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // 0 means the key is not judged here: Tab, the arrows and the like have no printable text
        // and go on to the box.
        int code = 0;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
          code = 13;
        else if (key->key() == Qt::Key_Backspace)
          code = 8;
        else if (key->key() == Qt::Key_Delete)
          code = 127;
        else if (!key->text().isEmpty() && key->text().at(0).isPrint())
          code = key->text().at(0).unicode();
        // Returning true stops the event, so a dropped key does not reach the box.
        if (code != 0 && !txtYearEnd_KeyPress(code)) return true;
        break;
      }
      case QEvent::FocusIn:
        Select_TextBox_Text_Later(*txtYearEnd_);
        break;
      case QEvent::FocusOut: txtYearEnd_LostFocus(); break;
      default: break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void MainMenu_Valuation_Cmd(AppState& state, WindowCommands& commands, ScreenHost& screens) {
  if (!commands.Valuation_Check()) return;
  commands.Process_And_Display_Screen(ScreenCode::ValueReport);
  commands.Process_And_Display_Screen(ScreenCode::Valuation);
  state.company.ValueReport_Loaded = kFalse;
  state.company.BSRep_Loaded = kFalse;
  // If the valuation screen did not come to the front, its growth rate is not checked.
  if (screens.active_form_name() != Screen_Form_Name(ScreenCode::Valuation, true)) return;
  // The cast gives null both for a null screen and for one without growth boxes, so the one test
  // below covers the two.
  auto* boxes = dynamic_cast<ValuationGrowthBoxes*>(screens.open_screen(ScreenCode::Valuation));
  if (boxes && boxes->Growth_Text() == boxes->Perp_WACC_Text()) {
    message_box("Error. The Growth % cannot be equal to the Perpetuity WACC %. Please correct.", MsgButtons::Ok,
                MsgIcon::Information, "Edit Check");
    boxes->Clear_And_Focus_Growth();
  }
}

void MainMenu_Button_Command(int index, AppState& state, WindowCommands& commands, ScreenHost& screens) {
  if (index == 3) {  // the cost of capital runs with the normal pointer
    commands.Process_WACC_Cmd();
    return;
  }
  // Made after the return for index 3, which keeps it off that path; its scope covers whichever
  // command the switch runs, even one that throws.
  HourglassGuard hourglass;
  switch (index) {
    case 0: commands.Process_StatPL_Cmd(); break;
    case 1: commands.Process_StatBS_Cmd(); break;
    case 2: commands.Process_And_Display_Screen(ScreenCode::ManAdj); break;
    case 4: commands.Process_And_Display_Screen(ScreenCode::AuditTrail); break;
    case 5: commands.Process_And_Display_Screen(ScreenCode::PLRep); break;
    case 6: commands.Process_And_Display_Screen(ScreenCode::BSRep); break;
    case 7: commands.Process_Graph_Cmd(); break;
    case 8: MainMenu_Valuation_Cmd(state, commands, screens); break;
    // An index outside 0 to 8 does nothing.
    default: break;
  }
}

}  // namespace qv
