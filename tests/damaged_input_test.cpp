// Seeded damage to the inputs of the real executables. With --gtest_repeat=N each repetition goes
// on to new damage.
#include <algorithm>
#include <array>
#include <cstring>
#include <iostream>
#include <limits>
#include <map>
#include <random>
#include <regex>

#include "synthetic/optics.h"
#include "tests/support/programs.h"
#include "tests/support/scratch.h"

namespace ir::test {
namespace {

using namespace synthetic;
using Files = std::map<std::string, std::string>;
using Random = std::mt19937;

// Damaged starts for each program in one repetition; the sound start before them is not counted.
constexpr int starts_per_program = 250;

// Works on arrays, vectors and maps alike and returns a copy, so the choice outlives its
// container. `choices` must not be empty, because its size is the divisor.
template <typename Choices>
auto one_of(const Choices& choices, Random& random) {
  return *std::next(std::begin(choices), random() % std::size(choices));
}

// `text` must contain at least one number between white space. Callers pass a fresh copy of the
// sound input, so this holds.
void replace_a_number(std::string& text, Random& random) {
  // The white space after a number is only looked at, not consumed, so it can also introduce the
  // next number: in "1 20" both are found. Digits inside a name such as 'N2.SPC' do not match.
  static const std::regex number(R"((^|\s)(-?[0-9.][-0-9.e]*)(?=\s))");
  // Besides the limits of 32-bit integers and of single precision, the list has forms with a
  // meaning in list-directed input: a repeat count with '*', a slash that ends the list, commas
  // around a missing value and an unclosed quote. The empty string removes the number.
  static constexpr std::array replacements = {"0",           "-0",
                                              "1",           "-1",
                                              "2",           "3",
                                              "51",          "-1000",
                                              "32768",       "2147483647",
                                              "-2147483648", "2147483648",
                                              "1e-45",       "1e-20",
                                              "1e-4",        "1e9",
                                              "3e38",        "-3e38",
                                              "1e39",        "NaN",
                                              "-Inf",        "2147483647*1",
                                              "2147483647*", "99999999999*0",
                                              "/",           ",,",
                                              "'",           ""};
  std::vector<std::smatch> numbers{std::sregex_iterator(text.begin(), text.end(), number), {}};
  // In a spectrum, the three numbers of the header matter as much as all the values together.
  if (numbers.size() > 100 && random() % 2 == 0) numbers.resize(3);
  // A match refers to positions in `text`, so its offset and length are worked out before the
  // replacement changes the string.
  const std::smatch victim = one_of(numbers, random);
  text.replace(victim.position(2), victim.length(2), one_of(replacements, random));
}

// Overwrites a 16-bit integer at offset 2 or a single at 4, 8 or 12, so `spc` needs at least 16
// bytes. The first two bytes, by which is_sound_result knows a spectrum, stay intact.
void replace_a_header_field(std::string& spc, Random& random) {
  using Limits = std::numeric_limits<float>;
  // As powers of two, -150 lies below the smallest single and 128 above the largest; the last two
  // values are the limits of the 16-bit field.
  static constexpr std::array<std::int16_t, 10> exponents = {0,    -1,  6,   30,    -100,
                                                             -150, 128, 129, 32767, -32768};
  static constexpr std::array<float, 16> reals = {0,
                                                  -1,
                                                  1,
                                                  2,
                                                  3,
                                                  26,
                                                  -1000,
                                                  1000,
                                                  32768,
                                                  1e9,
                                                  1e-20,
                                                  Limits::denorm_min(),
                                                  Limits::max(),
                                                  Limits::lowest(),
                                                  Limits::infinity(),
                                                  Limits::quiet_NaN()};
  // The type of `value` sets how many bytes change, two or four. Copying bytes avoids writing
  // through a pointer of another type.
  const auto overwrite = [&](int offset, auto value) {
    std::memcpy(&spc[offset], &value, sizeof value);
  };
  const int offset = one_of(std::array{2, 4, 8, 12}, random);
  offset == 2 ? overwrite(offset, one_of(exponents, random))
              : overwrite(offset, one_of(reals, random));
}

// `bytes` must not be empty, because its size is a divisor. Three cases in eight cut, change or
// insert at a random place; the other five change a number, since a plausible file with one odd
// value gets further into a program than a broken one.
void damage(const std::string& name, std::string& bytes, Random& random) {
  const std::size_t place = random() % bytes.size();
  auto stray = static_cast<char>(random());
  if (stray == '/') stray = '\0';  // in a file name it would lead out of the scratch directory
  switch (random() % 8) {
    case 0:
      // `place` may be 0, which leaves an empty file.
      bytes.resize(place);
      break;
    case 1:
      bytes[place] = stray;
      break;
    case 2:
      bytes.insert(place, 1, stray);
      break;
    default:
      // The extension decides the kind of damage: header fields for a binary spectrum, written
      // numbers for a text file.
      name.ends_with(".SPC") ? replace_a_header_field(bytes, random)
                             : replace_a_number(bytes, random);
  }
}

/// The programs would write these words in lower case. The damage, which they may echo, does not.
bool has_a_word_for_no_number(const std::string& text) {
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

bool is_sound_result(const std::string& bytes) {
  // The length 2 is needed because the mark begins with a zero byte; taken as a C string it would
  // be empty and match each file. Files without the mark are judged as text.
  if (!bytes.starts_with(std::string_view("\0\x4D", 2))) return !has_a_word_for_no_number(bytes);
  const Spectrum spectrum = from_spc_bytes(bytes);
  // Infinity exceeds the largest single and a comparison with NaN is false, so both are rejected.
  const auto is_single = [](double x) { return std::abs(x) <= std::numeric_limits<float>::max(); };
  return is_single(spectrum.grid.first) && is_single(spectrum.grid.last) &&
         std::ranges::all_of(spectrum.values, is_single);
}

/// Returns the exit status.
int start_on(const std::string& program, const Files& inputs) {
  // Each start gets its own scratch directory, which must last until the checks below have read
  // the files.
  const Scratch scratch;
  for (const auto& [name, bytes] : inputs) write_file(name, bytes);
  const Outcome outcome = run(program);

  // A sanitizer's finding would be more than the one line of a fatal error.
  const bool ended_normally = outcome.status == 0 && outcome.errors.empty();
  // A fatal error must be a single line that begins with the program's name, together with status
  // 1. Other combinations of status and error text fail the test.
  const bool ended_fatally = outcome.status == 1 && outcome.errors.starts_with(program + ": ") &&
                             std::ranges::count(outcome.errors, '\n') == 1;
  EXPECT_TRUE(ended_normally || ended_fatally) << outcome;
  // The first alternative stands for a normal end, which prints no error.
  EXPECT_THAT(outcome.errors, testing::ContainsRegex("^$|: cannot |: arithmetic failure: "));
  EXPECT_FALSE(has_a_word_for_no_number(outcome.console)) << outcome;
  // Comparing inside EXPECT_TRUE prints just the name on a mismatch, not the contents of a binary
  // file.
  for (const auto& [name, bytes] : inputs) EXPECT_TRUE(read_file(name) == bytes) << name;
  for (const std::string& name : files_here()) {
    EXPECT_THAT(name, Not(HasSubstr(".draft")));
    // The inputs may contain damaged values and were compared above, so only files the program
    // created are judged here. This applies after a fatal error too.
    EXPECT_TRUE(inputs.contains(name) || is_sound_result(read_file(name))) << name;
  }
  return outcome.status;
}

/// Damages the parameter file, one spectrum, or both.
void try_damage(const std::string& program, const Files::value_type& parameters,
                const Files& spectra) {
  // The generators live as long as the test process, which is how a repetition goes on to new
  // damage. With one stream per program, the damage does not depend on which other tests run or in
  // what order.
  static std::map<std::string, Random> streams;
  Random& random = streams[program];
  Files sound = spectra;
  sound.insert(parameters);
  // The undamaged files have to succeed first; otherwise fatal errors later on would say nothing
  // about the damage.
  ASSERT_EQ(start_on(program, sound), 0);

  int fatal = 0;
  // Stops at the first failure, so that the trace of that start is the one reported.
  for (int start = 0; start < starts_per_program && !testing::Test::HasFailure(); ++start) {
    Files inputs = sound;
    // 0 damages a spectrum, 1 the parameter file and 2 both.
    const auto what = random() % 3;
    // Drawn even if only the parameter file is damaged; the trace then shows the start of a sound
    // spectrum.
    const std::string victim = one_of(spectra, random).first;
    if (what != 0) damage(parameters.first, inputs[parameters.first], random);
    if (what != 1) damage(victim, inputs[victim], random);
    // Shows the whole parameter file but only 32 bytes of the spectrum, enough for the header
    // fields that may have been overwritten.
    SCOPED_TRACE(inputs[parameters.first] + victim + ": " +
                 testing::PrintToString(inputs[victim].substr(0, 32)));
    fatal += start_on(program, inputs);
  }
  std::cout << program << ": " << starts_per_program << " starts, " << fatal << " fatal errors\n";
}

// These constants depend on one another from top to bottom: the spectra below are computed from
// `liquid` and `grid`, so both must come first.
const Liquid liquid{1.4, {{1250, 30, 0.05}}};
// 250 points 2 cm-1 apart, which keeps each of the many starts short.
constexpr Grid grid{1500, 1002, 250};
const Spectrum n = sample(grid, [](double nu) { return complex_index(liquid, nu).real(); });
const Spectrum k = sample(grid, [](double nu) { return complex_index(liquid, nu).imag(); });
const Spectrum filled =
    sample(grid, [](double nu) { return absorbance({10}, complex_index(liquid, nu), 1.5, nu); });
// A path of 60 micrometres with index 1 has fringes 83 cm-1 apart, so the 498 cm-1 of the grid
// hold about six, enough for CELTHK to find several extrema of each kind.
const Spectrum empty = sample(grid, [](double nu) { return absorbance({60}, 1, 1.5, nu); });

// Three runs share one parameter file and between them read binary and plain text spectra, so both
// kinds of damage reach the program.
TEST(DamagedInput, NKSOLV) {
  try_damage(
      "NKSOLV",
      {"NKSOLV.ASC",
       "3\n"
       "c\n'AA.SPC'\nt\nt\n0 3 0 2 6 5 10 .1\n'INDEX.SPC'\n3\n1490 0 1400 1 1002 2\n"
       "2000 1.5 500 1.5\n1600 1 1450 2 1300 1 1200 2 1100 1 900 2\n1400 1150\n"
       "c\n'BB.TXT'\nt\nt\n1 3 7 0 0 5 10 .1\n1400 1.39\n2\n1490 0 1010 1\n"
       "c\n'AA.SPC'\nt\nt\n2 3 4 0 0 0 10 0\n1.4\n0\n"},
      {{"AA.SPC", spc_bytes(filled)}, {"INDEX.SPC", spc_bytes(n)}, {"BB.TXT", plain_text(filled)}});
}

// Only K.SPC and N.SPC exist beforehand. Other spectra found after a start were written by the
// program and must contain finite singles.
TEST(DamagedInput, BTRANS) {
  try_damage("BTRANS",
             {"BTRANS.ASC",
              "0 1.4 1050 20 0\nK.SPC\nKX.SPC\nN2.SPC\n1 1.4 0 0 0\nN.SPC\nK2.SPC\n"
              "1 1.4 1400 600 0\nN.SPC\nNX.SPC\nK3.SPC\n"},
             {{"K.SPC", spc_bytes(k)}, {"N.SPC", spc_bytes(n)}});
}

// Each block has the five lines that CELTHK expects for one run. The two runs differ in file
// format, curve and noise gate.
TEST(DamagedInput, CELTHK) {
  try_damage("CELTHK", {"CELTHK.ASC", "2\nc\n'A.SPC'\nt\nt\n1 20\nc\n'B.TXT'\nt\nt\n2 5\n"},
             {{"A.SPC", spc_bytes(empty)}, {"B.TXT", plain_text(empty)}});
}

// The second run reuses N.SPC and A.SPC, so damage to either can affect both runs.
TEST(DamagedInput, refmarks) {
  try_damage("refmarks",
             {"refmarks.asc",
              "2\nt\n'N.SPC'\n3 2\n1450 1100 400\n'A.SPC' 10 7\n'B.SPC' 60 2\n"
              "t\n'N.SPC'\n1 1\n1002\n'A.SPC' 10 4\n"},
             {{"N.SPC", spc_bytes(n)}, {"A.SPC", spc_bytes(filled)}, {"B.SPC", spc_bytes(empty)}});
}

}  // namespace
}  // namespace ir::test
