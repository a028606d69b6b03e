/*
 * Drives the NKSOLV program from outside: a test computes absorbance from known n and k, saves it
 * in a scratch directory, writes the parameter file NKSOLV.ASC, runs the program and checks the
 * spectra, report or console it leaves. run_of lays out the records of one run, and solve and
 * solve_one put them in the file and start the program. A result is named after its input with the
 * last letter of the stem turned into K, N or C, so FILM.SPC gives FILK.SPC. NksolvRefusals checks
 * in addition that a refused run harms neither its inputs nor the run after it.
 */
#include <map>

#include "spectra/window_index.h"
#include "synthetic/optics.h"
#include "tests/support/programs.h"
#include "tests/support/scratch.h"

namespace ir::test {
namespace {

using namespace synthetic;

const Liquid liquid{1.40, {{2950, 30, 0.03}, {1720, 20, 0.07}, {1200, 25, 0.05}}};
constexpr double standard_spacing = 7.71386817 / 4;
// The last point lies 1799 spacings below the first, not 1800, which puts it near 530.7 cm-1.
constexpr Grid wide_grid{4000, 4000 - 1799 * standard_spacing, 1800};
// The points are 2 cm-1 apart: 1010, 1008, 1006, 1004, 1002 and 1000. Several refusal messages
// below name one of them, so a change here changes those texts too.
constexpr Grid small_grid{1010, 1000, 6};

double true_n(double nu) { return complex_index(liquid, nu).real(); }
double true_k(double nu) { return complex_index(liquid, nu).imag(); }

// The cell has path 8, wedge 0.2 and angle 6 behind windows of code 7. Runs on this data must give
// the same cell, but their records put the angle first: "6 8 0.2".
double measured(double nu) {
  return absorbance({8, 0.2, 6}, complex_index(liquid, nu), WINDEX(nu, 7), nu);
}

/// A film of n = 1.5 between windows of the same index absorbs as Beer and Lambert say, on top of
/// what the two outer faces reflect.
const double outer_faces = -std::log10(0.96 / 1.04);
// Two pairs of wavenumber and index make a table that stays at 1.5 from 2000 to 500 cm-1. It goes
// with window type 0 and a count of two window pairs.
const std::string matched_windows = "2000 1.5 500 1.5\n";

std::string run_of(const std::string& name, const std::string& records) {
  return "comment\n'" + name + "'\nFirst title\nSecond title\n" + records;
}

// The times of day on the console differ from run to run. They are replaced by <time>, which lets
// the rest be compared byte for byte.
std::string solve(const std::string& parameters, const Invocation& invocation = {}) {
  write_file("NKSOLV.ASC", parameters);
  return without_times(run_to_end("NKSOLV", invocation), R"([0-5]\d:[0-6]\d\.\d\d)");
}

std::string solve_one(const std::string& name, const std::string& records) {
  return solve("1\n" + run_of(name, records));
}

const std::string heading =
    "     NKSOLV   DETERMINATION OF N AND K FROM ABSORBANCE.\n"
    "                    VERSION 08/92\n\n\n";

using Nksolv = InScratch;

TEST_F(Nksolv, RecoversKnownOpticalConstantsInEveryModeAndFormat) {
  // Mode 1 is anchored to n at one wavenumber, so its record holds 2400 and the true n there.
  const std::string at_reference = "2400 " + std::to_string(true_n(2400));
  for (const std::string EXT : {".SPC", ".TXT"}) {
    save_spectrum("FILM" + EXT, sample(wide_grid, measured));
    save_spectrum("INDEX" + EXT, sample(wide_grid, true_n));
    // Mode 0 must come first for an extension. The other two modes write FILN, and one left by
    // them would break the check that mode 0 writes none.
    const std::pair<std::string, std::string> modes[] = {
        {"0", "'INDEX" + EXT + "'"}, {"1", at_reference}, {"2", "1.40"}};
    for (const auto& [MODE, record] : modes) {
      SCOPED_TRACE(EXT + MODE);
      // The items are mode, iteration limit, window code, window pairs, polarisation pairs, angle,
      // path and wedge. The mode's own record follows, then the number of baseline points, here 0.
      solve_one("FILM" + EXT, MODE + " 10 7 0 0 6 8 0.2\n" + record + "\n0\n");
      EXPECT_LT(largest_error(load_spectrum("FILK" + EXT), true_k), 2e-5);
      // None of the three notices may appear: the spacing is taken as that of an FTIR instrument,
      // and the iteration ends by converging, not by diverging or using up its 10 passes.
      EXPECT_THAT(read_file("FILM.OUT"), Not(testing::ContainsRegex("FTIR|DIVERGE|REACHED")));
      if (MODE == "0") {
        EXPECT_FALSE(files_here().contains("FILN" + EXT));
      } else {
        // n is compared only from 800 to 3700 cm-1. A Kramers-Kronig integral over a finite range
        // is least exact near the ends of that range.
        EXPECT_LT(largest_error(load_spectrum("FILN" + EXT), true_n, 800, 3700), 3e-5);
      }
    }
  }
  // The .TXT runs leave this file alone, so it still holds the result of mode 2 from the .SPC
  // round.
  const std::string result = read_file("FILK.SPC");
  const std::string input = read_file("FILM.SPC");
  // The count and both bounds are copied from the input, but the units are not: a result has the
  // codes 1 for x and 0 for y. ReplacesAnyFileButAnSpcSpectrumWithOtherUnitsCodes relies on the
  // same pair.
  EXPECT_EQ(result.substr(4, 14), input.substr(4, 12) + '\1' + '\0');  // count, bounds, units
  EXPECT_EQ(result.substr(24, 232), input.substr(24, 232));            // resolution, memo
}

TEST_F(Nksolv, UsesItsWindowAndPolarisationTables) {
  constexpr Grid grid{1900, 1500, 101};
  save_spectrum("INDEX.SPC", sample(grid, true_n));
  save_spectrum("FILM.SPC", sample(grid, [](double nu) {
                  // The ratio is flat, then sloping, then flat again, with jumps at 1800 and 1600.
                  // absorbance wants a fraction instead, so a ratio of 3 becomes 3 / 4 = 0.75.
                  const double ratio = nu >= 1800 ? 3 : nu >= 1600 ? nu / 1000 : 0.25;
                  return absorbance({4, 0, 40, ratio / (1 + ratio)}, complex_index(liquid, nu),
                                    2 + nu / 10000, nu);
                }));
  // The window pairs lie on 2 + nu / 10000, for example 2.2 at 2000. The six polarisation pairs
  // describe three sections that meet at 1800 and 1600. Pairs stop short of the section ends, so
  // the line through 1750 and 1650 must also serve at 1800 and 1600.
  solve_one("FILM.SPC",
            "0 20 0 2 6 40 4 0\n'INDEX.SPC'\n0\n2000 2.2 1000 2.1\n"
            "1900 3 1850 3  1750 1.75 1650 1.65\n1550 .25 1500 .25\n1800 1600\n");
  EXPECT_LT(largest_error(load_spectrum("FILK.SPC"), true_k), 1e-5);
}

TEST_F(Nksolv, AcceptsTwoRisingPairsAndAWavenumberTwiceAtAJump) {
  save_spectrum("FILM.SPC", flat(small_grid, absorbance({10}, {1.5, 0.01}, 1.5, 1005)));
  save_spectrum("INDEX.SPC", flat(small_grid, 1.5));
  // The first table pairs rise in wavenumber, which is accepted for two pairs but not for three.
  // The second tables give 1500 twice to make a step, and the film, near 1005, must get the index
  // 1.5 from below it. At normal incidence the polarisation values do not affect the absorbance.
  for (const std::string records :
       {"0 9 0 2 2 0 10 0\n'INDEX.SPC'\n0\n500 1.5 2000 1.5\n500 1 2000 2\n0 0\n",
        "0 9 0 4 4 0 10 0\n'INDEX.SPC'\n0\n2000 2 1500 2 1500 1.5 500 1.5\n"
        "2000 1 1500 1 1500 2 500 2\n0 0\n"}) {
    // Without this the second round could pass on the result of the first.
    std::filesystem::remove("FILK.SPC");
    solve_one("FILM.SPC", records);
    // The absorbance was computed once, at 1005 cm-1 with k = 0.01, and then used for the whole
    // grid. Since absorption goes as k times nu, k must be 0.01 * 1005 / nu = 10.05 / nu.
    EXPECT_LT(largest_error(load_spectrum("FILK.SPC"), [](double nu) { return 10.05 / nu; }), 2e-6);
  }
}

TEST_F(Nksolv, TakesOutABaselineThroughTheReferencePoints) {
  // The drift is 0.024 at 3700, 0.01 at 2300 and 0.025 at 800, with straight lines between. Its
  // kink must stay on the middle reference point, or straight pieces through the three points
  // could not take it out.
  const auto drift = [](double nu) { return 0.01 + 1e-5 * std::abs(nu - 2300); };
  save_spectrum("FILM.SPC", sample(wide_grid, [&](double nu) { return measured(nu) + drift(nu); }));
  std::string points;
  for (const double nu : {3700, 2300, 800}) {
    points +=
        std::to_string(nu) + ' ' + std::to_string(absorption_coefficient(true_k(nu), nu)) + '\n';
  }
  // The size of the count is the number of points, whatever its sign. Here the points carry the
  // true absorption coefficients.
  solve_one("FILM.SPC", "2 10 7 0 0 6 8 0.2\n1.40\n-3\n" + points);
  EXPECT_LT(largest_error(load_spectrum("FILK.SPC"), true_k), 2e-5);
  // FILC is the corrected absorbance, so it must match the film without the drift.
  EXPECT_LT(largest_error(load_spectrum("FILC.SPC"), measured), 5e-5);
}

TEST_F(Nksolv, WritesItsReportAndConsoleToTheByte) {
  // Without absorption the corrections are the whole excess of 0.02, and nothing is left to refine.
  save_spectrum("A.TXT", flat(small_grid, outer_faces + 0.02));
  save_spectrum("INDEX.TXT", flat(small_grid, 1.5));
  // Two points one standard spacing apart keep the "NOT FTIR DATA?" line out of B.OUT. A has a
  // spacing of 2.000 and gets it.
  save_spectrum("B.TXT", flat({1000 + standard_spacing, 1000, 2}, outer_faces));
  const std::string console =
      solve("2\n" + run_of("A.TXT", "0 5 0 2 0 0 10 .25\n'INDEX.TXT'\n2\n1010 0 1000 0\n") +
            matched_windows + run_of("B.TXT", "1 0 /\n1001 1.5\n0\n/\n"));

  // The first run needs two passes: one takes out the excess and the next finds nothing to
  // correct. The second run has a limit of 0 and still makes pass 0. Only that run, in mode 1,
  // prints the KK transform line.
  EXPECT_EQ(console, R"(




                      NKSOLV
 OPTICAL CONSTANTS FROM ABSORBANCE MEASUREMENTS
                   VERSION 08/92


READING DATA FROM NKSOLV.ASC FOR RUN           1
            TIME BEFORE RUN IS <time>
           START OF ITERATIONS <time>
CALCULATION OF KAPP
ITERATION #          0
      START OF WAVENUMBER LOOP <time>
DOING BASELINE CORRECTION
            ITERATION COMPLETE <time>
ITERATION #          1
      START OF WAVENUMBER LOOP <time>
DOING BASELINE CORRECTION
            ITERATION COMPLETE <time>
           END OF RUN: TIME IS <time>
READING DATA FROM NKSOLV.ASC FOR RUN           2
            TIME BEFORE RUN IS <time>
           START OF ITERATIONS <time>
CALCULATION OF KAPP
ITERATION #          0
      START OF WAVENUMBER LOOP <time>
            DOING KK TRANSFORM <time>
            ITERATION COMPLETE <time>
           END OF RUN: TIME IS <time>
Stop - Program terminated.
)");
  const std::string titles = ' ' + title("First title") + "\n " + title("Second title") + '\n';
  const std::string cell =  // the second run omits it and must get it as given
      "          MAXIMUM ANGLE OF INCIDENCE            =  .00   DEGREES  \n"
      "          MEAN PATH LENGTH OF SAMPLE FILM       =  10.000 MICROMETRES\n"
      "          WEDGE PARAMETER                       =  .2500 MICROMETRES\n"
      "          WINDOW TYPE                           =   0\n\n\n";
  // Pass 0 corrects both points by -.0200, the excess put into the data, and pass 1 by .0000.
  EXPECT_EQ(
      read_file("A.OUT"),
      crlf(heading + "\n      MODE 0. NO KK TRANSFORM, N TAKEN FROM INDEX.TXT   \n\n" + titles + R"(
      IWRTA <> 0 : EXP ABS CORRECTED TO IDEAL EXP ABS
NOT FTIR DATA? DELX= 2.000


          REFRACTIVE INDEX OF INCIDENCE MEDIUM  = 1.0000
          REFRACTIVE INDEX FOR BASELINE CALC.   = 1.5000
)" + cell + R"(  ITERATION  0
  Wavenumber    Correction
    1010.0        -.0200
    1000.0        -.0200
  ITERATION  1
  Wavenumber    Correction
    1010.0         .0000
    1000.0         .0000

          MEAN DEV. OF K =  .00000

)"));
  EXPECT_EQ(read_file("B.OUT"), crlf(heading + R"(
      MODE 1. CALCULATED USING A SUBTRACTIVE KRAMERS - KRONIG PROCEDURE.

      REFERENCE POINT 1001.00 1.5000

)" + titles + R"(
      IWRTA = 0 : EXP ABS NOT CORRECTED TO IDEAL EXP ABS


          REFRACTIVE INDEX OF INCIDENCE MEDIUM  = 1.0000
)" + cell + "  ITERATION  0\n\n\n          THE MAXIMUM NUMBER OF ITERATIONS WAS REACHED \n"));
}

TEST_F(Nksolv, AlignsTheNSpectrumAndExtendsItsLastValue) {
  // The n spectrum starts 3.5 spacings early, and at a spacing of 1.009 it is two points short.
  constexpr Grid grid{1300, 1000, 301};
  // Indices 302 and 303 get the last value too, 1.5 + 0.301 = 1.801, which is the extension the
  // program has to make.
  const auto n_at = [](int index) { return 1.5 + 0.001 * std::min(index, 301); };
  Spectrum n{{1303.5, 1303.5 - 301 * 1.009, 302}, {}};
  for (int i = 0; i < n.grid.count; ++i) n.values.push_back(n_at(i));
  save_spectrum("INDEX.SPC", n);
  // The film point at 1300 belongs to index 1303 - 1300 = 3, as 3.5 / 1.009 is nearest to 3. The
  // one at 1000 would need index 303, but the n spectrum ends at 301.
  save_spectrum("FILM.SPC", sample(grid, [&](double nu) {
                  return absorbance({10}, {n_at(std::lround(1303 - nu)), 0.01}, 1.5, nu);
                }));
  solve_one("FILM.SPC", "0 9 0 2 0 0 10 0\n'INDEX.SPC'\n0\n" + matched_windows);
  EXPECT_LT(largest_error(load_spectrum("FILK.SPC"), [](double) { return 0.01; }), 2e-6);
  // The index used for the baseline is the aligned n at the first film point: 1.5 + 0.001 * 3 =
  // 1.5030.
  EXPECT_THAT(read_file("FILM.OUT"), HasSubstr("BASELINE CALC.   = 1.5030"));
}

TEST_F(Nksolv, WritesItsResultsAfterDiverging) {
  // A very thin film absorbs n / NW times what Beer and Lambert say, so each step overshoots.
  save_spectrum("FILM.SPC", flat(small_grid, absorbance({0.01}, {6, 0.01}, 1.5, 1005)));
  // Mode 5 is run and reported as mode 2. Here n / NW is 6 / 1.5 = 4, so a step that trusts Beer
  // and Lambert goes about four times too far, and the error grows about threefold with the
  // opposite sign.
  const std::string console = solve_one("FILM.SPC", "5 20 0 2 0 0 .01 0\n6\n0\n" + matched_windows);
  EXPECT_THAT(
      read_file("FILM.OUT"),
      HasSubstr(crlf("\n      MODE 2. CALCULATED USING A STANDARD KRAMERS - KRONIG PROCEDURE"
                     "\n\n      REFERENCE REFRACTIVE INDEX =  6.0000\n\n First")));
  EXPECT_THAT(read_file("FILM.OUT"),
              EndsWith(crlf("  ITERATION  2\n\n          THE CALCULATION HAS BEGUN TO DIVERGE\n")));
  // The pass that diverges is cut off, so no transform and no "ITERATION COMPLETE" line come
  // between its wavenumber loop and the end of the run.
  EXPECT_THAT(console, HasSubstr("WAVENUMBER LOOP <time>\n           END OF RUN"));
  EXPECT_EQ(files_here(), (Names{"FILK.SPC", "FILM.OUT", "FILM.SPC", "FILN.SPC", "NKSOLV.ASC"}));
}

TEST_F(Nksolv, WritesNoResultWithoutAPass) {
  save_spectrum("ONE.SPC", flat(small_grid, 0.2));
  save_spectrum("BLANK.SPC", flat(small_grid, 0.2));
  // The slashes leave the remaining items as the run before set them. The limit of -1 allows not
  // even pass 0, so BLANK gets a report but no spectra, whereas a limit of 0 would still give
  // them.
  solve("2\n" + run_of("ONE.SPC", "2 3 7 0 0 0 10 0\n1.4\n0\n") +
        run_of("BLANK.SPC", "2 -1/\n/\n/\n"));
  EXPECT_THAT(read_file("BLANK.OUT"), EndsWith("ITERATIONS WAS REACHED \r\n"));
  EXPECT_EQ(files_here(), (Names{"BLANK.OUT", "BLANK.SPC", "NKSOLV.ASC", "ONE.OUT", "ONE.SPC",
                                 "ONK.SPC", "ONN.SPC"}));
}

// inputs maps a file's name to the bytes it had when it was added. Such files survive the cleaning
// between cases and must come out of a run unchanged.
struct NksolvRefusals : InScratch {
  std::map<std::string, std::string> inputs;

  void add(const std::string& name, const Grid& grid) {
    save_spectrum(name, flat(grid, 1.25));
    inputs[name] = read_file(name);
  }

  /// Makes the run and then a sound one, which must be the only one to leave results.
  std::string solve_before_a_sound_run(const std::string& name, const std::string& records) {
    add("GOOD.SPC", small_grid);
    // Results of an earlier case are cleared, or they could pass for results of this one or stand
    // in its way.
    for (const std::string& file : files_here()) {
      if (!inputs.contains(file)) std::filesystem::remove(file);
    }
    const std::string console =
        solve("2\n" + run_of(name, records) + run_of("GOOD.SPC", "2 1 7 0 0 0 10 0\n1.4\n0\n"));
    Names written = files_here();
    for (const auto& [input, bytes] : inputs) {
      EXPECT_EQ(read_file(input), bytes) << input;
      written.erase(input);
    }
    // Both runs may leave reports, which the callers inspect. Beyond these and the parameter file,
    // only the k and n spectra of GOOD may be new.
    std::erase_if(written, [](const std::string& file) { return file.ends_with(".OUT"); });
    EXPECT_EQ(written, (Names{"GOOK.SPC", "GOON.SPC", "NKSOLV.ASC"}));
    return console;
  }
};

TEST_F(NksolvRefusals, SayWhyAndLeaveTheNextRunWhole) {
  add("A.SPC", small_grid);
  // This is one point above the limit of 12000, which
  // AcceptsAFullSpectrumAndNamesThatOnlyLookLikeAClash meets exactly.
  add("BIG.SPC", {4000, 400, 12001});
  add("UP.SPC", {1000, 1010, 6});
  add("ONE.SPC", {1000, 1000, 1});
  add("SAME.SPC", {1000, 1000, 6});
  // It covers the range of A, but its spacing is 1 against 2.
  add("FINE.SPC", {1010, 1000, 11});
  // Its spacing fits, but it starts at 1008, one point below the start of A.
  add("LATE.SPC", {1008, 998, 6});
  // The points run 550, 548, 546 and on, and the index of window code 2 turns negative between
  // 547.7 and 547.6. The refusal therefore names 546.
  add("LOW.SPC", {550, 540, 6});
  add("BLANK.SPC", small_grid);
  add("RESIN.SPC", small_grid);
  add("ZINC.SPC", small_grid);
  add("K.SPC", small_grid);
  add("FILMA.SPC", small_grid);
  add("FILMC.SPC", small_grid);
  add("RESIA.SPC", small_grid);
  const std::string mode2 = "2 3 7 0 0 0 10 0\n1.4\n";
  const std::string mode0 = "0 3 7 0 0 0 10 0\n";
  // on_console is false for the two baseline messages that appear in the report only. The clash
  // cases follow from the naming rule: the k spectrum of BLANK.SPC would be BLANK.SPC itself, and
  // the n spectrum of RESIA.SPC would be RESIN.SPC, which is an input with other units codes.
  const struct {
    std::string stem, records, message;
    bool on_console = true;
  } cases[] = {
      {"A", "0 3 0 2 2 0 10 0\n'BIG.SPC'\n2\n4*1\n4*1\n4*1\n0 0\n",
       "INPUT N FILE TOO LARGE. MAX. NUMBER OF POINTS       12000"},
      {"BIG", mode2 + "0\n", "INPUT FILE TOO LARGE. MAX. NUMBER OF POINTS       12000"},
      {"A", mode2 + "-1\n1005 0\n",
       " Baseline correction requested but to few reference points supplied.", false},
      {"A", mode2 + "2\n1010 0 999.9 0\n",
       "   Wavenumbers for baseline correction, out of range of file.", false},
      {"A", mode0 + "'FINE.SPC'\n0\n",
       " Spacings in absorbance and n files are different. Correct and rerun."},
      {"A", mode0 + "'LATE.SPC'\n0\n", " N file is too small, correct and rerun."},
      {"UP", mode2 + "0\n", "\"UP.SPC\" runs from 1000 up to 1010 cm-1"},
      {"A", mode0 + "'UP.SPC'\n0\n", "\"UP.SPC\" runs from 1000 up to 1010 cm-1"},
      {"A", mode0 + "'ONE.SPC'\n0\n", "\"ONE.SPC\" has too few points: 1"},
      {"SAME", mode2 + "0\n", "\"SAME.SPC\" has no spacing"},
      {"LOW", "2 3 2 0 0 0 10 0\n1.4\n0\n", "at 546 cm-1; it must be above 0"},
      {"A", mode2 + "51\n102*1005\n", "reference points is 51"},
      {"A", mode2 + "-2147483648\n/\n", "reference points is 2147483648"},
      {"A", mode2 + "3\n1008 0 1004 0 1004 0\n", "1004 follows 1004"},
      {"A", "2 3 0 41 0 0 10 0\n1.4\n0\n82*1.5\n", "window table pairs is 41"},
      {"A", "2 3 0 0 0 0 10 0\n1.4\n0\n", "window table pairs is 0"},
      {"A", "2 3 7 0 91 0 10 0\n1.4\n0\n182*1\n0 0\n", "polarisation table pairs is 91"},
      {"A", "2 3 7 0 -1 0 10 0\n1.4\n0\n0 0\n", "polarisation table pairs is -1"},
      {"A", "2 3 7 0 2 0 10 0\n1.4\n0\n1100 1 900 1\n1005 1005\n", "section of 1004 cm-1"},
      {"A", "2 3 0 3 0 0 10 0\n1.4\n0\n900 1.4 1005 1.5 1100 1.5\n",
       "window table must run from high to low wavenumber, but 1005 follows 900"},
      {"A", "2 3 7 0 3 0 10 0\n1.4\n0\n1100 1 900 2 950.5 1\n0 0\n",
       "polarisation table must run from high to low wavenumber, but 950.5 follows 900"},
      {"A", "2 3 7 0 0 0 -10 0\n1.4\n0\n", "PATHL is -10"},
      {"A", "1 3 7 0 0 0 10 0\n-1004 1.4\n0\n", "REFPT is -1004"},
      {"BLANK", mode2 + "0\n", "k spectrum \"BLANK.SPC\" would overwrite"},
      {"RESIN", mode2 + "0\n", "n spectrum \"RESIN.SPC\" would overwrite"},
      {"ZINC", mode2 + "2\n1010 0 1000 0\n", "corrected spectrum \"ZINC.SPC\" would overwrite"},
      {"A", mode0 + "'./K.SPC'\n0\n", "would overwrite the input file \"./K.SPC\""},
      {"A", mode2 + "0\n", "k spectrum would replace \"K.SPC\""},
      {"RESIA", mode2 + "0\n", "n spectrum would replace \"RESIN.SPC\""},
      {"FILMA", mode2 + "2\n1010 0 1000 0\n",
       "corrected spectrum would replace \"FILMC.SPC\", which is no earlier result: "
       "its units codes are 1 and 2. Move that file away"},
  };
  for (const auto& [stem, records, message, on_console] : cases) {
    SCOPED_TRACE(message);
    const std::string console = solve_before_a_sound_run(stem + ".SPC", records);
    EXPECT_THAT(read_file(stem + ".OUT"), HasSubstr(message));
    // The first character is left out of the search, so a message that begins with a blank in the
    // report is found on the console with or without it.
    EXPECT_EQ(console.find(message.substr(1)) != std::string::npos, on_console);
  }
}

TEST_F(NksolvRefusals, SpareAnInputThatBearsTheReportsName) {
  // A.OUT is registered as an input, so the helper also proves that no report was written over it.
  // The refusal can then be read on the console only.
  add("A.OUT", small_grid);
  add("A.TXT", small_grid);
  const std::string message = "report \"A.OUT\" would overwrite the input file \"A.OUT\"";
  EXPECT_THAT(solve_before_a_sound_run("A.OUT", "2 3 7 0 0 0 10 0\n1.4\n0\n"), HasSubstr(message));
  EXPECT_THAT(solve_before_a_sound_run("A.TXT", "0 3 7 0 0 0 10 0\n'A.OUT'\n0\n"),
              HasSubstr(message));
}

TEST_F(Nksolv, AcceptsAFullSpectrumAndNamesThatOnlyLookLikeAClash) {
  save_spectrum("RESIN.SPC", flat({4000, 1000, 12000}, 0.2));
  save_spectrum("ZINC.SPC", flat({4000, 1000, 12000}, 1.4));
  // RESIN would clash only with an n spectrum, which mode 0 does not write, and ZINC only with a
  // corrected one, which needs baseline points. The slash after mode 2 keeps the other items of
  // the first run.
  solve("2\n" + run_of("RESIN.SPC", "0 0 7 0 0 0 10 0\n'ZINC.SPC'\n0\n") +
        run_of("ZINC.SPC", "2 /\n1.4\n0\n"));
  EXPECT_EQ(load_spectrum("RESIK.SPC").grid.count, 12000);
  EXPECT_EQ(load_spectrum("ZINN.SPC").grid.count, 12000);
}

TEST_F(Nksolv, ReplacesAnyFileButAnSpcSpectrumWithOtherUnitsCodes) {
  save_spectrum("FILM.SPC", flat(small_grid, 0.2));
  const std::string measurement = spc_bytes(flat({2000, 1000, 50}, 0.3));
  const auto with_byte = [](std::string bytes, int offset, char value) {
    bytes[offset] = value;
    return bytes;
  };
  // Byte 17 is the y units code. Setting it to 0 gives the codes of a result.
  const std::string earlier_result = with_byte(measurement, 17, 0);
  // A file is spared only if it has a whole 256-byte header of the known version and units codes
  // other than 1 and 0. One byte less, or another version byte, and it is replaced.
  const struct {
    std::string what, bytes;
    bool is_replaced;
  } cases[] = {
      {"an earlier result", earlier_result, true},
      {"plain text", plain_text(flat({2000, 1000, 50}, 0.3)), true},
      {"empty", "", true},
      {"less than a header", measurement.substr(0, 255), true},
      {"another version", with_byte(measurement, 1, 0x4B), true},
      {"just a header", measurement.substr(0, 256), false},
      {"another unit of x", with_byte(earlier_result, 16, 2), false},
  };
  // These two do not stand in the way: mode 0 writes no n, and there is no baseline correction.
  save_spectrum("FILN.SPC", flat(small_grid, 1.5));
  write_file("FILC.SPC", measurement);
  for (const auto& [what, bytes, is_replaced] : cases) {
    write_file("FILK.SPC", bytes);
    solve_one("FILM.SPC", "0 3 7 0 0 0 10 0\n'FILN.SPC'\n0\n");
    EXPECT_EQ(read_file("FILK.SPC") != bytes, is_replaced) << what;
  }
}

TEST_F(Nksolv, MakesOneRunAtLeastAndTakesABlankNameFromTheCommandLine) {
  save_spectrum("long name.txt", flat(small_grid, 0.2));
  // A count of 0 still makes one run. The data come from the argument, but the outputs are named
  // after the blank name, which leaves just ".OUT", "K" and "N".
  solve("0\n" + run_of(" ", "2 3 7 0 0 0 10 0\n1.4\n0\n"), {.arguments = {"long name.txt"}});
  EXPECT_EQ(files_here(), (Names{".OUT", "K", "N", "NKSOLV.ASC", "long name.txt"}));
}

TEST_F(Nksolv, FatalErrorsKeepWhatWasReported) {
  EXPECT_THAT(run("NKSOLV").errors, HasSubstr("cannot open \"NKSOLV.ASC\""));
  save_spectrum("A.SPC", flat(small_grid, 0.2));
  // The last case has a path of 0, which ends the program, while the path of -10 above only
  // refuses its run.
  const std::pair<std::string, std::string> cases[] = {
      {"2 3 x\n", "\"NKSOLV.ASC\": line 6: expected an integer as item 3"},
      {"2 3 7 0 0 0 10 0\n1.4\n", "end of file"},
      {"0 3 7 0 0 0 10 0\n'NONE.SPC'\n0\n", "cannot read \"NONE.SPC\""},
      {"2 3 7 0 0 0 0 0\n1.4\n0\n", "division by zero"},
  };
  for (const auto& [records, message] : cases) {
    write_file("NKSOLV.ASC", "1\n" + run_of("A.SPC", records));
    const Outcome outcome = run("NKSOLV");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr(message));
    // The heading must be in the file although the program stopped with an error.
    EXPECT_THAT(read_file("A.OUT"), StartsWith(crlf(heading)));
    EXPECT_EQ(files_here(), (Names{"A.OUT", "A.SPC", "NKSOLV.ASC"}));
  }
}

}  // namespace
}  // namespace ir::test
