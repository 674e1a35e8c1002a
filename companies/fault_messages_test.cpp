// What the analyst is told when a command cannot write the working
// database: the cause as the failing call returned it (a full disk, an
// input/output error, a read-only medium), never the engine's words nor the
// possible causes of a damaged database; and the file as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "company_save.h"
#include "core_test_support.h"
#include "delete_companies.h"
#include "demo_companies.h"
#include "io_fault_vfs.h"
#include "kept_connection.h"
#include "quarvel_gen_func.h"
#include "reset_all_tables.h"
#include "statement_table_test_support.h"
#include "working_databases.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using Fault = testing::IoFaultVfs::Fault;

class FaultMessages : public testing::WorkingDbTest {
 protected:
  FaultMessages() {
    const shipped::DemoCompany& demo = shipped::Demo_Company_AUS();
    company().CurrCountry = demo.country;
    Initialisation(state(), test_writes(state()), view_);
    shipped::Fill_Demo_Company(state(), test_writes(state()), demo);
    shipped::Save_Demo_Company(state());
    close_working_connection(state().working_database);
    pristine_ = testing::file_bytes(path());
  }
  // The file as it was before each command.
  void put_back() {
    close_working_connection(state().working_database);
    fs::remove(path() + "-journal");
    std::ofstream(path(), std::ios::binary | std::ios::trunc) << pristine_;
  }
  // The three commands that write the file; true when one says it was done.
  bool save() {
    company().CurrYearEndMonth = 9;
    company().FileChanged = 1;
    return Save_Current_Company(state(), view_);
  }
  bool remove() {
    const std::string name = shipped::Demo_Company_AUS().name;
    return Delete_Company(state(), {name, "", QuarvelGenFunc().GetComCode(path(), name, "AUS"), 0});
  }
  bool compact() { return Compress_Database(state(), "work", dir_.path().string()) == DBaseOutcome::Done; }

  std::string pristine_;
  RecordingMainWindowView view_;
};

// The journal cannot be made (its open fails with a full disk, an
// input/output error or a read-only medium), or every file operation fails
// from the journal's first write on, the opens after it too (a full disk, a
// disk that broke): each command says so, naming the file, and leaves it
// as it was.
TEST_F(FaultMessages, EachCommandNamesTheCauseTheFailingCallReturned) {
  struct Command {
    const char* what;
    std::function<bool()> run;
  };
  const std::vector<Command> commands = {
      {"a save", [&] { return save(); }},
      {"a deletion", [&] { return remove(); }},
      {"a compaction", [&] { return compact(); }},
  };
  enum class Where { JournalsOpen, FromTheJournalsFirstWrite };
  struct Row {
    const char* what;
    Where where;
    Fault fault;
    std::string says;
  };
  const std::vector<Row> rows = {
      {"the journal's open: a full disk", Where::JournalsOpen, Fault::DiskFull,
       "The disk holding " + path() + " is full"},
      {"the journal's open: an input/output error", Where::JournalsOpen, Fault::InputOutput,
       "The disk holding " + path() + " failed to read or write it (an input/output error)"},
      {"the journal's open: a read-only medium", Where::JournalsOpen, Fault::ReadOnlyMedium,
       path() + " is on a read-only disk or medium"},
      {"every operation from the journal's first write: a full disk", Where::FromTheJournalsFirstWrite, Fault::DiskFull,
       "The disk holding " + path() + " is full"},
      {"every operation from the journal's first write: an input/output error", Where::FromTheJournalsFirstWrite,
       Fault::InputOutput, "The disk holding " + path() + " failed to read or write it (an input/output error)"},
  };
  for (const Command& command : commands) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(command.what) + ", " + row.what);
      put_back();
      prompter_.messages.clear();
      bool done = false;
      {
        testing::IoFaultVfs disk;
        keep_working_connection(state().working_database, path());  // through the failing disk
        if (row.where == Where::JournalsOpen)
          disk.fail_opens_for_writing("-journal", row.fault);
        else
          disk.fail_from_first_write_of("-journal", row.fault);
        done = command.run();
        close_working_connection(state().working_database);
      }
      EXPECT_FALSE(done);
      EXPECT_TRUE(testing::file_bytes(path()) == pristine_);
      ASSERT_EQ(prompter_.messages.size(), 1u);
      const std::string& text = prompter_.messages[0].text;
      EXPECT_NE(text.find(row.says), std::string::npos) << text;
      std::vector<std::string> never = {"Possible causes", "unable to open", "disk I/O", "database or disk"};
      if (row.fault != Fault::ReadOnlyMedium) never.push_back("read-only");
      for (const std::string& words : never) EXPECT_EQ(text.find(words), std::string::npos) << words << " in: " << text;
    }
  }
}

}  // namespace
}  // namespace qv
