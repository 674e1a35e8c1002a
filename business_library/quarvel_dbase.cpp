/*
 * Each of the five members passes its own name to raise_not_built and does nothing else, so no
 * argument is read. The two VbBool members have no return statement and depend on that call not
 * coming back.
 */
#include "quarvel_dbase.h"

#include "qv_error.h"

namespace qv {

void QuarvelDBase::Create_Database(const std::string&) { raise_not_built("Create_Database"); }
void QuarvelDBase::Update_Last_DBase_Details(const std::string&, const std::string&, const std::string&) { raise_not_built("Update_Last_DBase_Details"); }
VbBool QuarvelDBase::isQuarvelDBase(const std::string&) { raise_not_built("isQuarvelDBase"); }
void QuarvelDBase::Delete_DBase_From_NameTable(const std::string&, const std::string&, const std::string&) { raise_not_built("Delete_DBase_From_NameTable"); }
VbBool QuarvelDBase::DBaseExist(const std::string&, const std::string&, const std::string&) { raise_not_built("DBaseExist"); }

}  // namespace qv
