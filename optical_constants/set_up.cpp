/*
 * Lays out the wavenumber grid of a run and fills in the quantities of each point, all in the
 * shared `Run`. `choose_spacing` has to come before `set_up_points`, which counts the wavenumbers
 * down in steps of the `DELX` it leaves. `align_n_spectrum` shifts the values of an n file in
 * place.
 */
#include "optical_constants/set_up.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "optical_constants/checks.h"
#include "optical_constants/tables.h"
#include "spectra/window_index.h"

namespace ir::nksolv {
namespace {

void set_up_cell(Run& run) {
  constexpr float cm_per_micrometre = 1.0E-4f;
  // Halves the angle as well as converting it: 30 degrees given become 0.2618, which is 15 degrees
  // in radians.
  constexpr float half_a_degree = 0.00872665f;  // in radians
  constexpr float four_pi_over_ln10 = 5.457505f;
  run.cell = {.ANGLE = half_a_degree * run.given.ANGLE,
              .PATHL = cm_per_micrometre * run.given.PATHL,
              .WEDGE = cm_per_micrometre * run.given.WEDGE};
  run.C4PID = run.cell.PATHL * four_pi_over_ln10;
}

void set_up_transform(Run& run) {
  KKDATA& kk = run.kk;
  kk.MODE = run.given.MODE;
  kk.REFN = run.given.REFN;
  kk.REFPT = run.given.REFPT;
  kk.NP = run.absorbance.NP;
  for (int i = 0; i < kk.NP; ++i) {
    kk.NU[i] = run.absorbance.FIRSTX - kk.DELX * i;
    kk.NU2[i] = kk.NU[i] * kk.NU[i];
  }
}

}  // namespace

void align_n_spectrum(Run& run) {
  const Extended head_start = run.n_spectrum.FIRSTX - run.absorbance.FIRSTX;
  // With starts at 4010 and 4000 and a spacing of 4, 10 / 4 = 2.5 is cut to a shift of 2.
  const int ISHIFT = head_start > tolerance ? truncated(head_start / spacing(run.absorbance)) : 0;
  const int last = run.n_spectrum.NP - 1;
  const Single last_value = run.kk.ANRF[last];
  for (int i = 0; i < run.absorbance.NP; ++i) {
    // Reads at or ahead of the place it writes, so the upward loop picks up no value already
    // moved.
    run.kk.ANRF[i] = ISHIFT < last - i ? run.kk.ANRF[i + ISHIFT] : last_value;
  }
}

bool choose_spacing(Run& run) {
  run.kk.DELX = spacing(run.absorbance);
  for (int J = 1; J <= 7; ++J) {
    const double standard = std::ldexp(7.71386817, -J);
    if (std::abs(run.kk.DELX - standard) <= tolerance) {
      run.kk.DELX = standard;
      return true;
    }
  }
  return false;
}

void set_up_points(Run& run) {
  set_up_cell(run);
  set_up_transform(run);

  const Parameters& given = run.given;
  // Cut to `NP`, because the table functions fill one result per element of the grid they are
  // given.
  const auto NU = std::span(run.kk.NU).first(run.kk.NP);
  if (given.IWTYPE == 0) TABINT(NU, std::span(given.WTX).first(given.NWTAB), given.WTN, run.WNIDX);
  for (int i = 0; i < run.kk.NP; ++i) {
    if (given.IWTYPE != 0) run.WNIDX[i] = WINDEX(NU[i], given.IWTYPE);
    check_window_index(run, i);
  }
  POLFRC(NU, std::span(given.PTX).first(given.NPTAB), given.PTY, given.PBND1, given.PBND2,
         run.POLS);
}

}  // namespace ir::nksolv
