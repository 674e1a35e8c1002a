// Build steps for the files shipped beside the program.
//   make_shipped_files --password-file FILE --output FOLDER
//     writes a fresh set into FOLDER (the build's own copy, which no analyst
//     uses); the default lock password is read from FILE (an owner-only file
//     of the build tree) and is never printed.
//   make_shipped_files --place FOLDER --into PROGRAM_FOLDER
//     copies each file of the set in FOLDER into the program folder only
//     where none is there: the analyst's files are never written over.

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "prompter.h"
#include "qv_error.h"
#include "shipped_files.h"

namespace {

// Messages the stores would show in a box go to the build's output.
class ConsolePrompter : public qv::Prompter {
 public:
  qv::MsgAnswer show(const qv::MessageRequest& request) override {
    std::cerr << "make_shipped_files: " << request.text << '\n';
    return qv::MsgAnswer::Ok;
  }
  std::optional<std::string> input(const qv::InputRequest&) override { return std::nullopt; }
  std::optional<std::string> file(const qv::FileRequest&) override { return std::nullopt; }
  void beep() override {}
};

int usage() {
  std::cerr << "usage: make_shipped_files --password-file FILE --output FOLDER\n"
               "       make_shipped_files --place FOLDER --into PROGRAM_FOLDER\n";
  return 2;
}

void report(const std::vector<qv::shipped::PlacedFile>& placed, const std::string& into) {
  using Outcome = qv::shipped::PlacedFile::Outcome;
  for (const auto& file : placed) {
    if (file.outcome == Outcome::Placed)
      std::cout << "make_shipped_files: placed " << file.name << " in " << into << '\n';
    else if (file.outcome == Outcome::Skipped)
      std::cerr << "make_shipped_files: " << file.name << " not placed in " << into << ": " << file.reason << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string password_file, output, place, into;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--password-file") == 0 && i + 1 < argc)
      password_file = argv[++i];
    else if (std::strcmp(argv[i], "--output") == 0 && i + 1 < argc)
      output = argv[++i];
    else if (std::strcmp(argv[i], "--place") == 0 && i + 1 < argc)
      place = argv[++i];
    else if (std::strcmp(argv[i], "--into") == 0 && i + 1 < argc)
      into = argv[++i];
    else
      return usage();
  }
  const bool writing = !password_file.empty() && !output.empty() && place.empty() && into.empty();
  const bool placing = !place.empty() && !into.empty() && password_file.empty() && output.empty();
  if (!writing && !placing) return usage();

  ConsolePrompter prompter;
  qv::set_prompter(&prompter);
  int rc = 0;
  try {
    if (writing)
      qv::shipped::Write_Shipped_Files(output, qv::shipped::Read_Lock_Password_File(password_file));
    else
      report(qv::shipped::Place_Missing_Shipped_Files(place, into), into);
  } catch (const std::exception& e) {
    std::cerr << "make_shipped_files: " << e.what() << '\n';
    rc = 1;
  }
  qv::set_prompter(nullptr);
  return rc;
}
