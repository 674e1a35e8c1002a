#pragma once
// For tests: a name lower-cased, to compare field names as the database does
// (without regard to case).

#include "lower_case.h"

namespace qv::testing {

using detail::lower;

}  // namespace qv::testing
