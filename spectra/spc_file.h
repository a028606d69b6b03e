// SPC spectrum files: a header of 256 bytes, then one 32-bit integer for each point, all scaled by
// one power of two. docs/file-formats.md has the layout.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "spectra/spectrum.h"
#include "spectra/unit_table.h"
#include "text/padded_text.h"

namespace ir {

/// The header values that travel with a spectrum.
struct SpcValues {
  std::uint8_t XTYPE = 0;  // units code of the x axis
  std::uint8_t YTYPE = 0;  // units code of the y axis
  Single RES = 0;          // resolution, cm-1
  PaddedText<192> MEMO{};  // comment area, passed on byte for byte
};

/// Reads the SPC file `FNAME`, storing as many values as `spectrum.Y` holds. The caller must refuse
/// a spectrum that exceeds its capacity.
///
/// `RES` keeps its value if the file's resolution is not a number. `ISTAT` is 1, or -1 when the
/// close failed. A missing, short or damaged file is a fatal error.
void READSC(std::string_view FNAME, SPECTRUM& spectrum, SpcValues& values, Status& ISTAT);

/// Creates or replaces the SPC file `FNAME`, whole or not at all. `ISTAT` is 0. Any failure is
/// fatal, and so is a spectrum of nothing but zeros, which has no scale.
void SCWRITE(std::string_view FNAME, const SPECTRUM& spectrum, const SpcValues& values,
             Status& ISTAT);

struct SpcUnits {
  std::uint8_t XTYPE, YTYPE;  // as in `SpcValues`

  bool operator==(const SpcUnits&) const = default;
};

/// The units codes of the file at `path`, if it begins with a whole header of the version that
/// `SCWRITE` writes. Nothing for any other file, or one that cannot be read: this never fails.
std::optional<SpcUnits> peek_at_units(const std::string& path);

/// The largest and the smallest of the points `I1` to `I2`, counted from 1. Point `I1` always
/// counts.
void MINMAX(std::span<const Single> A, int I1, int I2, Single& AMAX, Single& AMIN);

}  // namespace ir
