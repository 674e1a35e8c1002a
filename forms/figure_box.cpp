#include "figure_box.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>

#include "year_column_grid.h"

namespace qv {
namespace {

// Watches one box: refits it after a change of its text, size or focus.
// "###" stands on a label over the box's text, in the box's colours, so the
// box's own text is left as it is.
class FigureFitter : public QObject {
 public:
  explicit FigureFitter(QLineEdit& box) : QObject(&box), box_(box), font_(box.font()), tip_(box.toolTip()), hashes_(new QLabel(&box)) {
    setObjectName("FigureFitter");
    hashes_->setObjectName("lblFigureTooWide");
    hashes_->setText(kFigureTooWide);
    hashes_->setAttribute(Qt::WA_TransparentForMouseEvents);
    hashes_->setAutoFillBackground(true);
    hashes_->hide();
    box.installEventFilter(this);
    connect(&box, &QLineEdit::textChanged, this, [this] { fit(); });
    fit();
  }

  bool shows_hashes() const { return !hashes_->isHidden(); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &box_ && !fitting_) {
      switch (event->type()) {
        case QEvent::Resize:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::ReadOnlyChange:
        case QEvent::PaletteChange: fit(); break;
        case QEvent::FontChange: font_ = box_.font(); fit(); break;
        case QEvent::ToolTipChange: tip_ = box_.toolTip(); break;
        default: break;
      }
    }
    return false;
  }

 private:
  void fit() {
    fitting_ = true;
    const QString text = box_.text();
    const std::optional<QFont> font = font_to_show(box_, font_, text);
    box_.setFont(font.value_or(font_));
    // While the analyst types in an entry box, the box shows what is typed.
    const bool editing = box_.hasFocus() && !box_.isReadOnly();
    const bool hashes = !font && !editing;
    box_.setToolTip(font ? tip_ : text);
    if (hashes) {
      QPalette palette = hashes_->palette();
      palette.setColor(QPalette::Window, box_.palette().color(QPalette::Base));
      palette.setColor(QPalette::WindowText, box_.palette().color(QPalette::Text));
      hashes_->setPalette(palette);
      hashes_->setFont(font_);
      hashes_->setAlignment(box_.alignment());
      const int inset = box_.hasFrame() ? 1 : 0;  // inside the frame, over all of the text
      hashes_->setGeometry(box_.rect().adjusted(inset, inset, -inset, -inset));
      hashes_->show();
      hashes_->raise();
    } else {
      hashes_->hide();
    }
    fitting_ = false;
  }

  QLineEdit& box_;
  QFont font_;
  QString tip_;  // the box's own tool tip, shown while the figure fits
  QLabel* hashes_;
  bool fitting_ = false;
};

FigureFitter* fitter_of(const QLineEdit& box) {
  return static_cast<FigureFitter*>(box.findChild<QObject*>("FigureFitter", Qt::FindDirectChildrenOnly));
}

}  // namespace

void Fit_Figure_Box(QLineEdit& box) {
  if (!fitter_of(box)) new FigureFitter(box);
}

QString Shown_Figure(const QLineEdit& box) {
  const FigureFitter* fitter = fitter_of(box);
  return fitter && fitter->shows_hashes() ? QString(kFigureTooWide) : box.text();
}

}  // namespace qv
