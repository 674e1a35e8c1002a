#pragma once
// The layering of the source tree: every folder that holds a CMakeLists.txt
// is a unit, and its CMakeLists.txt says on its "May use:" line (a comment,
// which may run over the following comment lines up to the full stop) which
// other units its production code may include, for example
//   # May use: business_library/, core/, engine/.
// "nothing" allows no other unit, "every folder" allows all of them. A unit
// does not include its subfolders' units: "core/" does not allow
// "forms/".
//
// A header named on a "May use:" line, for example
//   # May use: business_library/, business_library/database.h.
// is reserved to that unit: no other unit may include it (its own unit, and
// one allowed every folder, aside), and no second line may name it. Until its files have moved, a unit
// may list the files that still include a reserved header, for example
//   # Still includes business_library/database.h: a.cpp, b.h.
// and every file so listed must still include it, so the list only shrinks.
// Nor may a header outside the reserved header's own folder include it,
// directly or through the headers it includes (a unit allowed every folder
// aside): it would hand it to every file that includes that header.
//
// Production code is every .h, .hpp, .cpp and .cc file of a unit apart from
// the tests and their helpers: files whose name ends in "_test" or holds
// "_test_", "test_support", "test_env" or "fixture", and files under a
// "tests" folder. A quoted include is looked up beside the including file
// first, then by its path's ending among the headers of the tree (an include
// found nowhere in the tree, a system or generated header, is not checked).
// Folders of a build tree (holding CMakeCache.txt) and hidden folders are
// passed over.
//
// A unit may keep a header of its own to some of its files, for example
//   # Inside this folder only these include screen.h: screen.cpp.
// (no other production file of the unit includes screen.h; other units
// follow their "May use:" lines), or to the tests and benchmarks of the
// tree, for example
//   # Only tests and benchmarks include screen_controls.h.
//
// A unit nested in another unit's folder is a part of it: its line allows
// the unit around it, and no unit outside that one allows it. And no
// production files include each other round a loop, a header and the source
// file of the same name beside it counting as one (a.h and a.cpp are "a").

#include <filesystem>
#include <string>
#include <vector>

namespace qv {

// What is wrong with the layering of the tree under `root`, one line each, in
// order; empty when every production include points to its own unit or to
// one its line allows, every unit has a "May use:" line naming only units and
// headers of the tree, no units allow each other (directly or round a longer
// ring), every nested unit is a part of the unit around it, every reserved
// header is included only as allowed above, and no files include each other
// round a loop.
std::vector<std::string> Check_Layering(const std::filesystem::path& root);

// Whether a file is a C++ source or header, by its extension.
bool is_source(const std::filesystem::path& p);

// Whether a file (its path under the root) is a test or a test's helper
// rather than production code, as described above.
bool is_test_file(const std::string& rel);

// Whether a file is a benchmark: one under the top folder "bench", or one
// whose name ends in "_bench".
bool is_benchmark_file(const std::string& rel);

}  // namespace qv
