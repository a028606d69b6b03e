/*
 * Words the progress of a batch: the `log_` functions write to the report, the `show_` functions
 * to the console, and `stop_lines` only builds text for a `Refusal` to carry. The driver brackets
 * a whole job with its start and end lines, while the transforms themselves announce when their
 * sums begin and finish.
 */
#include "batch_transform/log.h"

#include "process/clock.h"
#include "process/console.h"
#include "text/layout.h"
#include "text/text_output.h"

namespace ir::btrans {
namespace {

using namespace layout;

std::string time_of_day() {
  // Read once, so that hour, minute and second belong to the same moment.
  const ClockTime now = read_clock();
  return " TIME IS " + I<2>(now.hour) + ":" + I<2>(now.minute) + ":" + I<2>(now.second);
}

}  // namespace

void log_job_start(File& log, int JOB) {
  write_lines(log, "\n\n BATCH JOB " + I<3>(JOB) + '\n');
  write_lines(log, "\n BEFORE KKT," + time_of_day());
}

// Called before the job is planned, so `NEXT` and `VEND` appear as they stood before `carry_out`
// adjusts them.
void log_summary(File& log, const Job& job, const SPECTRUM& spectrum) {
  write_lines(log, " INPUT FILENAME: " + A<12>(job.INFILE));
  write_lines(log, " EXTENDED FILENAME: " + A<12>(job.EXTFILE));
  write_lines(log, " OUTPUT SPC FILENAME: " + A<12>(job.OUTFILE));
  write_lines(log, " n INFINITY: " + F<10, 6>(job.RNINF));
  write_lines(log, " STARTING WAVENUMBER:" + F<8, 2>(spectrum.FIRSTX) + "  ENDING WAVENUMBER: " +
                       F<8, 2>(spectrum.LASTX) + "  WITH " + I<5>(spectrum.NP) + " PTS");
  write_lines(log, " CRITICAL POINT AT " + F<8, 2>(job.CRIT));
  write_lines(log, " EXTENDED " + I<4>(job.NEXT) + " PTS TO LOW END WITH VALUE OF" +
                       F<8, 4>(job.VEND) + " AT THE LAST POINT");
}

// A refused job never gets this line; its reason stands there instead.
void log_job_end(File& log) { write_lines(log, " AFTER  KKT," + time_of_day()); }

void log_batch_end(File& log) { write_lines(log, free_form({"THE END OF THE BATCH JOB"})); }

void show_job(int JOB, const Job& job, int NP) {
  show(free_form({" job", JOB}));
  show(free_form({" input    filename: ", job.INFILE, "   NP=", NP}));
  if (job.NEXT != 0) show(free_form({" appended filename: ", job.EXTFILE}));
  show(free_form({" output   filename: ", job.OUTFILE}));
}

void show_transform_start(std::string_view routine) {
  show("  BEFORE KK," + time_of_day());
  show("  DOING TRANSFORM..." + std::string(routine) + "...PLEASE WAIT");
}

void show_transform_end() { show("  AFTER  KK," + time_of_day()); }

// The reason is followed by a comma, so it must come without closing punctuation.
std::string stop_lines(const std::string& reason) {
  return "\n " + reason + ", PROGRAM STOPS THIS CALCULATION";
}

}  // namespace ir::btrans
