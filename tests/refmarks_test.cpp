/*
 * Checks the refmarks program, which derives absorption coefficients at chosen anchor wavenumbers
 * from several cells of one sample. The first tests call its parts directly: the ideal absorbance,
 * the search for the nearest point and the statistics. The later ones write refmarks.asc through
 * gather, run the whole program and read the report refmarks.out and the table refmarks.tab. In
 * both, the ideal absorbance is taken from the measured one, the rest is divided by the path in
 * centimetres, and the values of the files are averaged.
 */
#include <memory>

#include "absorption_coefficients/ideal_absorbance.h"
#include "absorption_coefficients/picking.h"
#include "absorption_coefficients/statistics.h"
#include "spectra/window_index.h"
#include "synthetic/optics.h"
#include "tests/support/programs.h"
#include "tests/support/scratch.h"

namespace ir::test {
namespace {

using namespace synthetic;
using namespace refmarks;

std::string gather(const std::string& parameters) {
  write_file("refmarks.asc", parameters);
  return run_to_end("refmarks");
}

const std::string table_heading =
    "     Nu /cm-1     K(nu) /cm-1     delta K(nu) /cm-1     delta k(nu)\n";

using Refmarks = InScratch;

TEST(IdealAbsorbance, AgreesWithTheCharacteristicMatrix) {
  // The index 0.05 is below the sine of 5.5 degrees, about 0.096, so the outer part of the beam is
  // beyond the critical angle. This is why that index gets the wider tolerance.
  for (const double n : {0.05, 1.0, 1.33, 1.5, 2.0}) {
    for (const double nw : {1.5, 4.0}) {
      for (const double path : {0.0, 1.0, 11.25}) {
        if (n < 0.1 && path > 1) continue;  // beyond the critical angle five nodes are too few
        EXPECT_NEAR(ideal_absorbance(1000, n, nw, path), absorbance({path, 0, 5.5}, n, nw, 1000),
                    n < 0.1 ? 2e-3 : 1e-5)
            << n << ' ' << nw << ' ' << path;
      }
    }
  }
}

TEST(NearestPoint, ReachesHalfASpacingBeyondTheEnds) {
  // The points are 104, 102 and 100, so half a spacing is 1. A position halfway goes to the higher
  // index: 105 still gives 0 and 103 gives 1, but 99 would give 3 and is outside.
  const SPECTRUM falling{{}, 3, 104, 100};
  const SPECTRUM rising{{}, 3, 100, 104};
  EXPECT_EQ(nearest_index(falling, 105.01), std::nullopt);
  EXPECT_EQ(nearest_index(falling, 105), 0);
  EXPECT_EQ(nearest_index(falling, 103), 1);
  EXPECT_EQ(nearest_index(falling, 99.01), 2);
  EXPECT_EQ(nearest_index(falling, 99), std::nullopt);
  EXPECT_EQ(nearest_index(rising, 103), 2);
  // The position is far too large for an integer and must be rejected, not converted.
  EXPECT_EQ(nearest_index(rising, -3e38), std::nullopt);
}

TEST(Statistics, UseTheSampleDeviationAndStudentsFactor) {
  for (const auto& [count, factor] : {std::pair{2, 12.706}, {3, 4.303}, {31, 2.042}, {50, 2.012}}) {
    Parameters given;
    given.NANCH = 1;
    given.NFILES = count;
    const auto results = std::make_unique<Results>();
    for (int file = 0; file < count; ++file) {  // the coefficients 1, 2, ... count
      // 2500 micrometres are 0.25 cm, so the first file gives (0.75 - 0.5) / 0.25 = 1 and the
      // second 2.
      given.PATH[file] = 2500;
      results->ABSID[file][0] = 0.5;
      results->ABSEXP[file][0] = 0.5 + (file + 1) / 4.0;
    }
    ANSTAT(given, *results);
    EXPECT_EQ(results->AVGK[0].value(), (count + 1) / 2.0);
    // The numbers 1 to N have the sample variance N (N + 1) / 12. The confidence limit is
    // Student's factor times the deviation over the root of N, which for two files is 12.706 * 0.5
    // = 6.353.
    EXPECT_NEAR(results->SDK[0].value(), std::sqrt(count * (count + 1) / 12.0), 1e-5);
    EXPECT_NEAR(results->CLK[0].value(), factor * std::sqrt((count + 1) / 12.0), 1e-5);
  }
}

TEST_F(Refmarks, RecoversAnAbsorptionCoefficientFromSeveralCells) {
  const auto cell = [](double path, int code) {
    return [=](double nu) {
      // The coefficient is proportional to k, so dividing 25 by its value for k = 1 gives the k
      // that makes it 25 at any nu.
      const double k = 25 / absorption_coefficient(1, nu);
      return absorbance({path, 0, 5.5}, {1.45, k}, WINDEX(nu, code), nu);
    };
  };
  // 16384 points are the most that the program takes. One more is refused below.
  save_spectrum("N.SPC", flat({4000, 400, 16384}, 1.45));
  save_spectrum("A.SPC", sample({2100, 1900, 101}, cell(50, 7)));
  // B runs upwards and C has half the spacing of A, so the anchor has a different index in C than
  // in A.
  save_spectrum("B.SPC", sample({1900, 2100, 101}, cell(120, 6)));
  save_spectrum("C.SPC", sample({2100, 1900, 201}, cell(300, 4)));
  gather("1\ntitle\n'N.SPC'\n1 3\n2000\n'A.SPC' 50 7\n'B.SPC' 120 6\n'C.SPC' 300 4\n");
  // One of the 13 characters is the carriage return that the heading has in the file. The other 12
  // are the wavenumber column, so the number read is K.
  EXPECT_NEAR(std::stod(read_file("refmarks.tab").substr(table_heading.size() + 13)), 25, 0.15);
}

TEST_F(Refmarks, WritesItsReportAndTableToTheByte) {
  // The sample has the windows' index, so the ideal absorbance is -log10(2 n / (n^2 + 1)).
  const auto window = [](double nu) -> double { return WINDEX(nu, 7); };
  const auto absorbing = [&](double excess) {
    return [=](double nu) { return excess + absorbance({1, 0, 5.5}, window(nu), window(nu), nu); };
  };
  save_spectrum("N.SPC", sample({3000, 1000, 3}, window));
  save_spectrum("WIDE.SPC", sample({2000.05, 1000.05, 2}, absorbing(1.2)));
  // The points are 1999.85, 2000.85 and 2001.85, and the first is the nearest to the anchor 2000.
  // The anchor 1000 is out of reach, so only WIDE counts there.
  save_spectrum("NARROW.SPC", sample({1999.85, 2001.85, 3}, absorbing(1.5)));
  // The last anchor lies where no file counts, no n is known and the window has no index.
  const std::string console = gather(
      "2\nFirst run\n'N.SPC'\n3 2\n2000 1000\n200\n'WIDE.SPC' 4000 7\n'NARROW.SPC' 3750 /\n"
      "Second run\n/\n1 1\n/\n/\n");

  const std::string columns =
      "\n\n        File       Path    Exp Abs  Ideal App Abs     Abs     Abs/cm\n";
  // 4000 micrometres are 0.4 cm, so the excess of 1.2 gives 3.0000. NARROW gives 1.5 / 0.375 =
  // 4.0000.
  const std::string wide_at_2000 =
      "    WIDE.SPC     4000.00  1.23690       .03690      1.20000   3.0000\n";
  // One value has an average but neither a deviation nor a limit, and these are printed as
  // asterisks.
  const std::string one_file = R"(                  Average :  3.0000
       Standard Deviation :********
    95 % confidence limit :********


)";
  EXPECT_EQ(
      read_file("refmarks.out"),
      crlf(title("First run") + "\n\n  refmarks determination for 2000.0" + columns + wide_at_2000 +
           R"(    NARROW.SPC  *3750.00  1.53690       .03690      1.50000   4.0000
                  Average :  3.5000
       Standard Deviation :   .7071
    95 % confidence limit :  6.3530



  refmarks determination for 1000.0)" +
           columns + "    WIDE.SPC     4000.00  1.23419       .03419      1.20000   3.0000\n" +
           one_file + "\n  refmarks determination for  200.0" + columns +
           R"(                  Average :********
       Standard Deviation :********
    95 % confidence limit :********


)" + title("Second run") +
           "\n\n  refmarks determination for 2000.0" + columns + wide_at_2000 + one_file));
  // The last column is the limit turned into k: 6.3530 * ln 10 / (4 pi * 2000) = 5.8E-4. The
  // fourth row comes from the second run, whose slashes take over the n file, the anchor 2000 and
  // the first cell.
  EXPECT_EQ(
      read_file("refmarks.tab"),
      crlf(table_heading + "      2000.0         3.5000             6.3530            5.8E-4\n"
                           "      1000.0         3.0000           ********           *******\n"
                           "       200.0       ********           ********           *******\n"
                           "      2000.0         3.0000           ********           *******\n"));
  EXPECT_EQ(console,
            " Calculating refmarks for run          1\n Calculating refmarks for run          2\n"
            "Stop - Program terminated.\n");
}

