/*
 * Carries out the number of runs that CELTHK.ASC states. Each run reads its names and settings,
 * loads a spectrum, turns it into tables and searches these twice, for minima and then for maxima.
 * Only if both searches yield a thickness is the average reported. A `Refusal` ends its own run
 * and leaves the following ones to go on.
 */
#include "cell_thickness/driver.h"

#include "cell_thickness/report.h"
#include "cell_thickness/search.h"
#include "cell_thickness/tables.h"
#include "process/console.h"
#include "process/failure.h"
#include "process/program.h"
#include "spectra/either_format.h"
#include "text/layout.h"
#include "text/records.h"
#include "text/run_header.h"
#include "text/text_output.h"

namespace ir::celthk {
namespace {

/// All that a run works on. An item that a later run's records omit keeps its value.
struct Run {
  RUNHDR header;
  Search search;
  std::array<Single, most_points> YABS;
  // A view of `YABS`, which receives the values read.
  SPECTRUM absorbance{YABS};
  SpcValues spc;
  Tables tables;
};

void measure(Run& run, File& IRPT) {
  fill_tables(run.absorbance, run.tables);
  report_spectrum(IRPT, run.header, run.absorbance.FIRSTX, run.tables);
  if (!check_transmission(run.tables, IRPT)) return;

  show(free_form({"  SEARCHING FOR MAXIMA AND MINIMA."}));
  run.search.IPASS = Pass::minima;
  const auto from_minima = EXSRCH(run.tables, run.search, IRPT);
  // Changes the tables in place, so the pass for minima has to come first. They stay inverted
  // until `fill_tables` sets them for the next run.
  invert(run.tables);
  run.search.IPASS = Pass::maxima;
  const auto from_maxima = EXSRCH(run.tables, run.search, IRPT);
  // Tested only after both passes, so one that fails does not keep the other out of the report.
  if (!from_minima || !from_maxima) return;

  const Extended mean = (*from_minima + *from_maxima) * 0.5;
  // From cm to micrometres: 0.0008 cm is 8.
  report_average(IRPT, mean, mean * 10000);
}

void make_run(TextInput& parameters, Run& run) {
  read_run_name(parameters, run.header);
  const RunNames names = RPTNAME(run.header.ANAME);
  const std::string path = spectrum_path(run.header.ANAME, names.ISPC);
  // Settled before the report is opened, since opening it would destroy a spectrum of the same
  // name.
  const bool report_is_input = is_same_file(names.OUTNAM, path);
  File IRPT;
  if (!report_is_input) {
    IRPT = open_report(names.OUTNAM);
    report_heading(IRPT);
  }
  // Read even if the run is about to be refused, so that the next run finds its own records.
  read_titles(parameters, run.header);
  read_record(parameters, "the record ISMOOTH, GATE", run.search.ISMOOTH, run.search.GATE);

  try {
    if (report_is_input) {
      throw Refusal{
          termination_lines("THE REPORT WOULD OVERWRITE THE SPECTRUM " + in_quotes(path))};
    }
    read_spectrum(path, names.ISPC, run.absorbance, run.spc);
    measure(run, IRPT);
  } catch (const Refusal& refusal) {
    announce(refusal, IRPT);
  }
  close_file(IRPT);
}

}  // namespace

void drive() {
  static Run run;
  show(free_form({"Cell Thickness Determination Version 06/92"}));
  TextInput parameters = open_text("CELTHK.ASC");
  int NRUNS = 0;
  read_record(parameters, "the record NRUNS", NRUNS);
  // `IRUN` is raised inside the message, which thus counts from 1; a second increment here would
  // skip runs.
  for (int IRUN = 0; IRUN < NRUNS;) {
    show(free_form({"Reading data from CELTHK.ASC for run ", ++IRUN}));
    make_run(parameters, run);
  }
  show_stop_line();
}

}  // namespace ir::celthk
