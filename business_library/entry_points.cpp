/*
 * Creates library objects by class name and deletes them again, keeping a process-wide count of
 * those alive that decides whether the library may be unloaded.
 */
#include "entry_points.h"

#include <atomic>
#include <cstring>

#include "quarvel_dbase.h"
#include "quarvel_gen_func.h"
#include "quarvel_shift_left.h"
#include "quarvel_trans.h"

namespace {
std::atomic<int> g_live_objects{0};
}

extern "C" qv::IQurvelObject* Qurvel2_CreateObject(const char* class_name) {
  if (!class_name) return nullptr;
  qv::IQurvelObject* obj = nullptr;
  if (std::strcmp(class_name, qv::IQuarvelGenFunc::kClassName) == 0)
    obj = new qv::QuarvelGenFunc();
  else if (std::strcmp(class_name, qv::IQuarvelDBase::kClassName) == 0)
    obj = new qv::QuarvelDBase();
  else if (std::strcmp(class_name, qv::IQuarvelShiftLeft::kClassName) == 0)
    obj = new qv::QuarvelShiftLeft();
  else if (std::strcmp(class_name, qv::IQuarvelTrans::kClassName) == 0)
    obj = new qv::QuarvelTrans();
  // An unknown name leaves the pointer null and the count unchanged, as does a constructor that
  // throws.
  if (obj) ++g_live_objects;
  return obj;
}

extern "C" void Qurvel2_ReleaseObject(qv::IQurvelObject* object) {
  if (!object) return;
  delete object;
  // Counted down after the delete, so the count cannot reach 0 while this destructor still runs.
  --g_live_objects;
}

extern "C" int Qurvel2_CanUnloadNow(void) { return g_live_objects.load() == 0 ? 1 : 0; }
