/*
 * Builds the two frames of the tab, wires their controls to the handlers and puts the loaded
 * settings on the screen. The constructor creates both frames before connecting events, because
 * the wiring dereferences the controls and copies the starting end-value method into the session.
 * After that, signals and filtered focus or mouse events pass through shell_.on_event to the
 * handlers. The start-up methods set the same controls, so handlers can run during loading, and a
 * session flag holds back the one for the WACC tick box. Load_End_Value_Choices has to come before
 * Load_End_Values, which looks at the end-value option then chosen.
 */
#include "settings_tab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <initializer_list>

#include "app_state.h"
#include "form_helpers.h"
#include "number_format.h"
#include "screen_support.h"
#include "tab_controls.h"
#include "valuation_shell.h"
#include "valuation_session.h"

namespace qv {

using namespace valuation_tabs;
using namespace valuation_screen;

namespace {

QComboBox* list(const QString& name, bool editable) {
  auto* box = named(new QComboBox, name);
  box->setEditable(editable);
  // An editable combo box would otherwise add a typed text to its entries when Enter is pressed,
  // and the positions in the list would no longer match the data behind them.
  if (editable) box->setInsertPolicy(QComboBox::NoInsert);
  // Reserves room for 16 characters, so the box has a usable width while its list is still empty.
  box->setMinimumContentsLength(16);
  return box;
}

// A caption and a locked result box in the next row of `grid`.
QLineEdit* result_row(QGridLayout& grid, int row, int column, const QString& label, const QString& name) {
  // Each row takes two grid columns, the caption in `column` and the box in the next one. The box
  // is locked because it only shows results.
  auto* box = text_box(name, 14);
  Lock_TextBox(*box);
  grid.addWidget(caption(label), row, column);
  grid.addWidget(box, row, column + 1);
  return box;
}

}  // namespace

void SettingsTab::build_valuations_frame() {
  ui_.fraValuations = named(new QGroupBox("Valuations"), "fraValuations");
  auto* grid = new QGridLayout(ui_.fraValuations);
  ui_.cboStartDate = list("cboStartDate", true);
  ui_.cboEndDate = list("cboEndDate", true);
  ui_.cboSWCMethod = list("cboSWCMethod", false);
  ui_.cboSWCMethod->addItems({"Capital Charge", "Spread", "Free Cash Flow (FCF)"});
  // Filling an empty list selects its first entry. Clearing the selection means that choosing
  // "Capital Charge" later is a change of index and raises the signal its handler waits for.
  ui_.cboSWCMethod->setCurrentIndex(-1);
  ui_.cboNameList = list("cboNameList", true);
  grid->addWidget(caption("Start Date :"), 0, 0);
  grid->addWidget(ui_.cboStartDate, 0, 1);
  grid->addWidget(caption("End Date :"), 0, 2);
  grid->addWidget(ui_.cboEndDate, 0, 3);
  grid->addWidget(caption("Valuation Method :"), 1, 0);
  grid->addWidget(ui_.cboSWCMethod, 1, 1);
  grid->addWidget(caption("Select a title for the report :"), 1, 2);
  grid->addWidget(ui_.cboNameList, 1, 3);

  grid->addWidget(caption("Choose End-Value Method :"), 2, 0, 1, 2);
  ui_.perpetuity_group = option_group(
      ui_.optPerpetuity, "optPerpetuity",
      {"NOPAT in perpetuity", "EcROCE in perpetuity", "Growth in perpetuity (%)", "Realised End Capital Value"},
      ui_.fraValuations);
  // The options take rows 3 to 6, and the fields on the right are placed against these rows:
  // growth in row 5 beside option 2, the end values from row 6 beside option 3. Moving an option
  // means moving its field too.
  for (int i = 0; i < 4; ++i) grid->addWidget(ui_.optPerpetuity[static_cast<size_t>(i)], 3 + i, 0, 1, 2);
  ui_.txtGrowth = text_box("txtGrowth", 8);
  auto* growth = new QHBoxLayout;
  growth->addWidget(ui_.txtGrowth);
  growth->addWidget(caption("(type in rate and press Enter)"));
  growth->addStretch();
  grid->addLayout(growth, 5, 2, 1, 2);

  ui_.fraPerpWACC = named(new QGroupBox("WACC in perpetuity calculation"), "fraPerpWACC");
  auto* wacc = new QHBoxLayout(ui_.fraPerpWACC);
  ui_.txtPerpWACC = text_box("txtPerpWACC", 8);
  Lock_TextBox(*ui_.txtPerpWACC);
  ui_.chkOverwriteWACC = named(new QCheckBox("Overwrite default WACC"), "chkOverwriteWACC");
  wacc->addWidget(ui_.txtPerpWACC);
  wacc->addWidget(ui_.chkOverwriteWACC);
  wacc->addStretch();
  grid->addWidget(ui_.fraPerpWACC, 3, 2, 2, 2);

  auto* values = new QGridLayout;
  values->addWidget(caption("Current End-Value"), 0, 1);
  values->addWidget(caption("Estimated End-Value"), 0, 2);
  values->addWidget(caption("Value-Based"), 1, 0);
  values->addWidget(caption("Statutory"), 2, 0);
  ui_.txtVBANominatedSWC = text_box("txtVBANominatedSWC", 14);
  ui_.txtStatNominatedSWC = text_box("txtStatNominatedSWC", 14);
  ui_.txtValEV = text_box("txtValEV", 14);
  ui_.txtStatEV = text_box("txtStatEV", 14);
  // Only the current end values are locked here. Load_End_Values decides on the estimated ones,
  // since that depends on the method.
  for (QLineEdit* box : {ui_.txtVBANominatedSWC, ui_.txtStatNominatedSWC}) {
    box->setText("0");
    Lock_TextBox(*box);
  }
  ui_.txtValEV->setText("0");
  ui_.txtStatEV->setText("0");
  values->addWidget(ui_.txtVBANominatedSWC, 1, 1);
  values->addWidget(ui_.txtStatNominatedSWC, 2, 1);
  values->addWidget(ui_.txtValEV, 1, 2);
  values->addWidget(ui_.txtStatEV, 2, 2);
  values->setColumnStretch(3, 1);
  grid->addLayout(values, 6, 2, 2, 2);
  // Column 4 holds nothing and takes the spare width, so the four used columns stay together when
  // the window grows.
  grid->setColumnStretch(4, 1);
}

void SettingsTab::build_report_frame() {
  ui_.fraReport = named(new QGroupBox("Report"), "fraReport");
  auto* grid = new QGridLayout(ui_.fraReport);
  auto* types = new QHBoxLayout;
  types->addWidget(caption("Show in report the data of :"));
  // The order matters: the loaded report type 1, 2 or 3 picks index 0, 1 or 2 of these options.
  ui_.report_type_group =
      option_group(ui_.optReportType, "optReportType", {"Value", "Both", "Statutory "}, ui_.fraReport);
  for (QRadioButton* option : ui_.optReportType) types->addWidget(option);
  types->addStretch();
  grid->addLayout(types, 0, 0, 1, 4);

  const char* const price_captions[] = {"Value-Based Share Price", "Statutory Share Price"};
  for (int i = 0; i < 2; ++i) {
    // The captions are named as elements 4 and 5 of Label1 while the array holds them at 0 and 1.
    // For i = 1 the label goes to column 2 and its box to column 3.
    auto* label = named(new QLabel(price_captions[i]), element("Label1", 4 + i));
    auto* box = text_box(element("txtSharePrice", i), 12);
    Lock_TextBox(*box);
    ui_.lblSharePrice[static_cast<size_t>(i)] = label;
    ui_.txtSharePrice[static_cast<size_t>(i)] = box;
    grid->addWidget(label, 1, 2 * i);
    grid->addWidget(box, 1, 2 * i + 1);
  }

  const char* const summary[] = {"Opening Capital:",
                                 "MVA:",
                                 "Est Market Value:",
                                 "    - Less Debt and Other Balances:",
                                 "Est Market Capitalisation:",
                                 "Number of Shares:"};
  for (int i = 0; i < 6; ++i)
    ui_.Text1[static_cast<size_t>(i)] = result_row(*grid, 2 + i, 0, summary[i], element("Text1", i));

  // The target results, in the order the frame shows them.
  struct Target {
    const char* label;
    int index;  // Text1 index; -1 Text2, -2 Text3
  };
  // The order on screen differs from the index order: Text2 and Text3 stand between Text1(9) and
  // Text1(10).
  const Target targets[] = {{" With Target Price Of:", 6}, {"Value of Future Growth (VFG):", 7},
                            {"VFG / MVA % ", 8},           {"MVA (Required):", 9},
                            {"No of Future Periods", -1},  {"Progressive Increase NOPAT%", -2},
                            {"Cap Gr Premium %", 10},      {"Market Value", 11}};
  // Starts level with the summary boxes, which fill rows 2 to 7 on the left. The eight targets
  // take rows 2 to 9, so "Cap Gr Premium %", seventh in the list, lands in row 8.
  int row = 2;
  for (const Target& target : targets) {
    const QString name = target.index >= 0 ? element("Text1", target.index) : target.index == -1 ? "Text2" : "Text3";
    QLineEdit* box = result_row(*grid, row++, 2, target.label, name);
    // Each box is stored by its index and not by its row, so rows can be rearranged without
    // touching the code that fills Text1.
    if (target.index >= 0)
      ui_.Text1[static_cast<size_t>(target.index)] = box;
    else if (target.index == -1)
      ui_.Text2 = box;
    else
      ui_.Text3 = box;
  }
  grid->setColumnStretch(4, 1);
}

SettingsTab::SettingsTab(ValuationShell& shell) : ValuationTab(shell) {
  build_valuations_frame();
  build_report_frame();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ui_.fraValuations);
  layout->addWidget(ui_.fraReport);
  layout->addStretch();
  connect_events();
}

