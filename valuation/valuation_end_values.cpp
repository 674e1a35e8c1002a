// The end-value settings of the "Valuations" frame: the end-value method,
// the perpetuity WACC and its override, the growth in perpetuity, the
// realised end capital values, and the current end values they give at the
// end date. Every applied change revalues the screen (Update_Details).

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "entry_checks.h"
#include "form_helpers.h"
#include "number_format.h"
#include "prompter.h"
#include "screen_support.h"
#include "valuation_screen.h"
#include "refusal.h"

namespace qv {

using namespace valuation_screen;

namespace {

const std::string kEditCheck = "Edit Check";

void edit_check(const std::string& text) { message_box(text, MsgButtons::Ok, MsgIcon::Information, kEditCheck); }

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

void frmValHist::Display_End_Values() {
  Projection_Settings& ps = state_.engine.ProjectionSettings;
  const int E = EndYearInd;
  const float r = is_true(WACCOverwritten)
                      ? box_value(*settings.txtPerpWACC) / 100
                      : static_cast<float>(cell_leading_number(valuation_cell(14, E))) / 100;
  const float g = ps.GrowthRate / 100;

  const double vba_base = cell_leading_number(valuation_cell(58, E + 1));
  double vba = 0;
  if (r != 0.0f) vba = settings.optPerpetuity[2]->isChecked() ? perpetuity_value(vba_base, r, g) : vba_base / r;
  ps.VBACurrRealEndVal = vba;
  settings.txtVBANominatedSWC->setText(q(format_number(vba, kPicAmount)));

  // The statutory end value always by the growth formula (g is 0 unless growth is chosen).
  const double stat = perpetuity_value(cell_leading_number(valuation_cell(122, E + 1)), r, g);
  ps.StatCurrRealEndVal = stat;
  settings.txtStatNominatedSWC->setText(q(format_number(stat, kPicAmount)));
}

void frmValHist::optPerpetuity_Click(int index) {
  screen_work([this, index] {
    Projection_Settings& ps = state_.engine.ProjectionSettings;
    QCheckBox& overwrite = *settings.chkOverwriteWACC;
    QLineEdit& perp_wacc = *settings.txtPerpWACC;
    QLineEdit& growth = *settings.txtGrowth;
    ps.EndValueMethod = static_cast<uint8_t>(index + 1);
    if (index == 3) {
      settings.txtValEV->setText(q(number_text(ps.VBANomSWC)));
      settings.txtStatEV->setText(q(number_text(ps.StatNomSWC)));
      Unlock_TextBox(*settings.txtValEV);
      Unlock_TextBox(*settings.txtStatEV);
      Lock_TextBox(growth);
      growth.setText("0");
      ps.GrowthRate = 0;
      LastGrowth = 0;
      overwrite.setEnabled(false);
      Lock_TextBox(perp_wacc);
      // Unticking revalues once itself, with the default WACC back.
      if (overwrite.isChecked()) set_ticked(overwrite, false);
      Update_Details();
      return;
    }
    Lock_TextBox(*settings.txtValEV);
    Lock_TextBox(*settings.txtStatEV);
    if (index == 2) {
      Unlock_TextBox(growth);
    } else {
      Lock_TextBox(growth);
      growth.setText("0");
      ps.GrowthRate = 0;
      LastGrowth = 0;
    }
    if (!overwrite.isEnabled()) overwrite.setEnabled(true);
    if (overwrite.isChecked()) Unlock_TextBox(perp_wacc);
    // Growth in perpetuity takes effect when a growth rate is applied.
    if (index != 2) Update_Details();
  });
}

void frmValHist::chkOverwriteWACC_Click() {
  if (is_true(SettingWACCOption)) return;
  screen_work([this] {
    Projection_Settings& ps = state_.engine.ProjectionSettings;
    QLineEdit& perp_wacc = *settings.txtPerpWACC;
    const bool ticked = settings.chkOverwriteWACC->isChecked();
    WACCOverwritten = ticked ? kTrue : kFalse;
    ps.OverwriteDefaultWACC = WACCOverwritten;
    if (ticked) {
      Unlock_TextBox(perp_wacc);
      empty_and_focus(perp_wacc);
      return;
    }
    perp_wacc.setText(q(number_text(DefaultPerpWACC)));
    Lock_TextBox(perp_wacc);
    Update_Details();
  });
}

// ---- The perpetuity WACC ----

void frmValHist::txtPerpWACC_GotFocus() { Select_TextBox_Text(*settings.txtPerpWACC); }

void frmValHist::txtPerpWACC_KeyPress(int16_t& KeyAscii) {
  if (!is_true(isNumberKey(KeyAscii))) {
    Refuse_Focused_Entry(kNumberKeysRule);
    KeyAscii = 0;
    return;
  }
  if (KeyAscii == 13) apply_perp_wacc(kPicRate);
}

void frmValHist::txtPerpWACC_LostFocus() { apply_perp_wacc(kPicPercent); }

void frmValHist::apply_perp_wacc(std::string_view picture) {
  screen_work([this, picture] {
    QLineEdit& perp_wacc = *settings.txtPerpWACC;
    const float w = box_value(perp_wacc);
    const float g = box_value(*settings.txtGrowth);
    if (w == 0.0f || w == g) {
      edit_check("Error. Cost of Capital (WACC) cannot be null(0) or be equal to the Growth rate. Please correct.");
      empty_and_focus(perp_wacc);
      return;
    }
    if (!is_true(isValidPercent(Cell(w)))) return;
    perp_wacc.setText(q(format_number(w, picture)));
    state_.engine.ProjectionSettings.NominatedWacc = w;
    Update_Details();
  });
}

// ---- The growth in perpetuity ----

void frmValHist::txtGrowth_GotFocus() { Select_TextBox_Text(*settings.txtGrowth); }

void frmValHist::txtGrowth_KeyPress(int16_t& KeyAscii) {
  if (!is_true(isNumberKey(KeyAscii))) {
    Refuse_Focused_Entry(kNumberKeysRule);
    KeyAscii = 0;
    return;
  }
  if (KeyAscii != 13) return;
  screen_work([this] {
    QLineEdit& growth = *settings.txtGrowth;
    const float w = box_value(*settings.txtPerpWACC);
    const float g = box_value(growth);
    if (w <= g) {
      edit_check("Error. Growth rate cannot be equal to or greater than the Cost of Capital (WACC). Please correct.");
      empty_and_focus(growth);
      return;
    }
    if (!is_true(isValidPercent(Cell(g)))) return;
    growth.setText(q(format_number(g, kPicPercent)));
    state_.engine.ProjectionSettings.GrowthRate = g;
    Update_Details();
    cboEndDate_Click();
    LastGrowth = box_value(growth);
  });
}

void frmValHist::txtGrowth_LostFocus() {
  screen_work([this] {
    QLineEdit& growth = *settings.txtGrowth;
    if (is_true(isBlankText(Cell(text_of(growth))))) growth.setText(q(format_number(LastGrowth, kPicRate)));
    if (box_value(*settings.txtPerpWACC) == box_value(growth)) {
      edit_check("Error. Growth rate cannot be equal to the Cost of Capital (WACC). Please correct.");
      empty_and_focus(growth);
    }
    int16_t enter = 13;
    txtGrowth_KeyPress(enter);
  });
}

// ---- The realised end capital values ----

void frmValHist::txtValEV_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii == 13) end_value_enter(true);
}

