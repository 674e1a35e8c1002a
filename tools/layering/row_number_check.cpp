#include "row_number_check.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string_view>

#include "layering_check.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Folders whose files are not checked: the catalogue, and code that is not
// the program's (benchmarks, the tools).
const std::set<std::string> kPassedOver = {"statement_rows", "bench", "tools"};

// The text without its comments, each comment blanked so that offsets and
// line breaks stay where they were. String literals are kept (a caption may
// hold "//").
std::string code_of(const std::string& text) {
  std::string code = text;
  enum { Code, Line, Block, String, Char } state = Code;
  for (size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    const char next = i + 1 < code.size() ? code[i + 1] : '\0';
    switch (state) {
      case Code:
        if (c == '/' && next == '/')
          state = Line;
        else if (c == '/' && next == '*')
          state = Block;
        else if (c == '"')
          state = String;
        else if (c == '\'')
          state = Char;
        if (state == Line || state == Block) code[i] = ' ';
        break;
      case Line:
        if (c == '\n')
          state = Code;
        else
          code[i] = ' ';
        break;
      case Block:
        if (c == '*' && next == '/') {
          code[i] = code[i + 1] = ' ';
          ++i;
          state = Code;
        } else if (c != '\n') {
          code[i] = ' ';
        }
        break;
      case String:
      case Char:
        if (c == '\\')
          ++i;
        else if (c == (state == String ? '"' : '\'') || c == '\n')
          state = Code;
        break;
    }
  }
  return code;
}

// The tables whose rows are catalogued, by their own names: the P&L, the
// balance sheet, their captions, the US changes in equity and the adjustment
// record, and the link's copies of them (the same rows, filled from a
// workbook or database); the cost of capital and its captions; the
// value-based P&L and balance sheet and the value report; a projected
// period's items, worked and stored.
const std::vector<std::string> kTables = {
    "StatPLArr",   "BSArr",       "StatPL_Labels",  "BS_Labels",       "ChangeEqtyArr",  "AdjArr",
    "LinkedPLArr", "LinkedBSArr", "LinkedAdjArr",   "LinkedSHEqtyArr", "WACC_Arr",       "WACC_Labels",
    "VBAPL_Arr",   "VBABS_Arr",   "ValueReportArr", "Projection_Arr",  "SpecificProjArr"};

bool word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Each offset where `word` stands as a whole word in `code`.
std::vector<size_t> occurrences(const std::string& code, const std::string& word) {
  std::vector<size_t> out;
  for (size_t at = code.find(word); at != std::string::npos; at = code.find(word, at + 1)) {
    const bool starts = at == 0 || !word_char(code[at - 1]);
    const bool ends = at + word.size() >= code.size() || !word_char(code[at + word.size()]);
    if (starts && ends) out.push_back(at);
  }
  return out;
}

// Whether `pattern` matches the text at `at` (a short stretch of it: every
// form fits in one; a list of rows in a longer one).
bool matches_at(const std::string& code, size_t at, const std::regex& pattern, std::smatch* match = nullptr,
                size_t stretch = 120) {
  const auto from = code.begin() + static_cast<std::ptrdiff_t>(at);
  const auto to = code.begin() + static_cast<std::ptrdiff_t>(std::min(code.size(), at + stretch));
  std::smatch local;
  return std::regex_search(from, to, match ? *match : local, pattern, std::regex_constants::match_continuous);
}

// The names a file gives the statement tables (const Table& bs = e.BSArr;,
// Table& pl = e.StatPLArr.write(key);), after the tables' own names.
std::vector<std::string> table_names(const std::string& code) {
  static const std::regex kAlias = [] {
    std::string tables;
    for (const std::string& table : kTables) tables += (tables.empty() ? "" : "|") + table;
    return std::regex(R"(&\s*(\w+)\s*=\s*[\w.>\-]*\b()" + tables + R"()\b(?:\s*\.\s*write\s*\(\s*\w+\s*\))?\s*[;,)])");
  }();
  std::vector<std::string> names = kTables;
  for (const std::string& table : kTables) {
    for (size_t at : occurrences(code, table)) {
      const size_t line_start = code.rfind('\n', at) == std::string::npos ? 0 : code.rfind('\n', at) + 1;
      const std::string line = code.substr(line_start, code.find('\n', at) - line_start);
      for (auto it = std::sregex_iterator(line.begin(), line.end(), kAlias); it != std::sregex_iterator(); ++it)
        if (std::find(names.begin(), names.end(), (*it)[1].str()) == names.end()) names.push_back((*it)[1].str());
    }
  }
  return names;
}

const std::set<std::string> kNotAccessors = {"if", "for", "while", "switch", "return", "catch"};

// A local accessor of a file and the parameter that is the row it reaches.
struct Accessor {
  std::string name;
  size_t row_parameter = 0;
};

