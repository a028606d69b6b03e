// The ideal apparent absorbance: what a cell would show, by reflection and interference alone, if
// its sample did not absorb.
#pragma once

#include "absorption_coefficients/results.h"
#include "spectra/spectrum.h"

namespace ir::refmarks {

/// For a layer of index `n` and `path` micrometres between thick windows of index `nw`, at `nu`
/// cm-1, in unpolarised light at 0 to 5.5 degrees.
Single ideal_absorbance(Single nu, Single n, Single nw, Single path);

/// Sets `ABSID` of the file with index `file`, whose window code is `given.IWTYPE`, at the anchors
/// where it counts. The run is refused if an index is missing or impossible at one of those.
void IDABS(const Parameters& given, int file, const SPECTRUM& n_spectrum, Results& results);

}  // namespace ir::refmarks
