/*
 * Follows the sign of a local slope along the integer transmission table and notes where it turns
 * from falling to rising. A turn that lies deep enough below the last maximum is refined by a fit
 * and stored, and the stored rows go on to the thickness calculation, whose result is returned.
 * Maxima are found by the same search on a table inverted beforehand, so only the refinement has
 * to undo the inversion.
 */
#include "cell_thickness/search.h"

#include <array>
#include <span>

#include "arithmetic/elementary.h"
#include "cell_thickness/cubic_fit.h"
#include "cell_thickness/report.h"
#include "cell_thickness/thickness.h"

namespace ir::celthk {
namespace {

enum class Trend { falling, rising };

/// The extrema of a pass in the order found.
struct Extrema {
  std::array<Extremum, most_extrema> EXTAB{};
  int NEXTRM = 1;  // the next free row, counted from 1
};

/// The table must not be full.
void ADDROW(Extrema& extrema, const Extremum& row) {
  extrema.EXTAB[extrema.NEXTRM - 1] = row;
  ++extrema.NEXTRM;
}

// Needs `window_centre` points before `centre` and as many after it, which the bounds of the
// search loop provide.
Window window_around(const Tables& tables, int centre) {
  return std::span(tables.ITRANS).subspan(centre - window_centre).first<window_size>();
}

/// A multiple of the least-squares slope of the points within `reach` of the centre.
int slope_sum(Window WIN, int reach) {
  int ISLOPE = 0;
  for (int j = -reach; j <= reach; ++j) ISLOPE += j * WIN[window_centre + j];
  return ISLOPE;
}

Extremum refine(const Tables& tables, int centre, const Search& search, File& IRPT) {
  const bool inverted = search.IPASS == Pass::maxima;
  // Undoes the inversion: a fitted 300 in the inverted table stands for 700, or 70 percent.
  const auto transmission = [inverted](const Minimum& minimum) -> Single {
    return inverted ? Single(full_transmission - minimum.TFIT) : minimum.TFIT;
  };
  const Window WIN = window_around(tables, centre);
  Minimum minimum = CUBFIT(WIN, search.ISMOOTH, IRPT);
  // The logarithm below needs a positive value, so a fit that overshoots to zero or less gives way
  // to the tabulated centre.
  if (transmission(minimum) <= 0) minimum = centre_of(WIN);
  // The wavenumber falls as the index grows, hence the minus. The 3 is the logarithm of full
  // transmission: 100 tenths give an absorbance of 3 - 2 = 1.
  return {.XPOS = from_tenths(tables.IWAVE[centre]) - tables.WI * minimum.XOFF,
          .TRNEX = from_tenths(transmission(minimum)),
          .ABSEX = 3 - decadic_log(transmission(minimum)),
          .LABEL = inverted ? "DIP " : "PEAK"};
}

}  // namespace

std::optional<Single> EXSRCH(const Tables& tables, const Search& search, File& IRPT) {
  Extrema extrema;
  const bool starts_rising = slope_sum(window_around(tables, window_centre), window_centre) > 0;
  Trend ITREND = starts_rising ? Trend::rising : Trend::falling;
  int TTOP = tables.ITRANS[window_centre];  // the value from which the table has been falling

  for (int centre = window_centre + 1; centre + window_centre < tables.NP; ++centre) {
    const int ISLOPE = slope_sum(window_around(tables, centre), 5);
    // A slope of exactly zero turns either trend, so a flat stretch flips it at each point, and
    // the gate below has to reject the shallow turns.
    if (ITREND == Trend::rising && ISLOPE <= 0) {
      ITREND = Trend::falling;
      TTOP = tables.ITRANS[centre];
    } else if (ITREND == Trend::falling && ISLOPE >= 0) {
      ITREND = Trend::rising;
      // The trend has already turned, so a rejected dip still lets the next maximum set `TTOP`.
      // With a gate of 10, a fall from 800 to 790 is rejected and one to 789 is kept.
      if (TTOP - tables.ITRANS[centre] <= search.GATE) continue;
      // With 200 rows stored `NEXTRM` is 201. The search then stops, but the rows found so far
      // still give a thickness.
      if (extrema.NEXTRM > most_extrema) {
        report_full_table(IRPT, search.IPASS);
        break;
      }
      ADDROW(extrema, refine(tables, centre, search, IRPT));
    }
  }
  return THKCAL(std::span(extrema.EXTAB).first(extrema.NEXTRM - 1), search, IRPT);
}

}  // namespace ir::celthk
