// Creation of a working database with all its tables.

#include "quarvel_dbase.h"
#include "qv_error.h"

namespace qv {

void QuarvelDBase::Create_Database(const std::string&) { raise_not_built("Create_Database"); }

}  // namespace qv
