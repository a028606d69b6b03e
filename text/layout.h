// The two forms of console and report lines. Both yield text with '\n' between its lines, ready for
// `show` or `write_lines`.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "arithmetic/precision.h"
#include "text/numbers.h"

namespace ir {

/// A free-form line: a blank, then the items. An integer takes 11 columns, or 12 after another
/// number. An item that does not fit into the 80 columns starts a new line.
std::string free_form(std::initializer_list<std::variant<std::string_view, int>> items);

/// For a message of a program that speaks in capitals.
std::string in_capitals(std::string text);

/// What a field shows in place of a value that it cannot show.
inline std::string asterisks(int width) { return std::string(width, '*'); }

/// `text` right-justified in `width` columns, or asterisks if it needs more.
std::string field(std::string_view text, int width);

/// The fields of a fixed layout, to be joined with `+`:
///
///     X<4>() + F<6, 1>(wavenumber) + X<8>() + F<6, 4>(correction)
namespace layout {

/// Blanks.
template <int width>
std::string X() {
  return field("", width);
}

/// A text, right-justified when shorter and cut when longer.
template <int width>
std::string A(std::string_view text) {
  return field(text.substr(0, width), width);
}

/// An integer with at least so many digits.
template <int width, int digits = 1>
std::string I(int number) {
  return field(integer_text(number, digits), width);
}

/// A fixed-point number.
template <int width, int decimals>
std::string F(Extended value) {
  return field(fixed_text(value, decimals), width);
}

/// A number with one digit before the point and a one-digit exponent: 1.8E-3.
template <int width, int decimals>
std::string E(Single value) {
  const std::string text = scientific_text(value, decimals);
  const bool exponent_fits = text[text.size() - 3] == 'E';
  return exponent_fits ? field(text, width) : asterisks(width);
}

}  // namespace layout
}  // namespace ir
