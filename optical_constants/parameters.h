// The records of NKSOLV.ASC.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>

#include "arithmetic/precision.h"
#include "text/run_header.h"

namespace ir::nksolv {

constexpr const char* parameter_file_name = "NKSOLV.ASC";

constexpr int most_reference_points = 50;
constexpr int most_window_pairs = 40;
constexpr int most_polarisation_pairs = 90;

/// One run as the user gave it. Nothing but the parameter file changes these values, so an item
/// that a later run omits keeps its value and its unit.
struct Parameters {
  RUNHDR header;

  int MODE = 0;    // n from 0: a file, 1: the subtractive transform, else: the standard transform
  int ITMAX = 0;   // the number of the last pass; the first is pass 0
  int IWTYPE = 0;  // window material code; 0 for the window table
  int NWTAB = 0;   // pairs in the window table
  int NPTAB = 0;   // pairs in the polarisation table; 0 for unpolarised light
  Single ANGLE;    // largest angle of incidence, degrees
  Single PATHL;    // mean thickness of the film, micrometres
  Single WEDGE;    // the thickness runs from PATHL - WEDGE to PATHL + WEDGE, micrometres

  FileName NFNAME;  // mode 0: the n spectrum
  Single REFPT;     // mode 1: the reference wavenumber, cm-1
  Single REFN;      // n at REFPT in mode 1; n far above the spectrum in the standard transform

  int IWRTA = 0;  // number of baseline reference points, of either sign

  // The tables: wavenumbers in cm-1 from high to low, each with its value.
  std::array<Single, most_reference_points> BX, BY;      // ideal absorbance per cm of path
  std::array<Single, most_window_pairs> WTX, WTN;        // refractive index of the window
  std::array<Single, most_polarisation_pairs> PTX, PTY;  // s intensity over p intensity
  Single PBND1, PBND2;  // the upper and the lower wavenumber at which that ratio may jump
};

inline std::int64_t reference_count(const Parameters& given) {
  return std::abs(std::int64_t{given.IWRTA});
}

/// Reads the titles, the record from `MODE` to `WEDGE`, and the record that the mode calls for.
void read_settings(TextInput& file, Parameters& given);

/// Reads the rest of the run. A table that is too long is read to its end all the same.
void read_tables(TextInput& file, Parameters& given);

}  // namespace ir::nksolv
