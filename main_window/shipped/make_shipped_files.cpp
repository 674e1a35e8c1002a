// Build step: writes the files shipped beside the program into its folder.
//   make_shipped_files --password-file FILE --output FOLDER
// The default lock password is read from FILE (an owner-only file of the
// build tree) and is never printed.

#include <cstring>
#include <iostream>
#include <string>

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
  std::cerr << "usage: make_shipped_files --password-file FILE --output FOLDER\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string password_file, output;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--password-file") == 0 && i + 1 < argc)
      password_file = argv[++i];
    else if (std::strcmp(argv[i], "--output") == 0 && i + 1 < argc)
      output = argv[++i];
    else
      return usage();
  }
  if (password_file.empty() || output.empty()) return usage();

  ConsolePrompter prompter;
  qv::set_prompter(&prompter);
  int rc = 0;
  try {
    qv::shipped::Write_Shipped_Files(output, qv::shipped::Read_Lock_Password_File(password_file));
  } catch (const std::exception& e) {
    std::cerr << "make_shipped_files: " << e.what() << '\n';
    rc = 1;
  }
  qv::set_prompter(nullptr);
  return rc;
}