// The local accessors of a file that reach a table's row through a
// parameter, a lambda or a function whose body returns it:
//   auto at = [&bs](int row, int p) { return cell_to_int32(bs(row, p)); };
//   Cell& Calc::item(int i, int k) { return state_.engine.Projection_Arr(i, k); }
//   int32_t equity_line(const EngineState& t, int16_t item, int16_t p) {
//     return cell_to_int32(t.ChangeEqtyArr(item, p)); }   (the second)
// (`tables`: the tables' names and the names the file gives them).
std::vector<Accessor> accessors_of(const std::string& code, const std::vector<std::string>& tables) {
  // The header just before a body that returns at once, ending at its brace.
  static const std::regex kLambda(
      R"(\bauto\s+(\w+)\s*=\s*\[[^\]]*\]\s*\(\s*(?:const\s+)?[\w:]+\s*&?\s*(\w+)\s*[,)][^{;]*\{\s*$)");
  static const std::regex kFunction(R"(\b(\w+)\s*\(\s*(?:const\s+)?[\w:]+\s*&?\s*(\w+)\s*[,)][^{;]*\{\s*$)");
  // The same with every parameter: a row that is not the first.
  static const std::regex kLambdaParameters(
      R"(\bauto\s+(\w+)\s*=\s*\[[^\]]*\]\s*\(([^(){};]*)\)[^(){};]*\{\s*$)");
  static const std::regex kFunctionParameters(R"(\b(\w+)\s*\(([^(){};]*)\)[^(){};]*\{\s*$)");
  static const std::regex kParameterName(R"((\w+)\s*(?:=[^,]*)?$)");
  std::vector<Accessor> out;
  for (size_t at : occurrences(code, "return")) {
    const size_t end = code.find(';', at);
    if (end == std::string::npos) continue;
    const std::string body = code.substr(at, end - at);
    const size_t from = at > 300 ? at - 300 : 0;
    const std::string before = code.substr(from, at - from);
    auto reaches = [&](const std::string& parameter) {
      const std::regex row_of_parameter(R"(\s*\(\s*)" + parameter + R"(\s*[,)])");
      for (const std::string& table : tables)
        for (size_t use : occurrences(body, table))
          if (matches_at(body, use + table.size(), row_of_parameter)) return true;
      return false;
    };
    auto known = [&out](const std::string& name) {
      return kNotAccessors.count(name) ||
             std::any_of(out.begin(), out.end(), [&name](const Accessor& a) { return a.name == name; });
    };
    std::smatch header;
    if (std::regex_search(before, header, kLambda) || std::regex_search(before, header, kFunction)) {
      if (known(header[1].str())) continue;
      if (reaches(header[2].str())) {
        out.push_back({header[1].str(), 0});
        continue;
      }
    }
    if (!std::regex_search(before, header, kLambdaParameters) &&
        !std::regex_search(before, header, kFunctionParameters))
      continue;
    if (known(header[1].str())) continue;
    const std::string parameters = header[2].str();
    size_t index = 0, start = 0;
    for (size_t comma = 0; comma != std::string::npos; start = comma + 1, ++index) {
      comma = parameters.find(',', start);
      const std::string parameter = parameters.substr(start, comma == std::string::npos ? comma : comma - start);
      std::smatch name;
      if (index == 0 || !std::regex_search(parameter, name, kParameterName) || !reaches(name[1].str())) continue;
      out.push_back({header[1].str(), index});
      break;
    }
  }
  return out;
}

// The end of the statement that starts at `from` (a block to its closing
// brace, else to its semicolon).
size_t statement_end(const std::string& code, size_t from) {
  while (from < code.size() && std::isspace(static_cast<unsigned char>(code[from]))) ++from;
  int depth = 0;
  for (size_t i = from; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '{' || c == '(') ++depth;
    if (c == '}' || c == ')') --depth;
    if (depth == 0 && (c == ';' || (c == '}' && code[from] == '{'))) return i + 1;
    if (depth < 0) return i;
  }
  return code.size();
}

// The end of the parenthesis opened at `open`.
size_t closing_paren(const std::string& code, size_t open) {
  int depth = 0;
  for (size_t i = open; i < code.size(); ++i) {
    if (code[i] == '(') ++depth;
    if (code[i] == ')' && --depth == 0) return i + 1;
  }
  return code.size();
}

struct Finding {
  size_t offset;  // where in the file's text
  int numbers;    // bare row numbers it holds
};

// Whether the text is a number other than 0 (a 0 row is no row: the layout
// has none).
bool nonzero_literal(const std::string& item) {
  static const std::regex kNonzero(R"(\s*0*[1-9][0-9]*\s*)");
  return std::regex_match(item, kNonzero);
}

// The literal rows of one argument: a number, or the nonzero numbers of a
// layout's row pair, row(64, 151) or c.row(20, 0) (a 0 there is no row: the
// layout has none).
int literal_rows(const std::string& argument) {
  static const std::regex kNumber(R"(\s*[0-9]+\s*)");
  static const std::regex kPair(R"(\s*(\w+\s*(\.|->)\s*)?row\s*\(([^,()]*),([^,()]*)\)\s*)");
  if (std::regex_match(argument, kNumber)) return 1;
  std::smatch pair;
  if (!std::regex_match(argument, pair, kPair)) return 0;
  return (nonzero_literal(pair[3].str()) ? 1 : 0) + (nonzero_literal(pair[4].str()) ? 1 : 0);
}