void SettingsTab::connect_events() {
  keep_text(*ui_.txtGrowth, session_.GrowthText);
  keep_checked(*ui_.optPerpetuity[2], session_.GrowthEndValue);
  keep_text(*ui_.txtSharePrice[0], session_.SharePriceText);
  keep_choice(*ui_.cboEndDate, session_.EndDates, session_.EndDatePosition);
  const auto keep_end_value_method = [this] {
    // Stays -1 when no option is checked. All options are scanned instead of relying on the one
    // that signalled, because a switch raises toggled for the old and the new button and the
    // result must not depend on which comes last.
    session_.EndValueMethod = -1;
    for (size_t i = 0; i < ui_.optPerpetuity.size(); ++i)
      if (ui_.optPerpetuity[i]->isChecked()) session_.EndValueMethod = static_cast<int>(i);
  };
  // Gives the session its starting value, as no toggle has happened yet.
  keep_end_value_method();
  for (QRadioButton* option : ui_.optPerpetuity)
    connect(option, &QAbstractButton::toggled, this, [this, keep_end_value_method] {
      // Toggles raised while the screen is closing do not alter the method kept in the session.
      if (!screen_closing()) keep_end_value_method();
    });
  // Turns a handler into a slot that runs through shell_.on_event. The slot takes no parameters,
  // so the index sent by currentIndexChanged is dropped and the handler has to read the control
  // itself. The member pointer is captured by value because the slot outlives this function.
  auto handler = [this](void (SettingsTab::*procedure)()) {
    return [this, procedure] { shell_.on_event([this, procedure] { (this->*procedure)(); }); };
  };
  connect(ui_.cboStartDate, &QComboBox::currentIndexChanged, this, handler(&SettingsTab::cboStartDate_Click));
  connect(ui_.cboEndDate, &QComboBox::currentIndexChanged, this, handler(&SettingsTab::cboEndDate_Click));
  connect(ui_.cboSWCMethod, &QComboBox::currentIndexChanged, this, handler(&SettingsTab::cboSWCMethod_Click));
  connect(ui_.cboNameList, &QComboBox::currentIndexChanged, this, handler(&SettingsTab::cboNameList_Click));
  for (QLineEdit* box : {ui_.txtPerpWACC, ui_.txtGrowth, ui_.txtValEV, ui_.txtStatEV, ui_.txtStatNominatedSWC})
    box->installEventFilter(this);
  connect(ui_.chkOverwriteWACC, &QCheckBox::toggled, this, [this] {
    shell_.on_event([this] {
      // The flag is true while Load_End_Value_Choices ticks the box, so that tick does not count
      // as the analyst's.
      if (!is_true(session_.SettingWACCOption)) shell_.chkOverwriteWACC_Click();
    });
  });
  connect(ui_.perpetuity_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    // A switch from option 0 to option 2 reports both buttons. Only the one switched on passes, so
    // the handler runs once, with id 2.
    if (checked) shell_.on_event([this, id] { shell_.optPerpetuity_Click(id); });
  });
  for (QRadioButton* option : ui_.optReportType) option->installEventFilter(this);
  for (QComboBox* list : {ui_.cboStartDate, ui_.cboEndDate}) {
    list->installEventFilter(this);
    // In an editable list the typing happens in an inner line edit, a separate object whose events
    // the filter on the list does not see.
    if (list->lineEdit()) list->lineEdit()->installEventFilter(this);
  }
}

