/*
 * Calculates a liquid's complex index from its bands, and the absorbance of a cell from such an
 * index. `absorbance` averages `transmittance` over thickness within each angle and takes the
 * logarithm once, of the mean, since it is intensities that add.
 */
#include "synthetic/optics.h"

#include <cmath>
#include <numbers>

namespace synthetic {
namespace {

using Complex = std::complex<double>;
using std::numbers::pi;
constexpr Complex i{0, 1};

enum class Polarisation { s, p };

// Simpson's rule. The weights 1, 4, 2, ..., 4, 1 add up to 36, which is the divisor, and
// `intervals` must be even. Equal bounds need one call only.
template <typename Function>
double mean_over(double from, double to, Function f) {
  if (from == to) return f(from);
  constexpr int intervals = 12;
  double sum = f(from) + f(to);
  for (int j = 1; j < intervals; ++j) {
    sum += (j % 2 == 1 ? 4 : 2) * f(from + (to - from) * j / intervals);
  }
  return sum / (3 * intervals);
}

/// For one ray, whose angle in air has the sine `sine`, and a thickness in cm.
double transmittance(Complex film, double window, double nu, double thickness, double sine,
                     Polarisation polarisation) {
  // By Snell's law index times sine is the same in every layer, so the sine in air serves for all
  // of them.
  const auto normal_part = [&](Complex index) { return std::sqrt(index * index - sine * sine); };
  const auto admittance = [&](Complex index) {
    return polarisation == Polarisation::s ? normal_part(index)
                                           : index * index / normal_part(index);
  };
  const Complex in_air = admittance(1);
  const Complex in_window = admittance(window);
  const Complex in_film = admittance(film);

  // The film between two half-spaces of window.
  const Complex phase = 2 * pi * nu * thickness * normal_part(film);
  // The minus signs belong to an index written n + ik: B and C then grow with k, and T falls.
  const Complex B = std::cos(phase) - i * std::sin(phase) * in_window / in_film;
  const Complex C = std::cos(phase) * in_window - i * std::sin(phase) * in_film;
  const double R = std::norm((in_window * B - C) / (in_window * B + C));
  const double T = std::norm(2.0 * in_window / (in_window * B + C));

  // The outer faces, whose reflections add by intensity.
  const double outer = std::norm((in_air - in_window) / (in_air + in_window));
  // Sums the passes to and fro between the faces. With R = 0 and T = 1 it gives (1 - outer) / (1 +
  // outer).
  return std::pow(1 - outer, 2) * T / (std::pow(1 - outer * R, 2) - std::pow(outer * T, 2));
}

}  // namespace

// At its own centre a band's term reduces to i * peak.
Complex complex_index(const Liquid& liquid, double nu) {
  Complex index = liquid.n_infinity;
  for (const auto [centre, width, peak] : liquid.bands) {
    index += peak * width * centre / (centre * centre - nu * nu - i * width * nu);
  }
  return index;
}

double absorption_coefficient(double k, double nu) { return 4 * pi * nu * k / std::numbers::ln10; }

double absorbance(const Cell& cell, Complex film, double window, double nu) {
  return -std::log10(mean_over(0, cell.max_angle * pi / 180, [&](double angle) {
    return mean_over(cell.path - cell.wedge, cell.path + cell.wedge, [&](double micrometres) {
      const auto T = [&](Polarisation polarisation) {
        return transmittance(film, window, nu, micrometres * 1e-4, std::sin(angle), polarisation);
      };
      return cell.s_fraction * T(Polarisation::s) + (1 - cell.s_fraction) * T(Polarisation::p);
    });
  }));
}

}  // namespace synthetic
