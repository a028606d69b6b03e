// Tables of the parameter file, interpolated onto the grid `X`. They run from high to low
// wavenumber and are extrapolated along their end intervals.
#pragma once

#include <span>

#include "arithmetic/precision.h"

namespace ir::nksolv {

/// Linear interpolation in a table of at least two pairs.
void TABINT(std::span<const Single> X, std::span<const Single> TABX, std::span<const Single> TABY,
            std::span<Single> OUT);

/// The share `POLS` of s-polarised light, from a table of the ratio of s to p intensity. An empty
/// table means unpolarised light.
///
/// `PBND1` and `PBND2` cut the table into three sections, each interpolated by itself, so the ratio
/// may jump there. The run is refused if a section that the grid needs lacks the entries for it.
void POLFRC(std::span<const Single> X, std::span<const Single> PTX, std::span<const Single> PTY,
            Single PBND1, Single PBND2, std::span<Single> POLS);

}  // namespace ir::nksolv
