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

// The rule of one unit: the units it may include, or all of them; the
// reserved headers its "May use:" line names; and the files of the unit that
// its "Still includes" lines let include a reserved header for the time
// being (header -> file names relative to the unit's folder).
struct UnitRule {
  bool every = false;
  std::set<std::string> allowed;
  std::set<std::string> headers;
  std::map<std::string, std::set<std::string>> still_including;
  // Headers of the unit that, inside it, only the files listed include
  // (header -> file names, both relative to the unit's folder).
  std::map<std::string, std::set<std::string>> kept_inside;
  // Headers of the unit that only tests and benchmarks include.
  std::set<std::string> tests_only;
  bool declared = false;  // a "May use:" line was found
};

std::string generic(const fs::path& p) { return p.generic_string(); }

bool is_header(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".hpp";
}

// The sentences of a CMakeLists.txt's comments that begin with `lead`: each
// the text after `lead` up to the comment line that ends in a full stop.
std::vector<std::string> comment_sentences(const fs::path& cmake_file, const std::string& lead) {
  std::ifstream in(cmake_file);
  std::string line;
  std::vector<std::string> found;
  bool inside = false;
  while (std::getline(in, line)) {
    const size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line[hash] != '#') {
      inside = false;
      continue;
    }
    std::string comment = line.substr(hash + 1);
    if (!inside) {
      const size_t at = comment.find(lead);
      if (at == std::string::npos) continue;
      comment = comment.substr(at + lead.size());
      found.emplace_back();
      inside = true;
    }
    found.back() += " " + comment;
    const size_t end = comment.find_last_not_of(" \t\r");
    if (end != std::string::npos && comment[end] == '.') inside = false;
  }
  return found;
}

// The file names of a sentence (a path ending in a source extension), in order.
std::vector<std::string> file_names(const std::string& text) {
  static const std::regex kFile(R"(([A-Za-z0-9_.]+(?:/[A-Za-z0-9_.]+)*\.(?:hpp|h|cpp|cc))\b)");
  std::vector<std::string> names;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kFile); it != std::sregex_iterator(); ++it)
    names.push_back((*it)[1].str());
  return names;
}

