// A host program of the link library: it loads libQVODBC.so with dlopen,
// passes its own tables and drives the wizard by its control names.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database_schema.h"
#include "qvodbc.h"
#include "test_dir.h"
#include "working_db_schema.h"

namespace {

struct Library {
  void* handle = dlopen(QV_QVODBC_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  QVODBC_AbiVersion_Fn version = fn<QVODBC_AbiVersion_Fn>("QVODBC_AbiVersion");
  QVODBC_CreateConn_Fn create = fn<QVODBC_CreateConn_Fn>("QVODBC_CreateConn");
  QVODBC_DestroyConn_Fn destroy = fn<QVODBC_DestroyConn_Fn>("QVODBC_DestroyConn");
  QVODBC_SetPromptHandler_Fn set_handler = fn<QVODBC_SetPromptHandler_Fn>("QVODBC_SetPromptHandler");
  template <class F>
  F fn(const char* name) {
    return handle ? reinterpret_cast<F>(dlsym(handle, name)) : nullptr;
  }
};

Library& lib() {
  static Library l;
  return l;
}

QApplication& app() {
  static int argc = 1;
  static char name[] = "qvodbc_host";
  static char* argv[] = {name, nullptr};
  // Never destroyed: the library's Qt objects outlive the test's statics.
  static QApplication* a = new QApplication(argc, argv);
  return *a;
}

// The boxes the library showed, answered from a queue (OK, or No for a
// question, when empty).
struct Boxes {
  std::vector<std::string> texts;
  std::vector<int32_t> answers;
  static int32_t handle(const QVODBCPrompt* p, void* user) {
    auto* self = static_cast<Boxes*>(user);
    self->texts.push_back(p->text);
    if (!self->answers.empty()) {
      const int32_t a = self->answers.front();
      self->answers.erase(self->answers.begin());
      return a;
    }
    return p->buttons == 3 ? 4 : 0;  // Yes/No questions: No
  }
};

struct HostTables {
  qv::Table PL, BS, Adj, SHEqty;
  HostTables(bool aus, int cols) : PL(aus ? 96 : 208, cols), BS(aus ? 161 : 196, cols), Adj(aus ? 47 : 50, cols),
                                   SHEqty(40, cols) {
    for (qv::Table* t : {&PL, &BS, &Adj, &SHEqty})
      for (int c = 1; c <= cols; ++c) (*t)(3, c) = qv::Cell(int32_t{100 + c});
  }
  bool same(const HostTables& o) const {
    auto eq = [](const qv::Table& a, const qv::Table& b) {
      if (a.rows() != b.rows() || a.cols() != b.cols()) return false;
      for (int r = 1; r <= a.rows(); ++r)
        for (int c = 1; c <= a.cols(); ++c)
          if (!(a(r, c) == b(r, c))) return false;
      return true;
    };
    return eq(PL, o.PL) && eq(BS, o.BS) && eq(Adj, o.Adj) && eq(SHEqty, o.SHEqty);
  }
};

using Conn = std::unique_ptr<QVODBCConn, QVODBC_DestroyConn_Fn>;
Conn make_conn() { return Conn(lib().create(), lib().destroy); }

template <class W>
W* find(QWidget* root, const char* name) {
  W* w = root->findChild<W*>(name);
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// Runs `drive` on the wizard once it is shown. A wizard the script leaves
// open fails the test and is closed, so the modal call returns.
void when_shown(std::function<void(QWidget*)> drive) {
  QTimer::singleShot(0, [drive] {
    auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->objectName(), "frmDBLink");
    drive(w);
    if (w->isVisible()) {
      ADD_FAILURE() << "the script left the wizard open";
      w->done(QDialog::Rejected);
    }
  });
}

// Defined first: without a QApplication the library creates nothing.
TEST(QvodbcHost, NoApplicationNoObject) {
  ASSERT_NE(lib().handle, nullptr) << dlerror();
  ASSERT_NE(lib().create, nullptr);
  EXPECT_EQ(lib().version(), QVODBC_ABI_VERSION);
  EXPECT_EQ(lib().create(), nullptr);
  // Only the QVODBC_ entry points are exported: a program function found
  // through the handle comes from one of the libraries it depends on (when
  // the program's own libraries are shared), never from the library itself.
  void* internal =
      dlsym(lib().handle, "_ZN2qv19Get_DataType_NumberERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE");
  Dl_info where{};
  if (internal && dladdr(internal, &where) != 0 && where.dli_fname) {
    EXPECT_NE(std::filesystem::path(where.dli_fname).filename(), std::filesystem::path(QV_QVODBC_LIBRARY).filename());
  }
}

TEST(QvodbcHost, ObjectsShareTheModule) {
  app();
  Conn a = make_conn(), b = make_conn();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->LetComName("Acme"), QVODBC_OK);
  const char* name = nullptr;
  EXPECT_EQ(b->GetComName(&name), QVODBC_OK);
  EXPECT_STREQ(name, "Acme");
  int16_t v = -1;
  EXPECT_EQ(b->NumPeriods(nullptr), QVODBC_BAD_ARGUMENT);
  EXPECT_EQ(b->UpdateDetails(&v), QVODBC_OK);
}

TEST(QvodbcHost, BadArgumentsTouchNothing) {
  app();
  Conn c = make_conn();
  struct Case {
    const char* what;
    int16_t NumCol, N;
    int pl_rows, cols;
  } cases[] = {{"NumCol 0", 0, 0, 96, 0},          {"NumCol 45", 45, 0, 96, 45},
               {"N 45", 44, 45, 96, 44},           {"AUS P&L of 95 rows", 44, 5, 95, 44},
               {"43 columns for NumCol 44", 44, 5, 96, 43}};
  for (const Case& k : cases) {
    HostTables t(true, k.cols);
    t.PL = qv::Table(k.pl_rows, k.cols);
    const HostTables before = t;
    int16_t N = k.N, button = -1;
    EXPECT_EQ(c->Link_To_External_Data_Source(&t.PL, &t.BS, &t.Adj, &t.SHEqty, "", "AUS", &N, k.NumCol, &button, ""),
              QVODBC_BAD_ARGUMENT)
        << k.what;
    EXPECT_TRUE(t.same(before)) << k.what;
    EXPECT_EQ(button, -1);
  }
}

TEST(QvodbcHost, EscIsCancel) {
  app();
  Conn c = make_conn();
  HostTables t(true, 44);
  const HostTables before = t;
  int16_t N = 5, button = 0;
  when_shown([](QWidget* w) { QMetaObject::invokeMethod(w, "reject"); });
  EXPECT_EQ(c->Link_To_External_Data_Source(&t.PL, &t.BS, &t.Adj, &t.SHEqty, "", "aus", &N, 44, &button, ""),
            QVODBC_OK);
  EXPECT_EQ(button, 2);
  EXPECT_EQ(N, 5);
  EXPECT_TRUE(t.same(before));
}

// Maps the fixture data source's Results table by hand (items 1 <- Yr,
// 2 <- Mths, 3 <- Sales, 4 <- OthInc, or those given; CompanyID 10, Division
// North; the years 2001 to 2003, kept as text in the source) and finishes the
// run.
void link_the_fixture(QWidget* w, const std::vector<int>& mapped = {1, 2, 3, 4}) {
  auto* server = find<QComboBox>(w, "cboServer");
  server->setCurrentText("QvLinkFixture");
  QMetaObject::invokeMethod(server, "activated", Q_ARG(int, server->currentIndex()));
  auto* step = find<QPushButton>(w, "cmdBttn_0");
  step->click();  // connect
  find<QComboBox>(w, "cboTableName")->setCurrentText("Results");
  find<QPushButton>(w, "bttnTable_0")->click();
  step->click();  // link the table
  auto* items = find<QListWidget>(w, "lstFieldNames");
  auto* grid = find<QTableWidget>(w, "MSFlexGrid1");
  for (int item : mapped) {  // grid rows 3 to 6
    QMetaObject::invokeMethod(items, "itemDoubleClicked", Q_ARG(QListWidgetItem*, items->item(item - 1)));
    QMetaObject::invokeMethod(grid, "cellDoubleClicked", Q_ARG(int, item + 2), Q_ARG(int, 0));
  }
  auto* keys = find<QListWidget>(w, "lstKeyFields");
  keys->setCurrentRow(0);
  find<QPushButton>(w, "cmdSelKeyField_0")->click();
  find<QComboBox>(w, "MatchCase_0")->setCurrentText("10");
  keys->setCurrentRow(1);
  find<QPushButton>(w, "cmdSelKeyField_1")->click();
  find<QComboBox>(w, "MatchCase_1")->setCurrentText("North");
  keys->setCurrentRow(3);  // Yr: the year key field
  find<QPushButton>(w, "cmdSelKeyField_3")->click();
  find<QLineEdit>(w, "txtStartYr")->setText("2001");
  find<QLineEdit>(w, "txtEndYr")->setText("2003");
  step->click();  // finish
}

struct FixtureHost {
  QApplication& application = app();
  qv::testing::TestDir dir;
  std::string db = dir.file("host.mdb");
  Boxes boxes;
  Conn c = make_conn();
  FixtureHost() {
    qv::create_working_database(db, qv::working_db::tables());
    lib().set_handler(&Boxes::handle, &boxes);
  }
  ~FixtureHost() { lib().set_handler(nullptr, nullptr); }
  bool shown(const std::string& text) const {
    return std::find(boxes.texts.begin(), boxes.texts.end(), text) != boxes.texts.end();
  }
};

// Appended to a 5-period host of either layout; the host's "us" is the US
// layout, its changes in equity cleared, merged and carried forward.
TEST(QvodbcHost, AppendFromTheFixtureSource) {
  for (const char* country : {"AUS", "us"}) {
    SCOPED_TRACE(country);
    const bool aus = std::string(country) == "AUS";
    const int sales = aus ? 3 : 5, other = aus ? 5 : 6;  // the P&L rows of items 3 and 4
    FixtureHost h;
    HostTables t(aus, 44);
    t.SHEqty(19, 5) = qv::Cell(int32_t{777});  // retained earnings before adjustments
    int16_t N = 5, button = 0;
    when_shown([](QWidget* w) {
      link_the_fixture(w);
      find<QRadioButton>(w, "optAppendLast")->click();
      find<QPushButton>(w, "cmdBttn_2")->click();  // start, links not saved
    });
    ASSERT_EQ(h.c->Link_To_External_Data_Source(&t.PL, &t.BS, &t.Adj, &t.SHEqty, h.db.c_str(), country, &N, 44,
                                                 &button, ""),
              QVODBC_OK);
    EXPECT_EQ(button, 3);
    EXPECT_EQ(N, 5);
    EXPECT_TRUE(h.shown("You have unsaved linked data. Do you want to save before you exit this screen?"));
    int16_t periods = 0, year = 0, months = 0, end_month = 0, updated = -1;
    h.c->NumPeriods(&periods);
    h.c->LastYear(&year);
    h.c->LastMonth(&months);
    h.c->YearEndMonth(&end_month);
    h.c->UpdateDetails(&updated);
    EXPECT_EQ(periods, 8);
    EXPECT_EQ(year, 2003);
    EXPECT_EQ(months, 12);
    EXPECT_EQ(end_month, 6);
    EXPECT_EQ(updated, 0);  // declined to save at Start
    EXPECT_EQ(t.PL(3, 5), qv::Cell(int32_t{105}));  // kept
    EXPECT_EQ(t.PL(sales, 6), qv::Cell(int32_t{1000}));
    EXPECT_EQ(t.PL(sales, 8), qv::Cell(int32_t{1200}));  // 1200.5 to a whole number, half to even
    EXPECT_EQ(t.PL(other, 7), qv::Cell(int32_t{20}));
    EXPECT_TRUE(t.PL(sales, 9).is_empty() || t.PL(sales, 9).number() == 0);
    // The year rows the library writes, whole numbers in every placed cell.
    EXPECT_EQ(t.PL(1, 6), qv::Cell(int16_t{2001}));
    EXPECT_EQ(t.PL(1, 8), qv::Cell(int16_t{2003}));
    EXPECT_EQ(t.PL(2, 8), qv::Cell(int16_t{12}));
    // The changes in equity: untouched in the AUS layout; in the US layout
    // cleared from column 6 and the retained earnings carried forward.
    EXPECT_EQ(t.SHEqty(3, 5), qv::Cell(int32_t{105}));
    if (aus) {
      EXPECT_EQ(t.SHEqty(3, 6), qv::Cell(int32_t{106}));
    } else {
      EXPECT_NE(t.SHEqty(3, 6), qv::Cell(int32_t{106}));
      EXPECT_EQ(t.SHEqty(14, 6).number(), 777);
    }
  }
}

// Without "No. Months" the linked periods of a data source are 12 months
// each, the last one too, and the host is told so.
TEST(QvodbcHost, PeriodsWithoutMonthsAreTwelve) {
  FixtureHost h;
  HostTables t(true, 44);
  int16_t N = 3, button = 0;
  when_shown([](QWidget* w) {
    link_the_fixture(w, {1, 3, 4});
    find<QPushButton>(w, "cmdBttn_2")->click();  // start over all 3 periods
  });
  ASSERT_EQ(
      h.c->Link_To_External_Data_Source(&t.PL, &t.BS, &t.Adj, &t.SHEqty, h.db.c_str(), "AUS", &N, 44, &button, ""),
      QVODBC_OK);
  EXPECT_EQ(button, 3);
  EXPECT_TRUE(h.shown("No number of months was retrieved for the linked periods: each period without one is taken "
                      "as 12 months. Map \"No. Months\" of the Statutory Profit & Loss to take them from the source."));
  int16_t months = 0;
  h.c->LastMonth(&months);
  EXPECT_EQ(months, 12);
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(t.PL(1, p), qv::Cell(int16_t(2000 + p))) << p;
    EXPECT_EQ(t.PL(2, p), qv::Cell(int16_t{12})) << p;
  }
}

