// The end-value settings of the "Valuations" frame: the end-value method,
// the perpetuity WACC and its override, the growth in perpetuity, the
// realised end capital values, and the current end values they give at the
// end date. Every applied change revalues the screen (Update_Details).

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "app_state.h"
#include "entry_checks.h"
#include "form_helpers.h"
#include "number_format.h"
#include "prompter.h"
#include "refusal.h"
#include "screen_support.h"
#include "settings_tab.h"
#include "valuation_results.h"
#include "valuation_session.h"
#include "valuation_shell.h"

namespace qv {

using namespace valuation_screen;

namespace {

// The numeric value of a box as the screen reads it: the number its text
// begins with, 0 when it begins with none.
float box_value(const QLineEdit& box) { return static_cast<float>(leading_number(text_of(box))); }

// The box is emptied and has the focus.
void empty_and_focus(QLineEdit& box) {
  box.clear();
  box.setFocus();
}

// An end value in perpetuity: B grown by g over r - g; 0 when r is 0 or
// does not exceed g.
double perpetuity_value(double B, float r, float g) {
  if (r == 0.0f || !(r - g > 0.0f)) return 0;
  return (1 + g) * B / (r - g);
}

}  // namespace

void SettingsTab::Display_End_Values() {
  session_.events.end_values_shown();
  Projection_Settings& ps = state_.engine.ProjectionSettings;
  const int E = session_.EndYearInd;
  const float r = is_true(session_.WACCOverwritten)
                      ? box_value(*ui_.txtPerpWACC) / 100
                      : static_cast<float>(cell_leading_number(shell_.valuation_cell(14, E))) / 100;
  const float g = ps.GrowthRate / 100;

  const double vba_base = cell_leading_number(shell_.valuation_cell(58, E + 1));
  double vba = 0;
  if (r != 0.0f) vba = ui_.optPerpetuity[2]->isChecked() ? perpetuity_value(vba_base, r, g) : vba_base / r;
  ps.VBACurrRealEndVal = vba;
  ui_.txtVBANominatedSWC->setText(q(format_number(vba, kPicAmount)));

  // The statutory end value always by the growth formula (g is 0 unless growth is chosen).
  const double stat = perpetuity_value(cell_leading_number(shell_.valuation_cell(122, E + 1)), r, g);
  ps.StatCurrRealEndVal = stat;
  ui_.txtStatNominatedSWC->setText(q(format_number(stat, kPicAmount)));
}

void SettingsTab::optPerpetuity_Click(int index) {
  shell_.screen_work([this, index] {
    Projection_Settings& ps = state_.engine.ProjectionSettings;
    QCheckBox& overwrite = *ui_.chkOverwriteWACC;
    QLineEdit& perp_wacc = *ui_.txtPerpWACC;
    QLineEdit& growth = *ui_.txtGrowth;
    ps.EndValueMethod = static_cast<uint8_t>(index + 1);
    if (index == 3) {
      ui_.txtValEV->setText(q(format_number(ps.VBANomSWC, kPicAmountAsGiven)));
      ui_.txtStatEV->setText(q(format_number(ps.StatNomSWC, kPicAmountAsGiven)));
      Unlock_TextBox(*ui_.txtValEV);
      Unlock_TextBox(*ui_.txtStatEV);
      Lock_TextBox(growth);
      growth.setText(q(format_number(0, kPicRate)));
      ps.GrowthRate = 0;
      session_.LastGrowth = 0;
      overwrite.setEnabled(false);
      Lock_TextBox(perp_wacc);
      // Unticking revalues once itself, with the default WACC back.
      if (overwrite.isChecked()) shell_.set_ticked(overwrite, false);
      shell_.Update_Details();
      return;
    }
    Lock_TextBox(*ui_.txtValEV);
    Lock_TextBox(*ui_.txtStatEV);
    if (index == 2) {
      Unlock_TextBox(growth);
    } else {
      Lock_TextBox(growth);
      growth.setText(q(format_number(0, kPicRate)));
      ps.GrowthRate = 0;
      session_.LastGrowth = 0;
    }
    if (!overwrite.isEnabled()) overwrite.setEnabled(true);
    if (overwrite.isChecked()) Unlock_TextBox(perp_wacc);
    // Growth in perpetuity takes effect when a growth rate is applied.
    if (index != 2) shell_.Update_Details();
  });
}

void SettingsTab::chkOverwriteWACC_Click() {
  if (is_true(session_.SettingWACCOption)) return;
  shell_.screen_work([this] {
    Projection_Settings& ps = state_.engine.ProjectionSettings;
    QLineEdit& perp_wacc = *ui_.txtPerpWACC;
    const bool ticked = ui_.chkOverwriteWACC->isChecked();
    session_.WACCOverwritten = ticked ? kTrue : kFalse;
    ps.OverwriteDefaultWACC = session_.WACCOverwritten;
    if (ticked) {
      Unlock_TextBox(perp_wacc);
      empty_and_focus(perp_wacc);
      return;
    }
    perp_wacc.setText(q(number_text(session_.DefaultPerpWACC)));
    Lock_TextBox(perp_wacc);
    shell_.Update_Details();
  });
}

// ---- The perpetuity WACC ----

void SettingsTab::txtPerpWACC_GotFocus() { Select_TextBox_Text(*ui_.txtPerpWACC); }

void SettingsTab::txtPerpWACC_KeyPress(int16_t& KeyAscii) {
  if (number_box_enter(KeyAscii)) apply_perp_wacc();
}

void SettingsTab::txtPerpWACC_LostFocus() { apply_perp_wacc(); }

void SettingsTab::apply_perp_wacc() {
  shell_.screen_work([this] {
    QLineEdit& perp_wacc = *ui_.txtPerpWACC;
    const float w = box_value(perp_wacc);
    const float g = box_value(*ui_.txtGrowth);
    if (w == 0.0f || w == g || (Growth_End_Value() && !Growth_Below_Perpetuity_WACC(g, w))) {
      edit_check("Error. Cost of Capital (WACC) cannot be null(0) or be equal to the Growth rate. Please correct.");
      empty_and_focus(perp_wacc);
      return;
    }
    accept_rate(perp_wacc, w, state_.engine.ProjectionSettings.NominatedWacc);
  });
}

bool SettingsTab::accept_rate(QLineEdit& box, float rate, float& setting) {
  if (!is_true(isValidPercent(Cell(rate)))) return false;
  box.setText(q(format_number(rate, kPicRate)));
  Clear_Refusal(&box);  // accepted: a key refused before leaves no frame
  setting = rate;
  shell_.Update_Details();
  return true;
}

// ---- The growth in perpetuity ----

void SettingsTab::txtGrowth_GotFocus() { Select_TextBox_Text(*ui_.txtGrowth); }

void SettingsTab::txtGrowth_KeyPress(int16_t& KeyAscii) {
  if (!number_box_enter(KeyAscii)) return;
  shell_.screen_work([this] {
    QLineEdit& growth = *ui_.txtGrowth;
    const float w = box_value(*ui_.txtPerpWACC);
    const float g = box_value(growth);
    if (!Growth_Below_Perpetuity_WACC(g, w)) {
      edit_check("Error. Growth rate cannot be equal to or greater than the Cost of Capital (WACC). Please correct.");
      empty_and_focus(growth);
      return;
    }
    if (!accept_rate(growth, g, state_.engine.ProjectionSettings.GrowthRate)) return;
    cboEndDate_Click();
    session_.LastGrowth = box_value(growth);
  });
}

void SettingsTab::txtGrowth_LostFocus() {
  shell_.screen_work([this] {
    QLineEdit& growth = *ui_.txtGrowth;
    if (is_true(isBlankText(Cell(text_of(growth))))) growth.setText(q(format_number(session_.LastGrowth, kPicRate)));
    // The rate applied, left as it stands: nothing to apply, nothing to
    // refuse (a refusal would change a figure the analyst did not type).
    if (box_value(growth) == state_.engine.ProjectionSettings.GrowthRate) return;
    if (round_by_picture(box_value(*ui_.txtPerpWACC), kPicRate) == round_by_picture(box_value(growth), kPicRate)) {
      edit_check("Error. Growth rate cannot be equal to the Cost of Capital (WACC). Please correct.");
      empty_and_focus(growth);
      return;  // refused: the valuation stays as it was
    }
    int16_t enter = 13;
    txtGrowth_KeyPress(enter);
  });
}

// ---- The realised end capital values ----

void SettingsTab::txtValEV_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii == 13) end_value_enter(true);
}

