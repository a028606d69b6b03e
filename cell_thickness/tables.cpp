/*
 * Converts an absorbance spectrum into the integer tables that the search works on, after refusing
 * one that does not fit them. A separate check rejects points too close to either end of the
 * transmission scale, and inversion prepares the tables for the second pass.
 */
#include "cell_thickness/tables.h"

#include <cmath>
#include <limits>

#include "cell_thickness/cubic_fit.h"
#include "cell_thickness/report.h"
#include "text/layout.h"
#include "text/text_output.h"

namespace ir::celthk {

void fill_tables(const SPECTRUM& absorbance, Tables& tables) {
  // One unit in the last place below the single nearest to ln 10.
  constexpr float ln10 = 2.302585f;

  // This has to come before the loop below, which writes to arrays of fixed length.
  if (exceeds_capacity(absorbance)) {
    throw Refusal{free_form({"Input file too large. max. number of points allowed", most_points}),
                  Refusal::Shown::on_console_only};
  }
  if (const auto defect = grid_defect(absorbance, window_size + 1)) {
    throw Refusal{termination_lines("THE SPECTRUM " + in_capitals(*defect))};
  }

  tables.NP = absorbance.NP;
  tables.WI = spacing(absorbance);
  for (int i = 0; i < tables.NP; ++i) {
    // Calculated afresh from the index, so that rounding errors do not add up along the spectrum.
    const Extended nu = absorbance.FIRSTX - i * tables.WI;
    // Tested before the conversion, since the tenths must fit an `int`.
    if (std::abs(nu * 10) > std::numeric_limits<int>::max()) {
      throw Refusal{termination_lines("WAVENUMBER " + shortest_text(nu) + " IS OUT OF RANGE")};
    }
    // 1234.56 cm-1 becomes 12345. The transmission gets 0.5 added first and so is rounded:
    // absorbance 1 gives about 100.5, stored as 100.
    tables.IWAVE[i] = truncated(nu * 10);
    // A very negative absorbance gives the largest integer: below the baseline like any other.
    tables.ITRANS[i] = truncated(std::exp((3 - absorbance.Y[i]) * ln10) + 0.5);
  }
}

bool check_transmission(const Tables& tables, File& IRPT) {
  constexpr int three_percent = 30;
  for (int i = 0; i < tables.NP; ++i) {
    // 1000 is already on the baseline and 29 is too low, so 30 to 999 pass.
    const bool on_baseline = tables.ITRANS[i] >= full_transmission;
    if (on_baseline || tables.ITRANS[i] < three_percent) {
      report_unusable_point(IRPT, tables.IWAVE[i], on_baseline);
      report_tables(IRPT, tables);
      return false;
    }
  }
  return true;
}

// Entries that passed the check, 30 to 999, become 970 to 1 and so stay positive. A second call
// would restore the table.
void invert(Tables& tables) {
  for (int i = 0; i < tables.NP; ++i) tables.ITRANS[i] = full_transmission - tables.ITRANS[i];
}

}  // namespace ir::celthk
