/*
 * Turns functions of wavenumber into spectra, and spectra into SPC bytes or plain text and back.
 * `sample` and `largest_error` both place their points with `wavenumber`, so they agree on the
 * grid. `spc_bytes` and `from_spc_bytes` must keep the same offsets, scaling and word order.
 */
#include "synthetic/spectrum.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace synthetic {
namespace {

static_assert(std::endian::native == std::endian::little, "fields are copied as they lie");

constexpr int header_size = 256;

template <typename Number>
void put(std::string& bytes, int offset, Number number) {
  std::memcpy(&bytes[offset], &number, sizeof number);
}

// Refuses a field that runs past the end, so a point count larger than the data makes
// `from_spc_bytes` throw.
template <typename Number>
Number get(std::string_view bytes, int offset) {
  Number number;
  if (offset + sizeof number > bytes.size()) throw std::runtime_error("short SPC file");
  std::memcpy(&number, &bytes[offset], sizeof number);
  return number;
}

}  // namespace

double wavenumber(const Grid& grid, int i) {
  // Index 0 is answered apart because a grid of one point would divide 0 by 0.
  return i == 0 ? grid.first : grid.first + (grid.last - grid.first) * i / (grid.count - 1);
}

Spectrum sample(const Grid& grid, const std::function<double(double)>& f) {
  Spectrum spectrum{grid, {}};
  for (int i = 0; i < grid.count; ++i) spectrum.values.push_back(f(wavenumber(grid, i)));
  return spectrum;
}

double largest_error(const Spectrum& spectrum, const std::function<double(double)>& f, double low,
                     double high) {
  // No error is below 0, so -1 surviving the loop means that no point lay in the range.
  double largest = -1;
  for (int i = 0; i < spectrum.grid.count; ++i) {
    const double nu = wavenumber(spectrum.grid, i);
    if (low <= nu && nu <= high) largest = std::max(largest, std::abs(spectrum.values[i] - f(nu)));
  }
  if (largest < 0) throw std::runtime_error("no point to compare");
  return largest;
}

std::string spc_bytes(const Spectrum& spectrum, std::string_view memo) {
  double largest = 0;
  for (const double value : spectrum.values) largest = std::max(largest, std::abs(value));
  // Brings the largest magnitude to between 2^30 and 2^31, which just fits a signed 32-bit
  // integer: for 1.0 the exponent is 2 and the stored number 2^30. Zeros alone have no usable
  // `ilogb`, hence the 0.
  const int exponent = largest > 0 ? std::ilogb(largest) + 2 : 0;

  std::string bytes(header_size + 4 * spectrum.values.size(), '\0');
  put<std::uint8_t>(bytes, 1, 0x4D);
  put(bytes, 2, static_cast<std::int16_t>(exponent));
  put(bytes, 4, static_cast<float>(spectrum.grid.count));
  put(bytes, 8, static_cast<float>(spectrum.grid.first));
  put(bytes, 12, static_cast<float>(spectrum.grid.last));
  put<std::uint8_t>(bytes, 16, 1);
  put<std::uint8_t>(bytes, 17, 2);
  // The text must be exactly 8 characters long, or everything behind it would shift.
  bytes.replace(24, 8, " 4.00   ");
  // Copies at most 160 of the 192 bytes left in the header, so the last 32 stay zero.
  memo.copy(&bytes[64], 160);

  int offset = header_size;
  for (const double value : spectrum.values) {
    const auto scaled = static_cast<std::int32_t>(std::ldexp(value, 32 - exponent));
    // Puts the high half first, each half with its low byte first: 0x12345678 is stored as 34 12
    // 78 56.
    put(bytes, offset, std::rotl(static_cast<std::uint32_t>(scaled), 16));
    offset += 4;
  }
  return bytes;
}

Spectrum from_spc_bytes(std::string_view bytes) {
  const auto count = static_cast<int>(get<float>(bytes, 4));
  Spectrum spectrum{{get<float>(bytes, 8), get<float>(bytes, 12), count}, {}};
  for (int i = 0; i < count; ++i) {
    // A second rotation by 16 undoes the first, and the signed cast below brings back the sign.
    const std::uint32_t bits = std::rotl(get<std::uint32_t>(bytes, header_size + 4 * i), 16);
    spectrum.values.push_back(
        std::ldexp(static_cast<std::int32_t>(bits), get<std::int16_t>(bytes, 2) - 32));
  }
  return spectrum;
}

std::string plain_text(const Spectrum& spectrum) {
  std::ostringstream text;
  text.precision(9);
  text << spectrum.grid.first << ' ' << spectrum.grid.last << ' ' << spectrum.grid.count << '\n';
  for (const double value : spectrum.values) text << value << '\n';
  return text.str();
}

Spectrum from_plain_text(const std::string& text) {
  std::istringstream stream(text);
  Spectrum spectrum{};
  // Read as a floating-point number, so that a count written as 401. or 4.01E+02 is accepted too.
  double count = 0;
  stream >> spectrum.grid.first >> spectrum.grid.last >> count;
  // Stops at the first word that is not a number; the count check below notices values lost that
  // way.
  for (double value = 0; stream >> value;) spectrum.values.push_back(value);
  spectrum.grid.count = static_cast<int>(spectrum.values.size());
  if (count != spectrum.grid.count) throw std::runtime_error("wrong count in plain-text spectrum");
  return spectrum;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void write_file(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  // The flush brings a late write error to light here, where it can still be thrown.
  if (!(file << bytes).flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace synthetic
