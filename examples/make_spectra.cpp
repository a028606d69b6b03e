// Writes the example's spectra into the current directory. All are calculated, none measured.
#include <string>

#include "examples/study.h"
#include "spectra/window_index.h"

namespace {

using namespace example;

// Samples `f` on the grid shared by all the example's spectra, and puts the origin of the data
// into the text stored with it.
void write_spectrum(const std::string& name, const std::string& what,
                    const std::function<double(double)>& f) {
  synthetic::write_file(name, spc_bytes(sample(grid, f), "Calculated, not measured: " + what));
}

// The window's index is looked up afresh at each wavenumber, so its dispersion enters the
// spectrum.
double absorbance_of(const synthetic::Cell& cell, std::complex<double> film, double nu) {
  return absorbance(cell, film, ir::WINDEX(nu, window_code).raw(), nu);
}

}  // namespace

int main() {
  // The film is air, with the same index that the thickness calculation assumes, so the fringes
  // should lead back to `cell_thickness`.
  write_spectrum("EMPTY.SPC", "the empty cell",
                 [](double nu) { return absorbance_of({cell_thickness}, 1.00026, nu); });

  write_spectrum("INDEX.SPC", "n of the liquid",
                 [](double nu) { return complex_index(liquid, nu).real(); });

  for (const int path : {200, 350, 500}) {
    const std::string digits = std::to_string(path);
    write_spectrum("LONG" + digits + ".SPC", "the liquid in " + digits + " micrometres",
                   [&](double nu) {
                     // The factor 1.0 makes the path a `double`, as an `int` variable may not be
                     // narrowed inside braces.
                     return absorbance_of({.path = 1.0 * path, .max_angle = 5.5},
                                          complex_index(liquid, nu), nu);
                   });
  }

  write_spectrum("SAMPLE.SPC", "the liquid in the cell, on a sloping baseline", [](double nu) {
    // The error grows with the wavenumber, from about 0.005 at 600 cm-1 to 0.012 at 4000.
    const double baseline_error = 0.004 + 2e-6 * nu;
    return baseline_error +
           absorbance_of({.path = cell_thickness, .max_angle = 5.5}, complex_index(liquid, nu), nu);
  });
}