TEST_F(Refmarks, RefusesARunAndLeavesTheNextWhole) {
  save_spectrum("A.SPC", flat({2000, 400, 17}, 1.5));
  save_spectrum("BIG.SPC", flat({2000, 400, 16385}, 1.5));
  save_spectrum("ONE.SPC", flat({2000, 400, 1}, 1.5));
  save_spectrum("SAME.SPC", flat({900, 900, 5}, 1.5));
  save_spectrum("ZERO.SPC", {{1100, 900, 3}, {1, 0, 1}});
  const std::string good = "'A.SPC' 100 7\n";
  std::string many;
  // This makes 51 cell records, one more than a run may have.
  for (int file = 0; file < 51; ++file) many += good;
  const std::pair<std::string, std::string> cases[] = {
      {"'BIG.SPC'\n2 2\n900\n800\n" + good + good, "Too many points in n file for run 2"},
      {"'A.SPC'\n1 2\n900\n'BIG.SPC' 100 7\n" + good, "Too many points inBIG.SPC     "},
      {"'A.SPC'\n51 1\n51*900\n" + good, "51 anchors"},
      {"'A.SPC'\n1 51\n900\n" + many, "51 files"},
      {"'ONE.SPC'\n0 1\n" + good, "\"ONE.SPC\" has too few points: 1"},
      {"'A.SPC'\n1 1\n900\n'SAME.SPC' 100 7\n", "\"SAME.SPC\" has no spacing"},
      {"'A.SPC'\n1 2\n900\n'A.SPC' -5 7\n" + good, "has the path -5"},
      {"'ZERO.SPC'\n1 1\n1500\n" + good, "does not cover the anchor 1500"},
      {"'ZERO.SPC'\n1 1\n1000\n" + good, "has the index 0 at the anchor 1000"},
      {"'A.SPC'\n1 1\n500\n'A.SPC' 100 2\n", "has the window index -0.4"},
  };
  for (const auto& [records, message] : cases) {
    SCOPED_TRACE(message);
    // The run to be refused stands between an empty one and a sound one. All its records must be
    // passed over, or the last run would not start at its own title.
    EXPECT_THAT(gather("3\nEmpty\n'A.SPC'\n-1 -1\nBad\n" + records + "Last\n'A.SPC'\n1 0\n777\n"),
                HasSubstr(message));
    EXPECT_THAT(read_file("refmarks.out"), HasSubstr(message));
    EXPECT_THAT(read_file("refmarks.out"), HasSubstr(title("Last")));
    // The single row belongs to the last run, so neither the empty run nor the refused one has
    // added to the table.
    EXPECT_EQ(
        read_file("refmarks.tab"),
        crlf(table_heading + "       777.0       ********           ********           *******\n"));
  }
}

TEST_F(Refmarks, FatalErrorsExitWithStatus1) {
  EXPECT_THAT(run("refmarks").errors, HasSubstr("cannot open \"refmarks.asc\""));
  // Without parameters the program stops before it creates a report or a table.
  EXPECT_EQ(files_here(), Names{});

  save_spectrum("A.SPC", flat({2000, 400, 17}, 1.5));
  // The index of window code 4 at 400 cm-1 needs the root of a negative number. This ends the
  // program, whereas a negative index only refuses the run.
  write_file("refmarks.asc", "1\nTitle\n'A.SPC'\n1 1\n400\n'A.SPC' 100 4\n");
  const Outcome outcome = run("refmarks");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.errors, HasSubstr("sqrt"));
  EXPECT_EQ(read_file("refmarks.out"), title("Title") + "\r\n");
}

}  // namespace
}  // namespace ir::test
