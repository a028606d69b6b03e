// Spectra calculated from known optical constants, for the tests, the example and the benchmark.
// This shares no code and no method with the programs, so that it can judge them.
#pragma once

#include <complex>
#include <vector>

namespace synthetic {

/// A Lorentz oscillator.
struct Band {
  double centre;  // cm-1
  double width;   // full width at half height, cm-1
  double peak;    // k at the centre
};

struct Liquid {
  double n_infinity;  // n far above all bands
  std::vector<Band> bands;
};

/// n + ik at `nu` cm-1. The two parts are an exact Kramers-Kronig pair.
std::complex<double> complex_index(const Liquid& liquid, double nu);

/// The decadic absorbance per cm that goes with the absorption index `k` at `nu` cm-1.
double absorption_coefficient(double k, double nu);

/// Air, a thick window, the film, a thick window, air.
struct Cell {
  double path;              // mean thickness of the film, micrometres
  double wedge = 0;         // the thickness runs from path - wedge to path + wedge
  double max_angle = 0;     // the angle of incidence runs from 0 to this, degrees
  double s_fraction = 0.5;  // share of s-polarised light
};

/// The absorbance at `nu` cm-1 of the cell with a film and windows of the given indices, from the
/// film's characteristic matrix and Simpson's rule over angle and thickness.
double absorbance(const Cell& cell, std::complex<double> film, double window, double nu);

}  // namespace synthetic
