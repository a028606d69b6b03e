#pragma once

#include <optional>
#include <string_view>

#include "cell_thickness/tables.h"
#include "files/file.h"

namespace ir::celthk {

/// The second pass searches the inverted table.
enum class Pass { minima = 1, maxima = 2 };

struct Search {
  Pass IPASS = Pass::minima;
  int ISMOOTH = 0;  // chooses the width of the fit
  Single GATE;  // a minimum must lie deeper than this below the last maximum, tenths of a percent
};

struct Extremum {
  Single XPOS;             // wavenumber, cm-1
  Single TRNEX;            // transmission, percent
  Single ABSEX;            // absorbance
  std::string_view LABEL;  // what it is in the absorbance spectrum
};

constexpr int most_extrema = 200;

/// One pass: finds and refines the minima of `ITRANS`, writes their section of the report `IRPT`,
/// and returns the thickness in cm that they give. Nothing if there are fewer than two.
std::optional<Single> EXSRCH(const Tables& tables, const Search& search, File& IRPT);

}  // namespace ir::celthk
