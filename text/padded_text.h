#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ir {

/// A text of exactly `length` characters: what is assigned to it is cut or padded with blanks.
template <std::size_t length>
struct PaddedText {
  std::array<char, length> characters{};

  constexpr PaddedText(std::string_view text = "") {
    characters.fill(' ');
    text.copy(characters.data(), length);
  }

  constexpr operator std::string_view() const { return {characters.data(), length}; }
};

using FileName = PaddedText<12>;
using Title = PaddedText<80>;

}  // namespace ir
