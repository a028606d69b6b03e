/*
 * Lays out one anchor at a time in fixed-width fields, as a block of file lines and statistics for
 * the report and as a single row for the table. It also builds the `Refusal` by which any step of
 * gathering a run gives it up.
 */
#include "absorption_coefficients/report.h"

#include "absorption_coefficients/statistics.h"
#include "files/file_name.h"
#include "process/failure.h"
#include "text/layout.h"
#include "text/text_output.h"

namespace ir::refmarks {
namespace {

using namespace layout;

// An absent value becomes eight asterisks, as wide as the number would be, so the columns stay
// aligned.
std::string statistic(const std::optional<Single>& value) {
  return value ? F<8, 4>(*value) : asterisks(8);
}

// Call this only for a file that counts at the anchor, as the three absorbance tables hold nothing
// valid elsewhere. The star marks a value taken more than 0.1 cm-1 from the anchor.
std::string file_line(const Parameters& given, const Results& results, int file, int anchor) {
  const Single measured = results.ABSEXP[file][anchor];
  const Single ideal = results.ABSID[file][anchor];
  // This difference is only printed; the coefficient in the last column was formed by
  // `evaluate_anchor`.
  const Single absorbed = measured - ideal;
  const char mark = results.OFFPT[file][anchor] ? '*' : ' ';
  return X<4>() + A<12>(given.AFNAME[file]) + mark + F<7, 2>(given.PATH[file]) + X<2>() +
         F<7, 5>(measured) + X<6>() + F<7, 5>(ideal) + X<6>() + F<7, 5>(absorbed) + X<1>() +
         F<8, 4>(results.ABSCM[file][anchor]);
}

}  // namespace

// An anchor that no file covers still gets its headings, followed by three statistics in
// asterisks.
void report_anchor(File& report, const Parameters& given, const Results& results, int anchor) {
  write_lines(report,
              '\n' + X<2>() + "refmarks determination for " + F<6, 1>(given.WN[anchor]) + '\n');
  write_lines(report, X<8>() + "File" + X<7>() + "Path" + X<4>() + "Exp Abs" + X<2>() +
                          "Ideal App Abs" + X<5>() + "Abs" + X<5>() + "Abs/cm");
  for (int file = 0; file < given.NFILES; ++file) {
    if (!results.EXCL[file][anchor]) write_lines(report, file_line(given, results, file, anchor));
  }
  write_lines(report, X<18>() + "Average :" + statistic(results.AVGK[anchor]));
  write_lines(report, X<7>() + "Standard Deviation :" + statistic(results.SDK[anchor]));
  write_lines(report, X<4>() + "95 % confidence limit :" + statistic(results.CLK[anchor]) + "\n\n");
}

void tabulate_heading(File& table) {
  write_lines(table, X<5>() + "Nu /cm-1" + X<5>() + "K(nu) /cm-1" + X<5>() + "delta K(nu) /cm-1" +
                         X<5>() + "delta k(nu)");
}

void tabulate_anchor(File& table, const Parameters& given, const Results& results, int anchor) {
  const Single nu = given.WN[anchor];
  // The confidence limit is converted here, not the standard deviation, so fewer than two counting
  // files leave asterisks in this column too.
  const std::optional<Single> DELK = as_absorption_index(results.CLK[anchor], nu);
  write_lines(table, X<6>() + F<6, 1>(nu) + X<7>() + statistic(results.AVGK[anchor]) + X<11>() +
                         statistic(results.CLK[anchor]) + X<11>() +
                         (DELK ? E<7, 1>(*DELK) : asterisks(7)));
}

// The exception leaves the caller at once, so code after a call can rely on the condition that was
// tested.
void refuse(const std::string& reason) { throw Refusal{X<1>() + "Run refused: " + reason}; }

void refuse(const FileName& spectrum, const std::string& reason) {
  refuse(in_quotes(without_trailing_blanks(spectrum)) + ' ' + reason);
}

}  // namespace ir::refmarks
