// The adjustment-lock password: filling and scrambling.

#include "quarvel_gen_func.h"
#include "qv_error.h"

namespace qv {

std::string QuarvelGenFunc::MakePassword(const std::string&) { raise_not_built("MakePassword"); }
std::string QuarvelGenFunc::Encrypt_Password(const std::string&) { raise_not_built("Encrypt_Password"); }
std::string QuarvelGenFunc::Decrypt_PassWord(const std::string&) { raise_not_built("Decrypt_PassWord"); }

}  // namespace qv
