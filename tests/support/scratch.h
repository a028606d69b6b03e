#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "process/failure.h"
#include "synthetic/spectrum.h"

namespace ir::test {

using synthetic::read_file;
using synthetic::write_file;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// A new, empty directory that is the current one for as long as this object lives.
struct Scratch {
  Scratch();
  Scratch(const Scratch&) = delete;
  ~Scratch();

  std::filesystem::path before;
  std::filesystem::path path;
};

/// A fixture that runs each test in a directory of its own.
struct InScratch : testing::Test {
  Scratch scratch;
};

using Names = std::set<std::string>;

/// What the current directory holds.
Names files_here();

/// `text` with CR LF in place of every LF.
std::string crlf(std::string_view text);

/// A title as the programs hold it: padded to 80 characters.
std::string title(std::string text);

/// `text` with every match of the regular expression `clock` replaced by "<time>".
std::string without_times(const std::string& text, const char* clock);

/// Spectrum files in the format that their name implies.
void save_spectrum(const std::string& name, const synthetic::Spectrum& spectrum);
synthetic::Spectrum load_spectrum(const std::string& name);

/// The same value at every point.
synthetic::Spectrum flat(const synthetic::Grid& grid, double value);

/// Matches a function that ends in a fatal error with `words` in its message.
inline auto FailsWith(const std::string& words) {
  return testing::ThrowsMessage<Failure>(HasSubstr(words));
}

}  // namespace ir::test
