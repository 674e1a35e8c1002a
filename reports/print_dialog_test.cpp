// The print dialog offscreen: its state at load, the coupled boxes of the US
// layout, the copies box, printing, the printer set-up and the print order
// it leaves for the toolbar's print.
#include "print_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

#include "qt_page_target.h"
#include "report_print_test_support.h"
#include "scripted_prompter.h"
#include "screenshot.h"

namespace qv {
namespace {

using testing::printing_company;
using testing::read_jobs;

// The fixture keeps the prompter, the view and the main window alive around each test. The dialog
// holds a reference to view_, which is declared before main_ and so is destroyed after it.
class PrintDialog : public ::testing::Test {
 protected:
  // Showing the dialog only posts some of its events, so they are processed here before a test
  // looks at the widgets. The pointer is also kept in dialog_, a QPointer, which turns null once
  // the dialog is deleted.
  frmPrint* load(AppState& s) {
    dialog_ = Show_Print_Dialog(s, view_, &main_);
    QApplication::processEvents();
    return dialog_;
  }

  testing::ScriptedPrompter prompter_;
  RecordingMainWindowView view_;
  QWidget main_;
  QPointer<frmPrint> dialog_;
};

TEST_F(PrintDialog, FreshLoad) {
  main_.show();
  auto s = printing_company("AUS", 3);
  // Starts from the opposite order, so that finding Reverse below proves the load wrote it.
  s->company.PrintOrder = CompanyState::PrintOrderKind::Normal;
  frmPrint* d = load(*s);
  EXPECT_EQ(d->windowTitle(), "PRINT");
  EXPECT_EQ(d->windowModality(), Qt::WindowModal);
  EXPECT_TRUE(main_.isEnabled());  // kept from input by the dialog, not disabled
  for (int i = 0; i < kReportBoxes; ++i) EXPECT_FALSE(d->Report(i)->isChecked()) << i;
  EXPECT_EQ(d->NumCopies()->text(), "1");
  EXPECT_TRUE(d->PrintOpt(1)->isChecked());
  EXPECT_EQ(s->company.PrintOrder, CompanyState::PrintOrderKind::Reverse);
  EXPECT_TRUE(d->optZero()->isChecked());
  EXPECT_TRUE(d->cmdPrint()->isDefault());
  EXPECT_EQ(d->Report(kBoxStatPL)->text(), "Statutory Profit && Loss");  // shows one ampersand
  // Australian layout: no changes in equity, no detailed P&L.
  EXPECT_FALSE(d->Report(kBoxChangeSHEqty)->isEnabled());
  // isHidden asks whether the frame itself was hidden, whatever the state of its parents;
  // isVisible would also be false if a parent were not shown.
  EXPECT_TRUE(d->DetailFrame()->isHidden());
  Save_Screenshot(*d, "print_dialog_aus_reports");
}

TEST_F(PrintDialog, UsDetailedReportGoesWithTheValueBasedPL) {
  auto s = printing_company("US", 3);
  frmPrint* d = load(*s);
  EXPECT_TRUE(d->Report(kBoxChangeSHEqty)->isEnabled());
  EXPECT_FALSE(d->DetailFrame()->isHidden());
  // click() emits pressed, released and clicked as a user's mouse would, whereas setChecked emits
  // none of them. The coupling of the two boxes is therefore driven by clicks here.
  d->Report(kBoxDetailed)->click();
  EXPECT_TRUE(d->Report(kBoxVBAPL)->isChecked());
  d->Report(kBoxVBAPL)->click();
  EXPECT_FALSE(d->Report(kBoxDetailed)->isChecked());
  // "Cance&l Selection" clears 0 to 12 and keeps 13 and 14.
  for (int i = 0; i < kReportBoxes; ++i) d->Report(i)->setChecked(true);
  d->cmdCancel()->click();
  // This range includes box 10, "All", so the option is cleared together with the reports.
  for (int i = 0; i <= 12; ++i) EXPECT_FALSE(d->Report(i)->isChecked()) << i;
  EXPECT_TRUE(d->Report(kBoxChangeSHEqty)->isChecked());
  EXPECT_TRUE(d->Report(kBoxDetailed)->isChecked());
  Save_Screenshot(*d, "print_dialog_us_reports");
  d->SSTab1()->setCurrentIndex(1);
  Save_Screenshot(*d, "print_dialog_us_options");
}

TEST_F(PrintDialog, CopiesBox) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "1"}, {"0", "1"}, {"-3", "1"}, {"abc", "1"}, {"250", "99"}, {"7", "7"}, {" 12 ", "12"}, {"2.5", "1"}};
  for (const auto& [typed, shown] : cases) EXPECT_EQ(Normalise_Copies_Text(typed), shown) << typed;
  // Here the two functions part: "0" and "-3" print nothing, although the box would turn them into
  // "1" on losing the focus. For "abc" and "250" they agree.
  EXPECT_EQ(Copies_To_Print("0"), 0);
  EXPECT_EQ(Copies_To_Print("-3"), 0);
  EXPECT_EQ(Copies_To_Print("abc"), 1);
  EXPECT_EQ(Copies_To_Print("250"), 99);

  auto s = printing_company("AUS", 3);
  frmPrint* d = load(*s);
  d->NumCopies()->setText("250");
  d->NumCopies_LostFocus();
  EXPECT_EQ(d->NumCopies()->text(), "99");
  d->NumCopies()->setText("abc");
  d->NumCopies_LostFocus();
  EXPECT_EQ(d->NumCopies()->text(), "1");
}