void frmValHist::txtStatEV_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii == 13) end_value_enter(false);
}

void frmValHist::end_value_enter(bool value_based) {
  if (!settings.optPerpetuity[3]->isChecked()) return;
  QLineEdit& box = value_based ? *settings.txtValEV : *settings.txtStatEV;
  const std::optional<double> v = parse_numeric_text(text_of(box));
  if (!v) {
    // Not a number: nothing changes.
    Refuse_Entry(&box, kNumberRule);
    box.setFocus();
    return;
  }
  Projection_Settings& ps = state_.engine.ProjectionSettings;
  ps.EndValueMethod = 4;
  (value_based ? ps.VBANomSWC : ps.StatNomSWC) = *v;
  Update_Details();
}

// ---- The statutory current end value ----

void frmValHist::txtStatNominatedSWC_GotFocus() { Select_TextBox_Text(*settings.txtStatNominatedSWC); }

void frmValHist::txtStatNominatedSWC_KeyDown() {
  QLineEdit& box = *settings.txtStatNominatedSWC;
  if (is_true(isBlankText(Cell(text_of(box)))))
    box.setText("0");
  else if (!is_numeric_text(text_of(box)))
    Refuse_Entry(&box, kNumberRule);
}

void frmValHist::txtStatNominatedSWC_LostFocus() {
  QLineEdit& box = *settings.txtStatNominatedSWC;
  if (is_true(isBlankText(Cell(text_of(box))))) {
    box.setText("0");
  } else if (!is_numeric_text(text_of(box))) {
    Refuse_Entry(&box, kNumberRule);
    box.setFocus();
  }
}

// ---- Events of the boxes ----

bool frmValHist::end_value_event(QObject* watched, QEvent* event) {
  QLineEdit* const perp_wacc = settings.txtPerpWACC;
  QLineEdit* const growth = settings.txtGrowth;
  QLineEdit* const stat_swc = settings.txtStatNominatedSWC;
  const bool ours = watched == perp_wacc || watched == growth || watched == settings.txtValEV ||
                    watched == settings.txtStatEV || watched == stat_swc;
  if (!ours || !loaded_) return false;
  switch (event->type()) {
    case QEvent::FocusIn:
      if (watched == perp_wacc) on_event([this] { txtPerpWACC_GotFocus(); });
      if (watched == growth) on_event([this] { txtGrowth_GotFocus(); });
      if (watched == stat_swc) on_event([this] { txtStatNominatedSWC_GotFocus(); });
      return false;
    case QEvent::FocusOut: {
      // Leaving the screen's window (a message box, another window) is not leaving the box.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
      if (watched == perp_wacc) on_event([this] { txtPerpWACC_LostFocus(); });
      if (watched == growth) on_event([this] { txtGrowth_LostFocus(); });
      if (watched == stat_swc) on_event([this] { txtStatNominatedSWC_LostFocus(); });
      return false;
    }
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (watched == stat_swc) {
        on_event([this] { txtStatNominatedSWC_KeyDown(); });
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
      on_event([this, watched, perp_wacc, growth, &code] {
        if (watched == perp_wacc)
          txtPerpWACC_KeyPress(code);
        else if (watched == growth)
          txtGrowth_KeyPress(code);
        else if (watched == settings.txtValEV)
          txtValEV_KeyPress(code);
        else
          txtStatEV_KeyPress(code);
      });
      return code == 0 || code == 13;  // dropped, or used up by the handler
    }
    default: return false;
  }
}

}  // namespace qv
