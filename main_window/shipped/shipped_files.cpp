#include "shipped_files.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "adjustment_commands.h"
#include "database_files.h"
#include "demo_companies.h"
#include "lock_file.h"
#include "lock_password.h"
#include "new_company_defaults.h"
#include "quarvel_dbase.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "whole_file_writer.h"

namespace qv::shipped {
namespace {

namespace fs = std::filesystem;

constexpr int kFirstYear = 1995;
constexpr int kLastYear = 2030;

bool is_letter_or_digit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

void remove_if_there(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
}

}  // namespace

std::string Read_Lock_Password_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) raise(kInvalidCall, "The default lock password file " + path + " cannot be read.");
  std::string password;
  std::getline(in, password);
  while (!password.empty() && (password.back() == '\r' || password.back() == ' ')) password.pop_back();
  bool valid = !password.empty() && password.size() <= static_cast<size_t>(kPasswordLength);
  for (char c : password) valid = valid && is_letter_or_digit(c);
  if (!valid)
    raise(kInvalidCall, "The default lock password in " + path + " must be 1 to 8 letters or digits.");
  return password;
}

void Write_Names_Database(const std::string& path) {
  remove_if_there(path);
  Create_Names_Database(path, kFirstYear, kLastYear);
}

void Write_Demo_Database(const std::string& path) {
  remove_if_there(path);
  QuarvelDBase().Create_Database(path);
  for (const DemoCompany* company : {&Demo_Company_AUS(), &Demo_Company_US()}) {
    auto state = std::make_unique<AppState>();
    state->company.CurrDB = path;
    Fill_Demo_Company(*state, *company);
    Save_Demo_Company(*state);
  }
}

void Write_Lock_File(const std::string& path, const std::string& password) {
  auto state = std::make_unique<AppState>();
  Set_New_Company_Defaults(*state);
  Turn_StatPL_Adjustments_On(*state);
  Turn_StatBS_Adjustments_On(*state);
  Turn_Additional_Adjustments_On(*state);
  StatusStrings status;
  Encode_Adjustment_Status(*state, status);
  Write_AdjFile(path, QuarvelGenFunc().Encrypt_Password(password), 0, status);
}

void Write_Configuration_File(const std::string& path) {
  write_whole_file(path,
                   "[Quarvex]\r\n"
                   "Settings of the program; the third line keeps the country last used.\r\n"
                   "Country Last Accessed = AUS\r\n");
}

void Write_Shipped_Files(const std::string& folder, const std::string& password) {
  const fs::path target(folder);
  fs::create_directories(target);
  const fs::path aside = target / ".shipped-files.tmp";
  fs::remove_all(aside);
  fs::create_directories(aside);
  Write_Names_Database((aside / "DBNames.mdb").string());
  Write_Demo_Database((aside / "DEMODB2.mdb").string());
  Write_Lock_File((aside / "AdjFile.txt").string(), password);
  Write_Configuration_File((aside / "Quarvel.ini").string());
  for (const char* name : {"DBNames.mdb", "DEMODB2.mdb", "AdjFile.txt", "Quarvel.ini"})
    fs::rename(aside / name, target / name);
  fs::remove_all(aside);
}

}  // namespace qv::shipped