bool SettingsTab::tab_event(QObject* watched, QEvent* event) {
  // The end-value boxes come first, and true means the event is used up and does not reach the
  // control.
  if (end_value_event(watched, event)) return true;
  for (int i = 0; i < 3; ++i) {
    if (watched != ui_.optReportType[static_cast<size_t>(i)]) continue;
    // The press is used because toggled stays silent when the option is already chosen, while a
    // press is reported each time. The filter also sees it before the button does.
    if (event->type() == QEvent::MouseButtonPress)
      shell_.on_event([this, i] { optReportType_MouseDown(i); });
    else if (event->type() == QEvent::FocusOut)
      shell_.on_event([this, i] { optReportType_LostFocus(i); });
    // Passing the event on lets the button handle the press itself and change its state.
    return QWidget::eventFilter(watched, event);
  }
  // Opening the drop-down also takes the focus from the box. That is not leaving the field, so the
  // handlers for a lost focus must not run then.
  if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    QComboBox* start = ui_.cboStartDate;
    QComboBox* end = ui_.cboEndDate;
    if (watched == start || watched == start->lineEdit()) shell_.on_event([this] { cboStartDate_LostFocus(); });
    if (watched == end || watched == end->lineEdit()) shell_.on_event([this] { cboEndDate_LostFocus(); });
  }
  return QWidget::eventFilter(watched, event);
}

