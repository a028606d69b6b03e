// Points appended after the last one, usually at the low-wavenumber end, so that the sums take in
// something of what lies beyond the measurement.
#pragma once

#include "spectra/spectrum.h"

namespace ir::btrans {

/// How many of the `NEXT` points asked for can be appended at the signed spacing `DX`, within the
/// capacity and without falling below 0 cm-1. Negative if the spectrum already ends below that.
int points_to_append(const SPECTRUM& spectrum, Single DX, int NEXT);

/// Appends `NEXT` points, on a straight line from one step below the last value to `VEND`, and
/// returns the extended spectrum. It shares the array of the given one.
SPECTRUM EXTLOW(const SPECTRUM& spectrum, Single DX, int NEXT, Single VEND);

}  // namespace ir::btrans