// A host of 24 columns with 22 periods: appending three is refused with the
// host's limit; cancelled, nothing changes.
TEST(QvodbcHost, AppendPastTheHostsColumnsIsRefused) {
  FixtureHost h;
  HostTables t(true, 24);
  const HostTables before = t;
  int16_t N = 22, button = 0;
  when_shown([](QWidget* w) {
    link_the_fixture(w);
    find<QRadioButton>(w, "optAppendLast")->click();
    find<QPushButton>(w, "cmdBttn_1")->click();  // cancel, links not saved
  });
  ASSERT_EQ(
      h.c->Link_To_External_Data_Source(&t.PL, &t.BS, &t.Adj, &t.SHEqty, h.db.c_str(), "AUS", &N, 24, &button, ""),
      QVODBC_OK);
  EXPECT_EQ(button, 2);
  EXPECT_EQ(N, 22);
  EXPECT_TRUE(h.shown("Error. Total number of years exceeds the maximum allowable of 24 years. Reduce number of years "
                      "to add then try again."));
  EXPECT_TRUE(t.same(before));
}

// A damaged workbook picked in the library's workbook dialog is read by the
// reader beside the library: the host hears the message naming the file, the
// dialog and the wizard stay open, and on Cancel its tables are unchanged.
TEST(QvodbcHost, ADamagedWorkbookLeavesTheHostRunning) {
  FixtureHost h;
  HostTables t(true, 44);
  const HostTables before = t;
  const std::string folder = QV_LINK_TESTDATA "/damaged";
  bool dialog_stayed = false, wizard_stayed = false;
  int16_t N = 5, button = 0;
  when_shown([&](QWidget* w) {
    QTimer::singleShot(0, [&] {
      QWidget* d = QApplication::activeModalWidget();
      ASSERT_NE(d, nullptr);
      ASSERT_EQ(d->objectName(), "frmGetDBase");
      auto* dir = find<QLineEdit>(d, "Dir1");
      dir->setText(QString::fromStdString(folder));
      QMetaObject::invokeMethod(dir, "editingFinished");
      auto* files = find<QListWidget>(d, "File1");
      const auto items = files->findItems("one_byte_changed.xls", Qt::MatchExactly);
      ASSERT_EQ(items.size(), 1);
      QMetaObject::invokeMethod(files, "itemDoubleClicked", Q_ARG(QListWidgetItem*, items[0]));
      find<QPushButton>(d, "cmdConnect")->click();
      dialog_stayed = d->isVisible();
      find<QPushButton>(d, "cmdCancel")->click();
    });
    auto* server = find<QComboBox>(w, "cboServer");
    server->setCurrentText("Spreadsheet Workbook (*.xls)");
    QMetaObject::invokeMethod(server, "activated", Q_ARG(int, server->currentIndex()));
    wizard_stayed = w->isVisible();
    find<QPushButton>(w, "cmdBttn_1")->click();  // cancel
  });
  ASSERT_EQ(
      h.c->Link_To_External_Data_Source(&t.PL, &t.BS, &t.Adj, &t.SHEqty, h.db.c_str(), "AUS", &N, 44, &button, ""),
      QVODBC_OK);
  EXPECT_TRUE(dialog_stayed);
  EXPECT_TRUE(wizard_stayed);
  EXPECT_EQ(h.boxes.texts, std::vector<std::string>{"Error occurred in connecting to Excel Spreadsheet.\n\nThe file \"" +
                                                     folder + "/one_byte_changed.xls\" is damaged or is not an Excel "
                                                     "97-2003 workbook."});
  EXPECT_EQ(button, 2);
  EXPECT_EQ(N, 5);
  EXPECT_TRUE(t.same(before));
}

