/*
 * Sets text and integers into columns for console and report lines. `free_form` pads its integers
 * with `field` and counts the columns used after the leading blank, starting a new line when the
 * next piece would pass 79.
 */
#include "text/layout.h"

namespace ir {

std::string in_capitals(std::string text) {
  for (char& c : text) {
    if ('a' <= c && c <= 'z') c += 'A' - 'a';
  }
  return text;
}

std::string field(std::string_view text, int width) {
  if (std::ssize(text) > width) return asterisks(width);
  return std::string(width - text.size(), ' ').append(text);
}

std::string free_form(std::initializer_list<std::variant<std::string_view, int>> items) {
  constexpr std::size_t room = 79;  // after the first blank
  constexpr int integer_width = 11;

  std::string lines = " ";
  std::size_t used = 0;
  bool holds_number = false;
  const auto append = [&](std::string_view piece) {
    lines += piece;
    used += piece.size();
  };
  const auto make_room = [&](std::size_t needed) {
    // An empty line never breaks, which avoids a blank line in front of a piece of the full 79
    // columns.
    if (used == 0 || used + needed <= room) return;
    lines += "\n ";
    used = 0;
    holds_number = false;
  };

  for (const auto& item : items) {
    if (const int* number = std::get_if<int>(&item)) {
      const auto width = [&] { return integer_width + (holds_number ? 1 : 0); };
      make_room(width());
      // The width is worked out again because `make_room` may have started a new line, where the
      // number needs 11 columns instead of 12.
      append(field(std::to_string(*number), width()));
      holds_number = true;
    } else {
      const auto text = std::get<std::string_view>(item);
      for (std::size_t start = 0; start < text.size(); start += room) {
        const std::string_view piece = text.substr(start, room);
        make_room(piece.size());
        append(piece);
      }
    }
  }
  return lines;
}

}  // namespace ir
