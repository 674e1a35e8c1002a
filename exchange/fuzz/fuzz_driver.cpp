// Runs the import's fuzz target without libFuzzer: the seeds (the golden
// exports and generated templates), every kept finding (findings/), then a
// seeded mutation loop for QV_FUZZ_SECONDS seconds (30 if unset): bytes
// flipped, lines of other seeds spliced in, inputs cut short, fields set to
// numbers at the limits. Before each mutated run the input is written to
// "current-input" in the build folder, so a crash leaves it there to be kept
// as a finding. Arguments: the seconds of the loop, then files to replay
// besides (a kept "current-input", say).

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "template_file_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

std::vector<std::string> seeds() {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(QV_FUZZ_SEEDS))
    if (e.path().extension() == ".csv") out.push_back(read_file(e.path()));
  qv::testing::TemplateFile aus("AUS", 2);
  aus.set(9, {"1000", "1200"}).set(11, {"50", "60"}).set(23, {"300", "350"}).set(59, {"290", "410"});
  aus.set(73, {"500", "999"}).set(280, {"100", "200"}).set(298, {"50", "0"}).set(299, {"5", "5"});
  out.push_back(aus.text());
  qv::testing::TemplateFile us("US", 3);
  us.set(9, {"1000", "1", "2"}).set(22, {"400"}).set(111, {"450", "\"1,234.5\""}).set(405, {"1000"});
  us.set(393, {"x", "y", "z"}).set(444, {"12", "12", "12"}).set(462, {"3", "3", "3"});
  out.push_back(us.text());
  // The balance sheet, adjustments, leases, cost of capital and the
  // capitalised items and assets of a template.
  qv::testing::TemplateFile sheet("AUS", 2);
  sheet.set(92, {"1000", "900"}).set(93, {"50", "-5"}).set(117, {"text", "30"}).set(162, {"300", "310"});
  sheet.set(213, {"200", "220"}).set(226, {"1m", "2m"}).set(238, {"999.6", "1e3"}).set(254, {"100", "100"});
  sheet.set(257, {"500", "500"}).set(260, {"10", "-100"}).set(265, {"5", "5"}).set(267, {"1.2", "1.1"});
  sheet.set(274, {"40", "40"}).set(281, {"12.5"}).set(286, {"0", "6"}).set(297, {"1000", "0"});
  sheet.set(298, {"5", "5"}).set(306, {"20"});
  out.push_back(sheet.text());
  qv::testing::TemplateFile us_sheet("US", 2);
  us_sheet.set(186, {"2000", "2100"}).set(255, {"70", "80"}).set(327, {"300", "-300"}).set(339, {"100", "100"});
  us_sheet.set(350, {"5", "6"}).set(373, {"100", "200"}).set(378, {"7.456", "abc"}).set(433, {"5", "6"});
  us_sheet.set(440, {"40", "30"}).set(444, {"12", "0"}).set(445, {"8"}).set(468, {"300", "400"});
  out.push_back(us_sheet.text());
  return out;
}

const char* const kLimits[] = {"0",        "-1",         "1",         "12",          "13",   "24",
                               "44",       "45",         "32767",     "32768",       "-32769", "2147483647",
                               "2147483648", "-2147483649", "1e308",   "1e309",       "-1e309", "1e-320",
                               "\"1,234.5\"", "\"",       "",          "reference",   "AUS",  "US",
                               "abc",      "9999999999999999999999", "0.5", "-0",    "1E5",  "(5)"};

std::string mutate(std::string input, const std::vector<std::string>& all, std::mt19937& rng) {
  auto pick = [&rng](size_t n) { return n == 0 ? size_t{0} : std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  const int steps = 1 + static_cast<int>(pick(4));
  for (int s = 0; s < steps; ++s) {
    switch (pick(5)) {
      case 0:  // a byte changed
        if (!input.empty()) input[pick(input.size())] = static_cast<char>(pick(256));
        break;
      case 1: {  // a line of another seed spliced in
        auto lines = lines_of(input);
        const auto other = lines_of(all[pick(all.size())]);
        if (!other.empty()) {
          lines.insert(lines.begin() + static_cast<long>(pick(lines.size() + 1)), other[pick(other.size())]);
        }
        input = joined(lines);
        break;
      }
      case 2:  // cut short
        input.resize(pick(input.size() + 1));
        break;
      case 3: {  // a field at a limit
        auto lines = lines_of(input);
        if (lines.empty()) break;
        std::string& line = lines[pick(lines.size())];
        std::vector<std::string> fields;
        std::string field;
        std::istringstream in(line);
        while (std::getline(in, field, ',')) fields.push_back(field);
        if (fields.empty()) fields.push_back("");
        fields[pick(fields.size())] = kLimits[pick(std::size(kLimits))];
        line.clear();
        for (size_t k = 0; k < fields.size(); ++k) line += (k ? "," : "") + fields[k];
        input = joined(lines);
        break;
      }
      default: {  // a line dropped or repeated
        auto lines = lines_of(input);
        if (lines.empty()) break;
        const size_t at = pick(lines.size());
        if (pick(2) == 0) lines.erase(lines.begin() + static_cast<long>(at));
        else lines.insert(lines.begin() + static_cast<long>(at), lines[at]);
        input = joined(lines);
      }
    }
  }
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 30;
  if (const char* env = std::getenv("QV_FUZZ_SECONDS")) seconds = std::atof(env);
  if (argc > 1) seconds = std::atof(argv[1]);

  const std::vector<std::string> all = seeds();
  for (const auto& s : all) run(s);
  for (int i = 2; i < argc; ++i) run(read_file(argv[i]));
  int findings = 0;
  if (fs::exists(QV_FUZZ_FINDINGS)) {
    for (const auto& e : fs::directory_iterator(QV_FUZZ_FINDINGS)) {
      if (!e.is_regular_file() || e.path().filename().string()[0] == '.') continue;
      run(read_file(e.path()));
      ++findings;
    }
  }
  std::printf("replayed %zu seeds and %d findings\n", all.size(), findings);

  const fs::path current = fs::path(QV_FUZZ_WORK) / "current-input";
  std::printf("each mutated input is written to %s before it runs\n", current.string().c_str());
  std::mt19937 rng(20240613);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  long runs = 0;
  while (std::chrono::steady_clock::now() < end) {
    const std::string input = mutate(all[rng() % all.size()], all, rng);
    std::ofstream(current, std::ios::binary | std::ios::trunc) << input;
    run(input);
    ++runs;
  }
  std::printf("%ld mutated inputs ran\n", runs);
  return 0;
}
