// The names database: last working database used, the list of known
// working databases, and recognition of a working database.

#include "quarvel_gen_func.h"
#include "quarvel_dbase.h"
#include "qv_error.h"

namespace qv {

void QuarvelGenFunc::Get_Default_DBase_Path(const std::string&, std::string&, std::string&) { raise_not_built("Get_Default_DBase_Path"); }
void QuarvelDBase::Update_Last_DBase_Details(const std::string&, const std::string&, const std::string&) { raise_not_built("Update_Last_DBase_Details"); }
VbBool QuarvelDBase::isQuarvelDBase(const std::string&) { raise_not_built("isQuarvelDBase"); }
void QuarvelDBase::Delete_DBase_From_NameTable(const std::string&, const std::string&, const std::string&) { raise_not_built("Delete_DBase_From_NameTable"); }
VbBool QuarvelDBase::DBaseExist(const std::string&, const std::string&, const std::string&) { raise_not_built("DBaseExist"); }

}  // namespace qv
