/*
 * Works out how many points can follow the last one and writes them into the unused tail of the
 * spectrum's own array.
 */
#include "batch_transform/extension.h"

#include <algorithm>
#include <cmath>

namespace ir::btrans {

int points_to_append(const SPECTRUM& spectrum, Single DX, int NEXT) {
  const int capped = std::min(NEXT, static_cast<int>(spectrum.Y.size()) - spectrum.NP);
  // From 400 cm-1 at a `DX` of -2, 300 points would end at -200, so only 400 / 2 = 200 are
  // granted, the last at 0.
  const bool reaches_zero = DX < 0 && capped * DX + spectrum.LASTX <= 0;
  return reaches_zero ? truncated(-(spectrum.LASTX / DX)) : capped;
}

SPECTRUM EXTLOW(const SPECTRUM& spectrum, Single DX, int NEXT, Single VEND) {
  const auto Y = spectrum.Y;
  const int NP = spectrum.NP;
  // After 5, 4 the line starts at 3; after 4, 5 it starts at 4. Two values before the end must
  // exist.
  const Single YSTART = Y[NP - 2] > Y[NP - 1] ? Single(2 * Y[NP - 1] - Y[NP - 2]) : Y[NP - 2];
  for (int n = 0; n < NEXT; ++n) {
    // A single point takes `VEND` itself, which also avoids 0 / 0.
    const Extended way = NEXT == 1 ? 1 : Extended(n) / (NEXT - 1);
    Y[NP + n] = std::lerp(Extended{YSTART}, Extended{VEND}, way);
  }
  const Single XNEW = NEXT * DX + spectrum.LASTX;
  return {.Y = Y, .NP = NP + NEXT, .FIRSTX = spectrum.FIRSTX, .LASTX = XNEW};
}

}  // namespace ir::btrans
