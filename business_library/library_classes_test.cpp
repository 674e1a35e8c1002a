/*
 * Checks the library's classes from three sides: the member name lists of the interfaces, objects
 * made by name through the entry points of the loaded shared library, and objects constructed
 * directly from the headers. The second test follows a whole life cycle, from loading through
 * creation and release to unloading.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "entry_points.h"
#include "quarvel_dbase.h"
#include "quarvel_gen_func.h"
#include "quarvel_shift_left.h"
#include "quarvel_trans.h"
#include "qv_error.h"

namespace {

// Sizes, ends and two inner places are compared, so adding or moving a member means updating these
// figures; indexes count from 0, making [15] the sixteenth name.
TEST(LibraryClasses, MemberListsInInterfaceOrder) {
  EXPECT_EQ(qv::IQuarvelGenFunc::kMemberNames.size(), 39u);
  EXPECT_STREQ(qv::IQuarvelGenFunc::kMemberNames.front(), "IsValidMonth");
  EXPECT_STREQ(qv::IQuarvelGenFunc::kMemberNames[15], "Load_StatBS_Details");
  EXPECT_STREQ(qv::IQuarvelGenFunc::kMemberNames.back(), "SwapColumn");
  EXPECT_EQ(qv::IQuarvelDBase::kMemberNames.size(), 5u);
  EXPECT_STREQ(qv::IQuarvelDBase::kMemberNames.front(), "Create_Database");
  EXPECT_STREQ(qv::IQuarvelDBase::kMemberNames.back(), "DBaseExist");
  EXPECT_EQ(qv::IQuarvelShiftLeft::kMemberNames.size(), 5u);
  EXPECT_STREQ(qv::IQuarvelShiftLeft::kMemberNames.front(), "ShiftLeft_StatPL");
  EXPECT_STREQ(qv::IQuarvelShiftLeft::kMemberNames.back(), "ShiftLeft_WACC");
  EXPECT_EQ(qv::IQuarvelTrans::kMemberNames.size(), 5u);
  EXPECT_STREQ(qv::IQuarvelTrans::kMemberNames.front(), "Clear_TransLabels");
  EXPECT_STREQ(qv::IQuarvelTrans::kMemberNames[3], "Transfer_Data");
  EXPECT_STREQ(qv::IQuarvelTrans::kMemberNames.back(), "Load_TransVal");
}

TEST(LibraryClasses, CreatedThroughTheLoadedLibrarysEntryPoints) {
  // RTLD_NOW resolves undefined functions at once, so a missing one fails here and not in a later
  // call. RTLD_LOCAL keeps the library's symbols out of the global scope; the entry points are
  // reached through dlsym.
  void* lib = dlopen(QURVEL2_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  // The pointer types come from the header's declarations, and decltype does not evaluate its
  // operand, so the test itself needs no link to these functions.
  auto create = reinterpret_cast<decltype(&Qurvel2_CreateObject)>(dlsym(lib, "Qurvel2_CreateObject"));
  auto release = reinterpret_cast<decltype(&Qurvel2_ReleaseObject)>(dlsym(lib, "Qurvel2_ReleaseObject"));
  auto can_unload = reinterpret_cast<decltype(&Qurvel2_CanUnloadNow)>(dlsym(lib, "Qurvel2_CanUnloadNow"));
  ASSERT_TRUE(create && release && can_unload);

  EXPECT_EQ(create("NoSuchClass"), nullptr);
  qv::IQurvelObject* gen = create("QuarvelGenFunc");
  qv::IQurvelObject* dbase = create("QuarvelDBase");
  ASSERT_NE(gen, nullptr);
  ASSERT_NE(dbase, nullptr);
  EXPECT_STREQ(gen->class_name(), "QuarvelGenFunc");
  EXPECT_STREQ(dbase->class_name(), "QuarvelDBase");
  // The cast relies on type information matching between the test and the loaded library; a
  // mismatch would give null.
  EXPECT_NE(dynamic_cast<qv::IQuarvelGenFunc*>(gen), nullptr);
  EXPECT_NE(dynamic_cast<qv::IQuarvelDBase*>(dbase), nullptr);
  qv::IQurvelObject* shift = create("QuarvelShiftLeft");
  ASSERT_NE(shift, nullptr);
  EXPECT_STREQ(shift->class_name(), "QuarvelShiftLeft");
  EXPECT_NE(dynamic_cast<qv::IQuarvelShiftLeft*>(shift), nullptr);
  qv::IQurvelObject* trans = create("QuarvelTrans");
  ASSERT_NE(trans, nullptr);
  EXPECT_STREQ(trans->class_name(), "QuarvelTrans");
  EXPECT_NE(dynamic_cast<qv::IQuarvelTrans*>(trans), nullptr);
  // Four objects are alive, so unloading is refused; the answer must turn to 1 once the last is
  // released.
  EXPECT_EQ(can_unload(), 0);
  release(gen);
  release(dbase);
  release(trans);
  release(shift);
  EXPECT_EQ(can_unload(), 1);
  // Comes after the releases, because the objects' code lives in the library and may be unmapped
  // from here on.
  dlclose(lib);
}

TEST(LibraryClasses, CreatedThroughTheHeaders) {
  qv::QuarvelGenFunc gen;
  qv::IQuarvelGenFunc& g = gen;
  EXPECT_STREQ(g.class_name(), "QuarvelGenFunc");
  qv::QuarvelDBase db;
  EXPECT_STREQ(db.class_name(), "QuarvelDBase");
}

}  // namespace
