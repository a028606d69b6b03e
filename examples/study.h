// The truth behind the example: what its spectra are calculated from.
#pragma once

#include "synthetic/optics.h"
#include "synthetic/spectrum.h"

namespace example {

inline const synthetic::Liquid liquid{
    1.42, {{2950, 40, 0.015}, {1720, 25, 0.030}, {1450, 30, 0.010}, {1180, 30, 0.025}}};

constexpr double cell_thickness = 25.3;  // micrometres
constexpr int window_code = 7;

/// At a standard FTIR spacing, down to about 600 cm-1.
constexpr synthetic::Grid grid{4000, 4000 - 1763 * 7.71386817 / 4, 1764};

}  // namespace example
