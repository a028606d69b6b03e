#include "spectra/spc_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

#include "files/file_name.h"
#include "files/replacement.h"
#include "process/clock.h"
#include "process/console.h"
#include "process/failure.h"
#include "text/layout.h"

namespace ir {
namespace {

constexpr int write_unit = 15;
constexpr int most_points = 32767;  // of any file that the library handles
constexpr int format_version = 0x4D;

/// A place in the file. Numbers are little-endian.
struct Field {
  int offset;
  int width;
};

/// The layout of the header.
namespace SPCHDR {
constexpr Field FLAGS{0, 1};    // file type; not checked
constexpr Field VERSION{1, 1};  // format version; not checked by READSC
constexpr Field EXPON{2, 2};    // a point's value is its integer times 2^(EXPON - 32)
constexpr Field XNPTS{4, 4};    // the point count, as a single
constexpr Field FIRSTX{8, 4};
constexpr Field LASTX{12, 4};
constexpr Field XTYPE{16, 1};
constexpr Field YTYPE{17, 1};
constexpr Field YEAR{18, 2};  // when the file was written
constexpr Field MONTH{20, 1};
constexpr Field DAY{21, 1};
constexpr Field HOUR{22, 1};
constexpr Field MINUTE{23, 1};
constexpr Field RESTXT{24, 8};   // the resolution, as text
constexpr Field RESERV{32, 32};  // zeros
constexpr Field MEMO{RESERV.offset + RESERV.width, 192};
}  // namespace SPCHDR

using HeaderBytes = std::array<char, SPCHDR::MEMO.offset + SPCHDR::MEMO.width>;

/// A point is a 32-bit integer with its high half first.
using PointBytes = std::array<char, 4>;
constexpr Field high_half{0, 2};
constexpr Field low_half{2, 2};

std::string_view get_text(std::span<const char> bytes, Field field) {
  return {bytes.subspan(field.offset, field.width).data(), static_cast<std::size_t>(field.width)};
}

std::uint32_t get_bits(std::span<const char> bytes, Field field) {
  std::uint32_t bits = 0;
  for (int i = 0; i < field.width; ++i) {
    bits |= std::uint32_t{static_cast<unsigned char>(bytes[field.offset + i])} << (8 * i);
  }
  return bits;
}

void put_text(std::span<char> bytes, Field field, std::string_view text) {
  text.copy(&bytes[field.offset], field.width);
}

void put_bits(std::span<char> bytes, Field field, std::uint32_t bits) {
  for (int i = 0; i < field.width; ++i)
    bytes[field.offset + i] = static_cast<char>(bits >> (8 * i));
}

void put_single(std::span<char> bytes, Field field, Single value) {
  put_bits(bytes, field, std::bit_cast<std::uint32_t>(value.raw()));
}

/// Ends the program with one of the library's own console messages as well as the fatal error.
[[noreturn]] void stop(std::string_view message, std::string_view operation,
                       const std::string& path, const std::string& reason) {
  show(free_form({message}));
  fail_on_file(operation, path, reason);
}

// Reading.

File open_spc(const std::string& path) {
  namespace fs = std::filesystem;
  File file = try_to_open(path, "rb");
  const int error = file.stream ? (fs::is_directory(path) ? EISDIR : 0) : errno;
  if (error == 0) return file;

  const std::string reason = std::generic_category().message(error);
  const bool only_the_file_is_missing =
      error == ENOENT && fs::is_directory(fs::absolute(path).parent_path());
  if (only_the_file_is_missing) fail_on_file("read", path, reason);
  stop("ERROR OPENING SPECTRA-CALC FILE IN READSC", "open", path, reason);
}

/// False if the file ends first.
bool read_bytes(File& file, std::span<char> bytes) {
  if (std::fread(bytes.data(), 1, bytes.size(), file.stream.get()) == bytes.size()) return true;
  if (std::ferror(file.stream.get()) != 0) fail_on_file("read", file.name, system_reason());
  return false;
}

/// The first four characters, read as F4.1: blanks count for nothing, and a number without a
/// decimal point has one implied decimal.
std::optional<Single> parse_resolution(std::string_view RESTXT) {
  std::string text(RESTXT.substr(0, 4));
  std::erase(text, ' ');
  if (text.empty()) return Single(0);
  const auto number = parse_real(text);
  if (!number || text.find('.') != std::string::npos) return number;
  return Single(*number / 10);
}

/// Returns `EXPON`.
int read_header(File& file, SPECTRUM& spectrum, SpcValues& values) {
  HeaderBytes header{};
  if (!read_bytes(file, header)) fail_on_file("read", file.name, "end of file in the header");

  const auto get_single = [&](Field field, const std::string& what) -> Single {
    const auto value = std::bit_cast<float>(get_bits(header, field));
    if (!std::isfinite(value)) fail_on_file("read", file.name, what + " is not a finite number");
    return value;
  };
  spectrum.NP = truncated(get_single(SPCHDR::XNPTS, "the point count"));
  spectrum.FIRSTX = get_single(SPCHDR::FIRSTX, "the first wavenumber");
  spectrum.LASTX = get_single(SPCHDR::LASTX, "the last wavenumber");
  values.XTYPE = get_bits(header, SPCHDR::XTYPE);
  values.YTYPE = get_bits(header, SPCHDR::YTYPE);
  values.RES = parse_resolution(get_text(header, SPCHDR::RESTXT)).value_or(values.RES);
  values.MEMO = get_text(header, SPCHDR::MEMO);
  return static_cast<std::int16_t>(get_bits(header, SPCHDR::EXPON));
}

void read_points(File& file, int EXPON, const SPECTRUM& spectrum) {
  for (int i = 0; i < spectrum.NP; ++i) {
    const auto point = [&] {
      return "point " + std::to_string(i + 1) + " of " + std::to_string(spectrum.NP);
    };
    PointBytes bytes{};
    if (!read_bytes(file, bytes)) fail_on_file("read", file.name, "end of file at " + point());
    if (i >= std::ssize(spectrum.Y)) continue;

    const auto IVAL =
        static_cast<std::int32_t>(get_bits(bytes, high_half) << 16 | get_bits(bytes, low_half));
    const double value = std::ldexp(IVAL, EXPON - 32);  // exact wherever a single can tell
    if (!Single::holds(value)) {
      fail_on_file("read", file.name, point() + " is too large for single precision");
    }
    spectrum.Y[i] = value;
  }
}

// Writing.

HeaderBytes make_header(int EXPON, const SPECTRUM& spectrum, const SpcValues& values) {
  using namespace layout;
  const ClockTime now = read_clock();
  HeaderBytes header{};
  put_bits(header, SPCHDR::FLAGS, 0);
  put_bits(header, SPCHDR::VERSION, format_version);
  put_bits(header, SPCHDR::EXPON, EXPON);
  put_single(header, SPCHDR::XNPTS, spectrum.NP);
  put_single(header, SPCHDR::FIRSTX, spectrum.FIRSTX);
  put_single(header, SPCHDR::LASTX, spectrum.LASTX);
  put_bits(header, SPCHDR::XTYPE, values.XTYPE);
  put_bits(header, SPCHDR::YTYPE, values.YTYPE);
  put_bits(header, SPCHDR::YEAR, now.year);
  put_bits(header, SPCHDR::MONTH, now.month);
  put_bits(header, SPCHDR::DAY, now.day);
  put_bits(header, SPCHDR::HOUR, now.hour);
  put_bits(header, SPCHDR::MINUTE, now.minute);
  put_text(header, SPCHDR::RESTXT, F<4, 1>(values.RES) + I<1>(0) + X<3>());
  put_text(header, SPCHDR::MEMO, values.MEMO);
  return header;
}

void write_points(File& file, int EXPON, const SPECTRUM& spectrum) {
  // Not a single, which could not hold the scale of a tiny spectrum.
  const double SCALE = std::ldexp(1.0, 32 - EXPON);
  for (int i = 0; i < spectrum.NP; ++i) {
    const auto IVAL = static_cast<std::uint32_t>(truncated(spectrum.Y[i] * SCALE));
    PointBytes bytes{};
    put_bits(bytes, high_half, IVAL >> 16);
    put_bits(bytes, low_half, IVAL);
    write_bytes(file, {bytes.data(), bytes.size()});
  }
}

}  // namespace

void READSC(std::string_view FNAME, SPECTRUM& spectrum, SpcValues& values, Status& ISTAT) {
  Unit IUNIT = 0;
  GETCHAN(IUNIT, ISTAT);
  if (ISTAT != 1) fail_on_file("open", FNAME, "no I/O unit is free");
  File& file = file_on(IUNIT);
  file = open_spc(path_for(FNAME, IUNIT));
  const int EXPON = read_header(file, spectrum, values);
  // A larger count is too long for every caller, whatever follows the header.
  if (spectrum.NP <= most_points) read_points(file, EXPON, spectrum);
  PUTCHAN(IUNIT, ISTAT);
}

void SCWRITE(std::string_view FNAME, const SPECTRUM& spectrum, const SpcValues& values,
             Status& ISTAT) {
  ISTAT = 0;
  const std::string path = path_for(FNAME, write_unit);
  Replacement output;
  if (!begin_replacement(output, path)) {
    stop("ERROR OPENING SPECTRA-CALC FILE IN SCWRITE", "open", path, system_reason());
  }

  Single YMAX;
  Single YMIN;
  MINMAX(spectrum.Y, 1, spectrum.NP, YMAX, YMIN);
  const Extended YBIG = std::max(std::abs(YMAX), std::abs(YMIN));
  if (YBIG == 0) stop("NO VALUE GT ZERO", "write", path, "every value of the spectrum is zero");
  // This puts the largest magnitude between 2^30 and 2^31, just inside a signed integer.
  const int EXPON = std::ilogb(YBIG) + 2;

  const HeaderBytes header = make_header(EXPON, spectrum, values);
  write_bytes(output.file, {header.data(), header.size()});
  write_points(output.file, EXPON, spectrum);
  complete_replacement(output);
}

std::optional<SpcUnits> peek_at_units(const std::string& path) {
  // Reading from a pipe or a device could wait for ever.
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;

  const File file = try_to_open(path, "rb");
  HeaderBytes header{};
  const bool is_whole =
      file.stream && std::fread(header.data(), header.size(), 1, file.stream.get()) == 1;
  if (!is_whole || get_bits(header, SPCHDR::VERSION) != format_version) return std::nullopt;
  return SpcUnits{.XTYPE = static_cast<std::uint8_t>(get_bits(header, SPCHDR::XTYPE)),
                  .YTYPE = static_cast<std::uint8_t>(get_bits(header, SPCHDR::YTYPE))};
}

void MINMAX(std::span<const Single> A, int I1, int I2, Single& AMAX, Single& AMIN) {
  AMAX = AMIN = A[I1 - 1];
  for (int i = I1; i < I2; ++i) {
    AMAX = std::max(AMAX, A[i]);
    AMIN = std::min(AMIN, A[i]);
  }
}

}  // namespace ir