void SettingsTab::txtStatEV_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii == 13) end_value_enter(false);
}

void SettingsTab::end_value_enter(bool value_based) {
  if (!ui_.optPerpetuity[3]->isChecked()) return;
  QLineEdit& box = value_based ? *ui_.txtValEV : *ui_.txtStatEV;
  const std::optional<double> v = parse_numeric_text(text_of(box));
  if (!v) {
    // Not a number: nothing changes.
    Refuse_Entry(&box, kNumberRule);
    box.setFocus();
    return;
  }
  box.setText(q(format_number(*v, kPicAmountAsGiven)));
  Clear_Refusal(&box);
  Projection_Settings& ps = state_.engine.ProjectionSettings;
  ps.EndValueMethod = 4;
  (value_based ? ps.VBANomSWC : ps.StatNomSWC) = *v;
  shell_.Update_Details();
}

// ---- The statutory current end value ----

void SettingsTab::txtStatNominatedSWC_GotFocus() { Select_TextBox_Text(*ui_.txtStatNominatedSWC); }

void SettingsTab::txtStatNominatedSWC_KeyDown() {
  QLineEdit& box = *ui_.txtStatNominatedSWC;
  if (is_true(isBlankText(Cell(text_of(box)))))
    box.setText("0");
  else if (!is_numeric_text(text_of(box)))
    Refuse_Entry(&box, kNumberRule);
}

