/*
 * Evaluates dispersion formulas for window materials. `WINDEX` turns the wavenumber into a squared
 * wavelength, and the material code picks one of three formula shapes with its coefficients. Two
 * of the shapes add up their pole terms through `sum_of`.
 */
#include "spectra/window_index.h"

#include <initializer_list>

#include "arithmetic/elementary.h"

namespace ir {
namespace {

// In all three forms LAMSQ is the squared wavelength in square micrometres.

/// A term A / (LAMSQ - B).
struct Pole {
  double A;
  double B;
};

Extended sum_of(std::initializer_list<Pole> poles, Double LAMSQ) {
  Extended sum = 0;
  for (const auto [A, B] : poles) sum += A / (LAMSQ - B);
  return sum;
}

// No root is taken, so the polynomial can carry the result below zero: code 2 at 500 cm-1 has
// LAMSQ = 400 and gives about -0.43.
Extended herzberger(Double LAMSQ, double C0, double C1, double C2, double C3, double C4) {
  const Double HZL = 1.0 / (LAMSQ - 0.028);
  return C0 + C1 * HZL + C2 * squared(HZL) + C3 * LAMSQ + C4 * squared(LAMSQ);
}

Extended sellmeier(Double LAMSQ, std::initializer_list<Pole> poles) {
  return square_root(1 + LAMSQ * sum_of(poles, LAMSQ));
}

// `D1` and `D2` are subtracted here, so their coefficients are passed as positive numbers. A pole
// with `B` = 0, as in code 6, is plain A / LAMSQ.
Extended mixed(Double LAMSQ, double D0, double D1, double D2, std::initializer_list<Pole> poles) {
  return square_root(D0 - D1 * LAMSQ - D2 * squared(LAMSQ) + sum_of(poles, LAMSQ));
}

}  // namespace

Double WINDEX(Double WNUM, int IWTYPE) {
  // 10000 / WNUM is the wavelength in micrometres: 2000 cm-1 gives 5, so LAMSQ is 25.
  const Double LAMSQ = squared(10000.0 / WNUM);
  switch (IWTYPE) {
    case 1:
    default:
      return herzberger(LAMSQ, 3.99931, 0.391707, 0.163492, -6.0E-06, 5.3E-08);
    case 2:
      return herzberger(LAMSQ, 1.38761, 0.001796, -4.1E-05, -0.0023045, -5.57E-06);
    case 3:
      return sellmeier(LAMSQ, {{0.643356, 0.0033396}, {0.506762, 0.01203}, {3.8261, 2151.7}});
    case 4:
      return sellmeier(LAMSQ,
                       {{0.5675888, 0.00252643}, {0.4710914, 0.01007833}, {3.8484723, 1200.556}});
    case 5:
      return sellmeier(LAMSQ, {{0.34617251, 0.00052701},
                               {1.0080886, 0.02149156},
                               {0.285518, 0.032761},
                               {0.39743178, 0.044944},
                               {3.3605359, 25921.0}});
    case 6:
      return mixed(LAMSQ, 2.361323, 0.000311497, 5.8613E-08, {{0.0156569, 0.0324}, {0.007676, 0}});
    case 7:
      return mixed(LAMSQ, 2.330165, 0.0009285837, 2.86086E-07,
                   {{0.01278635, 0.01484985}, {0.005343924, 0.025474707}});
  }
}

}  // namespace ir
