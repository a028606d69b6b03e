// The suite's rule of precision: an expression is evaluated in extended precision and rounded
// once, when it is stored.
//
// `Single` carries the rule, so that a formula can be written as it stands on paper:
//
//     const Single NWC = CW * NW;  // both widened, multiplied, rounded, checked
//
// Constants keep their own precision: 0.01f is the single nearest to a hundredth, 0.01 the double.
#pragma once

#include <cmath>
#include <concepts>

namespace ir {

/// The type of every expression: the 80-bit format on x86-64.
using Extended = long double;

/// Ends the program with the kind of failure that gave `value`, which no storage can hold.
[[noreturn]] void fail_to_store(Extended value);

/// A stored real number. It is always finite: storing anything else is an arithmetic failure, which
/// is how a division by zero, an invalid operation or an overflow is caught. Underflow is silent.
template <std::floating_point Storage>
class Stored {
 public:
  constexpr Stored() = default;

  Stored(Extended value) : value_(static_cast<Storage>(value)) {
    if (!holds(value)) [[unlikely]] {
      fail_to_store(value);
    }
  }

  template <typename Other>
  Stored(Stored<Other> other) : Stored(Extended{other}) {}

  /// The only way out is to `Extended`, so no operation can take place in a narrower type.
  constexpr operator Extended() const { return value_; }

  Stored& operator+=(Extended term) { return *this = *this + term; }
  Stored& operator-=(Extended term) { return *this = *this - term; }

  /// The number as it lies in memory, for binary files and vector code.
  [[nodiscard]] constexpr Storage raw() const { return value_; }

  /// Whether `value` is finite once it is rounded to this precision.
  static bool holds(Extended value) { return std::isfinite(static_cast<Storage>(value)); }

 private:
  Storage value_ = 0;
};

using Single = Stored<float>;
using Double = Stored<double>;

/// The integer part of `value`. Beyond the range of `int` it is the nearest end of that range,
/// which every caller treats as too large a count or index.
int truncated(Extended value);

}  // namespace ir
