#pragma once
// The toolbar's panel that names the open company (CurrCom): a sunken panel
// at least as wide as designed that takes the room the toolbar's buttons
// leave. A name too long for that room is shown cut, with "…" at its end;
// the whole name stays the panel's text and is its tool tip.

#include <QLabel>
#include <QString>

class QPaintEvent;

namespace qv {

class CompanyPanel : public QLabel {
  Q_OBJECT
 public:
  explicit CompanyPanel(QWidget* parent = nullptr);

  // Names the company ("" for none): the text and the tool tip.
  void show_name(const QString& name);
  // The name as the panel draws it, cut to its width when it does not fit.
  QString shown_text() const;

  // The designed width whatever the name: a long name never widens the
  // toolbar past the window.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect text_room() const;
};

}  // namespace qv
