/*
 * Checks number layout, free-form lines, record reading, run names and report writing against
 * exact expected results. The record and report tests work on real files in a scratch directory,
 * so they exercise opening, line counting and error messages along with the parsing. Most tests
 * walk a table of cases, and many of these sit right at a limit.
 */
#include <array>
#include <climits>

#include "tests/support/scratch.h"
#include "text/layout.h"
#include "text/records.h"
#include "text/run_header.h"
#include "text/text_output.h"

namespace ir::test {
namespace {

using namespace layout;

TEST(Layout, FieldsRoundTiesAwayFromZeroAndOverflowToAsterisks) {
  const std::pair<std::string, std::string> cases[] = {
      {F<4, 1>(0.5), "  .5"},
      {F<4, 1>(0.25), "  .3"},
      {F<5, 2>(-0.125), " -.13"},
      {F<4, 1>(0.35f), "  .3"},  // the single lies just below the tie
      {F<4, 1>(std::nextafter(0.25L, 0)), "  .2"},
      {F<6, 4>(-0.00004), " .0000"},
      {F<6, 4>(-0.5), "-.5000"},
      {F<3, 0>(0.4), " 0."},
      {F<3, 0>(2.5), " 3."},
      {F<4, 1>(99.94), "99.9"},
      {F<4, 1>(99.96), "****"},
      {F<4, 1>(-10), "****"},
      {F<8, 3>(3e38), "********"},
      {E<7, 1>(1.832339e-3), " 1.8E-3"},
      {E<7, 1>(-1.25), "-1.3E+0"},
      {E<7, 1>(9.96e-10), " 1.0E-9"},
      {E<7, 1>(9.9e-10), "*******"},
      {E<7, 1>(0), " 0.0E+0"},
      {I<3>(-12), "-12"},
      {I<3>(1000), "***"},
      {I<2, 2>(7), "07"},
      {A<4>("ab") + X<1>() + A<2>("cdef"), "  ab cd"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Layout, FreeFormLinesSpaceNumbersAndWrap) {
  EXPECT_EQ(free_form({"RUN ", 1, "x", INT_MIN}), " RUN           1x -2147483648");
  const std::string text(68, 't');
  // 68 characters and an 11-column integer fill the 79 columns after the blank exactly. In the
  // next case the second integer would need 12 more, so it wraps and is 11 wide again.
  EXPECT_EQ(free_form({text, 1}), " " + text + "          1");
  EXPECT_EQ(free_form({5, text, 1}), "           5" + text + "\n           1");
  EXPECT_EQ(free_form({text + text}), " " + std::string(79, 't') + "\n " + std::string(57, 't'));
}

struct Records : InScratch {
  static TextInput file_of(std::string_view text) {
    write_file("P.ASC", text);
    return open_text("P.ASC");
  }
};

TEST_F(Records, FillItemsAndLeaveTheNextLine) {
  using Values = std::array<Single, 3>;
  const std::pair<std::string, Values> cases[] = {
      {"1 2\t3 and the rest", {1, 2, 3}},
      {"\r\n  1 ,\r\n\r\n2\r\n, 3\r", {1, 2, 3}},
      {"1,,3", {1, 9, 3}},
      {",2,\n,", {9, 2, 9}},
      {"1/2 3", {1, 9, 9}},
      {"2*4 5", {4, 4, 5}},
      {"2* 5", {9, 9, 5}},
      {"1 2000000000*7", {1, 7, 7}},
      {".5 5. +3", {0.5, 5, 3}},
      {"1.5E-3 -1.5D0 1e-99999", {1.5e-3, -1.5, 0}},
      {"1e-60 1e-40 3.4028235e38", {0, 1e-40, 3.4028235e38}},
      // Two ties, and a number so near the first that rounding twice would take it for one.
      {"16777217 16777219 16777217.0000000000001", {16777216, 16777220, 16777218}},
  };
  for (const auto& [text, expected] : cases) {
    TextInput input = file_of(text + "\nlast line");
    // The 9s mark items that the record leaves alone: an empty value between commas, a bare repeat
    // such as `2*`, and everything after a slash keep what the variable held.
    Values values = {9, 9, 9};
    PaddedText<10> line;
    read_record(input, "a record", values[0], values[1], values[2]);
    read_line(input, "a line", line);
    EXPECT_EQ(values, expected) << text;
    // Shows that the record took the rest of its own line and nothing beyond it; the tenth
    // character is padding.
    EXPECT_EQ(std::string_view(line), "last line ") << text;
  }
}

TEST_F(Records, ReadNamesInApostrophes) {
  // Commas, slashes and blanks inside apostrophes belong to the name. The line end inside the
  // second name is dropped, and its 18 characters are then cut to 12.
  TextInput input = file_of("'IT''S, A/B' 2*'LONGER_THAN\n_TWELVE'");
  FileName one, two, three;
  read_record(input, "names", one, two, three);
  EXPECT_EQ(std::string_view(one), "IT'S, A/B   ");
  EXPECT_EQ(std::string_view(three), "LONGER_THAN_");
}

TEST_F(Records, MalformedValuesAreFatal) {
  const auto read = [](std::string_view text) {
    TextInput input = file_of(text);
    int count = 0;
    Single real;
    FileName name;
    read_record(input, "the record", count, real, name);
  };
  // The well-formed record must pass, so that the failures below come from their malformed items
  // and not from the helper.
  read("1 2 'A'");
  for (const char* text :
       {"1.0 2 'A'", "2147483648 2 'A'", "1 nan 'A'", "1 -inf 'A'", "1 1e39 'A'", "1 1e99999 'A'",
        "1 0x10 'A'", "1 +-2 'A'", "1 2e 'A'", "1 . 'A'", "1 '2' 'A'", "1 **** 'A'", "0*1 2 'A'",
        "1 2*2*2 'A'", "1 2 A", "1 2 'A'B", "1 2 'A", "1 2", ""}) {
    EXPECT_THAT([&] { read(text); }, FailsWith("cannot read \"P.ASC\": line 1")) << text;
  }
  EXPECT_THAT([&] { read("1\r\n\r\nx\r\n"); },
              FailsWith("line 3: expected a number as item 2 of the record, found \"x\""));
}

TEST_F(Records, SurplusValuesAreCheckedButNotStored) {
  std::array<Single, 2> values;
  // One value and 2147483646 copies make exactly INT_MAX items, and the surplus is skipped by
  // count rather than one by one.
  TextInput input = file_of("1 2147483646*2\n3 4 x");
  read_reals(input, "values", INT_MAX, values);
  // Reading no items must not consume a line; otherwise the record `3 4 x` would be gone before
  // the last read, which expects its third item to fail.
  read_reals(input, "no values", 0, values);
  EXPECT_EQ(values, (std::array<Single, 2>{1, 2}));
  EXPECT_THAT([&] { read_reals(input, "values", 3, values); }, FailsWith("item 3"));
}

// The cases cover mixed-case `.Spc`, which does not count as SPC, a second dot in the name, a stem
// of nine characters, of which the report name keeps eight, and a name that is nothing but an
// extension.
TEST(RunNames, FollowFromTheSpectrumName) {
  const struct {
    std::string name, report, k_name;
    bool is_spc;
  } cases[] = {
      {"SAMPLE.SPC", "SAMPLE.OUT", "SAMPLK.SPC", true},
      {"FILM.spc", "FILM.OUT", "FILK.spc", true},
      {"FILM.Spc", "FILM.OUT", "FILK.Spc", false},
      {"A.SPC", "A.OUT", "K.SPC", true},
      {"AB.CD.SPC", "AB.CD.OUT", "AB.CK.SPC", true},
      {"ABCDEFGH.SPC", "ABCDEFGH.OUT", "ABCDEFGK.SPC", true},
      {"ABCDEFGHI.SP", "ABCDEFGH.OUT", "ABCDEFGKI.SP", false},
      {"SPECTRUM", "SPECTRUM.OUT", "SPECTRUK", false},
      {"FILM", "FILM.OUT", "FILMK", false},
      {".SPC", ".SPC.OUT", ".SPCK", false},
  };
  for (const auto& [name, report, k_name, is_spc] : cases) {
    EXPECT_EQ(RPTNAME({name}).OUTNAM, report);
    EXPECT_EQ(RPTNAME({name}).ISPC, is_spc) << name;
    EXPECT_EQ(result_name({name}, 'K'), k_name);
  }
}

using Reports = InScratch;

TEST_F(Reports, HoldEachLineAtOnceAndFailWhenTheDiskIsFull) {
  File report = open_report("R.OUT");
  write_lines(report, "\n one\n");
  // The report is still open here, so the text must have reached the file without waiting for a
  // close. Each LF becomes CR LF, and one more line end follows the text.
  EXPECT_EQ(read_file("R.OUT"), "\r\n one\r\n\r\n");

  // On Linux this device opens normally and refuses every write for lack of space, so the failure
  // comes from `write_lines`.
  File full = open_report("/dev/full");
  EXPECT_THAT([&] { write_lines(full, "x"); }, FailsWith("cannot write \"/dev/full\""));
}

}  // namespace
}  // namespace ir::test
