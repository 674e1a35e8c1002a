#pragma once
// The hourglass of the program's own window system: the engine's pointer
// control (BusyCursor) over Qt's override-cursor stack. The program installs
// one for its whole run.

#include "busy_cursor.h"

namespace qv {

class QtBusyCursor : public BusyCursor {
 public:
  void push_hourglass() override;
  void pop_hourglass() override;
};

}  // namespace qv
