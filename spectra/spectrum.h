#pragma once

#include <optional>
#include <span>
#include <string>

#include "arithmetic/precision.h"

namespace ir {

/// Values at evenly spaced wavenumbers, in an array that the program's driver owns.
struct SPECTRUM {
  std::span<Single> Y;  // the whole array: its size is the capacity
  int NP = 0;           // the file's point count, which may be negative or exceed the capacity
  Single FIRSTX = 0;    // wavenumber of the first point, cm-1
  Single LASTX = 0;     // wavenumber of the last point, cm-1
};

/// Whether the file had more points than the array holds.
inline bool exceeds_capacity(const SPECTRUM& spectrum) {
  return spectrum.NP > std::ssize(spectrum.Y);
}

/// How far the wavenumber falls from one point to the next, cm-1: negative for a spectrum stored
/// from low to high wavenumber. Needs two points.
inline Single spacing(const SPECTRUM& spectrum) {
  return (spectrum.FIRSTX - spectrum.LASTX) / (spectrum.NP - 1);
}

/// Why a spectrum spans no usable grid, in words that follow its name: it has fewer than
/// `fewest_points`, or no spacing. Nothing if it is sound.
std::optional<std::string> grid_defect(const SPECTRUM& spectrum, int fewest_points = 2);

}  // namespace ir
