#include "process/program.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <span>

#include "process/console.h"
#include "process/failure.h"

namespace ir {
namespace {

std::span<const char* const> arguments;

/// A closed pipe and a file size limit are failed writes like any other. As signals they would end
/// the program without a message and leave a half-written file behind.
void turn_write_signals_into_errors() {
#if defined(SIGPIPE) && defined(SIGXFSZ)
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void show_fatal_error(const char* program, const char* message) {
  try {
    end_console_line();
  } catch (const Failure&) {
    // The console is broken as well; the first error is the one to tell.
  }
  std::fprintf(stderr, "%s: %s\n", program, message);
}

}  // namespace

int run_program(const char* name, int argc, const char* const* argv, void (*driver)()) {
  if (argc > 0) arguments = std::span(argv + 1, argv + argc);
  turn_write_signals_into_errors();
  try {
    driver();
    end_console_line();
    return 0;
  } catch (const std::exception& error) {
    show_fatal_error(name, error.what());
    return 1;
  }
}

std::optional<std::string_view> take_argument() {
  if (arguments.empty()) return std::nullopt;
  const std::string_view argument = arguments.front();
  arguments = arguments.subspan(1);
  return argument;
}

void show_stop_line() { show(" Stop - Program terminated."); }

}  // namespace ir
