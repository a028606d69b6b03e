/*
 * Hands out a text file character by character, with one character of lookahead in `next`. `take`
 * passes that character and loads the following one; `take_rest_of_line` repeats this through the
 * line end. `line` rises only when a line end is passed.
 */
#include "text/text_input.h"

#include <cstdio>
#include <utility>

#include "process/failure.h"

namespace ir {
namespace {

int read_character(const File& file) {
  std::FILE* const stream = file.stream.get();
  const int c = std::getc(stream);
  if (c == EOF && std::ferror(stream) != 0) fail_on_file("read", file.name, system_reason());
  if (c != '\r') return c;
  // A CR before LF or at the end of the file becomes '\n'; otherwise the character read ahead goes
  // back.
  const int following = std::getc(stream);
  if (following == '\n' || following == EOF) return '\n';
  std::ungetc(following, stream);
  return c;
}

}  // namespace

TextInput open_text(const std::string& path) {
  TextInput input{open_file(path, "rb")};
  // Raises `line` from 0 to 1 and loads the first character.
  take(input);  // the line end imagined before the first line
  return input;
}

char take(TextInput& input) {
  if (input.next == '\n') ++input.line;
  return static_cast<char>(std::exchange(input.next, read_character(input.file)));
}

std::string take_rest_of_line(TextInput& input, std::size_t limit) {
  std::string text;
  while (input.next != EOF) {
    const char c = take(input);
    if (c == '\n') break;
    // Characters beyond `limit` are dropped but still consumed.
    if (text.size() < limit) text += c;
  }
  return text;
}

void fail_to_find(const TextInput& input, std::int64_t line, std::string_view expected,
                  std::string_view found) {
  fail_on_file("read", input.file.name,
               "line " + std::to_string(line) + ": expected " + std::string(expected) + ", found " +
                   std::string(found));
}

}  // namespace ir
