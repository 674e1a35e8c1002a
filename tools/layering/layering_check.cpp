#include "layering_check.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace qv {

namespace fs = std::filesystem;

namespace {

// The rule of one unit: the units it may include, or all of them.
struct UnitRule {
  bool every = false;
  std::set<std::string> allowed;
  bool declared = false;  // a "May use:" line was found
};

std::string generic(const fs::path& p) { return p.generic_string(); }

bool is_source(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

bool is_header(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".hpp";
}

// The text of the "May use:" sentence of a CMakeLists.txt, empty when none.
std::optional<std::string> may_use_text(const fs::path& cmake_file) {
  std::ifstream in(cmake_file);
  std::string line;
  std::string text;
  bool inside = false;
  while (std::getline(in, line)) {
    const size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line[hash] != '#') {
      if (inside) break;
      continue;
    }
    std::string comment = line.substr(hash + 1);
    if (!inside) {
      const size_t at = comment.find("May use:");
      if (at == std::string::npos) continue;
      comment = comment.substr(at + 8);
      inside = true;
    }
    text += " " + comment;
    const size_t end = comment.find_last_not_of(" \t\r");
    if (end != std::string::npos && comment[end] == '.') break;
  }
  if (!inside) return std::nullopt;
  return text;
}

UnitRule read_rule(const fs::path& cmake_file) {
  UnitRule rule;
  const std::optional<std::string> text = may_use_text(cmake_file);
  if (!text) return rule;
  rule.declared = true;
  if (text->find("every folder") != std::string::npos) {
    rule.every = true;
    return rule;
  }
  static const std::regex kFolder(R"(([A-Za-z0-9_]+(?:/[A-Za-z0-9_]+)*)/)");
  for (auto it = std::sregex_iterator(text->begin(), text->end(), kFolder); it != std::sregex_iterator(); ++it)
    rule.allowed.insert((*it)[1].str());
  return rule;
}

// The quoted includes of a file, with their line numbers.
std::vector<std::pair<int, std::string>> quoted_includes(const fs::path& file) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<std::pair<int, std::string>> found;
  std::ifstream in(file);
  std::string line;
  int number = 0;
  std::smatch m;
  while (std::getline(in, line)) {
    ++number;
    if (std::regex_search(line, m, kInclude)) found.emplace_back(number, m[1].str());
  }
  return found;
}

class Tree {
 public:
  explicit Tree(const fs::path& root) : root_(fs::weakly_canonical(root)) { scan(); }

  std::vector<std::string> check() const {
    std::vector<std::string> problems;
    check_rules(problems);
    check_rings(problems);
    check_includes(problems);
    return problems;
  }

 private:
  void scan() {
    for (auto it = fs::recursive_directory_iterator(root_, fs::directory_options::skip_permission_denied);
         it != fs::recursive_directory_iterator(); ++it) {
      const fs::path& path = it->path();
      if (it->is_directory()) {
        const std::string name = path.filename().string();
        if ((!name.empty() && name[0] == '.') || fs::exists(path / "CMakeCache.txt")) {
          it.disable_recursion_pending();
          continue;
        }
        if (fs::exists(path / "CMakeLists.txt")) units_[relative(path)] = read_rule(path / "CMakeLists.txt");
        continue;
      }
      if (!it->is_regular_file() || !is_source(path)) continue;
      const std::string rel = relative(path);
      sources_.push_back(rel);
      if (is_header(path)) headers_by_name_[path.filename().string()].push_back(rel);
    }
    std::sort(sources_.begin(), sources_.end());
  }

  std::string relative(const fs::path& p) const { return generic(fs::relative(p, root_)); }

  // The unit a file belongs to: its nearest folder with a CMakeLists.txt,
  // empty for the root's own files.
  std::string unit_of(const std::string& rel) const {
    fs::path dir = fs::path(rel).parent_path();
    while (!dir.empty()) {
      if (units_.count(generic(dir))) return generic(dir);
      dir = dir.parent_path();
    }
    return {};
  }

  bool allows(const std::string& from, const std::string& to) const {
    if (from == to) return true;
    auto it = units_.find(from);
    return it != units_.end() && (it->second.every || it->second.allowed.count(to) != 0);
  }

