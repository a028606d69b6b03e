#include "optical_constants/baseline.h"

#include <algorithm>

#include "optical_constants/report.h"

namespace ir::nksolv {
namespace {

/// A corner of the broken line.
struct Corner {
  Single BX;     // the reference wavenumber, cm-1
  int IBX;       // the last grid point at or above it, counted from 1
  Single BCORR;  // the absorbance that k gives there, less the ideal one
};

Corner corner_at(const Run& run, int j) {
  const KKDATA& kk = run.kk;
  const Single BX = run.given.BX[j];
  const int i = std::min(truncated((run.absorbance.FIRSTX - BX) / kk.DELX), kk.NP - 1);
  Single KBX = kk.AKAP[i];
  if (i + 1 < kk.NP) KBX += (kk.NU[i] - BX) * (kk.AKAP[i + 1] - kk.AKAP[i]) / kk.DELX;
  return {.BX = BX, .IBX = i + 1, .BCORR = BX * run.C4PID * KBX - run.given.BY[j] * run.cell.PATHL};
}

/// Corrects the points from index `begin` up to, but not including, `end`.
void subtract_line(Run& run, const Corner& upper, const Corner& lower, int begin, int end) {
  for (int i = begin; i < end; ++i) {
    const Single nu = run.kk.NU[i];
    const Extended c =
        upper.BCORR + (nu - upper.BX) * (lower.BCORR - upper.BCORR) / (lower.BX - upper.BX);
    run.kk.AKAP[i] -= c / (nu * run.C4PID);
    run.AEXP[i] -= c;
  }
}

}  // namespace

void correct_baseline(Run& run) {
  const std::int64_t NB = reference_count(run.given);
  Corner upper = corner_at(run, 0);
  report_correction_heading(run.report);
  report_correction(run.report, upper.BX, -upper.BCORR);
  for (int j = 1; j < NB; ++j) {
    const Corner lower = corner_at(run, j);
    report_correction(run.report, lower.BX, -lower.BCORR);
    subtract_line(run, upper, lower, j == 1 ? 0 : upper.IBX, j == NB - 1 ? run.kk.NP : lower.IBX);
    upper = lower;
  }
}

}  // namespace ir::nksolv
