/*
 * Tests the shared code below the programs: reading and writing spectra as binary SPC or plain
 * text, the table of file units and the window index formulas. SpectrumFiles saves and loads small
 * spectra in a scratch directory, and load_patched damages chosen header bytes to see what the
 * reader makes of them. Cases that end the program run through run_as_program, which gives back
 * the exit status and the output. The unit table CHANTB is global, so tests that use it must put
 * it back to its initial state.
 */
#include <array>
#include <climits>
#include <cstring>
#include <limits>
#include <vector>

#include "process/clock.h"
#include "spectra/either_format.h"
#include "spectra/window_index.h"
#include "tests/support/programs.h"
#include "tests/support/scratch.h"

namespace ir::test {
namespace {

using namespace std::string_literals;
using Values = std::vector<Single>;
namespace fs = std::filesystem;

// The extension picks the format, and the bounds are fixed at 4000 and 400 whatever the number of
// values.
void save(const std::string& name, Values values, const SpcValues& header = {}) {
  write_spectrum(name, name.ends_with(".SPC"), {values, static_cast<int>(values.size()), 4000, 400},
                 header);
}

struct SpectrumFiles : InScratch {
  // There is room for four values only, while load_patched makes files of twelve, so a reader that
  // filled more than the room it was given would be caught.
  Values storage = Values(4, 77);
  SPECTRUM spectrum{storage};
  SpcValues header;

  // A read that fails may leave its unit taken, which would carry over into later tests.
  ~SpectrumFiles() override { CHANTB = {}; }

  void load(const std::string& name) {
    read_spectrum(name, name.ends_with(".SPC"), spectrum, header);
  }

