#pragma once

#include <array>

#include "arithmetic/precision.h"

namespace ir::nksolv {

constexpr int most_points = 12000;
using PointArray = std::array<Single, most_points>;

/// What the driver shares with the transform.
struct KKDATA {
  PointArray NU;                        // wavenumber, cm-1, falling
  std::array<Double, most_points> NU2;  // its square
  PointArray AKAP;                      // absorption index k
  PointArray ANRF;                      // refractive index n
  Single REFN;                          // these two and MODE as in `Parameters`
  Single REFPT;
  Single DELX;  // spacing, cm-1, positive
  int NP = 0;   // points in use
  int MODE = 0;
};

/// Recomputes n from k by the Kramers-Kronig relation,
///
///     n(nu) = constant + (2/pi) P integral of nu' k(nu') / (nu'^2 - nu^2) dnu'.
///
/// The constant is `REFN`, or in mode 1 the value that makes n equal `REFN` at `REFPT`.
void KKNK(KKDATA& data);

}  // namespace ir::nksolv
