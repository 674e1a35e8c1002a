/*
 * Checks a proposed name and words the refusal. Check_Company_Name returns the first fault it
 * meets, and Name_Refusal turns that fault into text. The check and the length message take their
 * limit from the same function, so the two cannot disagree.
 */
#include "company_names.h"

#include <algorithm>

#include "quarvel_gen_func.h"
#include "working_db_schema.h"

namespace qv {
namespace {

// A table or field the schema lacks gives the default text size instead of an error.
size_t name_field_size(std::string_view table, std::string_view field) {
  const working_db::TableDef* t = working_db::find_table(table);
  const working_db::FieldDef* f = t ? t->find_field(field) : nullptr;
  return f ? static_cast<size_t>(f->size) : static_cast<size_t>(working_db::kDefaultTextSize);
}

}  // namespace

size_t Company_Name_Length() {
  // The smaller size lets a name fit either table; it is worked out on the first call and kept.
  static const size_t length = std::min(name_field_size("Companies", "CName"), name_field_size("Subsidiaries", "SName"));
  return length;
}

bool Is_Name_Character(char ch) {
  // Taken as unsigned, a UTF-8 byte such as 0xC3 is 195 and fails the upper bound, so letters
  // beyond ASCII are refused.
  const auto code = static_cast<unsigned char>(ch);
  // Backspace and Enter pass the key test but stand in no name.
  if (code < 32 || code > 126) return false;
  return is_true(QuarvelGenFunc().isValidFileName(static_cast<int16_t>(code)));
}

NameFault Check_Company_Name(std::string_view name) {
  if (!std::all_of(name.begin(), name.end(), Is_Name_Character)) return NameFault::Character;
  // Every character has passed by now and is one ASCII byte, so the byte count is the character
  // count.
  if (name.size() > Company_Name_Length()) return NameFault::Length;
  return NameFault::None;
}

namespace {

constexpr const char* kNameCharacters =
    "A name may hold only the letters A to Z and a to z, the digits 0 to 9, blanks and \"_\".";

}  // namespace

std::string Name_Character_Refusal() { return std::string("Not a valid character. ") + kNameCharacters; }

std::string Name_Character_Refusal(std::string_view character) {
  return "Not a valid character: \"" + std::string(character) + "\". " + kNameCharacters;
}

std::string Name_Length_Refusal() {
  return "A name can have at most " + std::to_string(Company_Name_Length()) + " characters.";
}

std::string Name_Refusal(NameFault fault) {
  switch (fault) {
    case NameFault::Character: return Name_Character_Refusal();
    case NameFault::Length: return Name_Length_Refusal();
    case NameFault::None: break;
  }
  return {};
}

}  // namespace qv
