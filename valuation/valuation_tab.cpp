/*
 * Ties a valuation tab to the screen and mirrors its controls into variables that other tabs can
 * read. Each keep method copies the control's present value first, then follows its signals.
 * Control events go through eventFilter to tab_event, which a tab overrides. Once Screen_Closing
 * has run, both paths stop and the kept values stay as they last were.
 */
#include "valuation_tab.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>

#include "valuation_shell.h"

namespace qv {

// The shell must already be able to answer session(), state() and view() when a tab is built.
ValuationTab::ValuationTab(ValuationShell& shell)
    : shell_(shell), session_(shell.session()), state_(shell.state()), view_(shell.view()) {}

bool ValuationTab::eventFilter(QObject* watched, QEvent* event) {
  if (screen_closing_) return QWidget::eventFilter(watched, event);
  return tab_event(watched, event);
}

void ValuationTab::keep_text(QLineEdit& box, std::string& kept) {
  kept = box.text().toStdString();
  // The handler captures kept by reference, so that string must last as long as the connection.
  connect(&box, &QLineEdit::textChanged, this, [this, &kept](const QString& text) {
    if (!screen_closing_) kept = text.toStdString();
  });
}

void ValuationTab::keep_checked(QAbstractButton& option, bool& kept) {
  kept = option.isChecked();
  connect(&option, &QAbstractButton::toggled, this, [this, &kept](bool checked) {
    if (!screen_closing_) kept = checked;
  });
}

void ValuationTab::keep_choice(QComboBox& list, std::vector<std::string>& entries, int& position) {
  const auto keep = [this, &list, &entries, &position] {
    if (screen_closing_) return;
    entries.clear();
    for (int i = 0; i < list.count(); ++i) entries.push_back(list.itemText(i).toStdString());
    // With three entries and the second chosen, entries holds three texts and position is 1.
    position = list.currentIndex();
  };
  keep();
  // A choice made while the list's signals are held still changes the text
  // its box shows, and new entries still change its model.
  connect(&list, &QComboBox::currentIndexChanged, this, keep);
  if (QLineEdit* box = list.lineEdit()) connect(box, &QLineEdit::textChanged, this, keep);
  QAbstractItemModel* model = list.model();
  connect(model, &QAbstractItemModel::rowsInserted, this, keep);
  connect(model, &QAbstractItemModel::rowsRemoved, this, keep);
  connect(model, &QAbstractItemModel::modelReset, this, keep);
  connect(model, &QAbstractItemModel::dataChanged, this, keep);
}

bool ValuationTab::tab_event(QObject* watched, QEvent* event) { return QWidget::eventFilter(watched, event); }

}  // namespace qv
