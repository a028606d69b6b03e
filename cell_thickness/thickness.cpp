/*
 * Derives the film thickness from the spacing of the extrema. Each one in the first half is paired
 * with its partner half the list further on, each pair gives a thickness, and the mean of these is
 * reported and returned.
 */
#include "cell_thickness/thickness.h"

#include <array>
#include <cmath>

#include "arithmetic/elementary.h"
#include "cell_thickness/report.h"

namespace ir::celthk {
namespace {

constexpr float RNCELL = 1.00026f;  // refractive index of the air in the cell
constexpr float twice_RNCELL = 2.00052f;

Single mean(std::span<const Single> values) {
  Single sum;
  for (const Single value : values) sum += value;
  return sum / values.size();
}

// Divides by the number of values, not by one less, so a single pair gives 0.
Single population_deviation(std::span<const Single> values, Single mean) {
  Single sum;
  for (const Single value : values) sum += squared(value - mean);
  return square_root(sum / values.size());
}

Pairs pair_up(std::span<const Extremum> EXTAB) {
  const auto N = static_cast<int>(EXTAB.size());
  Pairs pairs;
  // Five extrema give a span of 2 and three pairs, 0-2, 1-3 and 2-4, so the middle one serves
  // twice. Even 200 extrema give only 100 pairs, which fill the arrays exactly.
  pairs.MSPAN = N / 2;
  pairs.NPAIR = N - pairs.MSPAN;
  const auto SPACE = std::span(pairs.SPACE).first(pairs.NPAIR);
  const auto THKI = std::span(pairs.THKI).first(pairs.NPAIR);
  for (int i = 0; i < pairs.NPAIR; ++i) {
    SPACE[i] = std::abs(EXTAB[i].XPOS - EXTAB[i + pairs.MSPAN].XPOS);
    // Two fringes over 400 cm-1 give 2 * 0.5 / (400 * 1.00026), about 0.0025 cm. A span of at
    // least 1 is needed, hence the test for two extrema in `THKCAL`.
    THKI[i] = pairs.MSPAN * 0.5 / (SPACE[i] * RNCELL);
  }
  pairs.AVSPAC = mean(SPACE);
  pairs.SDSPAC = population_deviation(SPACE, pairs.AVSPAC);
  pairs.THKP = mean(THKI);
  pairs.SDTHK = population_deviation(THKI, pairs.THKP);
  return pairs;
}

}  // namespace

std::optional<Single> THKCAL(std::span<const Extremum> EXTAB, const Search& search, File& IRPT) {
  if (EXTAB.size() < 2) {
    report_too_few_extrema(IRPT, search.IPASS, static_cast<int>(EXTAB.size()));
    return std::nullopt;
  }
  const Pairs pairs = pair_up(EXTAB);
  std::array<Single, most_extrema> FORDER;
  for (std::size_t i = 0; i < EXTAB.size(); ++i) {
    // The order is 2 n d times the wavenumber: 2000 cm-1 at 0.0025 cm gives about 10.
    FORDER[i] = EXTAB[i].XPOS * pairs.THKP * twice_RNCELL;
  }
  LSTEXT(EXTAB, FORDER, search, IRPT);
  report_pairs(IRPT, search.IPASS, pairs);
  return pairs.THKP;
}

}  // namespace ir::celthk
