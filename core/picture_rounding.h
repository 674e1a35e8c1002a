#pragma once
// Rounding by a number picture lives with the other number conversions.

#include "number_format.h"