  void check_rules(std::vector<std::string>& problems) const {
    for (const auto& [unit, rule] : units_) {
      if (!rule.declared) {
        problems.push_back(unit + "/CMakeLists.txt has no \"May use:\" line");
        continue;
      }
      for (const std::string& other : rule.allowed) {
        if (!units_.count(other))
          problems.push_back(unit + "/CMakeLists.txt allows " + other + "/, which is no folder with a CMakeLists.txt");
      }
    }
  }

  // Units that allow each other, two at a time or round a longer ring.
  void check_rings(std::vector<std::string>& problems) const {
    std::set<std::string> reported;
    std::map<std::string, int> mark;  // 1 on the current path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& unit) {
      mark[unit] = 1;
      path.push_back(unit);
      const UnitRule& rule = units_.at(unit);
      for (const std::string& next : rule.allowed) {
        if (!units_.count(next) || units_.at(next).every) continue;
        if (mark[next] == 1) {
          auto start = std::find(path.begin(), path.end(), next);
          std::vector<std::string> ring(start, path.end());
          std::string text;
          for (const std::string& u : ring) text += (text.empty() ? "" : " -> ") + u + "/";
          text += " -> " + next + "/";
          std::vector<std::string> key = ring;
          std::sort(key.begin(), key.end());
          std::string joined;
          for (const std::string& k : key) joined += k + ";";
          if (reported.insert(joined).second) {
            problems.push_back(ring.size() == 2 ? ring[0] + "/ and " + ring[1] + "/ allow each other"
                                                : "these folders allow each other round a ring: " + text);
          }
        } else if (mark[next] == 0) {
          visit(next);
        }
      }
      path.pop_back();
      mark[unit] = 2;
    };
    for (const auto& [unit, rule] : units_)
      if (!rule.every && mark[unit] == 0) visit(unit);
  }

  // The units of the headers an include may name, as seen from `file`.
  std::vector<std::string> include_units(const std::string& file, const std::string& include) const {
    const fs::path beside = root_ / fs::path(file).parent_path() / include;
    if (fs::exists(beside)) return {unit_of(relative(fs::weakly_canonical(beside)))};
    std::vector<std::string> units;
    auto it = headers_by_name_.find(fs::path(include).filename().string());
    if (it == headers_by_name_.end()) return units;
    const std::string tail = "/" + generic(fs::path(include).lexically_normal());
    for (const std::string& header : it->second) {
      const std::string padded = "/" + header;
      if (padded.size() >= tail.size() && padded.compare(padded.size() - tail.size(), tail.size(), tail) == 0)
        units.push_back(unit_of(header));
    }
    return units;
  }

  void check_includes(std::vector<std::string>& problems) const {
    for (const std::string& file : sources_) {
      const std::string unit = unit_of(file);
      if (unit.empty() || is_test_file(file)) continue;
      for (const auto& [line, include] : quoted_includes(root_ / file)) {
        const std::vector<std::string> units = include_units(file, include);
        if (units.empty()) continue;
        if (std::any_of(units.begin(), units.end(), [&](const std::string& u) { return allows(unit, u); })) continue;
        std::ostringstream text;
        text << file << ":" << line << ": #include \"" << include << "\" points to " << units.front()
             << "/, which " << unit << "/CMakeLists.txt does not allow";
        problems.push_back(text.str());
      }
    }
  }

  fs::path root_;
  std::map<std::string, UnitRule> units_;
  std::vector<std::string> sources_;
  std::map<std::string, std::vector<std::string>> headers_by_name_;
};

}  // namespace

std::vector<std::string> Check_Layering(const std::filesystem::path& root) { return Tree(root).check(); }

bool is_test_file(const std::string& rel) {
  const fs::path p(rel);
  const std::string stem = p.stem().string();
  if (stem.size() >= 5 && stem.compare(stem.size() - 5, 5, "_test") == 0) return true;
  for (const char* mark : {"_test_", "test_support", "test_env", "fixture"})
    if (stem.find(mark) != std::string::npos) return true;
  for (const fs::path& part : p.parent_path())
    if (part == "tests") return true;
  return false;
}

}  // namespace qv
