/*
 * Owns the Qt printer that printer() hands out.
 */
#include "installed_printer.h"

#include <memory>

#include "page_target.h"
#include "qt_page_target.h"

namespace qv {
namespace {

std::unique_ptr<QtPageTarget>& installed() {
  static std::unique_ptr<QtPageTarget> target;
  return target;
}

}  // namespace

void Install_Default_Printer() {
  auto target = std::make_unique<QtPageTarget>();
  set_printer(target.get());
  // The old target is destroyed only here, after set_printer has switched away from it.
  installed() = std::move(target);
}

void Remove_Installed_Printer() {
  std::unique_ptr<QtPageTarget>& target = installed();
  // A printer that others installed since stays in place.
  if (target && &printer() == target.get()) set_printer(nullptr);
  target.reset();
}

}  // namespace qv
