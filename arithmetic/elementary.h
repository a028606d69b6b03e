// The elementary functions that can fail. Each ends the program with its own name rather than hand
// on a NaN or an infinity.
#pragma once

#include <cmath>

#include "arithmetic/precision.h"
#include "process/failure.h"

namespace ir {

constexpr Extended squared(Extended x) { return x * x; }

inline Extended square_root(Extended x) {
  if (x < 0) fail_in_arithmetic("sqrt: square root of a negative number");
  return std::sqrt(x);
}

inline Extended decadic_log(Extended x) {
  if (x == 0) fail_in_arithmetic("log10: logarithm of zero");
  if (x < 0) fail_in_arithmetic("log10: logarithm of a negative number");
  return std::log10(x);
}

/// e to the power `x`, for a result that is to be stored in single precision. The double-precision
/// library is several times as fast as the extended one and has 29 bits to spare for that.
inline Extended exponential(Extended x) {
  const double power = std::exp(static_cast<double>(x));
  if (!Single::holds(power)) fail_in_arithmetic("exp: overflow of the exponential");
  return power;
}

}  // namespace ir