void SettingsTab::txtStatNominatedSWC_LostFocus() {
  QLineEdit& box = *ui_.txtStatNominatedSWC;
  if (is_true(isBlankText(Cell(text_of(box))))) {
    box.setText("0");
  } else if (!is_numeric_text(text_of(box))) {
    Refuse_Entry(&box, kNumberRule);
    box.setFocus();
  }
}

// ---- Events of the boxes ----

bool SettingsTab::end_value_event(QObject* watched, QEvent* event) {
  QLineEdit* const perp_wacc = ui_.txtPerpWACC;
  QLineEdit* const growth = ui_.txtGrowth;
  QLineEdit* const stat_swc = ui_.txtStatNominatedSWC;
  const bool ours = watched == perp_wacc || watched == growth || watched == ui_.txtValEV || watched == ui_.txtStatEV ||
                    watched == stat_swc;
  if (!ours || !shell_.loaded()) return false;
  switch (event->type()) {
    case QEvent::FocusIn:
      if (watched == perp_wacc) shell_.on_event([this] { txtPerpWACC_GotFocus(); });
      if (watched == growth) shell_.on_event([this] { txtGrowth_GotFocus(); });
      if (watched == stat_swc) shell_.on_event([this] { txtStatNominatedSWC_GotFocus(); });
      return false;
    case QEvent::FocusOut: {
      if (!Leaves_TextBox(*event)) return false;
      if (watched == perp_wacc) shell_.on_event([this] { txtPerpWACC_LostFocus(); });
      if (watched == growth) shell_.on_event([this] { txtGrowth_LostFocus(); });
      if (watched == stat_swc) shell_.on_event([this] { txtStatNominatedSWC_LostFocus(); });
      return false;
    }
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (watched == stat_swc) {
        shell_.on_event([this] { txtStatNominatedSWC_KeyDown(); });
        return false;
      }
      int16_t code = 0;
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        code = 13;
      else if (key->key() == Qt::Key_Backspace)
        code = 8;
      else if (!key->text().isEmpty() && key->text().at(0).isPrint())
        code = static_cast<int16_t>(key->text().at(0).unicode());
      if (code == 0) return false;  // a key without a character: moving, deleting
      shell_.on_event([this, watched, perp_wacc, growth, &code] {
        if (watched == perp_wacc)
          txtPerpWACC_KeyPress(code);
        else if (watched == growth)
          txtGrowth_KeyPress(code);
        else if (watched == ui_.txtValEV)
          txtValEV_KeyPress(code);
        else
          txtStatEV_KeyPress(code);
      });
      return code == 0 || code == 13;  // dropped, or used up by the handler
    }
    default: return false;
  }
}

// ---- What the screen and the other tabs read and set ----

int SettingsTab::End_Value_Method() const {
  int chosen = 0;
  for (int i = 0; i < 4; ++i)
    if (ui_.optPerpetuity[static_cast<size_t>(i)]->isChecked()) chosen = i;
  return chosen;
}

bool SettingsTab::End_Value_Chosen(int index) const {
  return ui_.optPerpetuity.at(static_cast<size_t>(index))->isChecked();
}

void SettingsTab::Select_End_Value_Method(int index) {
  shell_.select_option(*ui_.optPerpetuity.at(static_cast<size_t>(index)));
}

bool SettingsTab::Growth_End_Value() const { return ui_.optPerpetuity[2]->isChecked(); }

std::optional<double> SettingsTab::Growth_Value() const { return parse_numeric_text(text_of(*ui_.txtGrowth)); }

std::string SettingsTab::Growth_Text() const { return text_of(*ui_.txtGrowth); }

void SettingsTab::Show_Growth(const std::string& text) { ui_.txtGrowth->setText(q(text)); }

void SettingsTab::Refill_Empty_Growth() {
  if (is_true(isBlankText(Cell(text_of(*ui_.txtGrowth)))))
    ui_.txtGrowth->setText(q(format_number(state_.engine.ProjectionSettings.GrowthRate, kPicRate)));
}

void SettingsTab::Clear_And_Focus_Growth() {
  ui_.txtGrowth->clear();
  ui_.txtGrowth->setFocus();
}

std::string SettingsTab::Perp_WACC_Text() const { return text_of(*ui_.txtPerpWACC); }

}  // namespace qv