// The top-level arguments of the call whose parenthesis opens at `open`.
std::vector<std::string> arguments(const std::string& code, size_t open) {
  std::vector<std::string> out;
  const size_t close = closing_paren(code, open);
  int depth = 0;
  size_t start = open + 1;
  for (size_t i = open + 1; i + 1 < close; ++i) {
    const char c = code[i];
    if (c == '(' || c == '{' || c == '[') ++depth;
    if (c == ')' || c == '}' || c == ']') --depth;
    if (c == ',' && depth == 0) {
      out.push_back(code.substr(start, i - start));
      start = i + 1;
    }
  }
  if (close > start + 1) out.push_back(code.substr(start, close - 1 - start));
  return out;
}

// The parenthesis that opens a call of the name ending before `after`, or npos.
size_t call_paren(const std::string& code, size_t after) {
  while (after < code.size() && std::isspace(static_cast<unsigned char>(code[after]))) ++after;
  return after < code.size() && code[after] == '(' ? after : std::string::npos;
}

// The argument at `index` of the call whose name ends before `after`, or
// nothing when there is no call or no such argument.
std::optional<std::string> call_argument(const std::string& code, size_t after, size_t index) {
  const size_t open = call_paren(code, after);
  if (open == std::string::npos) return std::nullopt;
  const std::vector<std::string> args = arguments(code, open);
  if (index >= args.size()) return std::nullopt;
  return args[index];
}

// Whether the name at `at` is a member reached with . or ->.
bool member_at(const std::string& code, size_t at) {
  while (at > 0 && std::isspace(static_cast<unsigned char>(code[at - 1]))) --at;
  return at > 0 && (code[at - 1] == '.' || (at > 1 && code[at - 1] == '>' && code[at - 2] == '-'));
}

// The engine's statement-cell accessors given a literal row, and the
// helpers that pass a literal row on to them.
void cell_reads(const std::string& code, std::vector<Finding>& out) {
  // c.P(64), c.S(138), c.S_prev(5), c.fall(31), c.rise(26), c.V(3), c.A(20),
  // c.N(42), and the same through a layout's row pair: c.S(c.row(70, 65)).
  for (const std::string accessor : {"P", "S", "S_prev", "fall", "rise", "V", "A", "N"}) {
    for (size_t at : occurrences(code, accessor)) {
      const size_t open = call_paren(code, at + accessor.size());
      if (open == std::string::npos || !member_at(code, at)) continue;
      const std::vector<std::string> args = arguments(code, open);
      if (args.size() != 1) continue;
      if (const int numbers = literal_rows(args[0])) out.push_back({at, numbers});
    }
  }
  // removed(c, sw.X, 103), grossed(c, sw.X, 5, 3): the rows after the cells
  // and the switch.
  for (const std::string helper : {"removed", "grossed"}) {
    for (size_t at : occurrences(code, helper)) {
      const size_t open = call_paren(code, at + helper.size());
      if (open == std::string::npos) continue;
      const std::vector<std::string> args = arguments(code, open);
      int numbers = 0;
      for (size_t i = 2; i < args.size(); ++i) numbers += literal_rows(args[i]);
      if (numbers > 0) out.push_back({at, numbers});
    }
  }
}

// The kinds of source whose item is a statement or adjustment row: of the
// trail's lines (StatPL, BS, Equity, AdjText, AdjNumber) and of the P&L
// adjustments' lines (NegStatPL, Fall, Rise). The others (Working, Trail,
// Given, Line, Lines) number entries and rows of the engine's own tables.
const std::vector<std::string> kStatementSources = {"StatPL",    "BS",   "Equity", "AdjText", "AdjNumber",
                                                    "NegStatPL", "Fall", "Rise"};

bool statement_source(const std::string& kind) {
  return std::find(kStatementSources.begin(), kStatementSources.end(), kind) != kStatementSources.end();
}

// The names a file gives the statement sources (constexpr auto BS = From::BS;).
std::vector<std::string> source_aliases(const std::string& code) {
  std::vector<std::string> names;
  static const std::regex kAlias(R"(constexpr\s+(auto|From)\s+(\w+)\s*=\s*From\s*::\s*(\w+)\s*;)");
  for (size_t at : occurrences(code, "constexpr")) {
    std::smatch alias;
    if (matches_at(code, at, kAlias, &alias) && statement_source(alias[3].str())) names.push_back(alias[2].str());
  }
  return names;
}

// How a file spells the statement sources: From::BS; the names it gives them,
// and those given by the headers it includes (`included`); and the sources of
// a table of lines of its own, an enum whose name ends in From
// (enum class LineFrom { NegStatPL, Fall }; LineFrom::Fall).
std::vector<std::string> source_names(const std::string& code, const std::vector<std::string>& included) {
  std::vector<std::string> names;
  for (const std::string& kind : kStatementSources) names.push_back("From::" + kind);
  static const std::regex kOwnSources(R"(\benum\s+class\s+(\w+From)\b)");
  for (auto it = std::sregex_iterator(code.begin(), code.end(), kOwnSources); it != std::sregex_iterator(); ++it)
    for (const std::string& kind : kStatementSources) names.push_back((*it)[1].str() + "::" + kind);
  for (const std::string& alias : source_aliases(code)) names.push_back(alias);
  for (const std::string& alias : included) names.push_back(alias);
  return names;
}

