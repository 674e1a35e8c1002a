#pragma once
// The two economic-value-added screens, modal over the main window from the
// toolbar: frmECNFramework ("The Economic Value Added Framework") and
// frmECNSpread ("The Economic Value Added Spread Model"). Each shows its
// flowchart of result boxes (light cyan, read-only) with caption labels and
// operator signs, the capital base options "Opening ", "Average" and
// "Closing ", the period list and "&Close"; the figures are worked out by
// EvaFramework and EvaSpread. F1 opens the screen's help topic.

#include <QDialog>
#include <array>
#include <memory>

#include "app_state.h"
#include "eva_framework.h"
#include "eva_spread.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

// What both screens have: the options, the list, Close and the boxes.
class EvaScreen : public QDialog {
  Q_OBJECT
 public:
  QRadioButton* Option1() const { return options_[0]; }  // "Opening "
  QRadioButton* Option2() const { return options_[1]; }  // "Average"
  QRadioButton* Option3() const { return options_[2]; }  // "Closing "
  QComboBox* cboPeriods() const { return periods_; }
  QPushButton* cmdClose() const { return close_; }
  QGroupBox* Flowchart() const { return flowchart_; }
  // Text1(index); nullptr for an index the screen does not have.
  QLineEdit* Text1(int index) const;

 protected:
  EvaScreen(const AppState& state, const char* form_name, const char* caption, int width_twips, int height_twips,
            int help_topic, QWidget* parent);
  // Positions in twips, on this screen's logical resolution.
  int px(int twips) const;
  QLineEdit* add_box(int index, const char* caption, int left, int top);
  void add_sign(const char* sign, int left, int top);
  // Fills the list (no click) and connects the list and options to the
  // handlers.
  void set_periods(const std::vector<std::string>& list);
  template <int N>
  void show_boxes(const ResultBoxes<N>& boxes);
  virtual void period_clicked(int entry) = 0;
  virtual void base_clicked(CapitalBase base) = 0;
  void select_entry(int entry);
  void select_opening();

  void keyPressEvent(QKeyEvent* event) override;

  const AppState& state_;
  int help_topic_;

 private:
  std::array<QRadioButton*, 3> options_{};
  QComboBox* periods_;
  QPushButton* close_;
  QGroupBox* flowchart_;
  std::array<QLineEdit*, 15> boxes_{};
};

// A screen of one model: a period or capital base clicked goes to the
// model, then the model's boxes show.
template <class Model>
class EvaModelScreen : public EvaScreen {
 public:
  const Model& model() const { return model_; }

 protected:
  EvaModelScreen(const AppState& state, const char* form_name, const char* caption, int width_twips, int height_twips,
                 int help_topic, QWidget* parent)
      : EvaScreen(state, form_name, caption, width_twips, height_twips, help_topic, parent), model_(state) {}

  void period_clicked(int entry) override {
    model_.Period_Click(entry);
    show_boxes(model_.boxes());
  }
  void base_clicked(CapitalBase base) override {
    model_.Base_Click(base);
    show_boxes(model_.boxes());
  }

  Model model_;
};

class frmECNFramework : public EvaModelScreen<EvaFramework> {
  Q_OBJECT
 public:
  // The load: the list filled, its last entry chosen, then the opening base.
  frmECNFramework(const AppState& state, QWidget* parent);
};

class frmECNSpread : public EvaModelScreen<EvaSpread> {
  Q_OBJECT
 public:
  // The load: the list filled, the last actual period chosen, then the
  // opening base.
  frmECNSpread(const AppState& state, QWidget* parent);
};

// Loads a screen and shows it application-modal (deleted when it closes).
// An error while it loads is raised before anything shows.
frmECNFramework* Show_ECN_Framework(const AppState& state, QWidget* parent);
frmECNSpread* Show_ECN_Spread(const AppState& state, QWidget* parent);

}  // namespace qv