UnitRule read_rule(const fs::path& cmake_file) {
  UnitRule rule;
  for (const std::string& text : comment_sentences(cmake_file, "Still includes ")) {
    const std::vector<std::string> names = file_names(text);
    if (names.empty()) continue;
    std::set<std::string>& files = rule.still_including[names.front()];
    files.insert(names.begin() + 1, names.end());
  }
  for (const std::string& text : comment_sentences(cmake_file, "Inside this folder only these include ")) {
    const std::vector<std::string> names = file_names(text);
    if (names.empty()) continue;
    std::set<std::string>& files = rule.kept_inside[names.front()];
    files.insert(names.begin() + 1, names.end());
  }
  for (const std::string& text : comment_sentences(cmake_file, "Only tests and benchmarks include ")) {
    for (const std::string& name : file_names(text)) rule.tests_only.insert(name);
  }
  const std::vector<std::string> sentences = comment_sentences(cmake_file, "May use:");
  if (sentences.empty()) return rule;
  rule.declared = true;
  std::string text = sentences.front();
  if (text.find("every folder") != std::string::npos) {
    rule.every = true;
    return rule;
  }
  // A header named on the line is reserved: the header alone, not its folder.
  for (const std::string& header : file_names(text)) {
    rule.headers.insert(header);
    text.replace(text.find(header), header.size(), "");
  }
  static const std::regex kFolder(R"(([A-Za-z0-9_]+(?:/[A-Za-z0-9_]+)*)/)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kFolder); it != std::sregex_iterator(); ++it)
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
    check_nesting(problems);
    check_reserved(problems);
    check_reserved_leaks(problems);
    check_kept_headers(problems);
    check_includes(problems);
    check_file_loops(problems);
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

  // The quoted includes of a file of the tree, read once for all the checks.
  const std::vector<std::pair<int, std::string>>& includes_of(const std::string& file) const {
    auto it = includes_.find(file);
    if (it == includes_.end()) it = includes_.emplace(file, quoted_includes(root_ / file)).first;
    return it->second;
  }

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

  // The unit a unit's folder sits in, empty for a top-level folder.
  std::string enclosing_unit(const std::string& unit) const { return unit_of(unit); }

  // A folder nested inside a unit is a part of it: it builds on the unit
  // around it, and no unit outside that one uses it.
  void check_nesting(std::vector<std::string>& problems) const {
    for (const auto& [unit, rule] : units_) {
      const std::string outer = enclosing_unit(unit);
      if (outer.empty()) continue;
      if (!rule.every && !rule.allowed.count(outer))
        problems.push_back(unit + "/ is nested inside " + outer + "/ but does not build on it");
      for (const auto& [other, other_rule] : units_) {
        if (other == outer || other.rfind(outer + "/", 0) == 0 || other_rule.every) continue;
        if (other_rule.allowed.count(unit))
          problems.push_back(other + "/ allows " + unit + "/, a folder nested inside " + outer + "/");
      }
    }
  }

  // A module is a header and the source file of the same name beside it
  // (a/b.h and a/b.cpp are "a/b"); its includes are those of both files.
  static std::string module_of(const std::string& file) { return generic(fs::path(file).replace_extension()); }

  // Production modules that reach themselves through their includes: each
  // loop once, as the set of its modules in name order.
  void check_file_loops(std::vector<std::string>& problems) const {
    std::map<std::string, std::set<std::string>> edges;
    for (const std::string& file : sources_) {
      if (unit_of(file).empty() || is_test_file(file)) continue;
      const std::string from = module_of(file);
      edges[from];
      for (const auto& [line, include] : includes_of(file))
        for (const std::string& header : include_headers(file, include))
          if (!is_test_file(header) && module_of(header) != from) edges[from].insert(module_of(header));
    }
    // Tarjan's strongly connected components.
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> on_stack;
    std::vector<std::vector<std::string>> loops;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& m) {
      index[m] = low[m] = next++;
      stack.push_back(m);
      on_stack.insert(m);
      for (const std::string& to : edges[m]) {
        if (!index.count(to)) {
          visit(to);
          low[m] = std::min(low[m], low[to]);
        } else if (on_stack.count(to)) {
          low[m] = std::min(low[m], index[to]);
        }
      }
      if (low[m] != index[m]) return;
      std::vector<std::string> loop;
      std::string top;
      do {
        top = stack.back();
        stack.pop_back();
        on_stack.erase(top);
        loop.push_back(top);
      } while (top != m);
      if (loop.size() > 1) loops.push_back(loop);
    };
    std::vector<std::string> modules;
    for (const auto& [m, to] : edges) modules.push_back(m);
    for (const std::string& m : modules)
      if (!index.count(m)) visit(m);
    std::vector<std::string> found;
    for (std::vector<std::string>& loop : loops) {
      std::sort(loop.begin(), loop.end());
      std::string text;
      for (const std::string& m : loop) text += (text.empty() ? "" : ", ") + m;
      found.push_back("these files include each other round a loop: " + text);
    }
    std::sort(found.begin(), found.end());
    problems.insert(problems.end(), found.begin(), found.end());
  }

  // The headers of the tree an include may name, as seen from `file`.
  std::vector<std::string> include_headers(const std::string& file, const std::string& include) const {
    const fs::path beside = root_ / fs::path(file).parent_path() / include;
    if (fs::exists(beside)) return {relative(fs::weakly_canonical(beside))};
    std::vector<std::string> headers;
    auto it = headers_by_name_.find(fs::path(include).filename().string());
    if (it == headers_by_name_.end()) return headers;
    const std::string tail = "/" + generic(fs::path(include).lexically_normal());
    for (const std::string& header : it->second) {
      const std::string padded = "/" + header;
      if (padded.size() >= tail.size() && padded.compare(padded.size() - tail.size(), tail.size(), tail) == 0)
        headers.push_back(header);
    }
    return headers;
  }

  // The units whose "May use:" line names the reserved header.
  std::vector<std::string> reserving_units(const std::string& header) const {
    std::vector<std::string> units;
    for (const auto& [unit, rule] : units_)
      if (rule.headers.count(header)) units.push_back(unit);
    return units;
  }

  // A file outside the reserved header's own unit includes it only when its
  // unit's line names the header (or every folder) or its unit still lists
  // the file for it.
  bool may_include_reserved(const std::string& file, const std::string& unit, const std::string& header) const {
    if (unit_of(header) == unit || reserving_units(header).empty()) return true;
    const UnitRule& rule = units_.at(unit);
    if (rule.every || rule.headers.count(header)) return true;
    auto listed = rule.still_including.find(header);
    const std::string name = generic(fs::path(file).lexically_relative(unit));
    return listed != rule.still_including.end() && listed->second.count(name) != 0;
  }

  bool includes_header(const std::string& file, const std::string& header) const {
    for (const auto& [line, include] : includes_of(file)) {
      const std::vector<std::string> headers = include_headers(file, include);
      if (std::find(headers.begin(), headers.end(), header) != headers.end()) return true;
    }
    return false;
  }

  // Reserved headers: each named by one unit's line, and every file a unit
  // still lists for one includes it (the list shrinks as files move).
  void check_reserved(std::vector<std::string>& problems) const {
    std::set<std::string> reserved;
    for (const auto& [unit, rule] : units_) reserved.insert(rule.headers.begin(), rule.headers.end());
    for (const std::string& header : reserved) {
      const std::vector<std::string> units = reserving_units(header);
      if (!std::binary_search(sources_.begin(), sources_.end(), header)) {
        for (const std::string& unit : units)
          problems.push_back(unit + "/CMakeLists.txt allows " + header + ", which is no header of the tree");
      }
      if (units.size() > 1) {
        std::string names;
        for (const std::string& unit : units) names += (names.empty() ? "" : ", ") + unit + "/";
        problems.push_back(header + " is named by more than one \"May use:\" line: " + names);
      }
    }
    for (const auto& [unit, rule] : units_) {
      for (const auto& [header, files] : rule.still_including) {
        if (!reserved.count(header)) {
          problems.push_back(unit + "/CMakeLists.txt lists files still including " + header +
                             ", which no \"May use:\" line names");
          continue;
        }
        for (const std::string& name : files) {
          const std::string file = unit + "/" + name;
          if (!std::binary_search(sources_.begin(), sources_.end(), file) || !includes_header(file, header))
            problems.push_back(unit + "/CMakeLists.txt lists " + name + " as still including " + header +
                               ", which it does not");
        }
      }
    }
  }

  // A header outside a reserved header's own folder that includes it,
  // directly or through the headers it includes, would hand it to every file
  // that includes that header: each such header once, with the way it goes.
  void check_reserved_leaks(std::vector<std::string>& problems) const {
    std::set<std::string> reserved;
    for (const auto& [unit, rule] : units_) reserved.insert(rule.headers.begin(), rule.headers.end());
    if (reserved.empty()) return;
    for (const std::string& file : sources_) {
      const std::string unit = unit_of(file);
      if (unit.empty() || !is_header(file) || is_test_file(file) || units_.at(unit).every) continue;
      // Breadth first through the production headers it includes: the first
      // way found to each reserved header.
      std::map<std::string, std::string> came_from{{file, ""}};
      std::vector<std::string> queue{file};
      for (size_t next = 0; next < queue.size(); ++next) {
        const std::string at = queue[next];
        for (const auto& [line, include] : includes_of(at)) {
          for (const std::string& header : include_headers(at, include)) {
            if (is_test_file(header) || !came_from.emplace(header, at).second) continue;
            if (reserved.count(header) && unit_of(header) != unit) {
              std::string way = header;
              for (std::string step = at; step != file; step = came_from.at(step)) way = step + " -> " + way;
              problems.push_back(file + " includes " + header + (at == file ? "" : " (" + file + " -> " + way + ")") +
                                 ", and so hands it to every file that includes " + file);
              continue;
            }
            queue.push_back(header);
          }
        }
      }
    }
  }

  // Headers a unit keeps to some of its files, or to tests and benchmarks:
  // each a header of the unit, each listed file one of its files, and no
  // other production file includes the header (a benchmark may include one
  // kept to tests and benchmarks).
  void check_kept_headers(std::vector<std::string>& problems) const {
    const auto exists = [this](const std::string& file) {
      return std::binary_search(sources_.begin(), sources_.end(), file);
    };
    std::map<std::string, std::string> kept;  // header -> the rule's wording of who may include it
    std::map<std::string, std::pair<std::string, std::set<std::string>>> inside;  // header -> unit, files
    for (const auto& [unit, rule] : units_) {
      for (const auto& [name, files] : rule.kept_inside) {
        const std::string header = unit + "/" + name;
        if (!exists(header)) {
          problems.push_back(unit + "/CMakeLists.txt keeps " + name +
                             " to some of its files, but it has no such header");
          continue;
        }
        std::string names;
        for (const std::string& f : files) {
          names += (names.empty() ? "" : ", ") + f;
          if (!exists(unit + "/" + f))
            problems.push_back(unit + "/CMakeLists.txt lets " + f + " include " + name + ", but it has no such file");
        }
        inside[header] = {unit, files};
        kept[header] = "inside " + unit + "/ only " + names + " may include";
      }
      for (const std::string& name : rule.tests_only) {
        const std::string header = unit + "/" + name;
        if (!exists(header)) {
          problems.push_back(unit + "/CMakeLists.txt keeps " + name +
                             " to tests and benchmarks, but it has no such header");
          continue;
        }
        kept[header] = "only tests and benchmarks may include";
      }
    }
    if (kept.empty()) return;
    for (const std::string& file : sources_) {
      if (is_test_file(file)) continue;
      const std::string unit = unit_of(file);
      for (const auto& [line, include] : includes_of(file)) {
        for (const std::string& header : include_headers(file, include)) {
          auto rule = kept.find(header);
          if (rule == kept.end() || header == file) continue;
          auto limited = inside.find(header);
          if (limited != inside.end()) {
            // Kept inside its unit: other units follow their own lines.
            const auto& [owner, files] = limited->second;
            if (unit != owner || files.count(generic(fs::path(file).lexically_relative(owner)))) continue;
          } else if (is_benchmark_file(file)) {
            continue;
          }
          std::ostringstream text;
          text << file << ":" << line << ": #include \"" << include << "\" is " << header << ", which "
               << rule->second;
          problems.push_back(text.str());
        }
      }
    }
  }

  void check_includes(std::vector<std::string>& problems) const {
    for (const std::string& file : sources_) {
      const std::string unit = unit_of(file);
      if (unit.empty() || is_test_file(file)) continue;
      for (const auto& [line, include] : includes_of(file)) {
        const std::vector<std::string> headers = include_headers(file, include);
        if (headers.empty()) continue;
        std::ostringstream text;
        text << file << ":" << line << ": #include \"" << include << "\" ";
        const auto allowed = [&](const std::string& h) {
          return allows(unit, unit_of(h)) || units_.at(unit).headers.count(h) != 0;
        };
        if (std::none_of(headers.begin(), headers.end(), allowed)) {
          text << "points to " << unit_of(headers.front()) << "/, which " << unit
               << "/CMakeLists.txt does not allow";
          problems.push_back(text.str());
          continue;
        }
        for (const std::string& header : headers) {
          if (!allowed(header) || may_include_reserved(file, unit, header)) continue;
          std::string owners;
          for (const std::string& u : reserving_units(header)) owners += (owners.empty() ? "" : ", ") + u + "/";
          text << "is " << header << ", which only " << owners << " may include";
          problems.push_back(text.str());
          break;
        }
      }
    }
  }

  fs::path root_;
  std::map<std::string, UnitRule> units_;
  std::vector<std::string> sources_;
  std::map<std::string, std::vector<std::string>> headers_by_name_;
  mutable std::map<std::string, std::vector<std::pair<int, std::string>>> includes_;
};

}  // namespace

std::vector<std::string> Check_Layering(const std::filesystem::path& root) { return Tree(root).check(); }

bool is_source(const std::filesystem::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

bool is_benchmark_file(const std::string& rel) {
  const fs::path p(rel);
  const std::string stem = p.stem().string();
  if (stem.size() >= 6 && stem.compare(stem.size() - 6, 6, "_bench") == 0) return true;
  return !p.empty() && *p.begin() == "bench";
}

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
