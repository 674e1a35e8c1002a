#include "row_number_check.h"

#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "layering_check.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Folders whose files are not checked: the catalogue, and code that is not
// the program's (benchmarks, the tools).
const std::set<std::string> kPassedOver = {"statement_rows", "bench", "tools"};

bool is_source(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// The line without a // comment.
std::string code_of(const std::string& line) {
  const size_t comment = line.find("//");
  return comment == std::string::npos ? line : line.substr(0, comment);
}

int bare_numbers(const std::string& code) {
  // Most lines hold none of the forms: pass them over before the patterns.
  bool candidate = false;
  for (const char* mark : {"Arr", "_Labels", "_row", "kPL", "kBS"})
    candidate = candidate || code.find(mark) != std::string::npos;
  if (!candidate) return 0;
  static const std::regex kPatterns[] = {
      std::regex(R"(\b(StatPLArr|BSArr|StatPL_Labels|BS_Labels)\s*\(\s*[0-9]+\s*[,)])"),
      std::regex(R"(\.(aus_row|us_row)\s*=\s*[0-9]+)"),
      std::regex(R"(\bk(PL|BS)\w*\s*(\[\s*\])?\s*=\s*\{?\s*[0-9])"),
  };
  int found = 0;
  for (const std::regex& pattern : kPatterns)
    found += static_cast<int>(std::distance(std::sregex_iterator(code.begin(), code.end(), pattern),
                                            std::sregex_iterator()));
  return found;
}

}  // namespace

std::vector<std::string> Check_Row_Numbers(const std::filesystem::path& root,
                                           std::span<const RowNumberException> exceptions) {
  const fs::path base = fs::weakly_canonical(root);
  std::map<std::string, int> allowed;
  for (const RowNumberException& e : exceptions) allowed[e.file] = e.allowed;
  std::map<std::string, int> held;
  std::map<std::string, std::vector<std::string>> lines;
  for (auto it = fs::recursive_directory_iterator(base, fs::directory_options::skip_permission_denied);
       it != fs::recursive_directory_iterator(); ++it) {
    const fs::path& path = it->path();
    const std::string rel = fs::relative(path, base).generic_string();
    if (it->is_directory()) {
      const std::string name = path.filename().string();
      if ((!name.empty() && name[0] == '.') || fs::exists(path / "CMakeCache.txt") || kPassedOver.count(rel))
        it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || !is_source(path) || is_test_file(rel)) continue;
    std::ifstream in(path);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      const int found = bare_numbers(code_of(line));
      if (!found) continue;
      held[rel] += found;
      lines[rel].push_back(rel + ":" + std::to_string(number) + ": " + line);
    }
  }
  std::vector<std::string> problems;
  for (const auto& [file, count] : held) {
    const auto exception = allowed.find(file);
    if (exception != allowed.end() && count <= exception->second) continue;
    if (exception != allowed.end())
      problems.push_back(file + " holds " + std::to_string(count) + " bare statement row numbers, " +
                         std::to_string(exception->second) + " allowed:");
    for (const std::string& l : lines[file]) problems.push_back(l);
  }
  for (const auto& [file, count] : allowed) {
    const int holds = held.count(file) ? held.at(file) : 0;
    if (holds < count)
      problems.push_back(file + " holds " + std::to_string(holds) + " bare statement row numbers, fewer than the " +
                         std::to_string(count) + " its exception allows: lower it");
  }
  return problems;
}

}  // namespace qv
