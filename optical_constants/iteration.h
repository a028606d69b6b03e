#pragma once

#include "optical_constants/run.h"

namespace ir::nksolv {

/// Makes passes over the spectrum, each moving k until the modelled absorbance meets the measured
/// one and then renewing n, until k has settled, begins to diverge, or pass `ITMAX` is done.
void iterate(Run& run);

}  // namespace ir::nksolv
