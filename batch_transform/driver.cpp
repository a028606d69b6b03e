/*
 * Carries out the transform jobs of BTRANS.ASC one after another. Each job is read, its spectrum
 * loaded and logged, and a plan made that fixes the grid and the choice between `KKT` and `KKTM`;
 * `carry_out` then extends, transforms and writes. A `Refusal` thrown on the way is announced and
 * ends that job alone, so the loop goes on to the next. One `Batch` serves all jobs, and therefore
 * items left out of a record carry over.
 */
#include "batch_transform/driver.h"

#include <cmath>
#include <optional>
#include <string>

#include "batch_transform/extension.h"
#include "batch_transform/job.h"
#include "batch_transform/log.h"
#include "batch_transform/transforms.h"
#include "spectra/spc_file.h"
#include "text/layout.h"
#include "text/text_output.h"

namespace ir::btrans {
namespace {

using std::to_string;

/// All that the jobs work on.
struct Batch {
  Job job;
  Arrays arrays;
  // A view of `arrays.Y`, so whatever is read or appended through the spectrum is what the
  // transforms sum.
  SPECTRUM spectrum{arrays.Y};
  SpcValues spc;
  Status ISTAT = 0;
};

/// How a job will be carried out. It is settled before anything is changed or written.
struct Plan {
  Grid grid;
  std::optional<int> ICRIT;  // if `KKTM` is to run
};

[[noreturn]] void refuse(const std::string& reason) { throw Refusal{stop_lines(reason)}; }

Grid plan_grid(const Job& job, const SPECTRUM& spectrum) {
  if (exceeds_capacity(spectrum)) {
    throw Refusal{stop_lines("INPUT DATA FILE CONTAINS MORE THAN 18673 PTS"),
                  Refusal::Shown::in_report_only};
  }
  if (const auto defect = grid_defect(spectrum, 3)) {
    refuse("INPUT DATA FILE " + in_capitals(*defect));
  }
  if (job.NEXT < 0) refuse("NUMBER OF PTS TO APPEND IS NEGATIVE: " + to_string(job.NEXT));

  // `Grid` steps by adding `DX`, so a spectrum stored from high to low wavenumber needs a negative
  // one, the opposite of the sign that `spacing` gives.
  const Single DX = -spacing(spectrum);
  // With nothing to append the limit is not worked out, so a spectrum that ends below 0 cm-1 is
  // refused only if it is to be extended.
  const int NEXT = job.NEXT == 0 ? 0 : points_to_append(spectrum, DX, job.NEXT);
  if (NEXT < 0) {
    refuse("CANNOT EXTEND A SPECTRUM THAT ENDS AT " + shortest_text(spectrum.LASTX) +
           " CM-1: NUMBER OF PTS TO APPEND IS NEGATIVE: " + to_string(NEXT));
  }
  return {.FIRSTX = spectrum.FIRSTX, .DX = DX, .NP = spectrum.NP, .NPT = spectrum.NP + NEXT};
}

/// A critical point on the far side of the first point counts as its mirror image, and one close to
/// the first point as none.
std::optional<int> plan_critical_point(Single CRIT, const Grid& grid) {
  if (CRIT == 0) return std::nullopt;
  // Rounded down to an even number, because `KKTM` sums this point over the odd ones; an odd point
  // would be its own source and divide by zero. From 4000 cm-1 in steps of -2, a `CRIT` of 3493
  // gives 253.5, then 253, then 252.
  const int ICRIT = truncated(std::abs((CRIT - grid.FIRSTX) / grid.DX)) / 2 * 2;
  if (ICRIT <= 200) return std::nullopt;
  if (ICRIT > grid.NPT) {
    refuse("CRITICAL POINT AT " + shortest_text(CRIT) + " CM-1 LIES BEYOND THE SPECTRUM");
  }
  return ICRIT;
}

Plan plan_job(Batch& batch) {
  const Grid grid = plan_grid(batch.job, batch.spectrum);
  const std::optional<int> ICRIT = plan_critical_point(batch.job.CRIT, grid);
  if (const auto wavenumber = find_zero_divisor(grid, ICRIT, batch.arrays)) {
    refuse("TWO PTS HAVE THE SAME SQUARED WAVENUMBER, ONE AT " + shortest_text(*wavenumber) +
           " CM-1");
  }
  return {grid, ICRIT};
}

void carry_out(const Plan& plan, Batch& batch) {
  auto& [job, arrays, spectrum, spc, ISTAT] = batch;
  const Grid& grid = plan.grid;
  if (job.IDIR != 0) {
    // The sums for n to k run over n less `RNINF`. As `spectrum` shares this array, the extended
    // file holds the shifted values too.
    for (int i = 0; i < grid.NP; ++i) arrays.Y[i] -= job.RNINF;
    // Replaces the value read, so that the appended points end level with the data.
    job.VEND = arrays.Y[grid.NP - 1];
  }
  if (job.NEXT != 0) {
    // The number really appended, which may be smaller than asked for, even 0. The extended file
    // is written all the same.
    job.NEXT = grid.NPT - grid.NP;
    SCWRITE(job.EXTFILE, EXTLOW(spectrum, grid.DX, job.NEXT, job.VEND), spc, ISTAT);
  }
  if (plan.ICRIT) {
    KKTM(job.IDIR, job.RNINF, *plan.ICRIT, grid, arrays);
  } else {
    KKT(job.IDIR, job.RNINF, grid, arrays);
  }
  // Appended points only served as sources; the result covers the `NP` points that were read.
  SCWRITE(job.OUTFILE, {arrays.YOUT, spectrum.NP, spectrum.FIRSTX, spectrum.LASTX}, spc, ISTAT);
}

void do_job(int JOB, Batch& batch, File& log) {
  log_job_start(log, JOB);
  READSC(batch.job.INFILE, batch.spectrum, batch.spc, batch.ISTAT);
  log_summary(log, batch.job, batch.spectrum);
  show_job(JOB, batch.job, batch.spectrum.NP);
  try {
    carry_out(plan_job(batch), batch);
    log_job_end(log);
  } catch (const Refusal& refusal) {
    announce(refusal, log);
  }
}

}  // namespace

void drive() {
  // Static storage keeps the arrays, some 370 kB, off the stack.
  static Batch batch;
  TextInput jobs = open_text("BTRANS.ASC");
  File log = open_report("BTRANS.OUT");
  for (int JOB = 1; read_job(jobs, batch.job); ++JOB) do_job(JOB, batch, log);
  log_batch_end(log);
  close_file(log);
}

}  // namespace ir::btrans
