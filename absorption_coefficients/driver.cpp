/*
 * Works through the runs of refmarks.asc, writing a block per anchor to refmarks.out and a row per
 * anchor to refmarks.tab. For each run it loads the n spectrum, then takes the absorbance spectra
 * one at a time through a single buffer, keeping only their values at the anchors. The statistics
 * follow once every file is in. One `Run` serves all runs, so parameters and results persist until
 * overwritten. A `Refusal` ends only the run that raised it.
 */
#include "absorption_coefficients/driver.h"

#include <array>
#include <string>

#include "absorption_coefficients/ideal_absorbance.h"
#include "absorption_coefficients/picking.h"
#include "absorption_coefficients/report.h"
#include "absorption_coefficients/statistics.h"
#include "process/console.h"
#include "process/program.h"
#include "spectra/spc_file.h"
#include "text/layout.h"
#include "text/records.h"
#include "text/text_output.h"

namespace ir::refmarks {
namespace {

using std::to_string;

constexpr int most_points = 16384;

/// All that a run works on.
struct Run {
  int IRUN = 0;
  Parameters given;
  std::array<Single, most_points> NSPEC;  // refractive index of the sample
  std::array<Single, most_points> SPEC;   // the absorbance spectrum at hand
  SPECTRUM n_spectrum{NSPEC};
  SPECTRUM absorbance{SPEC};
  Results results;
};

// The length is tested before the grid, so an oversized spectrum is reported with the caller's
// words and not for its grid.
void load(const FileName& name, SPECTRUM& spectrum, const std::string& if_too_long) {
  SpcValues unused;
  Status ISTAT = 0;
  READSC(name, spectrum, unused, ISTAT);
  if (exceeds_capacity(spectrum)) throw Refusal{free_form({if_too_long})};
  if (const auto defect = grid_defect(spectrum)) refuse(name, *defect);
}

void check_count(const std::string& what, int count, int most) {
  if (count > most) refuse(to_string(count) + ' ' + what + " are more than " + to_string(most));
}

// Picking must come before `IDABS`, which skips the anchors that picking has marked in `EXCL`. The
// path has to be positive because `evaluate_anchor` divides by it.
void gather_file(Run& run, int file) {
  const FileName& name = run.given.AFNAME[file];
  load(name, run.absorbance, "Too many points in" + std::string(name));
  if (run.given.PATH[file] <= 0) {
    refuse(name, "has the path " + shortest_text(run.given.PATH[file]) + "; it must be above 0");
  }
  pick_absorbances(run.given, file, run.absorbance, run.results);
  IDABS(run.given, file, run.n_spectrum, run.results);
}

void gather(TextInput& parameters, Run& run) {
  Parameters& given = run.given;
  read_n_file_name(parameters, given);
  load(given.NSNAME, run.n_spectrum, "Too many points in n file for run " + to_string(run.IRUN));
  read_anchors(parameters, given);
  check_count("anchors", given.NANCH, most_anchors);
  // Both counts must pass before the loop, since `file` and the anchor index go straight into
  // arrays of 50 places.
  check_count("files", given.NFILES, most_files);
  for (int file = 0; file < given.NFILES; ++file) {
    read_file_record(parameters, given);
    gather_file(run, file);
  }
}

void make_run(TextInput& parameters, Run& run, File& report, File& table) {
  show(free_form({" Calculating refmarks for run", run.IRUN}));
  read_title(parameters, run.given);
  write_lines(report, run.given.TITLE);
  try {
    gather(parameters, run);
  } catch (const Refusal& refusal) {
    announce(refusal, report);
    // The title of the next run follows the last record of this one, so the unread records have to
    // be consumed first.
    read_rest_of_run(parameters, run.given);
    return;
  }
  // Both writers below print the statistics that this call forms.
  ANSTAT(run.given, run.results);
  for (int anchor = 0; anchor < run.given.NANCH; ++anchor) {
    report_anchor(report, run.given, run.results, anchor);
    tabulate_anchor(table, run.given, run.results, anchor);
  }
}

}  // namespace

void drive() {
  // Static storage keeps the two arrays of 16384 points off the stack.
  static Run run;
  TextInput parameters = open_text("refmarks.asc");
  File report = open_report("refmarks.out");
  File table = open_report("refmarks.tab");
  tabulate_heading(table);

  int NRUNS = 0;
  read_record(parameters, "the record NRUNS", NRUNS);
  // With `NRUNS` at 0 or below no run is made, and the table holds just its heading.
  while (run.IRUN < NRUNS) {
    ++run.IRUN;
    make_run(parameters, run, report, table);
  }
  close_file(report);
  close_file(table);
  show_stop_line();
}

}  // namespace ir::refmarks
