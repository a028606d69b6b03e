/*
 * Saves spectra with known fringes, runs the CELTHK program on them, and checks the thickness it
 * prints, its console text and its .OUT reports. A test saves its spectra first; run_of then
 * builds the block of CELTHK.ASC for one run, and measure puts a count line before one or more
 * blocks, writes the file and starts the program. Most spectra are straight-sided zigzags in
 * tenths of a percent, so that the expected figures can be worked out by hand. The last test
 * bypasses the program and calls CUBFIT directly on windows of integers.
 */
#include <random>

#include "cell_thickness/cubic_fit.h"
#include "synthetic/optics.h"
#include "tests/support/programs.h"
#include "tests/support/scratch.h"
#include "text/text_output.h"

namespace ir::test {
namespace {

using namespace synthetic;

// The five lines stand in the order the program reads them. In `settings` the first number picks
// the fitted curve, 1 for nine points and 2 for fifteen, and the second is the noise gate in
// tenths of a percent: 20 is reported as 2.0 PERCENT.
std::string run_of(const std::string& name, const std::string& settings = "1 20") {
  return "comment\n'" + name + "'\nFirst title\nSecond title\n" + settings + '\n';
}

// `count` has to equal the number of blocks in `runs`. The result is what the console showed; the
// reports have to be read from their own files.
std::string measure(const std::string& runs, int count = 1) {
  write_file("CELTHK.ASC", std::to_string(count) + '\n' + runs);
  return run_to_end("CELTHK");
}

// Takes the number after the first "(OR", which stands in the closing line of a run that found a
// thickness. When two runs share the text and the first is refused, this is the thickness of the
// second.
double micrometres(const std::string& text) { return std::stod(text.substr(text.find("(OR") + 3)); }

/// Point J, counted from 1, lies at 1080 - 2 J cm-1 and transmits `tenths(J)` tenths of a percent.
Spectrum from_table(int count, const std::function<int(int J)>& tenths) {
  // Absorbance is 3 - log10(tenths): 1000 tenths give 0 and 100 give 1. Rounding brings a computed
  // wavenumber back to its whole J, so 1000 cm-1 is point 40 even with a small error in nu.
  return sample({1078, 1080.0 - 2 * count, count},
                [&](double nu) { return 3 - std::log10(tenths(std::lround((1080 - nu) / 2))); });
}

/// 300 at points 40, 80, 120 and so on, and 500 halfway between them.
int zigzag(int J) { return 300 + 10 * (J < 40 ? 40 - J : 20 - std::abs(J % 40 - 20)); }

const std::string heading = "  CELTHK    CELL THICKNESS EVALUATION.\n\n\n";
const std::string titles = "  " + title("First title") + "\n  " + title("Second title") + '\n';

using Celthk = InScratch;

TEST_F(Celthk, MeasuresAnEmptyCellInEitherOrderAndThroughNoise) {
  // The fixed seed makes the noise the same in each execution of the test.
  std::mt19937 random(1);
  for (const double noise : {0.0, 0.001}) {
    const auto fringes = [&](double nu) {
      // The generator yields 0 to 2^32 - 1, so the bracket runs from -1 to just under 1 and the
      // noise stays within 0.001 absorbance either way.
      return absorbance({50}, 1.00026, 1.5, nu) + noise * (random() / 0x1p31 - 1);
    };
    save_spectrum("DOWN.SPC", sample({4000, 600, 1764}, fringes));
    save_spectrum("UP.TXT", sample({600, 4000, 1764}, fringes));
    for (const char* name : {"DOWN.SPC", "UP.TXT"}) {
      for (const char* settings : {"1 20", "2 20"}) {
        // Without noise the printed figure has to be exactly 50, as the tolerance is then zero.
        EXPECT_NEAR(micrometres(measure(run_of(name, settings))), 50, noise == 0 ? 0 : 0.02);
      }
    }
  }
  // UP.OUT is now the report on the rising grid with the settings "2 20". Its interval is
  // negative, -3400 / 1763 = -1.93, and no number was too wide for its field, which would show as
  // asterisks.
  EXPECT_THAT(read_file("UP.OUT"), HasSubstr("WI  -1.9"));
  EXPECT_THAT(read_file("UP.OUT"), HasSubstr("FIFTEEN POINT CURVE"));
  EXPECT_THAT(read_file("UP.OUT"), Not(HasSubstr("*")));
}

TEST_F(Celthk, WritesItsReportAndConsoleToTheByte) {
  // The parabola through nine points of a V lies 1800/231 = 7.79 inside its tip.
  save_spectrum("CELL.SPC", from_table(140, zigzag));
  // The fitted minimum is 300 + 7.79 tenths, printed as 30.8 percent, with absorbance 3 -
  // log10(307.79) = .5117; the maximum is 500 - 7.79, or 49.2 percent. A spacing of 80 cm-1 gives
  // 1 / (2 x 1.00026 x 80) = .006248 cm, and the fringe order is position over spacing: 1000 / 80
  // = 12.50.
  const std::string console = measure(run_of("CELL.SPC"));
  // A symmetric V leaves the fit without a cubic term, so each extremum adds this line: three
  // ahead of the minima and two ahead of the maxima.
  const std::string quadratic = "  QUADRATIC INTERPOLATION USED FOR NO..  1\n";
  EXPECT_EQ(read_file("CELL.OUT"), crlf(heading + titles + R"(

  NP     140               WB   1078.0               WI   2.0


)" + quadratic + quadratic + quadratic + R"(

  TRANSMISSION MINIMA.

       NO.    POSITION    PERCENT TRANS.   ABSORBANCE          FRINGE ORDER

         1     1000.00        30.8           .5117     PEAK       12.50
         2      920.00        30.8           .5117     PEAK       11.50
         3      840.00        30.8           .5117     PEAK       10.50

 INTERPOLATED WITH A NINE POINT CURVE     NOISE REJECTION GATE = 2.0 PERCENT




  ------------ CELL THICKNESS CALCULATED FROM TRANSMISSION MINIMA ------------
              FRINGE NOS.     SPACING(CM.-1)   CELL THICKNESS(CM)

                1 -   2          80.00             .006248
                2 -   3          80.00             .006248
  THE AVERAGE SPACING OF   1 FRINGES IS   80.00 CM-1 STANDARD DEVIATION    .00
          THE AVERAGE CELL THICKNESS IS .006248 CM  STANDARD DEVIATION .000000
)" + quadratic + quadratic + R"(

  TRANSMISSION MAXIMA.

       NO.    POSITION    PERCENT TRANS.   ABSORBANCE          FRINGE ORDER

         1      960.00        49.2           .3079     DIP        12.00
         2      880.00        49.2           .3079     DIP        11.00

 INTERPOLATED WITH A NINE POINT CURVE     NOISE REJECTION GATE = 2.0 PERCENT




  ------------ CELL THICKNESS CALCULATED FROM TRANSMISSION MAXIMA ------------
              FRINGE NOS.     SPACING(CM.-1)   CELL THICKNESS(CM)

                1 -   2          80.00             .006248
  THE AVERAGE SPACING OF   1 FRINGES IS   80.00 CM-1 STANDARD DEVIATION    .00
          THE AVERAGE CELL THICKNESS IS .006248 CM  STANDARD DEVIATION .000000


  THE AVERAGE CELL THICKNESS = .006248 CM  (OR   62.48 MICROMETRES)
)"));
  // The console repeats the averages of each pass but not the tables of extrema and single
  // spacings.
  EXPECT_EQ(console, R"(Cell Thickness Determination Version 06/92
Reading data from CELTHK.ASC for run           1
  SEARCHING FOR MAXIMA AND MINIMA.
 ------------ CELL THICKNESS CALCULATED FROM TRANSMISSION MINIMA ------------
 THE AVERAGE SPACING OF   1 FRINGES IS   80.00 CM-1 STANDARD DEVIATION    .00
         THE AVERAGE CELL THICKNESS IS .006248 CM  STANDARD DEVIATION .000000
 ------------ CELL THICKNESS CALCULATED FROM TRANSMISSION MAXIMA ------------
 THE AVERAGE SPACING OF   1 FRINGES IS   80.00 CM-1 STANDARD DEVIATION    .00
         THE AVERAGE CELL THICKNESS IS .006248 CM  STANDARD DEVIATION .000000


 THE AVERAGE CELL THICKNESS = .006248 CM  (OR   62.48 MICROMETRES)
Stop - Program terminated.
)");
  // A count of zero is valid: the program shows its banner and stops without reading a run.
  EXPECT_EQ(measure("", 0),
            "Cell Thickness Determination Version 06/92\nStop - Program terminated.\n");
}

TEST_F(Celthk, GivesThePopulationDeviationOfUnevenFringes) {
  // The minima at points 40, 80 and 140 lie at 1000, 920 and 800 cm-1. Dividing by the number of
  // spacings gives a deviation of 20.00; dividing by one less would give 28.28, so the expected
  // text tells the two formulas apart.
  save_spectrum(
      "CELL.SPC", from_table(160, [](int J) {
        return 300 + 10 * std::min({std::abs(J - 40), std::abs(J - 80), std::abs(J - 140)});
      }));
  // Spacings of 80 and 120 cm-1 mean .0062484 and .0041656 cm.
  EXPECT_THAT(
      measure(run_of("CELL.SPC")),
      HasSubstr("100.00 CM-1 STANDARD DEVIATION  20.00\n         THE AVERAGE CELL THICKNESS "
                "IS .005207 CM  STANDARD DEVIATION .001041"));
}

TEST_F(Celthk, APassWithTooFewExtremaHasNoThickness) {
  // The first minimum lies 270 below the start; every other extremum 200 from the one before.
  save_spectrum("ONE.SPC", from_table(100, zigzag));
  save_spectrum("GATE.SPC", from_table(140, zigzag));
  // A swing has to exceed the gate. At 199.9 the swings of 200 count, and ONE.SPC has two minima
  // but one maximum, since its second peak is the last point. At 200 they no longer count, which
  // leaves GATE.SPC with its first minimum alone. The leading comma gives the first setting no
  // value.
  const std::string console = measure(run_of("ONE.SPC", "1 199.9") + run_of("GATE.SPC", ",200"), 2);
  EXPECT_THAT(console,
              testing::ContainsRegex("IS .006248.*MAXIMA: FOUND 1.*run +2.*MINIMA: FOUND 1.*"
                                     "MAXIMA: FOUND 0"));
  // One pass without a thickness is enough to suppress the closing average, even though ONE.SPC
  // has a result from its minima.
  EXPECT_THAT(console, Not(HasSubstr("MICROMETRES")));
  EXPECT_THAT(
      read_file("ONE.OUT"),
      EndsWith("NO THICKNESS FROM TRANSMISSION MAXIMA: FOUND 1, AT LEAST 2 ARE NEEDED.\r\n"));
}

TEST_F(Celthk, AThickCellIsMeasuredFromItsFirst200Extrema) {
  // Fringes of a 400 micrometre cell are about 12.5 cm-1 apart, so this range of 3400 cm-1 holds
  // some 272 of them, more than the 200 that one pass keeps.
  save_spectrum("THICK.SPC", sample({4000, 600, 8192},
                                    [](double nu) { return absorbance({400}, 1.00026, 1.5, nu); }));
  EXPECT_NEAR(micrometres(measure(run_of("THICK.SPC"))), 400, 0.02);
  EXPECT_THAT(read_file("THICK.OUT"), HasSubstr("MORE THAN 200 TRANSMISSION MAXIMA"));
  // This row pairs extremum 100 with extremum 200, so the last one kept still takes part in the
  // result.
  EXPECT_THAT(read_file("THICK.OUT"), HasSubstr("100 - 200"));
}

TEST_F(Celthk, AFitMayOvershootFullTransmissionButNotZero) {
  // A parabola overshoots a flat notch of seven points by 42/231 of its depth.
  const auto notches = [](int inside, int outside) {
    // The notches cover points 37 to 43, 77 to 83 and 117 to 123. Without J > 20 the points 1 to 3
    // would also lie inside one.
    return from_table(140, [=](int J) { return J > 20 && (J + 3) % 40 < 7 ? inside : outside; });
  };
  save_spectrum("DARK.SPC", notches(30, 900));
  save_spectrum("CLEAR.SPC", notches(999, 537));
  measure(run_of("DARK.SPC") + run_of("CLEAR.SPC"), 2);
  // The parabola would reach 30 - 870 x 42/231 = -128, which has no logarithm. The report
  // therefore shows the measured 30 tenths: 3.0 percent and 3 - log10(30) = 1.5229.
  EXPECT_THAT(read_file("DARK.OUT"), HasSubstr("1000.00         3.0          1.5229     PEAK"));
  // Here the fit reaches 999 + 462 x 42/231 = 1083 tenths and is kept, so the absorbance is
  // negative. The percentage is too wide for its field and prints as asterisks.
  EXPECT_THAT(read_file("CLEAR.OUT"), HasSubstr("1000.00        ****          -.0346     DIP "));
}

TEST_F(Celthk, RefusesAnUnusablePointAndListsItsTables) {
  Spectrum spectrum = flat({1000.09, 987.59, 26}, 1.53);
  // An absorbance of 1.53 is 29.5 tenths and rounds to 30, which is accepted; 1.54 is 28.8, rounds
  // to 29 and falls below the limit of 3 percent.
  spectrum.values[2] = 1.54;
  // Zero absorbance becomes 1000 tenths, which fills its four columns and runs into the position
  // before it: 99851000.
  spectrum.values[3] = 0;
  save_spectrum("A.TXT", spectrum);
  // Positions are cut, not rounded, to tenths: 999.09 becomes 9990 in the table and 999.0 here,
  // while the header still rounds 1000.09 to 1000.1.
  const std::string message =
      "COMPUTATION TERMINATED, TRANSMISSION LESS THAN 3 PE RCENT AT  999.0 CM.-1\n\n";
  EXPECT_THAT(measure(run_of("A.TXT")),
              EndsWith("1\n\n\n " + message + "Stop - Program terminated.\n"));
  EXPECT_EQ(read_file("A.OUT"),
            crlf(heading + titles +
                 "\n\n  NP      26               WB   1000.1               WI    .5\n\n\n\n\n  " +
                 message +
                 "  10000  30   9995  30   9990  29   99851000   9980  30   9975  30"
                 "   9970  30   9965  30   9960  30   9955  30   9950  30\n"
                 "   9945  30   9940  30   9935  30   9930  30   9925  30   9920  30"
                 "   9915  30   9910  30   9905  30   9900  30   9895  30\n"
                 "   9890  30   9885  30   9880  30   9875  30\n"));
}

TEST_F(Celthk, RefusesARunAndGoesOn) {
  save_spectrum("GOOD.SPC", from_table(140, zigzag));
  // Each case breaks one rule; 26 points is the smallest count accepted. The two cases marked
  // false are refused without a message in the report, and in the last one the report would have
  // the spectrum's own name.
  const struct {
    std::string name;
    Spectrum spectrum;
    std::string message;
    bool in_report = true;
  } cases[] = {
      {"A.TXT", flat({900, 800, 26}, 0), "POINT ON OR BELOW BASELINE  AT  900.0 CM.-1"},
      {"A.TXT", flat({900, 800, 26}, -1e30), "POINT ON OR BELOW BASELINE  AT  900.0 CM.-1"},
      {"A.TXT", flat({900, 800, 25}, 1), "TOO FEW POINTS: 25"},
      {"A.TXT", flat({900, 900, 26}, 1), "NO SPACING"},
      {"A.TXT", flat({3e8, 800, 26}, 1), "WAVENUMBER 3e+08 IS OUT OF RANGE"},
      {"A.SPC", flat({900, 800, 8193}, 1),
       "Input file too large. max. number of points allowed       8192", false},
      {"A.OUT", flat({900, 800, 26}, 1), "WOULD OVERWRITE THE SPECTRUM \"A.OUT\"", false},
  };
  for (const auto& [name, spectrum, message, in_report] : cases) {
    SCOPED_TRACE(message);
    save_spectrum(name, spectrum);
    const std::string input = read_file(name);
    const std::string console = measure(run_of(name) + run_of("GOOD.SPC"), 2);
    EXPECT_THAT(console, HasSubstr(message));
    // The refused run prints no thickness, so this figure comes from GOOD.SPC and shows that the
    // program went on.
    EXPECT_EQ(micrometres(console), 62.48);
    EXPECT_EQ(read_file("A.OUT").find(message) != std::string::npos, in_report);
    // A refusal leaves the spectrum as it was, which matters most when its name is also that of
    // the report.
    EXPECT_EQ(read_file(name), input);
  }
}

TEST_F(Celthk, CubicFitFindsTheMinimumOfAnExactCurve) {
  const std::string quadratic = "  QUADRATIC INTERPOLATION USED FOR NO..  1\r\n";
  const std::string imaginary =
      "  BOTH ROOTS FOR BAND N0.  1 ARE IMAGINARY\r\n-- THE INPUT VALUES ARE LISTED IN THE "
      "TABLE.\r\n";
  // The window holds 500 + a1 x + a2 x^2 + a3 x^3. For -12, 0, 1 the slope is zero at 2 and -2;
  // the minimum is at 2, where the value is 500 - 24 + 8 = 484. If no usable root exists, the
  // offset is 0 and the value that of the centre point, 500, as for roots at 5 and -5.
  const struct {
    int a1, a2, a3;
    double XOFF, TFIT;
    std::string message{};
  } cases[] = {
      {-20, 2, 0, 5, 450, quadratic},  // a vertex is taken wherever it lies
      {3, 0, 0, 0, 500, quadratic},
      {-12, 0, 1, 2, 484},
      {12, 0, -1, -2, 484},
      {-48, 0, 1, 4, 372},
      {-15, 6, 1, 1, 492},    // the other root is -5
      {-15, -6, 1, -1, 508},  // the other root is 5, so the maximum is all there is
      {-75, 0, 1, 0, 500},
      {3, -3, 1, 1, 501},  // a double root
      {10, 0, 1, 0, 500, imaginary},
  };
  for (const auto& [a1, a2, a3, XOFF, TFIT, message] : cases) {
    // Smoothing -2 fits the nine points within 4 of the centre and 2 the fifteen within 7. An
    // exact cubic must give the same answer from both.
    for (const auto& [ISMOOTH, reach] : {std::pair{-2, 4}, std::pair{2, 7}}) {
      std::array<int, 25> WIN{};
      // Points beyond the reach stay zero, so a fit that used them would miss the exact result.
      for (int x = -reach; x <= reach; ++x) WIN[12 + x] = 500 + x * (a1 + x * (a2 + x * a3));
      File report = open_report("R.OUT");
      const celthk::Minimum minimum = celthk::CUBFIT(WIN, ISMOOTH, report);
      EXPECT_EQ(std::pair(+minimum.XOFF, +minimum.TFIT), std::pair(XOFF + 0.0L, TFIT + 0.0L)) << a1;
      EXPECT_EQ(read_file("R.OUT"), message) << a1;
    }
  }
}

}  // namespace
}  // namespace ir::test
