#pragma once
// The Tool menu's "&Calculator": starts the first calculator program found.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// The calculator programs looked for, in this order.
const std::vector<std::string>& Calculator_Programs();
// The Debian package that installs a calculator program (its own name for
// all but xcalc, which comes with x11-apps).
std::string Calculator_Package(const std::string& program);
// The message when none of `names` can be started: "Calculator program
// "<first>" is not available on your system. You need to install it before
// you can activate it: ..." with the command that installs it on this
// Debian system, and the others that will do as well.
std::string Calculator_Missing_Text(const std::vector<std::string>& names);

// Finds a program by name (its full path), nothing when it is not installed.
using ProgramLookup = std::function<std::optional<std::string>(const std::string& name)>;
// Starts a program detached; false when it could not be started.
using ProgramStarter = std::function<bool(const std::string& path)>;

// Starts the first of `names` that `find` finds. With none found (or none
// started): Calculator_Missing_Text (stop icon, title "Calculator"), nothing
// started.
void Start_Calculator(const std::vector<std::string>& names, const ProgramLookup& find, const ProgramStarter& start);

// The same over the programs on the PATH, started with QProcess.
void Start_Calculator();

}  // namespace qv
