/*
 * Runs a program or a function in a forked child whose standard streams are temporary files, and
 * reports how it ended and what it wrote. `run` and `run_as_program` both go through
 * `run_in_child` and differ in the body that the child executes. The parent fills the input file
 * before the fork, waits for the child to end and then reads both output files back.
 */
#include "tests/support/programs.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "files/file.h"
#include "process/program.h"

namespace ir::test {
namespace {

constexpr unsigned patience_seconds = 60;

using Stream = decltype(File::stream);
using Argv = std::vector<char*>;

Stream stream_holding(const std::string& bytes) {
  Stream stream(std::tmpfile());
  std::fwrite(bytes.data(), 1, bytes.size(), stream.get());
  std::rewind(stream.get());
  return stream;
}

// Parent and child share one file offset, which the child's writes leave at the end, so reading
// has to start with a rewind.
std::string content_of(const Stream& stream) {
  std::rewind(stream.get());
  std::string bytes;
  for (int c = 0; (c = std::getc(stream.get())) != EOF;) bytes += static_cast<char>(c);
  return bytes;
}

// `name` and `invocation` are copies because argv needs writable characters that stay alive while
// the body runs.
Outcome run_in_child(std::string name, Invocation invocation,
                     const std::function<int(const Argv&)>& body) {
  const Stream input = stream_holding(invocation.typed);
  const Stream console = stream_holding("");
  const Stream errors = stream_holding("");
  // The fork copies unwritten stdio buffers, and a body that flushes them in the child would write
  // the same text a second time.
  std::fflush(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    dup2(fileno(input.get()), STDIN_FILENO);
    dup2(fileno(console.get()), STDOUT_FILENO);
    dup2(fileno(errors.get()), STDERR_FILENO);
    if (const auto bytes = static_cast<rlim_t>(invocation.file_size_limit)) {
      const rlimit limit{bytes, bytes};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    // A pending alarm survives `execv`, so it also limits a program that replaces this process.
    alarm(patience_seconds);
    Argv argv{name.data()};
    for (std::string& argument : invocation.arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    _exit(body(argv));
  }

  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), content_of(console),
          content_of(errors)};
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome) {
  return stream << "status " << outcome.status << '\n' << outcome.console << outcome.errors;
}

Outcome run(const std::string& program, const Invocation& invocation) {
  return run_in_child(PROGRAM_DIRECTORY "/" + program, invocation, [](const Argv& argv) {
    execv(argv[0], argv.data());
    std::perror(argv[0]);
    // `execv` returns only when it fails, so this status means that the program never started.
    return 127;
  });
}

Outcome run_as_program(void (*driver)(), const Invocation& invocation) {
  return run_in_child("TEST", invocation, [driver](const Argv& argv) {
    // The count leaves out the null pointer that closes argv.
    return run_program(argv[0], static_cast<int>(argv.size()) - 1, argv.data(), driver);
  });
}

std::string run_to_end(const std::string& program, const Invocation& invocation) {
  const Outcome outcome = run(program, invocation);
  EXPECT_EQ(outcome.status, 0) << outcome;
  EXPECT_EQ(outcome.errors, "");
  return outcome.console;
}

}  // namespace ir::test
