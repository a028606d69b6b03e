// Maclaurin's rule for the Kramers-Kronig integrals. The value at a point is a sum over the points
// of the other parity, so the pole of the integrand is never sampled.
#pragma once

#include <span>

#include "arithmetic/precision.h"

namespace ir {

/// The point numbers first, first + step, ... not beyond last. Points count from 1.
struct Points {
  int first;
  int last;
  int step = 2;
};

constexpr int count(Points points) {
  return points.last < points.first ? 0 : (points.last - points.first) / points.step + 1;
}

/// The array index of the `n`th of the points, both counted from 0.
constexpr int index_of(Points points, int n) { return points.first - 1 + n * points.step; }

/// Where to form sums, and over which points.
struct Sums {
  Points targets;
  Points sources;
};

struct Integrand {
  std::span<const Single> numerators;
  std::span<const Double> squares;  // of single-precision wavenumbers
  Single factor;
  Single offset = 0;
};

/// For each target I, and no other element of `results`:
///
///     S = sum over the sources J of numerators(J) / (squares(J) - squares(I))
///     results(I) = factor * S + offset
///
/// in extended precision, with the terms added in order. This is the definition of the result.
void plain_alternate_sum(const Integrand& integrand, Sums sums, std::span<Single> results);

/// The same results to the bit, and the same failures, many times faster.
///
/// Each sum is first estimated in double precision, with a bound on its error. If both ends of the
/// bound round to one single, that is the result. The few other targets get the plain sum, and
/// their number is returned.
int alternate_sum(const Integrand& integrand, Sums sums, std::span<Single> results);

}  // namespace ir
