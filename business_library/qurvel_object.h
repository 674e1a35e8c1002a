#pragma once
// Base of every class the Qurvel2 library offers through its entry points.

namespace qv {

class IQurvelObject {
 public:
  virtual ~IQurvelObject() = default;
  virtual const char* class_name() const = 0;
};

}  // namespace qv
