#pragma once
// The sizes the program's dialogs and windows were designed at, in twips
// (1440 an inch), by form name (the form's objectName). Set_Form_Size
// (form_helpers.h) opens a form of this table at its design size.

#include <string>
#include <utility>
#include <vector>

namespace qv {

struct DesignedSize {
  const char* form_name;
  int width_twips;
  int height_twips;
};

// Every form of the table.
const std::vector<DesignedSize>& Designed_Sizes();

// The design of `form_name`; nullptr when it has none in the table.
const DesignedSize* Find_Designed_Size(const std::string& form_name);

}  // namespace qv
