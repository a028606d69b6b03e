/*
 * Console output with Fortran-style carriage control, and line input. Since a line is ended only
 * when the next begins, `line_is_open` links each call of `show` to the next and to
 * `end_console_line`. `typing_has_ended` judges by what the last `read_typed_line` left behind.
 */
#include "process/console.h"

#include <cstdio>
#include <utility>

#include "process/failure.h"

namespace ir {
namespace {

bool line_is_open = false;
int failed_reads_in_a_row = 0;

void put(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
    fail_on_file("write", "standard output", system_reason());
  }
}

void show_line(std::string_view line) {
  const char control = line.empty() ? ' ' : line.front();
  std::string text;
  if (line_is_open) text += control == '+' ? '\r' : '\n';
  if (control == '0') text += '\n';
  if (control == '1') text += '\f';
  if (!line.empty()) text += line.substr(1);
  put(text);
  line_is_open = true;
}

}  // namespace

void show(std::string_view lines) {
  for (auto end = lines.find('\n'); end != std::string_view::npos; end = lines.find('\n')) {
    show_line(lines.substr(0, end));
    lines.remove_prefix(end + 1);
  }
  show_line(lines);
}

void end_console_line() {
  // The flag is cleared before the write, so a second call after a failed one does not write
  // again.
  if (std::exchange(line_is_open, false)) put("\n");
}

std::optional<std::string> read_typed_line() {
  constexpr std::size_t longest_path = 4096;
  std::clearerr(stdin);
  std::string line;
  int c = std::getchar();
  for (; c != '\n' && c != EOF; c = std::getchar()) {
    // The rest of an overlong line is read but dropped, or it would pass for the next answer.
    if (line.size() < longest_path) line += static_cast<char>(c);
  }
  const bool failed = std::ferror(stdin) != 0;
  failed_reads_in_a_row = failed ? failed_reads_in_a_row + 1 : 0;
  // A last line without a line end still counts.
  if (failed || (c == EOF && line.empty())) return std::nullopt;
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

bool typing_has_ended() { return std::feof(stdin) != 0 || failed_reads_in_a_row > 1; }

}  // namespace ir
