#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ir {

/// Shows one line, or several separated by '\n', on standard output at once.
///
/// The first character of each line is not shown but controls the spacing: "0" puts an empty line
/// first, "1" starts a new page, "+" returns to the start of the current line, anything else
/// starts a new line. The last line stays open until the next one begins.
void show(std::string_view lines);

/// Writes the end of the line that is still open, if there is one.
void end_console_line();

/// The next line typed on standard input. Nothing when the input has ended or the read failed.
std::optional<std::string> read_typed_line();

/// True once standard input has nothing more to give: it is at its end, or fails time after time.
bool typing_has_ended();

}  // namespace ir
