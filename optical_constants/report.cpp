/*
 * Formats the console messages and the report, and writes the result spectra. The functions keep
 * no state: each report line goes straight to the File it is given, so the order of the calls in
 * the driver and in iterate is the order of the report. Values are printed in the units of the
 * parameter file.
 */
#include "optical_constants/report.h"

#include "process/clock.h"
#include "process/console.h"
#include "spectra/either_format.h"
#include "text/layout.h"
#include "text/text_output.h"

namespace ir::nksolv {

using namespace layout;

void show_heading() {
  show("\n\n\n\n\n" + X<23>() + "NKSOLV");
  show(X<2>() + "OPTICAL CONSTANTS FROM ABSORBANCE MEASUREMENTS");
  show(X<20>() + "VERSION 08/92\n\n");
}

void show_time(std::string_view text) {
  // The clock is read once, so that the three parts belong to the same moment.
  const ClockTime now = read_clock();
  show(X<1>() + A<30>(text) + X<1>() + I<2, 2>(now.minute) + ":" + I<2, 2>(now.second) + "." +
       I<2, 2>(now.hundredths));
}

void report_heading(File& report) {
  write_lines(report, X<5>() + "NKSOLV   DETERMINATION OF N AND K FROM ABSORBANCE.");
  write_lines(report, X<20>() + "VERSION 08/92\n\n");
}

void report_mode(File& report, const Parameters& given) {
  const auto paragraph = [&](const std::string& text) {
    write_lines(report, '\n' + X<6>() + text);
  };
  if (given.MODE == 0) {
    paragraph("MODE 0. NO KK TRANSFORM, N TAKEN FROM " + A<12>(given.NFNAME));
  } else if (given.MODE == 1) {
    paragraph("MODE 1. CALCULATED USING A SUBTRACTIVE KRAMERS - KRONIG PROCEDURE.");
    paragraph("REFERENCE POINT " + F<7, 2>(given.REFPT) + F<7, 4>(given.REFN));
  } else {
    paragraph("MODE 2. CALCULATED USING A STANDARD KRAMERS - KRONIG PROCEDURE");
    paragraph("REFERENCE REFRACTIVE INDEX = " + F<7, 4>(given.REFN));
  }
  write_lines(report, "");
}

void report_titles(File& report, const RUNHDR& header) {
  write_lines(report, X<1>() + A<80>(header.TITLE1));
  write_lines(report, X<1>() + A<80>(header.TITLE2));
}

// Only zero or not zero matters here: the sign of IWRTA makes no difference, so -5 and 5 give the
// same line.
void report_baseline_choice(File& report, int IWRTA) {
  const char* const choice =
      IWRTA == 0 ? "IWRTA = 0 : EXP ABS NOT CORRECTED" : "IWRTA <> 0 : EXP ABS CORRECTED";
  write_lines(report, '\n' + X<6>() + choice + " TO IDEAL EXP ABS");
}

void report_unusual_spacing(File& report, Single DELX) {
  write_lines(report, "NOT FTIR DATA? DELX=" + F<6, 3>(DELX));
}

// Takes the angle and lengths from the settings, in degrees and micrometres, not from run.cell,
// which holds radians and centimetres. REFN0 must be set before the call. It is printed only in
// mode 0, because in the other modes it equals the REFN that report_mode has already shown.
void report_cell(Run& run) {
  const Parameters& given = run.given;
  const auto line = [&](const std::string& text) { write_lines(run.report, X<10>() + text); };
  write_lines(run.report, "\n");
  line("REFRACTIVE INDEX OF INCIDENCE MEDIUM  = 1.0000");
  if (run.NFREAD) line("REFRACTIVE INDEX FOR BASELINE CALC.   =" + F<7, 4>(run.REFN0));
  line("MAXIMUM ANGLE OF INCIDENCE            =" + F<5, 2>(given.ANGLE) + X<3>() + "DEGREES  ");
  line("MEAN PATH LENGTH OF SAMPLE FILM       =" + F<8, 3>(given.PATHL) + " MICROMETRES");
  line("WEDGE PARAMETER                       =" + F<7, 4>(given.WEDGE) + " MICROMETRES");
  line("WINDOW TYPE                           =" + I<4>(given.IWTYPE));
  write_lines(run.report, "\n");
}

void report_pass(File& report, int ITER) {
  write_lines(report, X<2>() + "ITERATION " + I<2>(ITER));
}

void report_correction_heading(File& report) {
  write_lines(report, X<2>() + "Wavenumber" + X<4>() + "Correction");
}

void report_correction(File& report, Single wavenumber, Single correction) {
  write_lines(report, X<4>() + F<6, 1>(wavenumber) + X<8>() + F<6, 4>(correction));
}

// Called from pass 1 on, as pass 0 has no earlier k to compare with. Five decimals just reach the
// limit of 0.00002 below which iterate stops.
void report_mean_change(File& report, Single DEVK) {
  write_lines(report, '\n' + X<10>() + "MEAN DEV. OF K = " + F<7, 5>(DEVK) + '\n');
}

void report_divergence(File& report) {
  write_lines(report, '\n' + X<10>() + "THE CALCULATION HAS BEGUN TO DIVERGE");
}

// Also reached with a negative ITMAX, when the loop in iterate ends without a pass.
void report_exhaustion(File& report) {
  write_lines(report, "\n\n" + X<10>() + "THE MAXIMUM NUMBER OF ITERATIONS WAS REACHED ");
}

void write_result(const Run& run, const std::string& name, PointArray& values) {
  // Starting from the absorbance spectrum gives the result its bounds; only the ordinates are then
  // replaced. iterate calls this with the same CNAME on every pass when a baseline is asked for.
  SPECTRUM result = run.absorbance;
  result.Y = values;
  write_spectrum(name, run.names.ISPC, result,
                 {.XTYPE = result_units.XTYPE,
                  .YTYPE = result_units.YTYPE,
                  .RES = run.spc.RES,
                  .MEMO = run.spc.MEMO});
}

}  // namespace ir::nksolv
