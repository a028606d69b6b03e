#include "text/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace ir {
namespace {

/// `from_chars` takes no plus sign.
std::string_view without_plus(std::string_view text) {
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

/// Like `from_chars`, but characters left over make the text invalid.
template <typename Number>
std::errc convert_whole(std::string_view text, Number& number) {
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return stop == end ? error : std::errc::invalid_argument;
}

/// For a number outside the single-precision range: whether it lies below that range.
bool is_tiny(std::string_view text) {
  Extended value = 0;
  if (convert_whole(text, value) == std::errc{}) return std::abs(value) < 1;
  return text.find("e-") != std::string_view::npos;
}

template <typename... Arguments>
std::string converted(Arguments... arguments) {
  std::array<char, 80> buffer{};  // the largest single has 39 digits before the point
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), arguments...);
  if (error != std::errc{}) fail_to_store(std::numeric_limits<Extended>::max());
  return {buffer.data(), end};
}

/// `to_chars` rounds a tie to even. One step up in the last extended bit makes it round up.
Extended nudged_up(Extended magnitude) { return std::nextafter(magnitude, 2 * magnitude); }

}  // namespace

std::optional<int> parse_integer(std::string_view text) {
  int number = 0;
  if (convert_whole(without_plus(text), number) != std::errc{}) return std::nullopt;
  return number;
}

std::optional<Single> parse_real(std::string_view text) {
  std::string plain(without_plus(text));
  const auto is_exponent_letter = [](char c) { return c == 'E' || c == 'D' || c == 'd'; };
  std::ranges::replace_if(plain, is_exponent_letter, 'e');

  float number = 0;
  const std::errc error = convert_whole(plain, number);
  if (error == std::errc{} && std::isfinite(number)) return Single(number);
  if (error == std::errc::result_out_of_range && is_tiny(plain)) return Single(0);
  return std::nullopt;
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
  // The nudge is 40 bits below the last one of a single, so it can decide nothing but a tie.
  std::string text = converted(nudged_up(std::abs(value)), std::chars_format::scientific, decimals);
  const std::size_t letter = text.find('e');
  text[letter] = 'E';
  if (text[letter + 2] == '0') text.erase(letter + 2, 1);
  return value < 0 ? '-' + text : text;
}

std::string shortest_text(Single value) { return converted(value.raw()); }

}  // namespace ir
