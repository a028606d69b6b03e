#pragma once

#include "optical_constants/run.h"

namespace ir::nksolv {

/// Subtracts a broken line from the measured absorbance, and its equivalent from k, so that k gives
/// the ideal absorbance at each reference point. The line's first and last stretch run on to the
/// ends of the spectrum. Reports the correction at each reference point.
void correct_baseline(Run& run);

}  // namespace ir::nksolv
