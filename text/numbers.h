// Numbers to text and back. Nothing here depends on the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "arithmetic/precision.h"

namespace ir {

/// An optional sign and digits. Nothing for any other text, or for a number beyond 32 bits.
std::optional<int> parse_integer(std::string_view text);

/// A decimal number such as .5, 5., +3, 1.5E-3 or 1.5D0. Nothing for any other text, or for a
/// number too large for single precision. One that is too small reads as 0.
std::optional<Single> parse_real(std::string_view text);

/// `number` with zeros in front, if it has fewer than so many digits.
std::string integer_text(int number, int digits);

/// `value` with so many decimals, rounded to nearest from its exact binary value, ties away from
/// zero. No 0 stands before the point, and a value that rounds to zero has no sign: .50, -.50, .00.
std::string fixed_text(Extended value, int decimals);

/// `value` as 1.8E-3: one digit before the point, rounded like `fixed_text`, and as many digits in
/// the exponent as it needs.
std::string scientific_text(Single value, int decimals);

/// The shortest text that reads back as `value`: how a message names an offending number.
std::string shortest_text(Single value);

}  // namespace ir
