/*
 * Finds anchors on an even grid whose point i lies at `FIRSTX` - i * spacing, and copies the
 * absorbances there.
 */
#include "absorption_coefficients/picking.h"

#include <cmath>

namespace ir::refmarks {

std::optional<int> nearest_index(const SPECTRUM& spectrum, Single wavenumber) {
  // The 1.5 rounds to the nearest point and counts from 1. With `FIRSTX` 4000 and spacing 2, 3997
  // gives 1.5 + 1.5 = 3, hence index 2, the point at 3996.
  const int IPT = truncated((spectrum.FIRSTX - wavenumber) / spacing(spectrum) + 1.5);
  if (IPT < 1 || IPT > spectrum.NP) return std::nullopt;
  return IPT - 1;
}

void pick_absorbances(const Parameters& given, int file, const SPECTRUM& spectrum,
                      Results& results) {
  const Single DELTA = spacing(spectrum);
  for (int anchor = 0; anchor < given.NANCH; ++anchor) {
    const Single nu = given.WN[anchor];
    const std::optional<int> i = nearest_index(spectrum, nu);
    results.EXCL[file][anchor] = !i;
    if (!i) continue;
    results.OFFPT[file][anchor] = std::abs(spectrum.FIRSTX - *i * DELTA - nu) > 0.1f;
    results.ABSEXP[file][anchor] = spectrum.Y[*i];
  }
}

}  // namespace ir::refmarks