TEST_F(PrintDialog, PrintKeepsTheDialogOpenAndCloseLeavesTheOrderForTheToolbar) {
  testing::RecordingPageTarget printer;
  auto s = printing_company("AUS", 3);
  frmPrint* d = load(*s);
  d->Report(kBoxWACC)->setChecked(true);
  d->NumCopies()->setText("2");
  d->PrintOpt(0)->click();
  d->cmdPrint()->click();
  // The cost of capital has one row page, and the three periods fit one page across, so two copies
  // make two jobs.
  EXPECT_EQ(printer.sent.size(), 2u);
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(view_.progress_bar_visible);

  d->cmdClose()->click();
  QApplication::processEvents();
  // processEvents does not carry out a deleteLater posted outside a running event loop, so the
  // deferred deletion is sent explicitly. Without it dialog_ would still point to the closed
  // dialog.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(dialog_.isNull());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(s->company.PrintOrder, CompanyState::PrintOrderKind::Normal);
  // Drops the dialog's two jobs, so that the count below covers the toolbar's run alone.
  printer.sent.clear();
  s->company.CurrScreenType = ScreenCode::BSRep;  // value-based balance sheet: three pages
  Print_Reports(*s, view_, {});
  ASSERT_EQ(printer.sent.size(), 3u);
  // In the normal order page 1, rows 1 to 48, goes out first.
  EXPECT_EQ(testing::read_job(printer.sent.front()).page, 1);

  // Loading again puts the order back to Reverse, so the user's choice lasts only until the dialog
  // is next opened.
  load(*s);
  EXPECT_EQ(s->company.PrintOrder, CompanyState::PrintOrderKind::Reverse);
}

TEST_F(PrintDialog, ABadTableIsReportedAndTheDialogStays) {
  testing::RecordingPageTarget printer;
  auto s = printing_company("AUS", 3);
  // The report reads item rows 1 to 15 of this table, so a 2 by 2 table makes the run fail while
  // it is printing.
  s->engine.WACC_Arr.dimension(2, 2);
  frmPrint* d = load(*s);
  d->Report(kBoxWACC)->setChecked(true);
  d->cmdPrint()->click();
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].title, "Quarvex");
  // The progress bar has to be gone after a failed run too, not only after a finished one.
  EXPECT_FALSE(view_.progress_bar_visible);
  EXPECT_TRUE(d->isVisible());
}

TEST_F(PrintDialog, PrinterSetupToAFileSendsEachRunToOnePdf) {
  QTemporaryDir dir;
  const QString path = dir.filePath("run.pdf");
  QtPageTarget system;
  // The target is a local object, so the previous one is put back before the first ASSERT, which
  // could leave the test early.
  PageTarget* previous = set_printer(&system);
  auto s = printing_company("US", 2);
  frmPrint* d = load(*s);
  // The analyst picks "Print to File" in the set-up dialog.
  prompter_.on_printer_setup = [&] {
    system.qprinter().setOutputFormat(QPrinter::PdfFormat);
    system.qprinter().setOutputFileName(path);
    return true;
  };
  d->cmdSetUp()->click();
  EXPECT_EQ(prompter_.printer_setups, 1);
  d->Report(kBoxStatBS)->setChecked(true);
  d->Report(kBoxWACC)->setChecked(true);
  d->cmdPrint()->click();
  set_printer(previous);
  EXPECT_TRUE(prompter_.messages.empty());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray pdf = f.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  // One page for each job: the cost of capital's and the balance sheet's four.
  EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page\\b(?!s)")), 5);
}

}  // namespace
}  // namespace qv
