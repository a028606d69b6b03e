// Spectra and their files, written and read without the suite's library.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace synthetic {

struct Grid {
  double first;  // cm-1
  double last;
  int count;
};

/// The wavenumber at index `i`, counted from 0.
double wavenumber(const Grid& grid, int i);

struct Spectrum {
  Grid grid;
  std::vector<double> values;
};

Spectrum sample(const Grid& grid, const std::function<double(double nu)>& f);

/// The largest |value - f(nu)| at the points between `low` and `high` cm-1.
double largest_error(const Spectrum& spectrum, const std::function<double(double nu)>& f,
                     double low = -1e30, double high = 1e30);

/// An SPC file with units codes 1 and 2 and resolution 4.0. The memo is padded with zero bytes,
/// because other readers of the format take its last 32 bytes for a sub-header.
std::string spc_bytes(const Spectrum& spectrum, std::string_view memo = "Calculated, not measured");
Spectrum from_spc_bytes(std::string_view bytes);

std::string plain_text(const Spectrum& spectrum);
Spectrum from_plain_text(const std::string& text);

// Both throw if they fail.
std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace synthetic
