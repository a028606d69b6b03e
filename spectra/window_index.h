#pragma once

#include "arithmetic/precision.h"

namespace ir {

/// The refractive index at `WNUM` cm-1 of the window material with code `IWTYPE`, 1 to 7. Any other
/// code counts as 1.
///
/// The formula is evaluated wherever it is asked for. Beyond the material's range it may give a
/// negative index (code 2) or have no real value (codes 3 to 7), which is an arithmetic failure.
Double WINDEX(Double WNUM, int IWTYPE);

}  // namespace ir
