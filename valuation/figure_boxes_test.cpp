// The valuation screen's boxes never show a figure with digits missing:
// every figure shows whole, in a font of 7 points or more, or as "###" with
// the figure in the tool tip; the share-price and amount boxes show the
// widest 32-bit amount with its cents whole.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <string>
#include <vector>

#include "figure_box.h"
#include "screenshot.h"
#include "valuation_test_support.h"
#include "year_column_grid.h"

namespace qv {
namespace {

using testing::ValuationScreenTest;

// What the analyst sees in the box is the whole figure or "###".
void expect_whole_or_hashes(const QLineEdit& box, const QString& figure) {
  const std::string name = box.objectName().toStdString() + " " + figure.toStdString();
  EXPECT_EQ(box.text(), figure) << name;
  EXPECT_GE(box.font().pointSizeF(), kSmallestAmountPoints) << name;
  if (Shown_Figure(box) == figure) {
    EXPECT_TRUE(shows_whole(box, figure)) << name;
  } else {
    EXPECT_EQ(Shown_Figure(box), kFigureTooWide) << name;
    EXPECT_EQ(box.toolTip(), figure) << name;
  }
}

TEST_F(ValuationScreenTest, EveryBoxShowsItsLargestFigureWholeOrAsHashes) {
  company();
  auto& s = open();
  s.show();
  const double points = controls(s.settings()).txtSharePrice[0]->font().pointSizeF();
  const std::vector<QLineEdit*> figures{
      controls(s.sensitivity()).txtNopat1,         controls(s.sensitivity()).txtCapital1,
      controls(s.sensitivity()).txtNopatInc,       controls(s.sensitivity()).txtCapitalInc,
      controls(s.sensitivity()).txtWACCInc,        controls(s.sensitivity()).txtCurrentSharePrice,
      controls(s.sensitivity()).txtNewSharePrice,  controls(s.target()).txtTargetCurrentPrice,
      controls(s.target()).txtTargetedPrice,       controls(s.target()).txtTargetIncrement,
      controls(s.target()).txtTargetNewSharePrice, controls(s.target()).txtTargetOpenNopat,
      controls(s.target()).txtTargetOpenCapital,   controls(s.target()).txtTargetNopat,
      controls(s.target()).txtTargetCapital,       controls(s.target()).txtTargetWACC,
      controls(s.settings()).txtSharePrice[0],     controls(s.settings()).txtSharePrice[1]};
  const QString widest = kWidestFigure;
  const QString larger = "34,125,783,483.40";                     // shrinks
  const QString largest = "-1,797,693,134,862,315,708,145.00";  // beyond any box
  for (int tab : {5, 6, 0}) {
    controls(s).SSTab1->setCurrentIndex(tab);
    QApplication::processEvents();
    for (QLineEdit* box : figures) {
      if (!box->isVisible()) continue;
      box->setText(widest);
      EXPECT_EQ(Shown_Figure(*box), widest) << box->objectName().toStdString();
      EXPECT_TRUE(shows_whole(*box, widest)) << box->objectName().toStdString();
      box->setText(larger);
      expect_whole_or_hashes(*box, larger);
    }
    // Every box of the tab, its own figures aside, with the largest figure.
    // (The box the analyst is typing in shows what is typed.)
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    std::vector<std::pair<QLineEdit*, QString>> before;
    for (QLineEdit* box : controls(s).SSTab1->currentWidget()->findChildren<QLineEdit*>()) {
      if (!box->findChild<QObject*>("FigureFitter")) continue;
      before.emplace_back(box, box->text());
      box->setText(largest);
      expect_whole_or_hashes(*box, largest);
    }
    if (tab == 5 || tab == 6) {
      // For the picture: the other boxes as they were, the figures large.
      for (const auto& [box, text] : before) box->setText(text);
      for (QLineEdit* box : figures) box->setText(box == controls(s.sensitivity()).txtNopat1 ? widest : larger);
      controls(s.target()).txtTargetOpenNopat->setText(largest);
      Save_Screenshot(s, tab == 5 ? "valuation_sensitivity_largest_figures" : "valuation_target_largest_figures");
    }
  }
  // A figure that fits again shows in the box's own font, without "###".
  QLineEdit* price = controls(s.settings()).txtSharePrice[0];
  price->setText(largest);
  price->setText("3.45");
  EXPECT_EQ(Shown_Figure(*price), "3.45");
  EXPECT_EQ(price->font().pointSizeF(), points);
  EXPECT_TRUE(price->toolTip().isEmpty() || price->toolTip() != largest);
}

}  // namespace
}  // namespace qv