// Whether the text just before `at` ends with `pattern` (a short stretch of
// it: the rows before a line's source).
bool ends_before(const std::string& code, size_t at, const std::regex& pattern) {
  const size_t from = at > 80 ? at - 80 : 0;
  return std::regex_search(code.begin() + static_cast<std::ptrdiff_t>(from),
                           code.begin() + static_cast<std::ptrdiff_t>(at), pattern);
}

// The items of the engine's tables of lines given as literal rows where the
// line's source is a statement table:
// {aus_row, us_row, From::BS, 71, 66, ...} and us_line(row, From::BS, 66, ...),
// or the same with a name the file or a header it includes gives the source
// (`included`). A 0 item is no row: the layout has none.
void line_items(const std::string& code, const std::vector<std::string>& included, std::vector<Finding>& out) {
  if (code.find("From") == std::string::npos && included.empty()) return;
  static const std::regex kBracedRows(R"(\{\s*[\w:]+\s*,\s*[\w:]+\s*,\s*$)");
  static const std::regex kUsLineRow(R"(\bus_line\s*\(\s*[\w:]+\s*,\s*$)");
  static const std::regex kTwoItems(R"(\s*,([^,{}()]*),([^,{}()]*)[,}])");
  static const std::regex kOneItem(R"(\s*,([^,{}()]*)[,)])");
  for (const std::string& name : source_names(code, included)) {
    for (size_t at : occurrences(code, name)) {
      const size_t after = at + name.size();
      std::smatch items;
      int numbers = 0;
      if (ends_before(code, at, kBracedRows) && matches_at(code, after, kTwoItems, &items))
        numbers = (nonzero_literal(items[1].str()) ? 1 : 0) + (nonzero_literal(items[2].str()) ? 1 : 0);
      else if (ends_before(code, at, kUsLineRow) && matches_at(code, after, kOneItem, &items))
        numbers = nonzero_literal(items[1].str()) ? 1 : 0;
      if (numbers > 0) out.push_back({at, numbers});
    }
  }
}

// Whether the name says it holds a catalogued row or a list of them:
// kNetProfitRow, kTaxRowAus, kRows, kAusRows, kKeptRowsUs, kLeaseRowsAus,
// kWACC_TaxRow, kWaccRows. Names that only start with Row (kRowPitch,
// kAusRowCounts) hold no row.
bool row_name(const std::string& name) {
  static const std::regex kRowName(R"(k\w*Row(s\w*|Aus|Us|_\w+)?)");
  return std::regex_match(name, kRowName);
}

// The number of nonzero integer literals of a list's initialiser, or 0 when
// it holds more than numbers and names (captions, calls, addresses: a table
// of more than rows).
int literal_list_rows(const std::string& list) {
  static const std::regex kPlainList(R"([\w\s,:{}]*)");
  static const std::regex kToken(R"(\w+)");
  if (!std::regex_match(list, kPlainList)) return 0;
  int numbers = 0;
  for (auto it = std::sregex_iterator(list.begin(), list.end(), kToken); it != std::sregex_iterator(); ++it)
    if (nonzero_literal(it->str())) ++numbers;
  return numbers;
}

// A constant whose name says it holds a row given a number (kNetProfitRow =
// 78), and a list of rows given numbers (kRows[] = {1, 26, 27},
// kLeaseRowsAus{29, 42, 46}, kBalanceSheetRows[] = {{150, 1}}): each nonzero
// number (a 0 is no row). A plural name given one number is a count
// (kRowsAus = 96, kMinRows = 39), not a row.
void row_constants(const std::string& code, std::vector<Finding>& out) {
  size_t last_word = std::string::npos;
  for (size_t at = code.find("Row"); at != std::string::npos; at = code.find("Row", at + 1)) {
    size_t start = at, end = at;
    while (start > 0 && word_char(code[start - 1])) --start;
    while (end < code.size() && word_char(code[end])) ++end;
    if (start == last_word) continue;
    last_word = start;
    const std::string name = code.substr(start, end - start);
    if (!row_name(name)) continue;
    size_t i = end;
    auto skip_space = [&] {
      while (i < code.size() && std::isspace(static_cast<unsigned char>(code[i]))) ++i;
    };
    skip_space();
    if (i < code.size() && code[i] == '[') {
      const size_t close = code.find(']', i);
      if (close == std::string::npos) continue;
      i = close + 1;
      skip_space();
    }
    const bool assigned = i < code.size() && code[i] == '=' && (i + 1 >= code.size() || code[i + 1] != '=');
    if (assigned) {
      ++i;
      skip_space();
    }
    if (i < code.size() && code[i] == '{') {
      int depth = 0;
      size_t close = i;
      for (; close < code.size(); ++close) {
        if (code[close] == '{') ++depth;
        if (code[close] == '}' && --depth == 0) break;
      }
      if (const int numbers = literal_list_rows(code.substr(i + 1, close - i - 1))) out.push_back({start, numbers});
    } else if (assigned && name.find("Rows") == std::string::npos) {
      size_t digits = i;
      while (digits < code.size() && word_char(code[digits])) ++digits;
      if (nonzero_literal(code.substr(i, digits - i))) out.push_back({start, 1});
    }
  }
}

