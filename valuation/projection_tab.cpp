/*
 * Builds the projection page of the valuation screen and carries projection choices between its
 * boxes, the session and the shell. Clicks go through shell_.on_event to the shell's handlers,
 * while the small setters let other code choose the method, the periods and the rates. Constant
 * rates take one of two paths: straight into the boxes, or, while the shell holds its redraws,
 * into the session alone. After the second path Show_Constant_Rates has to be called, or the boxes
 * go on showing the old rates.
 */
#include "projection_tab.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <string>
#include <tuple>
#include <utility>

#include "engine_state.h"
#include "entry_checks.h"
#include "number_format.h"
#include "refusal.h"
#include "screen_support.h"
#include "tab_controls.h"
#include "valuation_session.h"
#include "valuation_shell.h"

namespace qv {

using namespace valuation_tabs;
using namespace valuation_screen;

// The boxes and options must exist before they are tied to session fields and connected, so the
// wiring comes last.
ProjectionTab::ProjectionTab(ValuationShell& shell) : ValuationTab(shell) {
  QWidget& page = *this;
  Controls& t = ui_;
  t.fraProjectionOf = named(new QGroupBox("Projection of :"), "fraProjectionOf");
  auto* of = new QHBoxLayout(t.fraProjectionOf);
  t.projection_group = option_group(t.optProjection, "optProjection", {"Nopat", "EcRoce"}, t.fraProjectionOf);
  for (QRadioButton* option : t.optProjection) of->addWidget(option);
  of->addStretch();

  t.fraMethod = named(new QGroupBox("Method of projection"), "fraMethod");
  auto* grid = new QGridLayout(t.fraMethod);
  // A single ampersand in a button's text marks a shortcut key, so it is doubled to show as a
  // character.
  t.method_group = option_group(t.optProjectionMethod, "optProjectionMethod",
                                {"Constant projection from year-end (Value && Statutory data) :",
                                 "Specific projection from year-end"},
                                t.fraMethod);
  t.txtNumYears = text_box("txtNumYears", 6);
  t.txtNopat = text_box("txtNopat", 8);
  t.txtCapital = text_box("txtCapital", 8);
  t.txtNumYearToProject = text_box("txtNumYearToProject", 6);
  t.Label1_3 = named(new QLabel("Nopat %"), "Label1_3");
  grid->addWidget(t.optProjectionMethod[0], 0, 0, 1, 4);
  grid->addWidget(caption("No. of periods"), 1, 1);
  grid->addWidget(t.txtNumYears, 1, 2);
  grid->addWidget(caption("(up to 20 periods of data)"), 1, 3);
  grid->addWidget(t.Label1_3, 2, 1);
  grid->addWidget(t.txtNopat, 2, 2);
  grid->addWidget(caption("Capital %"), 3, 1);
  grid->addWidget(t.txtCapital, 3, 2);
  grid->addWidget(caption("(Sum of Debt, Equity && Oth. Balances)"), 3, 3);
  grid->addWidget(t.optProjectionMethod[1], 4, 0, 1, 4);
  grid->addWidget(caption("No. of periods"), 5, 1);
  grid->addWidget(t.txtNumYearToProject, 5, 2);
  grid->addWidget(caption("(up to 20 periods of data)"), 5, 3);
  grid->setColumnMinimumWidth(0, 20);
  grid->setColumnStretch(4, 1);

  t.cmdProject = named(new QPushButton("&Project"), "cmdProject");
  // This button goes into no layout, so nothing else would give it a parent. Passing the page here
  // makes the page own and delete it.
  t.cmdDummy = named(new QPushButton(&page), "cmdDummy");
  t.cmdDummy->hide();

  auto* layout = new QVBoxLayout(&page);
  layout->addWidget(t.fraProjectionOf);
  layout->addWidget(t.fraMethod);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(t.cmdProject);
  buttons->addStretch();
  layout->addLayout(buttons);
  layout->addStretch();
  keep_text(*t.txtNumYears, session_.ConstantPeriodsText);
  keep_text(*t.txtNopat, session_.ConstantNopatText);
  keep_text(*t.txtCapital, session_.ConstantCapitalText);
  keep_text(*t.txtNumYearToProject, session_.SpecificPeriodsText);
  // Only the first option is tied to the session. The group has two options, so the other one
  // follows from it.
  keep_checked(*t.optProjection[0], session_.ProjectNopat);
  connect(t.cmdProject, &QPushButton::clicked, this, [this] { shell_.on_event([this] { shell_.cmdProject_Click(); }); });
  // The signal comes for the option switched off as well as for the one switched on. Testing
  // checked runs the handler once per change, with the new choice.
  connect(t.projection_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) shell_.on_event([this, id] { shell_.optProjection_Click(id); });
  });
  connect_projection_events();
}