// ---- Start-up ----

void SettingsTab::Choose_Method(int index) { shell_.select_entry(*ui_.cboSWCMethod, index); }

void SettingsTab::Load_End_Value_Choices(uint8_t end_value_method, VbBool overwrite_wacc) {
  const Projection_Settings& ps = state_.engine.ProjectionSettings;
  // Loaded methods count from 1 and the options from 0, so 3 selects optPerpetuity[2], "Growth in
  // perpetuity (%)". A value outside 1 to 4 leaves the choice alone, which also keeps the index
  // inside the array.
  if (end_value_method >= 1 && end_value_method <= 4) shell_.select_option(*ui_.optPerpetuity[end_value_method - 1u]);

  QLineEdit& perp_wacc = *ui_.txtPerpWACC;
  if (is_true(overwrite_wacc)) {
    session_.WACCOverwritten = kTrue;
    perp_wacc.setText(q(format_number(ps.NominatedWacc, kPicRate)));
    // Raised just around the tick below, so that the toggled slot skips its handler while the
    // loaded state is being shown.
    session_.SettingWACCOption = kTrue;
    try {
      shell_.set_ticked(*ui_.chkOverwriteWACC, true);
    } catch (...) {
      // Without this reset, an exception would leave the flag up and later clicks on the tick box
      // would do nothing.
      session_.SettingWACCOption = kFalse;
      throw;
    }
    session_.SettingWACCOption = kFalse;
  } else {
    perp_wacc.setText(q(format_cell(shell_.valuation_cell(14, session_.EndYearInd), kPicRate)));
    // The flag is not raised in this branch, so unticking a ticked box does run its handler.
    shell_.set_ticked(*ui_.chkOverwriteWACC, false);
    Lock_TextBox(perp_wacc);
    shell_.Update_Details();
  }
  // Read from the valuation again and not from the box, which shows the nominated rate when the
  // WACC is overwritten, and after Update_Details has run in the other case. Going through the
  // formatted text gives the default the same rounding as the box, and 0 when the cell shows no
  // number.
  session_.DefaultPerpWACC =
      parse_numeric_text(format_cell(shell_.valuation_cell(14, session_.EndYearInd), kPicRate)).value_or(0);
}