// The open parenthesis of the call whose arguments hold `at`, or npos.
size_t argument_call_paren(const std::string& code, size_t at) {
  int depth = 0;
  for (size_t i = at; i-- > 0;) {
    const char c = code[i];
    if (c == ')' || c == '}' || c == ']') ++depth;
    if (c == ';' && depth == 0) return std::string::npos;
    if (c == '{' || c == '[') {
      if (depth == 0) return std::string::npos;
      --depth;
    }
    if (c == '(' && depth-- == 0) return i;
  }
  return std::string::npos;
}

// The nonzero numbers of a layout's pair of rows, aus ? 68 : 87, or of a
// list of plain numbers, {56, 57} or {30, 32, -47}; -1 when the text is
// neither.
int either_or_list_rows(const std::string& argument) {
  if (argument.find_first_of("?{") == std::string::npos) return -1;
  static const std::regex kEither(R"(\s*[\w.>\-()!]+\s*\?\s*([0-9]+)\s*:\s*([0-9]+)\s*)");
  static const std::regex kList(R"(\s*\{[\s\w,:\-]*\}\s*)");
  std::smatch either;
  if (std::regex_match(argument, either, kEither))
    return (nonzero_literal(either[1].str()) ? 1 : 0) + (nonzero_literal(either[2].str()) ? 1 : 0);
  if (std::regex_match(argument, kList)) {
    int numbers = 0;
    static const std::regex kToken(R"(\w+)");
    for (auto it = std::sregex_iterator(argument.begin(), argument.end(), kToken); it != std::sregex_iterator(); ++it)
      if (nonzero_literal(it->str())) ++numbers;
    return numbers;
  }
  return -1;
}

// The rows passed on with a table beyond a plain number right after it (the
// form kRowOf finds): a layout's pair of rows right after it, amount(v, aus ?
// 68 : 87, j); a list of rows anywhere after it, sum_rows(v, j, {56, 57});
// and a range of rows after its column, sum_row_range(v, j, 19, 23).
void rows_passed_with(const std::string& code, const std::vector<std::string>& names, std::vector<Finding>& out) {
  static const std::regex kExpression(R"(\s*[\w.>\-]+\s*)");
  for (const std::string& name : names) {
    for (size_t at : occurrences(code, name)) {
      const size_t open = argument_call_paren(code, at);
      if (open == std::string::npos || open == 0) continue;
      const std::vector<std::string> args = arguments(code, open);
      size_t table = args.size();
      size_t from = open + 1;
      for (size_t k = 0; k < args.size(); from += args[k].size() + 1, ++k)
        if (at >= from && at < from + args[k].size()) table = k;
      if (table == args.size() || table + 1 == args.size() || !std::regex_match(args[table], kExpression)) continue;
      int numbers = 0;
      for (size_t k = table + 1; k < args.size(); ++k) {
        const int rows = either_or_list_rows(args[k]);
        if (rows > 0 && (k == table + 1 || args[k].find('{') != std::string::npos)) numbers += rows;
      }
      // A range: two numbers after a column that is no number.
      if (args.size() >= table + 4 && nonzero_literal(args[table + 2]) && nonzero_literal(args[table + 3]) &&
          std::regex_match(args[table + 1], kExpression) && literal_rows(args[table + 1]) == 0)
        numbers += 2;
      if (numbers > 0) out.push_back({at, numbers});
    }
  }
}

// The end of the block that holds `at` (the file's end at its top level).
size_t held_scope_end(const std::string& code, size_t at) {
  int depth = 0;
  for (size_t i = at; i < code.size(); ++i) {
    if (code[i] == '{') ++depth;
    if (code[i] == '}' && depth-- == 0) return i;
  }
  return code.size();
}

