#include "refusal.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVBoxLayout>

#include "form_helpers.h"
#include "scripted_prompter.h"

namespace qv {
namespace {

class StatusText : public ::testing::Test {
 protected:
  StatusText() {
    main_.setCentralWidget(area_);
    main_.show();
    QApplication::processEvents();
  }
  ~StatusText() override { Show_Status_Text({}); }

  testing::ScriptedPrompter prompter_;
  QMainWindow main_;
  QMdiArea* area_ = new QMdiArea;
};

// Where a refused cell stands: a dialog of its own, a screen of the main
// window's document area, or a window of its own.
struct Place {
  QWidget* frame;
  QLineEdit* cell;
};

Place in_dialog(QMdiArea&) {
  auto* dialog = new QDialog;
  auto* cell = new QLineEdit(dialog);
  (new QVBoxLayout(dialog))->addWidget(cell);
  dialog->show();
  return {dialog, cell};
}

Place on_screen(QMdiArea& area) {
  auto* screen = new QWidget;
  auto* cell = new QLineEdit(screen);
  (new QVBoxLayout(screen))->addWidget(cell);
  QMdiSubWindow* window = area.addSubWindow(screen);
  window->show();
  return {window, cell};
}

Place alone(QMdiArea&) {
  auto* cell = new QLineEdit;
  cell->show();
  return {cell, cell};
}

// The reason a refused or red cell gives in the status bar goes with the
// cell: when the cell is destroyed, and when its dialog, window or screen
// closes, by whatever way it closes.
TEST_F(StatusText, TheReasonGoesWithTheCellAndWhatItStandsOn) {
  struct Way {
    const char* what;
    std::function<void(Place&)> go;
  };
  const Way ways[] = {
      {"the cell destroyed", [](Place& p) { delete p.cell; }},
      {"the frame hidden", [](Place& p) { p.frame->hide(); }},
      {"the frame closed", [](Place& p) { p.frame->close(); }},
      {"the frame destroyed", [](Place& p) { delete p.frame; }},
  };
  const std::function<Place(QMdiArea&)> places[] = {in_dialog, on_screen, alone};
  const std::function<void(QLineEdit&)> refusals[] = {
      [](QLineEdit& cell) { Refuse_Entry(&cell, kAmountRule); },
      [](QLineEdit& cell) { Lock_TextBox_Red(cell, kAmountRule); },
  };
  for (const Way& way : ways) {
    for (size_t where = 0; where < std::size(places); ++where) {
      for (size_t how = 0; how < std::size(refusals); ++how) {
        SCOPED_TRACE(::testing::Message() << way.what << ", place " << where << ", refusal " << how);
        Place place = places[where](*area_);
        const QPointer<QWidget> frame = place.frame;
        refusals[how](*place.cell);
        EXPECT_EQ(Status_Text().toStdString(), kAmountRule);
        way.go(place);
        EXPECT_EQ(Status_Text(), "");
        delete frame.data();  // hidden or closed, it goes all the same
      }
    }
  }
}

// Only the cell the text was shown for takes it away: a later reason of
// another cell, and a text of no cell, stay while the first cell goes.
TEST_F(StatusText, OnlyTheCellOfTheTextShownTakesItAway) {
  Place first = in_dialog(*area_);
  std::unique_ptr<QWidget> first_frame(first.frame);
  Place second = on_screen(*area_);
  Refuse_Entry(first.cell, kAmountRule);
  Refuse_Entry(second.cell, kDigitsRule);
  first_frame.reset();
  EXPECT_EQ(Status_Text().toStdString(), kDigitsRule);

  Show_Status_Text(kFigureRule);
  delete second.frame;
  EXPECT_EQ(Status_Text().toStdString(), kFigureRule);

  Show_Status_Text({});
  EXPECT_EQ(Status_Text(), "");
}

}  // namespace
}  // namespace qv
