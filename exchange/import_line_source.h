#pragma once
// The lines of a file being imported, one at a time. The file may hold any
// bytes: a UTF-8 byte-order mark at its start is dropped, LF, CR LF and a
// lone CR each end a line, and a line that is not valid UTF-8 is read as
// Latin-1 (so every line reaches the program as UTF-8).

#include <istream>
#include <string>

namespace qv {

class ImportLineSource {
 public:
  explicit ImportLineSource(std::istream& in) : in_(in) {}

  // The next line without its line end; false at the end of the file (a
  // file that ends with a line end has no empty line after it).
  bool next(std::string& line);

 private:
  std::istream& in_;
  bool at_start_ = true;
};

}  // namespace qv
