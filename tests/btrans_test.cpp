/*
 * Runs the BTRANS program on small batches and checks the spectra, console text and log it leaves.
 * `transform` writes the batch to BTRANS.ASC and starts the program. A job is a record of five
 * values (direction, n at infinity, critical point, number of points to add, value at the last of
 * them), then the input name, a name for the extended spectrum if points are added, and the output
 * name. Direction 0 turns k into n, other numbers n into k. A slash ends a record early and keeps
 * the previous job's remaining values.
 */
#include <numbers>

#include "synthetic/optics.h"
#include "tests/support/programs.h"
#include "tests/support/scratch.h"

namespace ir::test {
namespace {

using namespace synthetic;
using std::numbers::pi;
using testing::DoubleNear;
using testing::Pointwise;
using Values = std::vector<double>;

// `true_n` and `true_k` are exact partners, so each can judge the transform of the other.
const Liquid liquid{1.33, {{2000, 20, 0.3}}};
double true_n(double nu) { return complex_index(liquid, nu).real(); }
double true_k(double nu) { return complex_index(liquid, nu).imag(); }

// A blank may stand for a leading zero, as in " 9: 5: 7".
constexpr const char* clock_pattern = R"([ 12]\d:[ 1-5]\d:[ 1-6]\d)";

std::string transform(const std::string& jobs) {
  write_file("BTRANS.ASC", jobs);
  return without_times(run_to_end("BTRANS"), clock_pattern);
}

std::string log_text() { return without_times(read_file("BTRANS.OUT"), clock_pattern); }

using Btrans = InScratch;

TEST_F(Btrans, TurnsALorentzBandFromKToNAndBack) {
  // Falling and rising wavenumbers at 2 cm-1, then 18673 points, the most the program takes, at
  // 0.5 cm-1.
  for (const Grid grid : {Grid{8000, 2, 4000}, Grid{2, 8000, 4000}, Grid{9337, 1, 18673}}) {
    SCOPED_TRACE(grid.first);
    save_spectrum("K.SPC", sample(grid, true_k));
    save_spectrum("N.SPC", sample(grid, true_n));
    transform("0 1.33 0 0 0\nK.SPC\nN2.SPC\n-7 /\nN.SPC\nK2.SPC\n");
    EXPECT_LT(largest_error(load_spectrum("N2.SPC"), true_n), 3e-6);
    // n - RNINF falls off slowly, so what lies beyond the grid is missed more.
    EXPECT_LT(largest_error(load_spectrum("K2.SPC"), true_k, 100, 3000), 5e-5);

    const std::string input = read_file("K.SPC");
    const std::string result = read_file("N2.SPC");
    // Starts at byte 4 because bytes 2 and 3 hold the exponent, which depends on the values.
    EXPECT_EQ(result.substr(4, 14), input.substr(4, 14));      // count, bounds, units
    EXPECT_EQ(result.substr(24, 232), input.substr(24, 232));  // resolution, memo
  }
}

TEST_F(Btrans, CopiesItsEndPointsUnlessTheSpectrumIsExtended) {
  save_spectrum("A.SPC", {{5, 3, 3}, {1, 2, 4}});
  transform("0 1 0 0 0\nA.SPC\nN.SPC\n0 1 0 1 3\nA.SPC\nX.SPC\nNX.SPC\n1 1 0 0 0\nA.SPC\nA.SPC\n");
  // The points lie at 5, 4 and 3 cm-1. Only points of the other parity are summed, so n at 4 comes
  // from 5 * 1 and 3 * 4. The sources are 2 cm-1 apart, which makes the factor 2 / pi * 2.
  const double n2 = 1 + 4 / pi * (5.0 / (25 - 16) + 12.0 / (9 - 16));
  // The added point at 2 cm-1 with value 3 gives the point at 3 cm-1 a neighbour on either side,
  // so it gets a sum of its own.
  const double n3 = 1 + 4 / pi * (8.0 / (16 - 9) + 6.0 / (4 - 9));
  // n - 1 is 0 at 5 cm-1, which leaves a single term.
  const double k2 = -4 / pi * (3.0 / (9 - 16));  // before the factor nu
  EXPECT_THAT(load_spectrum("N.SPC").values, Pointwise(DoubleNear(1e-6), Values{n2, n2, n2}));
  EXPECT_THAT(load_spectrum("NX.SPC").values, Pointwise(DoubleNear(1e-6), Values{n2, n2, n3}));
  // The end points copy the sum, not the result: each is multiplied by its own wavenumber. This
  // job also writes over its own input.
  EXPECT_THAT(load_spectrum("A.SPC").values,
              Pointwise(DoubleNear(1e-6), Values{5 * k2, 4 * k2, 3 * k2}));
}

TEST_F(Btrans, CriticalPointSamplesInterpolatesAndShortens) {
  constexpr Grid grid{2999, 1000, 2000};
  constexpr int ICRIT = 450;  // 451 spacings from the start, made even
  // The added 0.01 keeps k well above zero far from the band, so that leaving points out changes
  // the result.
  Spectrum k = sample(grid, [](double nu) { return true_k(nu) + 0.01; });
  save_spectrum("K.SPC", k);
  // Clears points 1 to 448, to imitate a sum that leaves them out.
  std::fill_n(k.values.begin(), ICRIT - 2, 0);
  save_spectrum("CUT.SPC", k);
  // 3450 lies as far above the start as 2548 lies below it, and must give the same result. 2798 is
  // only 201 spacings away, too few for the shortened method, so that job yields the full
  // transform.
  const std::string console = transform(
      "0 1.33 2548 0 0\nK.SPC\nQUICK.SPC\n0,,3450/\nK.SPC\nMIRROR.SPC\n"
      "0,,2798/\nK.SPC\nFULL.SPC\n0,,0/\nCUT.SPC\nSHORT.SPC\n");
  EXPECT_THAT(console, testing::ContainsRegex("KKTM.*KKTM.*KKT\\..*KKT\\."));

  const Values quick = load_spectrum("QUICK.SPC").values;
  const Values full = load_spectrum("FULL.SPC").values;
  const Values shortened = load_spectrum("SHORT.SPC").values;
  EXPECT_EQ(load_spectrum("MIRROR.SPC").values, quick);
  // Beyond point 650 the quick result equals that of the cut spectrum. From 450 to 650, and at the
  // sampled points 2, 102, ..., 402, it equals the full one. In between it is interpolated: point
  // 420 lies between L = 402 and K = 450, with a weight of 18 / 48. Point 1 is a copy and is left
  // out.
  for (int I = 2; I <= grid.count; ++I) {
    const int L = (I - 2) / 100 * 100 + 2;
    const int K = std::min(L + 100, ICRIT);
    if (I > ICRIT + 200) {
      ASSERT_EQ(quick[I - 1], shortened[I - 1]) << I;
    } else if (I >= ICRIT || I == L) {
      ASSERT_EQ(quick[I - 1], full[I - 1]) << I;
    } else {
      ASSERT_NEAR(quick[I - 1], std::lerp(full[L - 1], full[K - 1], 1.0 * (I - L) / (K - L)), 2e-7);
    }
  }
}

TEST_F(Btrans, ExtendsOnAStraightLineWithinItsLimits) {
  // The first added point takes the size of the last step off the last value: 8, 7 leads to 6, and
  // 4, 7 to 4. From there a straight line runs to the end value, which a single added point takes
  // at once. For n the spectrum is stored less n at infinity, and the line ends at the last given
  // value, here 7 - 2 = 5, instead of 99. The extension stops before it would cross 0 cm-1.
  const struct {
    Grid grid;
    Values given;
    std::string record;
    double last;
    Values values;
  } cases[] = {
      {{100, 80, 3}, {9, 8, 7}, "0 1 0 4 0", 40, {9, 8, 7, 6, 4, 2, 0}},
      {{100, 80, 3}, {9, 4, 7}, "0 1 0 2 5", 60, {9, 4, 7, 4, 5}},
      {{100, 80, 3}, {9, 8, 7}, "0 1 0 1 5", 70, {9, 8, 7, 5}},
      {{100, 80, 3}, {9, 8, 7}, "1 2 0 3 99", 50, {7, 6, 5, 4, 4.5, 5}},
      {{50, 30, 3}, {9, 8, 7}, "0 1 0 2147483647 0", 0, {9, 8, 7, 6, 3, 0}},
      {{25, 5, 3}, {9, 8, 7}, "0 1 0 5 0", 5, {9, 8, 7}},
      {{80, 100, 3}, {9, 8, 7}, "0 1 0 2 0", 120, {9, 8, 7, 6, 0}},
      {{-100, -80, 3}, {9, 8, 7}, "0 1 0 2 0", -60, {9, 8, 7, 6, 0}},
  };
  for (const auto& [grid, given, record, last, values] : cases) {
    SCOPED_TRACE(record);
    save_spectrum("A.SPC", {grid, given});
    transform(record + "\nA.SPC\nX.SPC\nB.SPC\n");
    EXPECT_EQ(load_spectrum("X.SPC").values, values);
    EXPECT_EQ(load_spectrum("X.SPC").grid.last, last);
    // The added points serve the sum only and are not in the output.
    EXPECT_EQ(load_spectrum("B.SPC").grid.count, 3);
  }

  // The capacity cuts the first job's count, and the second job inherits it with the first's VEND.
  save_spectrum("LONG.SPC", flat({20000, 1330, 18671}, 1.5));
  save_spectrum("A.SPC", {{100, 80, 3}, {9, 8, 7}});
  // Room is left for 18673 - 18671 = 2 points. The first job turns its end value into 1.5 - 1 =
  // 0.5, so the second job adds 6 and 0.5.
  transform("1 1 0 2147483647 0\nLONG.SPC\nX.SPC\nB.SPC\n0/\nA.SPC\nY.SPC\nB.SPC\n");
  EXPECT_EQ(load_spectrum("X.SPC").grid.count, 18673);
  EXPECT_EQ(load_spectrum("Y.SPC").values, (Values{9, 8, 7, 6, 0.5}));
}

TEST_F(Btrans, WritesItsLogAndConsoleToTheByte) {
  save_spectrum("K.SPC", sample({2200.5, 1800.5, 401}, true_k));
  save_spectrum("BIG.SPC", flat({4000, 400, 100000}, 1));
  // Covers a name cut to 12 characters, a record that goes on in the next line, and blank lines at
  // the end. The counts 10000 and 100000 are too wide for their fields in the log and appear as
  // asterisks.
  const std::string console = transform(
      "0, 1.33, 1900, 10000, .25\r\nK.SPC\r\nEXTENDED.SPC and more\r\nN.SPC\r\n"
      "1 .5 0 0\r\n-1\r\nBIG.SPC\r\nNONE.SPC\r\n\r\n  \r\n");
  EXPECT_EQ(log_text(),
            crlf("\n\n BATCH JOB   1\n\n\n"
                 " BEFORE KKT, TIME IS <time>\n"
                 " INPUT FILENAME: K.SPC       \n"
                 " EXTENDED FILENAME: EXTENDED.SPC\n"
                 " OUTPUT SPC FILENAME: N.SPC       \n"
                 " n INFINITY:   1.330000\n"
                 " STARTING WAVENUMBER: 2200.50  ENDING WAVENUMBER:  1800.50  WITH   401 PTS\n"
                 " CRITICAL POINT AT  1900.00\n"
                 " EXTENDED **** PTS TO LOW END WITH VALUE OF   .2500 AT THE LAST POINT\n"
                 " AFTER  KKT, TIME IS <time>\n"
                 "\n\n BATCH JOB   2\n\n\n"
                 " BEFORE KKT, TIME IS <time>\n"
                 " INPUT FILENAME: BIG.SPC     \n"
                 " EXTENDED FILENAME:             \n"
                 " OUTPUT SPC FILENAME: NONE.SPC    \n"
                 " n INFINITY:    .500000\n"
                 " STARTING WAVENUMBER: 4000.00  ENDING WAVENUMBER:   400.00  WITH ***** PTS\n"
                 " CRITICAL POINT AT      .00\n"
                 " EXTENDED    0 PTS TO LOW END WITH VALUE OF -1.0000 AT THE LAST POINT\n\n"
                 " INPUT DATA FILE CONTAINS MORE THAN 18673 PTS, PROGRAM STOPS THIS CALCULATION\n"
                 " THE END OF THE BATCH JOB\n"));
  EXPECT_EQ(console,
            " job          1\n"
            " input    filename: K.SPC          NP=        401\n"
            " appended filename: EXTENDED.SPC\n"
            " output   filename: N.SPC       \n"
            " BEFORE KK, TIME IS <time>\n"
            " DOING TRANSFORM...KKTM...PLEASE WAIT\n"
            " AFTER  KK, TIME IS <time>\n"
            " job          2\n"
            " input    filename: BIG.SPC        NP=     100000\n"
            " output   filename: NONE.SPC    \n");

  // An empty batch is no error: the console stays silent and the log gets its closing line.
  EXPECT_EQ(transform(""), "");
  EXPECT_EQ(log_text(), " THE END OF THE BATCH JOB\r\n");
}

TEST_F(Btrans, RefusesAJobBeforeWritingAndGoesOn) {
  // This grid crosses zero, but each point's mirror image has its own parity.
  save_spectrum("GOOD.SPC", {{2, -2, 5}, {1, 2, 3, 4, 6}});
  // In the two cases with a critical point, the 302 points end at 698 cm-1, short of 695. In the
  // last case the points are some 0.00003 cm-1 apart, finer than single precision resolves near
  // 4000, so neighbours coincide.
  const struct {
    Grid grid;
    std::string record, message;
  } cases[] = {
      {{20, 10, 2}, "0 1 0 1 0", "TOO FEW POINTS: 2"},
      {{20, 20, 5}, "0 1 0 1 0", "NO SPACING"},
      {{20, 10, 5}, "0 1 0 -3 0", "NEGATIVE: -3"},
      {{20, -20, 5}, "0 1 0 1 0", "ENDS AT -20 CM-1"},
      {{999, 700, 300}, "0 1 695 2 0", "CRITICAL POINT AT 695 CM-1"},
      {{999, 700, 300}, "0 1 -3e38 2 0", "CRITICAL POINT AT -3e+38 CM-1"},
      {{-2.5, -0.5, 3}, "0 1 0 1 0", "ONE AT -0.5 CM-1"},
      {{4000.01, 4000, 300}, "0 1 0 1 0", "SAME SQUARED WAVENUMBER"},
  };
  for (const auto& [grid, record, message] : cases) {
    SCOPED_TRACE(message);
    save_spectrum("A.SPC", flat(grid, 1));
    const std::string console =
        transform(record + "\nA.SPC\nX.SPC\nB.SPC\n0 1 0 0 0\nGOOD.SPC\nDONE.SPC\n");
    // The refusal must follow the job's heading directly, with no transform in between.
    EXPECT_THAT(log_text(), testing::ContainsRegex("LAST POINT\r\n\r\n [^\r]*STOPS THIS CALC"));
    EXPECT_THAT(console, HasSubstr(message));
    // `remove` returns true only if the file existed, which proves that the next job ran. It also
    // clears the way for the next case.
    EXPECT_TRUE(std::filesystem::remove("DONE.SPC"));
    // Neither X.SPC nor B.SPC may be left by the refused job.
    EXPECT_EQ(files_here(), (Names{"A.SPC", "BTRANS.ASC", "BTRANS.OUT", "GOOD.SPC"}));
  }
}

TEST_F(Btrans, AJobThatIsCutShortIsFatal) {
  EXPECT_THAT(run("BTRANS").errors, HasSubstr("cannot open \"BTRANS.ASC\""));
  // Not even the log exists, so the batch must be opened before BTRANS.OUT is created.
  EXPECT_EQ(files_here(), Names{});
  save_spectrum("A.SPC", flat({30, 10, 3}, 1));
  // The input ends within a record, before the input name, and before the output name of an
  // extended job.
  for (const std::string rest : {"0 1.33\n", "0 1 0 0 0\n", "0 1 0 5 0\nA.SPC\nX.SPC\n"}) {
    write_file("BTRANS.ASC", "0 1 0 0 0\nA.SPC\nB.SPC\n" + rest);
    const Outcome outcome = run("BTRANS");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr("end of file"));
    // The first job is complete in the log, and the broken one has left nothing there.
    EXPECT_THAT(log_text(), EndsWith(" AFTER  KKT, TIME IS <time>\r\n"));
  }
}

}  // namespace
}  // namespace ir::test
