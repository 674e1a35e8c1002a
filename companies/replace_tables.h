#pragma once
// The hook through which a command of the companies' screens changes the
// tables as a whole: the main window runs the change in the company
// document's replace, which hands it the key to write the statement tables
// with and tells the views over them to read everything again once it ends.

#include <functional>

#include "statement_table.h"

namespace qv {

// Runs a change of the tables as a whole, handing it the company document's
// key to write them with; the views over the tables follow once it ends.
using ReplaceTables = std::function<void(const std::function<void(const FigureKey&)>&)>;

}  // namespace qv
