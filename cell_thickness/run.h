// What the steps of a run hand on to each other, and the report prints.
#pragma once

#include <array>
#include <string_view>

#include "arithmetic/precision.h"

namespace ir::celthk {

constexpr int most_points = 8192;

/// 100 percent transmission in the unit of `ITRANS`.
constexpr int full_transmission = 1000;

/// The spectrum in integers, on which the search forms exact slopes.
struct Tables {
  int NP = 0;                             // points in use
  Single WI;                              // fall of the wavenumber from point to point, cm-1
  std::array<int, most_points> IWAVE{};   // wavenumber in tenths of a cm-1, truncated
  std::array<int, most_points> ITRANS{};  // transmission in tenths of a percent, rounded
};

/// Turns a table entry into cm-1 or percent.
constexpr Extended from_tenths(Extended tenths) { return tenths * 0.1f; }

/// The second pass searches the inverted table.
enum class Pass { minima = 1, maxima = 2 };

/// The value of `ISMOOTH` that asks for a fit through fifteen points. Any other asks for nine.
constexpr int fifteen_point_fit = 2;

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

/// Each extremum of the first half paired with the one `MSPAN` fringes further on.
struct Pairs {
  int MSPAN = 0;
  int NPAIR = 0;
  std::array<Single, most_extrema / 2> SPACE;  // distance within each pair, cm-1
  std::array<Single, most_extrema / 2> THKI;   // the thickness that it gives, cm
  Single AVSPAC, SDSPAC;                       // mean and population standard deviation of SPACE
  Single THKP, SDTHK;                          // the same of THKI
};

}  // namespace ir::celthk
