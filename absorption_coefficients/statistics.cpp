/*
 * Turns the measured and ideal absorbances into absorption coefficients and condenses these,
 * anchor by anchor, into mean, standard deviation and confidence limit. `ANSTAT` needs every file
 * of the run picked and passed through `IDABS` beforehand.
 */
#include "absorption_coefficients/statistics.h"

#include "arithmetic/elementary.h"

namespace ir::refmarks {
namespace {

/// Student's two-sided 95 % factor for 1 to 50 values. From 33 values on, most entries are up to
/// 0.003 above the exact quantile, which errs on the safe side.
constexpr PerFile<float> TT95 = {
    0.0f,   12.706f, 4.303f, 3.182f, 2.776f, 2.571f, 2.447f, 2.365f, 2.306f, 2.262f,
    2.228f, 2.201f,  2.179f, 2.160f, 2.145f, 2.131f, 2.120f, 2.110f, 2.101f, 2.093f,
    2.086f, 2.080f,  2.074f, 2.069f, 2.064f, 2.060f, 2.056f, 2.052f, 2.048f, 2.045f,
    2.042f, 2.040f,  2.038f, 2.036f, 2.034f, 2.032f, 2.029f, 2.027f, 2.025f, 2.023f,
    2.021f, 2.020f,  2.019f, 2.018f, 2.017f, 2.016f, 2.015f, 2.014f, 2.013f, 2.012f};

void evaluate_anchor(const Parameters& given, int anchor, Results& results) {
  int NCOUNT = 0;
  Single sum;
  for (int file = 0; file < given.NFILES; ++file) {
    if (results.EXCL[file][anchor]) continue;
    const Extended absorbed = results.ABSEXP[file][anchor] - results.ABSID[file][anchor];
    // The path is in micrometres, 10000 to the centimetre: an absorbance of 0.5 over 25
    // micrometres gives 200 cm-1.
    results.ABSCM[file][anchor] = absorbed * 10000 / given.PATH[file];
    sum += results.ABSCM[file][anchor];
    ++NCOUNT;
  }

  // Cleared before the early returns, or an anchor with too few files would show the statistics of
  // an earlier run.
  results.AVGK[anchor] = results.SDK[anchor] = results.CLK[anchor] = std::nullopt;
  if (NCOUNT < 1) return;
  const Single mean = sum / NCOUNT;
  results.AVGK[anchor] = mean;
  // A single value has no spread, and the divisor `NCOUNT - 1` would be 0.
  if (NCOUNT < 2) return;

  Single squares;
  for (int file = 0; file < given.NFILES; ++file) {
    if (!results.EXCL[file][anchor]) squares += squared(results.ABSCM[file][anchor] - mean);
  }
  const Single deviation = square_root(squares / (NCOUNT - 1));
  results.SDK[anchor] = deviation;
  // The table is indexed by degrees of freedom. For 198, 200 and 202 the squares add up to 8, the
  // deviation is 2, and the limit is 2 * 4.303 / sqrt(3) = 4.97.
  results.CLK[anchor] = deviation * TT95[NCOUNT - 1] / square_root(NCOUNT);
}

}  // namespace

void ANSTAT(const Parameters& given, Results& results) {
  for (int anchor = 0; anchor < given.NANCH; ++anchor) evaluate_anchor(given, anchor, results);
}

// k = K ln(10) / (4 pi nu), so 200 cm-1 at 1000 cm-1 gives about 0.0366.
std::optional<Single> as_absorption_index(std::optional<Single> coefficient, Single nu) {
  constexpr float ln10_over_four_pi = 0.1832339f;
  if (!coefficient) return std::nullopt;
  return *coefficient * ln10_over_four_pi / nu;
}

}  // namespace ir::refmarks
