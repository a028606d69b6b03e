/*
 * Words the reason why a grid cannot be used, testing the point count first and the spacing
 * second.
 */
#include "spectra/spectrum.h"

#include "text/numbers.h"

namespace ir {

std::optional<std::string> grid_defect(const SPECTRUM& spectrum, int fewest_points) {
  if (spectrum.NP < fewest_points) {
    return "has too few points: " + std::to_string(spectrum.NP) + " (at least " +
           std::to_string(fewest_points) + " are needed)";
  }
  // With `fewest_points` of 2 or more, the count check above keeps `spacing` from dividing by
  // zero.
  if (spacing(spectrum) == 0) {
    return "has no spacing: it runs from " + shortest_text(spectrum.FIRSTX) + " to " +
           shortest_text(spectrum.LASTX) + " cm-1";
  }
  return std::nullopt;
}

}  // namespace ir
