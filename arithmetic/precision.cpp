#include "arithmetic/precision.h"

#include <algorithm>
#include <limits>

#include "process/failure.h"

namespace ir {

// No formula of single-precision operands comes near the end of the extended range, so an infinity
// can only have come from a zero divisor.
void fail_to_store(Extended value) {
  if (std::isnan(value)) fail_in_arithmetic("invalid operation");
  if (std::isinf(value)) fail_in_arithmetic("division by zero");
  fail_in_arithmetic("overflow");
}

int truncated(Extended value) {
  if (std::isnan(value)) fail_to_store(value);
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<Extended>(value, Limits::min(), Limits::max()));
}

}  // namespace ir