// A password that reads like connection settings: the library's wizard
// connects to the chosen data source's own database and shows it nowhere.
TEST(QvodbcHost, AHostileLoginConnectsToTheChosenSource) {
  FixtureHost h;
  HostTables t(true, 44);
  const std::string other = h.dir.file("other.db");
  const std::string password = "a};Database=" + other + ";{b";
  std::vector<std::string> tables;
  int16_t N = 5, button = 0;
  when_shown([&](QWidget* w) {
    auto* server = find<QComboBox>(w, "cboServer");
    server->setCurrentText("QvLinkFixture");
    QMetaObject::invokeMethod(server, "activated", Q_ARG(int, server->currentIndex()));
    find<QLineEdit>(w, "txtUID")->setText("analyst");
    find<QLineEdit>(w, "txtPWD")->setText(QString::fromStdString(password));
    find<QPushButton>(w, "cmdBttn_0")->click();  // connect
    auto* list = find<QComboBox>(w, "cboTableName");
    for (int i = 0; i < list->count(); ++i) tables.push_back(list->itemText(i).toStdString());
    find<QPushButton>(w, "cmdBttn_1")->click();  // cancel
  });
  ASSERT_EQ(
      h.c->Link_To_External_Data_Source(&t.PL, &t.BS, &t.Adj, &t.SHEqty, h.db.c_str(), "AUS", &N, 44, &button, ""),
      QVODBC_OK);
  std::sort(tables.begin(), tables.end());
  EXPECT_EQ(tables, (std::vector<std::string>{"Balances", "Results"}));
  EXPECT_FALSE(std::filesystem::exists(other));
  for (const std::string& text : h.boxes.texts) EXPECT_EQ(text.find(password), std::string::npos) << text;
}

}  // namespace
