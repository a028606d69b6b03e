/*
 * Words the fatal errors and throws them as `Failure`.
 */
#include "process/failure.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace ir {

void fail_on_file(std::string_view operation, std::string_view file, std::string_view reason) {
  throw Failure("cannot " + std::string(operation) + " " + in_quotes(file) + ": " +
                std::string(reason));
}

void fail_in_arithmetic(std::string_view kind) {
  throw Failure("arithmetic failure: " + std::string(kind));
}

// Reads `errno` at the moment of the call, so no other library call may come in between.
std::string system_reason() { return std::generic_category().message(errno); }

std::string in_quotes(std::string_view text) {
  std::string shown(text);
  // Taken as unsigned, bytes above 0x7F are not below the blank and stay as they are.
  const auto is_control = [](unsigned char c) { return c < ' ' || c == 0x7F; };
  std::ranges::replace_if(shown, is_control, '?');
  return '"' + shown + '"';
}

}  // namespace ir