  /// Loads an SPC file of the values 1 to 12, with `patch` written over it at `offset`.
  template <typename Patch>
  void load_patched(int offset, const Patch& patch) {
    std::string bytes = spc_bytes(synthetic::sample({1, 12, 12}, [](double x) { return x; }));
    std::memcpy(&bytes[offset], &patch, sizeof patch);
    write_file("P.SPC", bytes);
    load("P.SPC");
  }
};

TEST_F(SpectrumFiles, SpcIsWrittenToTheByteAndReadBack) {
  // The old content is longer than the new file, so none of it may be left at the end.
  write_file("A.SPC", std::string(1000, 'x'));
  // The memo has 6 + 186 = 192 bytes. The zero byte and the byte 255 show that it is copied as
  // bytes and not cut off as a C string.
  const std::string memo = "memo\0\xFF"s + std::string(186, ' ');
  const int year = read_clock().year;
  save("A.SPC", {-3, 1, 0x1.fp-29, -0x1.fp-29}, {5, 200, 4, {memo}});

  std::string bytes = read_file("A.SPC");
  // The year was read before the file was written, so a difference of 1 covers a change of year in
  // between.
  EXPECT_NEAR(static_cast<unsigned char>(bytes[18]) + 256 * bytes[19], year, 1);
  // The six bytes of date and time depend on the clock and are masked before the comparison.
  bytes.replace(18, 6, "YYMDhm");
  EXPECT_EQ(bytes,
            "\x00\x4D\x03\x00"                  // exponent 3
            "\x00\x00\x80\x40"                  // 4 points
            "\x00\x00\x7A\x45\x00\x00\xC8\x43"  // 4000 to 400
            "\x05\xC8YYMDhm 4.00   "s +
                std::string(32, '\0') + memo +
                "\x00\xA0\x00\x00\x00\x20\x00\x00"     // -3 and 1, times 2^29
                "\x00\x00\x01\x00\xFF\xFF\xFF\xFF"s);  // 1.94 and -1.94, truncated

  Status ISTAT = 0;
  READSC("A.SPC       ", spectrum, header, ISTAT);
  // The values are stored as whole multiples of 2^-29, so 1.94 of these come back as 1 and -1.94
  // as -1.
  EXPECT_EQ(storage, (Values{-3, 1, 0x1p-29, -0x1p-29}));
  EXPECT_EQ(std::tuple(spectrum.NP, +spectrum.FIRSTX, +spectrum.LASTX), std::tuple(4, 4000, 400));
  EXPECT_EQ(std::tuple(+header.XTYPE, +header.YTYPE, +header.RES), std::tuple(5, 200, 4));
  EXPECT_EQ(std::string_view(header.MEMO), memo);
  EXPECT_EQ(ISTAT, 1);
  // All 20 units, 1 to 4 and 7 to 22, are free again after the write and the read.
  EXPECT_EQ(CHANTB.NFREE, 20);
}

TEST_F(SpectrumFiles, SpcExponentFitsEveryMagnitude) {
  // The exponent brings the largest magnitude to at least 1/4 and below 1/2: 1 / 2^2 = 0.25 and
  // 0.5 / 2^1 = 0.25. The last two cases are the smallest and the largest float.
  const std::pair<float, int> cases[] = {{1, 2},      {0.5, 1},         {-0.25, 0},
                                         {0.125, -1}, {0x1p-149, -147}, {0x1.fffffep127, 129}};
  for (const auto& [value, exponent] : cases) {
    save("A.SPC", {0, value});
    std::int16_t stored = 0;
    std::memcpy(&stored, &read_file("A.SPC")[2], 2);
    EXPECT_EQ(stored, exponent);
    load("A.SPC");
    EXPECT_EQ(storage[1], value);
  }
}

TEST_F(SpectrumFiles, SpcCountIsTruncatedAndNeverWraps) {
  // 65539 must not come back as 3, its remainder in 16 bits, and 1e30 stops at the largest int.
  const std::pair<float, int> cases[] = {
      {0, 0}, {-5, -5}, {12.7, 12}, {65539, 65539}, {1e30, INT_MAX}};
  for (const auto& [XNPTS, NP] : cases) {
    load_patched(4, XNPTS);
    EXPECT_EQ(spectrum.NP, NP);
  }
  EXPECT_EQ(storage, (Values{1, 2, 3, 4}));
}

TEST_F(SpectrumFiles, SpcResolutionIsTheFirstFourCharacters) {
  // Blanks are skipped, and without a decimal point the last digit counts as tenths: "  25" is 2.5
  // and "2   " is 0.2. Text that is no number leaves the value from before, 8.
  const std::pair<const char*, float> cases[] = {{"12.5", 12.5}, {"  25", 2.5}, {"2   ", 0.2},
                                                 {"    ", 0},    {"****", 8},   {"4\0\0\0", 8}};
  for (const auto& [text, RES] : cases) {
    header.RES = 8;
    load_patched(24, std::array{text[0], text[1], text[2], text[3]});
    EXPECT_EQ(header.RES, RES) << text;
  }
}

TEST_F(SpectrumFiles, DamagedSpcIsFatal) {
  using Limits = std::numeric_limits<float>;
  // The file holds 12 points, so a count of 13 runs out at the last one. It fails even though the
  // caller has room for four only.
  EXPECT_THAT([&] { load_patched(4, 13.0f); }, FailsWith("end of file at point 13"));
  EXPECT_THAT([&] { load_patched(4, Limits::quiet_NaN()); }, FailsWith("count is not a finite"));
  EXPECT_THAT([&] { load_patched(12, Limits::infinity()); }, FailsWith("last wavenumber"));
  EXPECT_THAT([&] { load_patched(2, std::int16_t{32767}); },
              FailsWith("point 1 of 12 is too large"));
  // The lowest exponent is no error: the values are too small for a float and become 0.
  load_patched(2, std::int16_t{-32768});
  EXPECT_EQ(storage, Values(4, 0));
}

TEST_F(SpectrumFiles, StopsExitWithStatus1AndLeaveEveryFileAsItWas) {
  write_file("OLD.SPC", "earlier");
  write_file("OLD.TXT", "earlier");
  fs::create_directory("DIR.SPC");
  // The drivers are plain function pointers and cannot capture, so what they read into has to be
  // static.
  static SPECTRUM none;
  static SpcValues values;
  const struct {
    void (*driver)();
    std::string console, error;
  } cases[] = {
      {[] { read_spectrum("NONE.SPC", true, none, values); }, "", "read \"NONE.SPC\""},
      {[] { read_spectrum("OLD.SPC", true, none, values); }, "", "read \"OLD.SPC\": end of file"},
      {[] { read_spectrum("NONE.TXT", false, none, values); }, "", "open \"NONE.TXT\""},
      {[] { read_spectrum("DIR.SPC", true, none, values); },
       "ERROR OPENING SPECTRA-CALC FILE IN READSC\n", "open \"DIR.SPC\""},
      {[] { save("DIR.SPC", {1}); }, "ERROR OPENING SPECTRA-CALC FILE IN SCWRITE\n", "open"},
      {[] { save("OLD.TXT\0"s, {1}); }, "", "open \"OLD.TXT?\""},
      {[] {
         save("OLD.SPC", {0, 0});
       },
       "NO VALUE GT ZERO\n", "write \"OLD.SPC\""},
      {[] { save("OLD.SPC", Values(100, 1)); }, "", "write \"OLD.SPC\""},
      {[] { save("OLD.TXT", Values(5000, 1)); }, "", "write \"OLD.TXT\""},
      {[] { save("NEW.TXT", Values(100, 1)); }, "", "write \"NEW.TXT\""},
  };
  for (const auto& [driver, console, error] : cases) {
    // With files limited to 300 bytes, 100 values cannot be written in either format: SPC alone
    // needs 256 + 400 bytes. Opening succeeds and the failure comes during the write, when the old
    // file must still be whole.
    const Outcome outcome = run_as_program(driver, {.file_size_limit = 300});
    EXPECT_EQ(outcome.status, 1) << error;
    EXPECT_EQ(outcome.console, console);
    EXPECT_THAT(outcome.errors, HasSubstr("cannot " + error));
    // No new file and no half-written draft may be left. The name with a zero byte at its end must
    // not reach OLD.TXT either.
    EXPECT_EQ(files_here(), (Names{"DIR.SPC", "OLD.SPC", "OLD.TXT"}));
    EXPECT_EQ(read_file("OLD.SPC") + read_file("OLD.TXT"), "earlierearlier");
  }
}

TEST_F(SpectrumFiles, ReplacingKeepsLinksPermissionsAndNeighbours) {
  const auto owner_only = fs::perms::owner_read | fs::perms::owner_write;
  write_file("REAL", "earlier");
  // The name resembles a draft of REAL, and a file that already has it must not be touched.
  write_file("REAL.draft1", "not ours");
  fs::permissions("REAL", owner_only);
  fs::create_symlink("REAL", "LINK.SPC");
  save("LINK.SPC", {1});
  EXPECT_TRUE(fs::is_symlink("LINK.SPC"));
  // The size is the 256-byte header plus 4 bytes for one value, so the save went through the link
  // into its target.
  EXPECT_EQ(fs::file_size("REAL"), 260U);
  EXPECT_EQ(fs::status("REAL").permissions(), owner_only);
  EXPECT_EQ(read_file("REAL.draft1"), "not ours");
}

TEST_F(SpectrumFiles, PlainTextWidensOnlyTheNumbersThatNeedIt) {
  const Values values = {1000, 0.5, -0.25, 999, -99, 1000, -100, 123456, -1e10};
  save("A.TXT", values);
  // A line takes eight numbers, ten characters wide each. A number that fills or exceeds its field
  // gets a blank before it, except at the start of a line, so 1000.00000 appears both without and
  // with one.
  EXPECT_EQ(read_file("A.TXT"), crlf("4000.000\n 400.000\n   9.000\n"
                                     "1000.00000    .50000   -.25000 999.00000 -99.00000"
                                     " 1000.00000 -100.00000 123456.00000\n"
                                     "-10000000000.00000\n"));
  Values many(12000, 1);
  std::ranges::copy(values, many.begin());
  ASCWRT("A.TXT", {many, 12000, 12500, -1000});
  EXPECT_THAT(read_file("A.TXT"), StartsWith(crlf("12500.000\n-1000.000\n12000.000\n")));

  Values back(12000);
  // The fixture's own storage is too short for this spectrum, so the reader is given a larger one.
  spectrum.Y = back;
  load("A.TXT");
  EXPECT_EQ(back, many);
}

TEST_F(SpectrumFiles, PlainTextIsReadInAnyArrangement) {
  // The count 5.9 is cut to 5, and the rest of its line is skipped. 2*3 stands for two threes, so
  // the values are 1, 2, 3, 3 and 5, of which the first four fit.
  write_file("A.TXT", "4000,400\n5.9 ignored\n1 2\n2*3 5 ignored");
  load("A.TXT");
  EXPECT_EQ(std::tuple(spectrum.NP, +spectrum.FIRSTX, +spectrum.LASTX), std::tuple(5, 4000, 400));
  EXPECT_EQ(storage, (Values{1, 2, 3, 3}));
  // Six points are announced but only five follow.
  write_file("A.TXT", "4000 400 6\n1 2 3 4 5\n");
  EXPECT_THAT([&] { load("A.TXT"); }, FailsWith("end of file"));
}

TEST(UnitTable, HandsOutTheFirstFreeUnit) {
  Unit unit = 0;
  Status ISTAT = 0;
  // Units 5 and 6 are passed over, so the step after 4 leads to 7.
  for (int expected = 1; expected <= 22; expected += expected == 4 ? 3 : 1) {
    GETCHAN(unit, ISTAT);
    EXPECT_EQ(std::pair(+unit, +ISTAT), std::pair(expected, 1));
  }
  GETCHAN(unit, ISTAT);
  // With no unit free the status is 13 and the unit keeps its old value.
  EXPECT_EQ(std::pair(+unit, +ISTAT), std::pair(22, 13));

  // The few bytes stay in the buffer, so the device reports that it is full only at the close. The
  // status is then -1, but the unit is free again and is the next one handed out.
  file_on(7) = open_file("/dev/full", "wb");
  write_bytes(file_on(7), "fails at the close");
  PUTCHAN(9, ISTAT);
  EXPECT_EQ(ISTAT, 1);
  PUTCHAN(7, ISTAT);
  EXPECT_EQ(ISTAT, -1);
  GETCHAN(unit, ISTAT);
  EXPECT_EQ(unit, 7);
  CHANTB = {};

  const Outcome outcome = run_as_program([] {
    Status status = 0;
    PUTCHAN(5, status);
    PUTCHAN(1, status);
  });
  EXPECT_EQ(
      outcome.console,
      "PUTCHAN:  UNIT           5 WAS NOT OPEN. \nPUTCHAN:  UNIT           1 WAS NOT OPEN. \n");
}

TEST(WindowIndex, FollowsTheDispersionFormulas) {
  // Worked in 40-digit decimal arithmetic, at 20000 and at 1000 cm-1.
  const double expected[7][2] = {
      {9.0810988206569, 4.0031745254462}, {1.3942917039710, 1.1014779609279},
      {1.4778369674831, 1.4013265423270}, {1.4364755860608, 1.2996375088459},
      {1.8063467729125, 1.7391627142450}, {1.5696820657470, 1.5263749702301},
      {1.5518083266779, 1.4948669189421},
  };
  for (int code = 1; code <= 7; ++code) {
    EXPECT_NEAR(WINDEX(20000, code), expected[code - 1][0], 1e-12) << code;
    EXPECT_NEAR(WINDEX(1000, code), expected[code - 1][1], 1e-12) << code;
  }
  // A code outside 1 to 7 is treated as code 1.
  for (const int other : {0, -1, 8}) EXPECT_EQ(WINDEX(1000, other), WINDEX(1000, 1));
}

TEST(WindowIndex, IsNotGuardedBeyondTheMaterialsRange) {
  // Code 2 changes sign between these two wavenumbers without an error, so callers have to check
  // the index themselves. Only an impossible root or a division by zero stops the program.
  EXPECT_LT(WINDEX(547.6, 2), 0);
  EXPECT_GT(WINDEX(547.7, 2), 0);
  EXPECT_THAT([] { WINDEX(400, 4); }, FailsWith("sqrt"));
  EXPECT_THAT([] { WINDEX(0, 1); }, FailsWith("division by zero"));
}

}  // namespace
}  // namespace ir::test
