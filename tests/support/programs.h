// Running code in a process of its own, in the current directory, as a user's shell would.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace ir::test {

struct Invocation {
  std::vector<std::string> arguments{};
  std::string typed{};       // standard input
  long file_size_limit = 0;  // bytes, to stand in for a full disk; 0 for none
};

struct Outcome {
  int status;  // the exit status, or minus the signal; a hang ends in SIGALRM
  std::string console;
  std::string errors;
};

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome);

/// Runs one of the suite's executables.
Outcome run(const std::string& program, const Invocation& invocation = {});

/// Runs `driver` as the body of a program named TEST.
Outcome run_as_program(void (*driver)(), const Invocation& invocation = {});

/// Runs an executable that must end normally, and returns its console.
std::string run_to_end(const std::string& program, const Invocation& invocation = {});

}  // namespace ir::test
