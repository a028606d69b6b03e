#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ir {

/// A fatal error. `run_program` catches it, shows it on standard error and exits with status 1.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Fails with: cannot <operation> "<file>": <reason>
[[noreturn]] void fail_on_file(std::string_view operation, std::string_view file,
                               std::string_view reason);

/// Fails with: arithmetic failure: <kind>
[[noreturn]] void fail_in_arithmetic(std::string_view kind);

/// Why the last call into the C library failed, in the system's words.
std::string system_reason();

/// Text from outside in double quotes, fit for a message: control characters show as "?".
std::string in_quotes(std::string_view text);

}  // namespace ir
