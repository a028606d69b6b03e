#pragma once

#include <array>

#include "files/file.h"
#include "spectra/spectrum.h"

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

/// Fills the tables from an absorbance spectrum, or refuses one that they cannot hold or that is
/// too short to search.
void fill_tables(const SPECTRUM& absorbance, Tables& tables);

/// False for a spectrum that reaches the baseline or falls below 3 percent transmission. The report
/// `IRPT` then names the first such point and lists the tables.
[[nodiscard]] bool check_transmission(const Tables& tables, File& IRPT);

/// Turns the transmission maxima into minima.
void invert(Tables& tables);

}  // namespace ir::celthk
