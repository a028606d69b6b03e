// Shows what the four programs recovered in the current directory beside the known values. The exit
// status is 1 if they disagree.
#include <cmath>
#include <cstdio>
#include <exception>
#include <sstream>
#include <string>

#include "examples/study.h"

namespace {

using namespace example;
using synthetic::read_file;

// Prints its line whether or not the values agree. The tolerance is absolute, and a recovered
// value that is not a number counts as a disagreement, because the comparison is then false.
bool compare(const char* program, const std::string& quantity, double known, double recovered,
             double tolerance) {
  const bool agrees = std::abs(recovered - known) <= tolerance;
  std::printf("%-9s %-30s %10.6f %10.6f  %s\n", program, quantity.c_str(), known, recovered,
              agrees ? "ok" : "DISAGREES");
  return agrees;
}

std::string at(double nu) { return " at " + std::to_string(std::lround(nu)) + " cm-1"; }

bool compare_thickness() {
  const std::string report = read_file("EMPTY.OUT");
  // Skips the three characters of the marker, and `stod` stops at the first character after the
  // number. If the marker is absent, `substr` throws and the handler of `main` ends the program
  // with status 1.
  const double micrometres = std::stod(report.substr(report.find("(OR")).substr(3));
  return compare("CELTHK", "thickness, micrometres", cell_thickness, micrometres, 0.02);
}

bool compare_anchors() {
  std::istringstream table(read_file("refmarks.tab"));
  std::string rest;
  // The first line holds no data row and is dropped.
  std::getline(table, rest);
  int agreeing = 0;
  // Reads the first two numbers of each line and drops the rest. The loop ends at the first line
  // that does not begin with two numbers.
  for (double nu = 0, K = 0; table >> nu >> K && std::getline(table, rest);) {
    const double known = synthetic::absorption_coefficient(complex_index(liquid, nu).imag(), nu);
    if (compare("refmarks", 'K' + at(nu), known, K, 0.02)) ++agreeing;
  }
  // Exactly three rows must agree, so a table with a row missing fails even if all the others are
  // right.
  return agreeing == 3;
}

/// Shows the top of the strongest band, and checks all but the ends of the spectrum.
bool compare_spectrum(const char* program, const char* file, char quantity, double tolerance) {
  const auto known = [quantity](double nu) {
    const std::complex<double> N = complex_index(liquid, nu);
    return quantity == 'n' ? N.real() : N.imag();
  };
  const synthetic::Spectrum result = synthetic::from_spc_bytes(read_file(file));
  // A grid index, not a wavenumber. On the example's grid it lies at 4000 - 1182 * 1.928467, about
  // 1720.5 cm-1, next to the centre of the band at 1720.
  constexpr int band = 1182;
  const double nu = wavenumber(result.grid, band);
  // Kept in a variable so that this line is printed first and the one for the largest error
  // follows even after a disagreement.
  const bool at_band =
      compare(program, quantity + at(nu), known(nu), result.values.at(band), tolerance);
  const double error = largest_error(result, known, 700, 3900);
  return compare(program, "  largest error, 3900 to 700", 0, error, tolerance) && at_band;
}

}  // namespace

// `&=` does not short-circuit as `&&` would, so one disagreement does not hide the later
// comparisons. An exception does end them, and gives status 1 as well.
int main() try {
  std::printf("%-40s %10s %10s\n", "", "known", "recovered");
  bool agree = compare_thickness();
  agree &= compare_anchors();
  agree &= compare_spectrum("NKSOLV", "SAMPLK.SPC", 'k', 5e-5);
  agree &= compare_spectrum("NKSOLV", "SAMPLN.SPC", 'n', 5e-5);
  agree &= compare_spectrum("BTRANS", "CHECKN.SPC", 'n', 5e-5);
  return agree ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "The results are incomplete: %s\n", error.what());
  return 1;
}
