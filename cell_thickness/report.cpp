/*
 * Lays out the CELTHK report in fixed columns, from the heading and the tables to the extrema of
 * each pass, the thickness from pairs of fringes and the final average. The functions keep no
 * state: each gets the report and the values to print, and the order of the report is the order of
 * the calls. Results and failures that the user should see at once also go to the console, through
 * `write_and_show`. `termination_lines` writes nothing itself, so its text can also travel in a
 * `Refusal`.
 */
#include "cell_thickness/report.h"

#include <algorithm>

#include "text/layout.h"
#include "text/text_output.h"

namespace ir::celthk {
namespace {

using namespace layout;

std::string name_of(Pass IPASS) {
  return IPASS == Pass::maxima ? "TRANSMISSION MAXIMA" : "TRANSMISSION MINIMA";
}

}  // namespace

void report_heading(File& IRPT) {
  write_lines(IRPT, X<2>() + "CELTHK    CELL THICKNESS EVALUATION.\n\n");
}

void report_spectrum(File& IRPT, const RUNHDR& header, Single FIRSTX, const Tables& tables) {
  write_lines(IRPT, X<2>() + A<80>(header.TITLE1));
  write_lines(IRPT, X<2>() + A<80>(header.TITLE2));
  write_lines(IRPT, "\n\n" + X<2>() + "NP" + I<8>(tables.NP) + X<15>() + "WB" + F<9, 1>(FIRSTX) +
                        X<15>() + "WI" + F<6, 1>(tables.WI) + "\n\n");
}

std::string termination_lines(const std::string& reason) {
  return "\n\n" + X<2>() + "COMPUTATION TERMINATED, " + reason + '\n';
}

// `IWAVE` is in tenths of a cm-1, so 29505 is printed as 2950.5.
void report_unusable_point(File& IRPT, int IWAVE, bool on_baseline) {
  const std::string what =
      on_baseline ? "POINT ON OR BELOW BASELINE  AT " : "TRANSMISSION LESS THAN 3 PE RCENT AT ";
  write_and_show(IRPT, termination_lines(what + F<6, 1>(from_tenths(IWAVE)) + " CM.-1"));
}

void report_tables(File& IRPT, const Tables& tables) {
  constexpr int pairs_per_line = 11;
  for (int first = 0; first < tables.NP; first += pairs_per_line) {
    std::string line;
    for (int i = first; i < std::min(first + pairs_per_line, tables.NP); ++i) {
      line += X<2>() + I<5>(tables.IWAVE[i]) + I<4>(tables.ITRANS[i]);
    }
    write_lines(IRPT, line);
  }
}

// Both messages of the fit give the number 1, whichever extremum they concern.

void report_quadratic_fit(File& IRPT) {
  write_lines(IRPT, X<2>() + "QUADRATIC INTERPOLATION USED FOR NO.." + I<3>(1));
}

// Noted when the slope of the fitted cubic has no real zero. `CUBFIT` then falls back on the
// centre of its window, a value taken straight from the table.
void report_imaginary_roots(File& IRPT) {
  write_lines(IRPT, X<2>() + "BOTH ROOTS FOR BAND N0." + I<3>(1) + " ARE IMAGINARY");
  write_lines(IRPT, "-- THE INPUT VALUES ARE LISTED IN THE TABLE.");
}

// Tells the reader that the results of this pass rest on the first `most_extrema` extrema and not
// on all that were found.
void report_full_table(File& IRPT, Pass IPASS) {
  write_lines(IRPT, '\n' + X<2>() + "MORE THAN " + I<3>(most_extrema) + " " + name_of(IPASS) +
                        ": ONLY THE FIRST " + I<3>(most_extrema) + " ARE USED.");
}

// A thickness is worked out from the spacing between fringes, and a single extremum has no
// spacing.
void report_too_few_extrema(File& IRPT, Pass IPASS, int found) {
  write_and_show(IRPT, "\n\n" + X<2>() + "NO THICKNESS FROM " + name_of(IPASS) + ": FOUND " +
                           I<1>(found) + ", AT LEAST 2 ARE NEEDED.");
}

// `FORDER` runs parallel to `EXTAB` and must be at least as long, since both are read with the
// same index.
void LSTEXT(std::span<const Extremum> EXTAB, std::span<const Single> FORDER, const Search& search,
            File& IRPT) {
  write_lines(IRPT, "\n\n" + X<2>() + name_of(search.IPASS) + ".\n");
  write_lines(
      IRPT, X<7>() + "NO.    POSITION    PERCENT TRANS.   ABSORBANCE" + X<10>() + "FRINGE ORDER\n");
  for (int i = 0; i < std::ssize(EXTAB); ++i) {
    const auto& [XPOS, TRNEX, ABSEX, LABEL] = EXTAB[i];
    write_lines(IRPT, X<7>() + I<3>(i + 1) + X<3>() + F<9, 2>(XPOS) + X<8>() + F<4, 1>(TRNEX) +
                          X<10>() + F<6, 4>(ABSEX) + X<5>() + A<4>(LABEL) + X<6>() +
                          F<6, 2>(FORDER[i]));
  }
  // Any setting other than `fifteen_point_fit` counts as nine points, the same choice that
  // `CUBFIT` makes, so the two must be changed together.
  const std::string points = search.ISMOOTH == fifteen_point_fit ? "FIFTEEN" : "NINE";
  // `GATE` is in tenths of a percent: 5 is printed as 0.5.
  write_lines(IRPT, "\n INTERPOLATED WITH A " + points + " POINT CURVE" + X<5>() +
                        "NOISE REJECTION GATE =" + F<4, 1>(from_tenths(search.GATE)) +
                        " PERCENT\n\n\n\n");
}

// The fringe numbers are those in the first column of `LSTEXT`. Only the first `NPAIR` entries of
// the arrays are read. The heading and the averages also reach the console, the single pairs only
// the report.
void report_pairs(File& IRPT, Pass IPASS, const Pairs& pairs) {
  write_and_show(IRPT, X<2>() + "------------ CELL THICKNESS CALCULATED FROM " + name_of(IPASS) +
                           " ------------");
  write_lines(
      IRPT, X<14>() + "FRINGE NOS." + X<5>() + "SPACING(CM.-1)" + X<3>() + "CELL THICKNESS(CM)\n");
  for (int i = 0; i < pairs.NPAIR; ++i) {
    // Pair i joins two fringes `MSPAN` apart: with a span of 3 the lines read 1 - 4, 2 - 5 and so
    // on.
    write_lines(IRPT, X<14>() + I<3>(i + 1) + " - " + I<3>(i + 1 + pairs.MSPAN) + X<8>() +
                          F<7, 2>(pairs.SPACE[i]) + X<12>() + F<8, 6>(pairs.THKI[i]));
  }
  write_and_show(IRPT, X<2>() + "THE AVERAGE SPACING OF " + I<3>(pairs.MSPAN) + " FRINGES IS " +
                           F<7, 2>(pairs.AVSPAC) + " CM-1 STANDARD DEVIATION" +
                           F<7, 2>(pairs.SDSPAC));
  write_and_show(IRPT, X<10>() + "THE AVERAGE CELL THICKNESS IS " + F<7, 6>(pairs.THKP) + " CM" +
                           X<2>() + "STANDARD DEVIATION " + F<7, 6>(pairs.SDTHK));
}

// Both arguments are the same thickness, in cm and in micrometres. The caller converts, and
// nothing here checks that they agree.
void report_average(File& IRPT, Single THKAVG, Single THKUM) {
  write_and_show(IRPT, "\n\n" + X<2>() + "THE AVERAGE CELL THICKNESS = " + F<7, 6>(THKAVG) +
                           " CM  (OR " + F<7, 2>(THKUM) + " MICROMETRES)");
}

}  // namespace ir::celthk
