#include "text/numbers.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace ir {
namespace {

/// `from_chars` takes no plus sign.
std::string_view without_plus(std::string_view text) {
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

/// A real number as `strtof` wants it: e for the exponent letter, and the decimal sign of the
/// current locale for the point. Not every standard library has a `from_chars` for reals.
std::string spelled_for_strtof(std::string_view text) {
  std::string spelled(text);
  const auto is_exponent_letter = [](char c) { return c == 'D' || c == 'd'; };
  std::ranges::replace_if(spelled, is_exponent_letter, 'e');
  const std::size_t point = spelled.find('.');
  if (point != std::string::npos) spelled.replace(point, 1, std::localeconv()->decimal_point);
  return spelled;
}

template <typename... Arguments>
std::string converted(Arguments... arguments) {
  std::array<char, 80> buffer{};  // the largest single has 39 digits before the point
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), arguments...);
  if (error != std::errc{}) fail_to_store(std::numeric_limits<Extended>::max());
  return {buffer.data(), end};
}

/// `to_chars` rounds a tie to even. One step up makes it round up: a step in the last bit of a
/// double, because some standard libraries convert no more of an extended number than that.
Extended nudged_up(double magnitude) { return std::nextafter(magnitude, 2 * magnitude); }

}  // namespace

std::optional<int> parse_integer(std::string_view text) {
  text = without_plus(text);
  const char* const end = text.data() + text.size();
  int number = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

std::optional<Single> parse_real(std::string_view text) {
  // `strtof` would also take blanks in front, hexadecimal numbers, NaN and infinity.
  if (text.empty() || text.find_first_not_of("0123456789+-.EeDd") != std::string_view::npos) {
    return std::nullopt;
  }
  const std::string spelled = spelled_for_strtof(text);
  char* stop = nullptr;
  errno = 0;
  const float number = std::strtof(spelled.c_str(), &stop);
  if (*stop != '\0' || std::isinf(number)) return std::nullopt;
  const bool is_too_small = number == 0 && errno == ERANGE;
  return Single(is_too_small ? 0 : number);  // which drops its sign
}

std::string integer_text(int number, int digits) {
  std::string text = converted(number);
  const int sign = number < 0 ? 1 : 0;
  while (std::ssize(text) < sign + digits) text.insert(sign, 1, '0');
  return text;
}

std::string fixed_text(Extended value, int decimals) {
  // A binary number is a tie at d decimals exactly when it is an odd multiple of 2^-(d+1).
  const Extended magnitude = std::abs(value);
  const bool is_tie = std::fmod(std::ldexp(magnitude, decimals + 1), 2) == 1;
  std::string text =
      converted(is_tie ? nudged_up(magnitude) : magnitude, std::chars_format::fixed, decimals);

  if (text.starts_with("0.")) text.erase(0, 1);
  if (decimals == 0) text += '.';
  const bool rounds_to_zero = text.find_first_not_of("0.") == std::string::npos;
  return value < 0 && !rounds_to_zero ? '-' + text : text;
}

std::string scientific_text(Single value, int decimals) {
  // The nudge is 29 bits below the last one of a single, so it can decide nothing but a tie.
  std::string text = converted(nudged_up(std::abs(value)), std::chars_format::scientific, decimals);
  const std::size_t letter = text.find('e');
  text[letter] = 'E';
  if (text[letter + 2] == '0') text.erase(letter + 2, 1);
  return value < 0 ? '-' + text : text;
}

std::string shortest_text(Single value) { return converted(value.raw()); }

}  // namespace ir
