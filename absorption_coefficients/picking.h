// Values of a spectrum at the anchors: always the nearest point, never an interpolation.
#pragma once

#include <optional>

#include "absorption_coefficients/results.h"
#include "spectra/spectrum.h"

namespace ir::refmarks {

/// The index of the point nearest to `wavenumber`, the later of two that are equally near. Nothing
/// if it lies more than half a spacing outside the spectrum.
std::optional<int> nearest_index(const SPECTRUM& spectrum, Single wavenumber);

/// Sets `EXCL`, `OFFPT` and `ABSEXP` of the file with index `file` at every anchor.
void pick_absorbances(const Parameters& given, int file, const SPECTRUM& spectrum,
                      Results& results);

}  // namespace ir::refmarks
