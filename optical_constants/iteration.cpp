#include "optical_constants/iteration.h"

#include <cmath>
#include <cstdint>

#include "optical_constants/baseline.h"
#include "optical_constants/report.h"
#include "process/console.h"
#include "text/layout.h"

namespace ir::nksolv {
namespace {

/// k has settled when it changes by less than this on average.
constexpr float settled = 2.0E-5f;

/// The k that would account, by the Beer-Lambert law, for what the model leaves of the measured
/// absorbance at index `i`.
Single missing_k(const Run& run, int i, Single n, Single k) {
  const Single nu = run.kk.NU[i];
  const Single ACALC =
      CELLABS(run.cell, {.nu = nu, .POLS = run.POLS[i], .NW = run.WNIDX[i], .n = n, .k = k});
  return (run.AEXP[i] - ACALC) / (run.C4PID * nu);
}

/// Pass 0 starts from a transparent film.
void estimate_k(Run& run) {
  for (int i = 0; i < run.kk.NP; ++i) {
    run.kk.AKAP[i] = missing_k(run, i, run.NFREAD ? run.kk.ANRF[i] : run.REFN0, 0);
  }
}

/// Every later pass. Returns the mean absolute change of k.
Single refine_k(Run& run) {
  Single DEVK;
  for (int i = 0; i < run.kk.NP; ++i) {
    const Single DK = missing_k(run, i, run.kk.ANRF[i], run.kk.AKAP[i]);
    DEVK += std::abs(DK);
    run.kk.AKAP[i] += DK;
  }
  return DEVK / run.kk.NP;
}

}  // namespace

void iterate(Run& run) {
  Single DEVKP;
  for (std::int64_t pass = 0; pass <= run.given.ITMAX; ++pass) {
    const auto ITER = static_cast<int>(pass);
    show(free_form({"ITERATION #", ITER}));
    show_time("START OF WAVENUMBER LOOP");
    Single DEVK;
    if (ITER == 0) {
      estimate_k(run);
    } else {
      DEVK = refine_k(run);
    }
    report_pass(run.report, ITER);

    if (run.given.IWRTA != 0) {
      show(free_form({"DOING BASELINE CORRECTION"}));
      correct_baseline(run);
      write_result(run, run.CNAME, run.AEXP);
    }

    if (ITER >= 2 && DEVK > DEVKP) {
      report_divergence(run.report);
      return;
    }
    if (ITER >= 1) report_mean_change(run.report, DEVK);
    DEVKP = DEVK;

    if (!run.NFREAD) {
      show_time("DOING KK TRANSFORM");
      KKNK(run.kk);
    }
    show_time("ITERATION COMPLETE");
    if (ITER >= 1 && DEVK < settled) return;
  }
  report_exhaustion(run.report);
}

}  // namespace ir::nksolv
