#pragma once
// A message with only an OK button and no icon or title, through the
// notifier: what the link's runs tell the analyst on the way.

#include <string>

#include "notifier.h"

namespace qv {

inline void ok_box(const std::string& text) {
  MessageRequest m;
  m.text = text;
  notify(m);
}

}  // namespace qv
