#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/file.h"
#include "text/padded_text.h"

namespace ir {

/// A text file read one character at a time, so that no line is too long for it.
struct TextInput {
  File file;
  int next = '\n';        // the character that comes next: '\n' for LF or CR LF, or EOF
  std::int64_t line = 0;  // the line that it stands on, counted from 1
};

TextInput open_text(const std::string& path);

/// Moves on by one character and returns the one passed.
char take(TextInput& input);

/// Moves past the end of the current line and returns up to `limit` of the characters passed.
std::string take_rest_of_line(TextInput& input, std::size_t limit = 0);

/// The fatal error of a text file that does not hold what it should at `line`.
[[noreturn]] void fail_to_find(const TextInput& input, std::int64_t line, std::string_view expected,
                               std::string_view found);

/// Reads a line as it stands, without any syntax. `what` names it in the error at the end of file.
template <std::size_t length>
void read_line(TextInput& input, std::string_view what, PaddedText<length>& text) {
  if (input.next == EOF) fail_to_find(input, input.line, what, "the end of file");
  text = {take_rest_of_line(input, length)};
}

}  // namespace ir