// Names the file gives a number, a layout's pair of numbers or a list of
// them, or a function of the file that returns one, and that it then uses
// as a row: const int sales = aus ? 15 : 16; ... e.StatPLArr(sales, p),
// const int rows[] = {aus ? 36 : 41, ...}; ... AdjArr(rows[r], p),
// int label_row(bool aus) { return aus ? 68 : 186; } ... StatPL_Labels(label_row(aus)).
// Each nonzero number of the name's value counts once, where the name is
// given it. A name used as no row (a count, a period) is no row; a loop's
// variable is the loops' form; a kPL/kBS constant or a name that says it
// holds a row given numbers are the constants' forms.
void rows_held_by_names(const std::string& code, const std::vector<std::string>& tables,
                        const std::vector<Accessor>& accessors, std::vector<Finding>& out) {
  static const std::string kValue = R"((?:[0-9]+|[\w.>\-()!]+\s*\?\s*[0-9]+\s*:\s*[0-9]+))";
  // From a type's name: int sales = aus ? 15 : 16; int rows[] = {...};
  static const std::string kInitialiser = R"(()" + kValue + R"(|\{\s*)" + kValue + R"((?:\s*,\s*)" + kValue +
                                          R"()*\s*\})\s*[;,])";
  static const std::regex kVariable(R"(\w+\s+(\w+)\s*(\[\s*\w*\s*\])?\s*=\s*)" + kInitialiser);
  // A further declarator of the same declaration: int first = 5, last = 9;
  static const std::regex kNextDeclarator(R"(\s*(\w+)\s*(\[\s*\w*\s*\])?\s*=\s*)" + kInitialiser);
  // From a return: return aus ? 68 : 186; } after a function's header.
  static const std::regex kReturn(R"(return\s+()" + kValue + R"()\s*;\s*\})");
  static const std::regex kHeader(R"(\b(\w+)\s*\([^(){};]*\)\s*(?:const\s*)?\{\s*$)");
  static const std::regex kForHeader(R"(for\s*\(\s*(?:const\s+)?$)");
  struct Held {
    std::string name;
    size_t offset;     // where the name is given its value
    size_t scope_end;  // where it goes out of sight
    int numbers;
  };
  std::vector<Held> held;
  static const std::regex kToken(R"(\w+)");
  auto numbers_of = [](const std::string& value) {
    int numbers = 0;
    for (auto it = std::sregex_iterator(value.begin(), value.end(), kToken); it != std::sregex_iterator(); ++it)
      if (nonzero_literal(it->str())) ++numbers;
    return numbers;
  };
  for (const char* type : {"int", "int16_t", "int32_t", "short", "long", "auto"}) {
    for (size_t at : occurrences(code, type)) {
      std::smatch variable;
      if (!matches_at(code, at, kVariable, &variable, 400) || ends_before(code, at, kForHeader)) continue;
      // Each declarator of the declaration, the first and those after a comma.
      for (size_t from = at;;) {
        const size_t name_at = from + static_cast<size_t>(variable.position(1));
        const std::string name = variable[1].str();
        const std::string value = variable[3].str();
        const bool constant_form = (row_name(name) || name.rfind("kPL", 0) == 0 || name.rfind("kBS", 0) == 0) &&
                                   (std::isdigit(static_cast<unsigned char>(value[0])) || value[0] == '{');
        if (!constant_form) held.push_back({name, name_at, held_scope_end(code, name_at), numbers_of(value)});
        from += static_cast<size_t>(variable.position(0) + variable.length(0));
        if (code[from - 1] != ',' || !matches_at(code, from, kNextDeclarator, &variable, 400)) break;
      }
    }
  }
  // The enumerators of an enum given numbers: enum { kRetEarn = 24, kGain = 35 };
  // (an enumerator counted by position names a grid's row, no statement row).
  static const std::regex kEnum(R"(enum\s+(?:(?:class|struct)\s+)?(?:\w+\s*)?(?::\s*[\w:]+\s*)?\{)");
  static const std::regex kEnumerator(R"((?:^|,)\s*(\w+)\s*=\s*([0-9]+)\s*(?=,|$))");
  for (size_t at : occurrences(code, "enum")) {
    std::smatch head;
    if (!matches_at(code, at, kEnum, &head, 200)) continue;
    const size_t open = at + static_cast<size_t>(head.length(0));
    const size_t close = code.find('}', open);
    if (close == std::string::npos) continue;
    const std::string body = code.substr(open, close - open);
    const size_t scope_end = held_scope_end(code, at);
    for (auto it = std::sregex_iterator(body.begin(), body.end(), kEnumerator); it != std::sregex_iterator(); ++it) {
      const std::string name = (*it)[1].str();
      // A name that says it holds a row, or a kPL/kBS one, is the constants' form.
      if (row_name(name) || name.rfind("kPL", 0) == 0 || name.rfind("kBS", 0) == 0) continue;
      held.push_back({name, open + static_cast<size_t>(it->position(1)), scope_end,
                      nonzero_literal((*it)[2].str()) ? 1 : 0});
    }
  }
  for (size_t at : occurrences(code, "return")) {
    std::smatch value;
    if (!matches_at(code, at, kReturn, &value)) continue;
    const size_t from = at > 300 ? at - 300 : 0;
    const std::string before = code.substr(from, at - from);
    std::smatch header;
    if (!std::regex_search(before, header, kHeader) || kNotAccessors.count(header[1].str())) continue;
    held.push_back({header[1].str(), from + static_cast<size_t>(header.position(1)), code.size(),
                    numbers_of(value[1].str())});
  }
  for (const Held& h : held) {
    if (h.numbers == 0) continue;
    // The name as a row: the first argument of a table or an accessor, or
    // the argument right after a table passed on (but for a constant: there
    // it is as often a count, ShiftLeft_StatPL(e.StatPLArr, kRollOverPeriods, ...)).
    const bool constant = h.name.size() > 1 && h.name[0] == 'k' && std::isupper(static_cast<unsigned char>(h.name[1]));
    auto argument_at = [&](size_t at, char opening) {
      while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at]))) ++at;
      if (at >= code.size() || code[at] != opening) return false;
      ++at;
      while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at]))) ++at;
      if (code.compare(at, h.name.size(), h.name) != 0) return false;
      at += h.name.size();
      while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at]))) ++at;
      return at < code.size() && std::string_view("[(,)+};").find(code[at]) != std::string_view::npos;
    };
    bool row = false;
    for (const std::string& table : tables)
      for (size_t use : occurrences(code, table))
        row = row || (use > h.offset && use < h.scope_end &&
                      (argument_at(use + table.size(), '(') || (!constant && argument_at(use + table.size(), ','))));
    static const std::regex kSpaces(R"(^\s+|\s+$)");
    for (const Accessor& accessor : accessors)
      for (size_t use : occurrences(code, accessor.name)) {
        if (row || use <= h.offset || use >= h.scope_end || member_at(code, use)) continue;
        if (accessor.row_parameter == 0) {
          row = argument_at(use + accessor.name.size(), '(');
        } else if (const auto argument = call_argument(code, use + accessor.name.size(), accessor.row_parameter)) {
          row = std::regex_replace(*argument, kSpaces, "") == h.name;
        }
      }
    // Compared with the row or item of a line: r.row != kRetEarn,
    // kTotal == line.item, mirror.ce_row == kNetInvestGain.
    static const std::regex kRowMemberBefore(R"((?:\.|->)\s*(?:\w*_row|row|item)\s*[!=]=\s*$)");
    static const std::regex kRowMemberAfter(R"(^\s*[!=]=\s*[\w.>\-\[\]]*(?:\.|->)\s*(?:\w*_row|row|item)\b)");
    for (size_t use : occurrences(code, h.name)) {
      if (use <= h.offset || use >= h.scope_end) continue;
      const size_t from = use > 80 ? use - 80 : 0;
      row = row || std::regex_search(code.substr(from, use - from), kRowMemberBefore) ||
            std::regex_search(code.substr(use + h.name.size(), 80), kRowMemberAfter);
    }
    // A screen row's statement row, or the first of a run of them: .us_row =
    // first + 1; a mirrored line's rows: .ce_row = kGain.
    for (const char* mark : {"aus_row", "us_row", "ce_row", "bs_row"})
      for (size_t use : occurrences(code, mark))
        row = row || (use > h.offset && use < h.scope_end && member_at(code, use) &&
                      argument_at(use + std::strlen(mark), '='));
    if (row) out.push_back({h.offset, h.numbers});
  }
}

