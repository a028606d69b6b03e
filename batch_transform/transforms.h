// The Kramers-Kronig transforms, with J running over the points of the other parity than I:
//
//     n(I) = RNINF + (4/pi) |DX| sum of k(J) nu(J) / (nu(J)^2 - nu(I)^2)
//     k(I) = -nu(I) (4/pi) |DX| sum of (n(J) - RNINF) / (nu(J)^2 - nu(I)^2)
#pragma once

#include <array>
#include <optional>

#include "arithmetic/alternate_sum.h"
#include "arithmetic/precision.h"

namespace ir::btrans {

constexpr int most_points = 18673;

/// Point I, counted from 1, lies at FIRSTX + (I - 1) DX.
struct Grid {
  Single FIRSTX;  // cm-1
  Single DX;      // cm-1; negative for a spectrum stored from high to low wavenumber
  int NP;         // points of the spectrum, at least 3
  int NPT;        // the same with the appended points
};

struct Arrays {
  std::array<Single, most_points> Y;     // k, or n - RNINF; a transform multiplies k by nu
  std::array<Single, most_points> YOUT;  // the result at points 1 to NP
  std::array<Single, most_points> NU;    // wavenumber
  std::array<Double, most_points> NU2;   // its square, rounded to single precision
};

/// Sets `YOUT` at each target to `C` times the sum over the sources of Y / (NU2 - NU2 of the
/// target).
void KKSUM(Sums sums, Arrays& arrays, Single C);

/// Transforms k to n if `IDIR` is 0, else n to k. The first point copies the sum of the second, and
/// without appended points the last copies that of the last but one.
void KKT(int IDIR, Single RNINF, const Grid& grid, Arrays& arrays);

/// The same with less work, for a spectrum that is featureless up to point `ICRIT` (even, from 202
/// to `NPT`). Before it only every hundredth point is summed and the rest are interpolated. More
/// than 200 points after it, the sums leave that part out.
void KKTM(int IDIR, Single RNINF, int ICRIT, const Grid& grid, Arrays& arrays);

/// The wavenumber of a point at which a term of `KKT`, or of `KKTM` if `ICRIT` is given, would
/// divide by zero: the grid is too fine for single precision, or mirrors itself about 0. Sets `NU`
/// and `NU2`.
std::optional<Single> find_zero_divisor(const Grid& grid, std::optional<int> ICRIT, Arrays& arrays);

}  // namespace ir::btrans
