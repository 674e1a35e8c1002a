#pragma once
// A scripted prompter (scripted_prompter.h) that also tries, at each message
// box, whether another program could save to a database file while the box
// stands: an exclusive lock taken at once, then given back.

#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

#include "scripted_prompter.h"

namespace qv::testing {

class LockProbingPrompter : public ScriptedPrompter {
 public:
  explicit LockProbingPrompter(std::string path) : path_(std::move(path)) {}
  // One entry per message box: true when the file was free.
  std::vector<bool> file_free;

  MsgAnswer show(const MessageRequest& r) override {
    sqlite3* db = nullptr;
    bool free = false;
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
      free = sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
      if (free) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    file_free.push_back(free);
    return ScriptedPrompter::show(r);
  }

 private:
  std::string path_;
};

}  // namespace qv::testing