void SettingsTab::Load_End_Values(uint8_t end_value_method) {
  const Projection_Settings& ps = state_.engine.ProjectionSettings;
  ui_.txtGrowth->setText(q(format_number(ps.GrowthRate, kPicRate)));
  session_.LastGrowth = ps.GrowthRate;  // the rate in force, which an emptied box shows again
  const int16_t report_type = session_.ReportTypeInd;
  // A report type outside 1 to 3 leaves the options as they are.
  if (report_type >= 1 && report_type <= 3) ui_.optReportType[report_type - 1u]->setChecked(true);

  // Method 4 is "Realised End Capital Value", where the analyst supplies the end values, so both
  // boxes open with the loaded amounts. With the other methods they are locked at 0.
  if (end_value_method == 4) {
    ui_.txtValEV->setText(q(format_number(ps.VBANomSWC, kPicAmountAsGiven)));
    ui_.txtStatEV->setText(q(format_number(ps.StatNomSWC, kPicAmountAsGiven)));
    Unlock_TextBox(*ui_.txtValEV);
    Unlock_TextBox(*ui_.txtStatEV);
  } else {
    for (QLineEdit* box : {ui_.txtValEV, ui_.txtStatEV}) {
      Lock_TextBox(*box);
      box->setText("0");
    }
  }
  // Relies on Load_End_Value_Choices having selected the option already. With realised end values
  // chosen, the perpetuity WACC cannot be typed.
  if (ui_.optPerpetuity[3]->isChecked()) Lock_TextBox(*ui_.txtPerpWACC);
}

void SettingsTab::Set_Help_Context_IDs(int selectors_topic) {
  // The element type is spelled out because combo boxes and line edits have different pointer
  // types, from which a plain braced list cannot deduce a common one.
  for (QWidget* w : std::initializer_list<QWidget*>{ui_.cboStartDate, ui_.cboEndDate, ui_.cboSWCMethod,
                                                    ui_.txtVBANominatedSWC, ui_.txtStatNominatedSWC})
    w->setProperty(kHelpProperty, selectors_topic);
}

void SettingsTab::Show_Perp_WACC() {
  const Projection_Settings& ps = state_.engine.ProjectionSettings;
  QLineEdit& perp_wacc = *ui_.txtPerpWACC;
  if (is_true(ps.OverwriteDefaultWACC))
    perp_wacc.setText(q(format_number(ps.NominatedWacc, kPicRate)));
  else
    perp_wacc.setText(q(format_cell(shell_.valuation_cell(14, session_.EndYearInd), kPicRate)));
  // Taken back from the box, so the company keeps the rate as rounded on screen. A text that is no
  // number gives 0.
  state_.company.PerpWACC = parse_numeric_text(text_of(perp_wacc)).value_or(0);
}

}  // namespace qv