// The bare rows of a file's code; `included`: the names the headers it
// includes give the statement sources.
std::vector<Finding> findings_of(const std::string& code, const std::vector<std::string>& included) {
  std::vector<Finding> out;
  cell_reads(code, out);
  line_items(code, included, out);
  row_constants(code, out);
  // Most files hold none of the other forms: pass them over before the patterns.
  bool candidate = false;
  for (const char* mark : {"Arr", "_Labels", "_row", "kPL", "kBS", ".row", ".item"})
    candidate = candidate || code.find(mark) != std::string::npos;
  if (!candidate) return out;
  const std::vector<std::string> names = table_names(code);
  // A number as the row of a statement table, or of a name the file gives
  // one: StatPLArr(78, j), bs(157, p), pl(row(64, 151), p); the table passed
  // on with a row: amount(BSArr, 67, p), {&BSArr, 9}, amount(pl, row(64, 151), p).
  static const std::regex kRowOf(R"(\w+\s*(\(\s*(row\s*\(\s*)?[0-9]+\s*[,)]|,\s*(row\s*\(\s*)?[0-9]+\b))");
  // A row for each layout: VBABS_Arr(aus ? 118 : 175, p).
  static const std::regex kEitherRow(R"(\w+\s*\(\s*[\w.]+\s*\?\s*([0-9]+)\s*:\s*([0-9]+)\s*[,)])");
  for (const std::string& name : names) {
    for (size_t at : occurrences(code, name)) {
      std::smatch either;
      if (matches_at(code, at, kRowOf))
        out.push_back({at, 1});
      else if (matches_at(code, at, kEitherRow, &either))
        if (const int numbers = (nonzero_literal(either[1].str()) ? 1 : 0) + (nonzero_literal(either[2].str()) ? 1 : 0))
          out.push_back({at, numbers});
    }
  }
  rows_passed_with(code, names, out);
  // A number as the row passed to a local accessor of a table: at(84, p),
  // item(12, k).
  // The row may be a later argument: equity_line(tables, 24, p).
  static const std::regex kCallRow(R"(\w+\s*\(\s*[0-9]+\s*[,)])");
  static const std::regex kNumber(R"(\s*[0-9]+\s*)");
  const std::vector<Accessor> accessors = accessors_of(code, names);
  rows_held_by_names(code, names, accessors, out);
  for (const Accessor& accessor : accessors)
    for (size_t at : occurrences(code, accessor.name)) {
      if (member_at(code, at)) continue;
      if (accessor.row_parameter == 0) {
        if (matches_at(code, at, kCallRow)) out.push_back({at, 1});
      } else if (const auto argument = call_argument(code, at + accessor.name.size(), accessor.row_parameter)) {
        if (std::regex_match(*argument, kNumber)) out.push_back({at, 1});
      }
    }
  // A screen row's statement row and a kPL.../kBS... constant.
  static const std::regex kScreenRow(
      R"(\.(aus_row|us_row|ce_row|bs_row)\s*=\s*(?:[\w.>\-()!]+\s*\?\s*([0-9]+)\s*:\s*([0-9]+)|([0-9]+)))");
  static const std::regex kConstant(R"(k(PL|BS)\w*\s*(\[\s*\])?\s*=\s*\{?\s*[0-9])");
  for (const char* mark : {".aus_row", ".us_row", ".ce_row", ".bs_row"})
    for (size_t at = code.find(mark); at != std::string::npos; at = code.find(mark, at + 1))
      if (std::smatch row; matches_at(code, at, kScreenRow, &row))
        if (const int numbers = row[4].matched ? 1
                                               : (nonzero_literal(row[2].str()) ? 1 : 0) +
                                                     (nonzero_literal(row[3].str()) ? 1 : 0))
          out.push_back({at, numbers});
  for (const char* mark : {"kPL", "kBS"})
    for (size_t at = code.find(mark); at != std::string::npos; at = code.find(mark, at + 1))
      if ((at == 0 || !word_char(code[at - 1])) && matches_at(code, at, kConstant)) out.push_back({at, 1});
  // A loop over rows with literal bounds or a literal list whose variable is
  // the row of a statement table: for (int r = 143; r <= 149; ++r) bs(r, p),
  // for (int row : {6, 11, 28}) sum += BSArr(row, p).
  static const std::regex kLoop(
      R"(for\s*\(\s*[\w:]+\s+(\w+)\s*(=\s*[0-9]+\s*;\s*\1\s*[<>]=?\s*[0-9]+\s*;|:\s*\{\s*[0-9]))");
  static const std::regex kRowVariable(R"(\w+\s*[(,]\s*(\w+)\b)");
  for (size_t at : occurrences(code, "for")) {
    std::smatch loop;
    if (!matches_at(code, at, kLoop, &loop)) continue;
    const size_t header_end = closing_paren(code, code.find('(', at));
    const size_t body_end = statement_end(code, header_end);
    bool row_of_table = false;
    for (const std::string& name : names) {
      for (size_t use : occurrences(code, name)) {
        std::smatch row;
        if (use >= header_end && use < body_end && matches_at(code, use, kRowVariable, &row) && row[1] == loop[1])
          row_of_table = true;
      }
    }
    if (row_of_table) out.push_back({at, 2});
  }
  return out;
}

