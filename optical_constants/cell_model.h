// The absorbance of the measuring cell: air, window, film, window, air.
//
// The windows are transparent and thick, so their reflections add by intensity. The film is thin,
// so the reflections at its two faces interfere. Its complex index is N = n + ik.
#pragma once

#include "arithmetic/precision.h"

namespace ir::nksolv {

/// The cell as one run describes it.
struct Cell {
  Single ANGLE;  // half the largest angle of incidence, radians
  Single PATHL;  // mean thickness of the film, cm
  Single WEDGE;  // the thickness runs from PATHL - WEDGE to PATHL + WEDGE, cm
};

/// The light and the media at one point of the spectrum.
struct Point {
  Single nu;    // wavenumber, cm-1
  Single POLS;  // share of s-polarised light
  Single NW;    // refractive index of the windows
  Single n;     // refractive index of the film
  Single k;     // absorption index of the film; exactly 0 for a transparent one
};

/// The absorbance that goes with the cell's transmittance, averaged over the angle of incidence,
/// the thickness of the wedge and the two polarisations.
Single CELLABS(const Cell& cell, const Point& point);

}  // namespace ir::nksolv
