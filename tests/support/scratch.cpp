#include "tests/support/scratch.h"

#include <cstdlib>
#include <stdexcept>

namespace ir::test {

namespace fs = std::filesystem;

Scratch::Scratch() : before(fs::current_path()) {
  std::string name = fs::temp_directory_path() / "infrared-test-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot create " + name);
  path = name;
  fs::current_path(path);
}

Scratch::~Scratch() {
  std::error_code ignored;
  fs::current_path(before, ignored);
  fs::remove_all(path, ignored);
}

Names files_here() {
  Names names;
  for (const auto& entry : fs::directory_iterator(".")) names.insert(entry.path().filename());
  return names;
}

std::string crlf(std::string_view text) {
  std::string result;
  for (const char c : text) result += c == '\n' ? "\r\n" : std::string(1, c);
  return result;
}

std::string title(std::string text) {
  text.resize(80, ' ');
  return text;
}

}  // namespace ir::test
