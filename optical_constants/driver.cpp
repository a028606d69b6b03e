/*
 * Carries out the runs listed in the parameter file one after another on a single Run. For each,
 * the settings are read and the file names derived, then the report is opened, the tables and
 * spectra are read and checked, and the passes are made. A Refusal ends only the current run, and
 * the parameter file is then read on to the start of the next.
 */
#include "optical_constants/driver.h"

#include <filesystem>

#include "optical_constants/checks.h"
#include "optical_constants/iteration.h"
#include "optical_constants/report.h"
#include "optical_constants/set_up.h"
#include "process/console.h"
#include "process/failure.h"
#include "process/program.h"
#include "spectra/either_format.h"
#include "text/layout.h"
#include "text/records.h"
#include "text/text_output.h"

namespace ir::nksolv {
namespace {

void begin_report(Run& run) {
  run.report = open_report(run.names.OUTNAM);
  report_heading(run.report);
}

/// Reads the records that name the run's inputs. Either input may bear the report's name, so no
/// existing file is touched before both are known.
void read_head(TextInput& parameters, Run& run) {
  read_run_name(parameters, run.given.header);
  run.names = RPTNAME(run.given.header.ANAME);
  try {
    read_settings(parameters, run.given);
  } catch (const Failure&) {
    // The failed read leaves the inputs unknown, so a file that already bears the report's name
    // might be one of them.
    if (!std::filesystem::exists(run.names.OUTNAM)) begin_report(run);
    throw;
  }
  run.NFREAD = run.given.MODE == 0;
}

void name_spectra(Run& run) {
  const FileName& ANAME = run.given.header.ANAME;
  run.KNAME = result_name(ANAME, 'K');
  run.NNAME = result_name(ANAME, 'N');
  run.CNAME = result_name(ANAME, 'C');
  if (run.NFREAD) run.n_path = spectrum_path(run.given.NFNAME, run.names.ISPC);
  run.absorbance_path = spectrum_path(ANAME, run.names.ISPC);
}

void compute(Run& run) {
  read_spectrum(run.absorbance_path, run.names.ISPC, run.absorbance, run.spc);
  check_inputs(run);
  report_titles(run.report, run.given.header);
  if (run.NFREAD) {
    check_n_file_matches(run);
    align_n_spectrum(run);
  }
  // ANRF[0] is read only after align_n_spectrum, and report_cell prints REFN0 further down.
  run.REFN0 = run.NFREAD ? run.kk.ANRF[0] : run.given.REFN;
  report_baseline_choice(run.report, run.given.IWRTA);
  if (!choose_spacing(run)) report_unusual_spacing(run.report, run.kk.DELX);
  report_cell(run);
  set_up_points(run);
  // Must precede iterate, which writes the corrected spectrum during its passes.
  check_no_measurement_is_replaced(run);

  show_time("START OF ITERATIONS");
  show(free_form({"CALCULATION OF KAPP"}));
  iterate(run);
  if (run.given.ITMAX >= 0) {  // without a pass the arrays hold nothing of this run
    write_result(run, run.KNAME, run.kk.AKAP);
    if (!run.NFREAD) write_result(run, run.NNAME, run.kk.ANRF);
  }
  show_time("END OF RUN: TIME IS");
}

void make_run(TextInput& parameters, Run& run) {
  // This stands outside the try block, so an exception from here leaves drive and no further run
  // is made.
  read_head(parameters, run);
  name_spectra(run);
  run.spc.RES = 0;

  bool tables_are_read = false;
  try {
    check_report_name(run);
    begin_report(run);
    if (run.NFREAD) read_spectrum(run.n_path, run.names.ISPC, run.n_spectrum, run.spc);
    report_mode(run.report, run.given);
    if (run.NFREAD) check_n_file_size(run);
    read_tables(parameters, run.given);
    tables_are_read = true;
    compute(run);
  } catch (const Refusal& refusal) {
    announce(refusal, run.report);
    // A run refused before its tables were read, for instance over the report's name, would leave
    // them to be taken for the next run's records. Reading them also keeps their values for later
    // runs that omit them.
    if (!tables_are_read) read_tables(parameters, run.given);
  }
  close_file(run.report);
}

}  // namespace

void drive() {
  // Static, so that omitted items keep their values between runs and the large point arrays stay
  // off the stack.
  static Run run;
  show_heading();
  TextInput parameters = open_text(parameter_file_name);
  int NRUNS = 0;
  read_record(parameters, "the record NRUNS", NRUNS);

  int IRUN = 0;
  // At least one run is made, even if NRUNS is 0.
  do {
    show(free_form({"READING DATA FROM NKSOLV.ASC FOR RUN ", ++IRUN}));
    show_time("TIME BEFORE RUN IS");
    make_run(parameters, run);
  } while (IRUN < NRUNS);
  show_stop_line();
}

}  // namespace ir::nksolv