// Returning true stops the event from reaching the box. Otherwise the base filter decides.
bool ProjectionTab::tab_event(QObject* watched, QEvent* event) {
  if (projection_box_event(watched, event)) return true;
  return QWidget::eventFilter(watched, event);
}

void ProjectionTab::Choose_Projection_Data(uint8_t project_data) {
  // Values count from 1 and the options from 0, so 2 picks optProjection[1]. Any value other than
  // 1 or 2 leaves the choice as it is.
  if (project_data >= 1 && project_data <= 2) shell_.select_option(*ui_.optProjection[project_data - 1u]);
}

void ProjectionTab::Load_Method(uint8_t projection_method, const Projection_Settings& ps) {
  if (projection_method >= 1 && projection_method <= 2)
    ui_.optProjectionMethod[projection_method - 1u]->setChecked(true);
  // Both methods share numprojyears, but only the boxes of the loaded method are filled; the other
  // method's boxes keep their text. An unknown method changes nothing.
  if (projection_method == 1) {
    ui_.txtNumYears->setText(QString::number(ps.numprojyears));
    ui_.txtNopat->setText(q(format_number(ps.Nopat, kPicRateAsGiven)));
    ui_.txtCapital->setText(q(format_number(ps.Capital, kPicRateAsGiven)));
  } else if (projection_method == 2) {
    ui_.txtNumYearToProject->setText(QString::number(ps.numprojyears));
  }
}

void ProjectionTab::Set_Help_Context_IDs(int topic) {
  for (QWidget* w : {ui_.txtNumYears, ui_.txtNopat, ui_.txtCapital, ui_.txtNumYearToProject})
    w->setProperty(kHelpProperty, topic);
}

void ProjectionTab::Choose_Nopat_Projection() {
  if (!ui_.optProjection[0]->isChecked()) shell_.select_option(*ui_.optProjection[0]);
}

void ProjectionTab::Choose_Constant() { ui_.optProjectionMethod[0]->setChecked(true); }

void ProjectionTab::Set_Constant_Rates(const QString& nopat, const QString& capital) {
  // The mark is set after the text, because writing a different text takes a box's mark off.
  if (!shell_.redraws_held()) {
    for (const auto& [box, rate] : {std::pair{ui_.txtNopat, nopat}, std::pair{ui_.txtCapital, capital}}) {
      box->setText(rate);
      mark_refused_rate(*box, rate.toStdString());
    }
    return;
  }
  // With redraws held only the session text changes. The new text has to be compared with the kept
  // one before it is moved over it, or a change could not be noticed.
  for (const auto& [kept, box, rate] : {std::tuple{&session_.ConstantNopatText, ui_.txtNopat, nopat},
                                        std::tuple{&session_.ConstantCapitalText, ui_.txtCapital, capital}}) {
    std::string text = rate.toStdString();
    // Another text takes the box's mark off now, as writing it would.
    if (text != *kept) Clear_Refusal(box);
    *kept = std::move(text);
  }
  // One flag is enough for many calls: each overwrites the session texts, so only the last pair of
  // rates reaches the boxes.
  rates_owed_ = true;
}

void ProjectionTab::Show_Constant_Rates() {
  if (!rates_owed_) return;
  // Lowered before the boxes are written, so a call made while their change signals run returns at
  // once.
  rates_owed_ = false;
  for (const auto& [box, kept] : {std::pair{ui_.txtNopat, &session_.ConstantNopatText},
                                  std::pair{ui_.txtCapital, &session_.ConstantCapitalText}}) {
    const QString rate = q(*kept);
    // Writing even the same text would move the cursor and drop the selection and undo history, so
    // an unchanged box is left alone.
    if (box->text() != rate) box->setText(rate);
    // Done for an unchanged box too, since a refused rate must show its mark even when its text
    // was already there.
    mark_refused_rate(*box, *kept);
  }
}

void ProjectionTab::mark_refused_rate(QLineEdit& box, const std::string& typed) {
  // An empty box is not marked, only text that is no number: "5x" is marked and "5" is not.
  if (!is_true(isBlankText(Cell(typed))) && !is_numeric_text(typed)) Mark_Refused(&box, kNumberRule);
}

void ProjectionTab::Set_Constant_Periods(const QString& years) { ui_.txtNumYears->setText(years); }

std::string ProjectionTab::Constant_Periods_Text() const { return text_of(*ui_.txtNumYears); }

void ProjectionTab::Choose_Specific(const QString& years) {
  ui_.optProjectionMethod[1]->setChecked(true);
  ui_.txtNumYearToProject->setText(years);
}

}  // namespace qv