// The names the headers a file includes from its own folder give the
// statement sources (#include "trail_line_names.h": BS, PL, ...), each
// header read once.
std::vector<std::string> included_source_names(const fs::path& file, const std::string& code,
                                               std::map<fs::path, std::vector<std::string>>& headers) {
  static const std::regex kInclude(R"re(#\s*include\s*"([^"]+)")re");
  std::vector<std::string> names;
  for (auto it = std::sregex_iterator(code.begin(), code.end(), kInclude); it != std::sregex_iterator(); ++it) {
    const fs::path header = file.parent_path() / (*it)[1].str();
    auto known = headers.find(header);
    if (known == headers.end()) {
      std::vector<std::string> aliases;
      std::error_code ec;
      if (fs::is_regular_file(header, ec)) {
        std::ifstream in(header);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        aliases = source_aliases(code_of(text));
      }
      known = headers.emplace(header, std::move(aliases)).first;
    }
    names.insert(names.end(), known->second.begin(), known->second.end());
  }
  return names;
}

}  // namespace

std::vector<std::string> Check_Row_Numbers(const std::filesystem::path& root,
                                           std::span<const RowNumberException> exceptions) {
  const fs::path base = fs::weakly_canonical(root);
  std::map<std::string, int> allowed;
  for (const RowNumberException& e : exceptions) allowed[e.file] = e.allowed;
  std::map<std::string, int> held;
  std::map<std::string, std::vector<std::string>> lines;
  std::map<fs::path, std::vector<std::string>> headers;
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
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string code = code_of(text);
    std::vector<Finding> found = findings_of(code, included_source_names(path, code, headers));
    std::sort(found.begin(), found.end(), [](const Finding& a, const Finding& b) { return a.offset < b.offset; });
    int last_line = 0;
    for (const Finding& f : found) {
      held[rel] += f.numbers;
      const size_t before = f.offset == 0 ? std::string::npos : text.rfind('\n', f.offset - 1);
      const size_t line_start = before == std::string::npos ? 0 : before + 1;
      const auto to = text.begin() + static_cast<std::ptrdiff_t>(f.offset);
      const int line = 1 + static_cast<int>(std::count(text.begin(), to, '\n'));
      if (line == last_line) continue;
      last_line = line;
      lines[rel].push_back(rel + ":" + std::to_string(line) + ": " +
                           text.substr(line_start, text.find('\n', line_start) - line_start));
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
