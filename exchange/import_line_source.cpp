/*
 * Takes bytes straight from the stream's buffer, testing for the byte-order mark only on the first
 * call, and makes each finished line UTF-8 before handing it out.
 */
#include "import_line_source.h"

#include "cp1252_text.h"

namespace qv {

bool ImportLineSource::next(std::string& line) {
  line.clear();
  std::streambuf* buf = in_.rdbuf();
  if (!buf) return false;
  using Traits = std::char_traits<char>;
  if (at_start_) {
    at_start_ = false;
    static constexpr char kBom[] = "\xEF\xBB\xBF";
    int matched = 0;
    while (matched < 3 && buf->sgetc() == Traits::to_int_type(kBom[matched])) {
      buf->sbumpc();
      ++matched;
    }
    // A partial mark is the start of the first line.
    if (matched < 3) line.append(kBom, static_cast<size_t>(matched));
  }
  // Bytes put back from a partial mark count as content, so a file holding nothing else still
  // gives a line.
  bool any = !line.empty();
  for (;;) {
    const int c = buf->sbumpc();
    if (Traits::eq_int_type(c, Traits::eof())) break;
    any = true;
    if (c == '\n') break;
    if (c == '\r') {
      if (buf->sgetc() == '\n') buf->sbumpc();
      break;
    }
    line.push_back(Traits::to_char_type(c));
  }
  if (!any) return false;
  if (!is_valid_utf8(line)) line = latin1_to_utf8(line);
  return true;
}

}  // namespace qv
