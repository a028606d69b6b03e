#pragma once

#include <optional>
#include <string_view>

namespace ir {

/// The body of every `main`: runs `driver` and returns the exit status, 1 after a fatal error.
int run_program(const char* name, int argc, const char* const* argv, void (*driver)());

/// The first command-line argument that has not been taken yet.
std::optional<std::string_view> take_argument();

/// The last console line of NKSOLV, CELTHK and refmarks.
void show_stop_line();

}  // namespace ir
