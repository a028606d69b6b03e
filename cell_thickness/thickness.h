#pragma once

#include <array>
#include <optional>
#include <span>

#include "cell_thickness/search.h"

namespace ir::celthk {

/// Each extremum of the first half paired with the one `MSPAN` fringes further on.
struct Pairs {
  int MSPAN = 0;
  int NPAIR = 0;
  std::array<Single, most_extrema / 2> SPACE;  // distance within each pair, cm-1
  std::array<Single, most_extrema / 2> THKI;   // the thickness that it gives, cm
  Single AVSPAC, SDSPAC;                       // mean and population standard deviation of SPACE
  Single THKP, SDTHK;                          // the same of THKI
};

/// The thickness in cm of a film whose fringes have these extrema, which lie 1 / (2 n d) apart.
/// Writes the pass's section of the report `IRPT`. Nothing if there are fewer than two extrema.
std::optional<Single> THKCAL(std::span<const Extremum> EXTAB, const Search& search, File& IRPT);

}  // namespace ir::celthk
