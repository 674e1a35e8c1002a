/*
 * Declares an abstract interface and one final class that implements it, so callers can work
 * through IQuarvelDBase without naming the class behind it. The interface also carries its class
 * name and member names as constants, readable without an object.
 */
#pragma once
// QuarvelDBase: creates a working database, keeps the names database's list
// of known working databases and the last one used, and recognises a working
// database. Stateless; members in their fixed interface order.

#include <array>
#include <string>

#include "qurvel_object.h"
#include "vb_bool.h"

namespace qv {

class IQuarvelDBase : public IQurvelObject {
 public:
  static constexpr const char* kClassName = "QuarvelDBase";
  // Same order as the virtual members below. One name too many fails to compile, but one too few
  // leaves a null pointer at the end.
  static constexpr std::array<const char*, 5> kMemberNames = {
      "Create_Database", "Update_Last_DBase_Details", "isQuarvelDBase", "Delete_DBase_From_NameTable",
      "DBaseExist"};

  virtual void Create_Database(const std::string& DBaseName) = 0;
  virtual void Update_Last_DBase_Details(const std::string& CurrDB, const std::string& NewPath,
                                         const std::string& NewName) = 0;
  virtual VbBool isQuarvelDBase(const std::string& dbPath) = 0;
  virtual void Delete_DBase_From_NameTable(const std::string& CurrDB, const std::string& dbName,
                                           const std::string& dbPath) = 0;
  // Name comes before path here, while Update_Last_DBase_Details takes path before name. All are
  // strings, so a swapped pair compiles.
  virtual VbBool DBaseExist(const std::string& CurrDB, const std::string& NewName, const std::string& NewPath) = 0;
};

class QuarvelDBase final : public IQuarvelDBase {
 public:
  const char* class_name() const override { return kClassName; }

  void Create_Database(const std::string& DBaseName) override;
  void Update_Last_DBase_Details(const std::string& CurrDB, const std::string& NewPath,
                                 const std::string& NewName) override;
  VbBool isQuarvelDBase(const std::string& dbPath) override;
  void Delete_DBase_From_NameTable(const std::string& CurrDB, const std::string& dbName,
                                   const std::string& dbPath) override;
  VbBool DBaseExist(const std::string& CurrDB, const std::string& NewName, const std::string& NewPath) override;
};

}  // namespace qv
