/*
 * Gives tests a working directory of their own and helpers for the files and texts they use there.
 * `Scratch` moves the whole process into a new directory and later back, so relative names, as in
 * `files_here`, refer to that directory while it lives. Spectra are saved and loaded by the same
 * test on the name, a case-sensitive .SPC ending.
 */
#include "tests/support/scratch.h"

#include <cstdlib>
#include <regex>
#include <stdexcept>

namespace ir::test {

namespace fs = std::filesystem;

Scratch::Scratch() : before(fs::current_path()) {
  std::string name = fs::temp_directory_path() / "infrared-test-XXXXXX";
  // `mkdtemp` replaces the six X in place, so `name` then holds the real path.
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot create " + name);
  path = name;
  fs::current_path(path);
}

Scratch::~Scratch() {
  std::error_code ignored;
  // Leaves the directory before deleting it; the error codes keep the destructor from throwing.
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

std::string without_times(const std::string& text, const char* clock) {
  return std::regex_replace(text, std::regex(clock), "<time>");
}

void save_spectrum(const std::string& name, const synthetic::Spectrum& spectrum) {
  write_file(name, name.ends_with(".SPC") ? spc_bytes(spectrum) : plain_text(spectrum));
}

synthetic::Spectrum load_spectrum(const std::string& name) {
  const std::string bytes = read_file(name);
  return name.ends_with(".SPC") ? synthetic::from_spc_bytes(bytes)
                                : synthetic::from_plain_text(bytes);
}

synthetic::Spectrum flat(const synthetic::Grid& grid, double value) {
  return synthetic::sample(grid, [value](double) { return value; });
}

}  // namespace ir::test
