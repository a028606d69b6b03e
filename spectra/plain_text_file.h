// Plain-text spectrum files: a record with the first wavenumber, the last wavenumber and the point
// count, then a record with the values.
#pragma once

#include <string_view>

#include "spectra/spectrum.h"

namespace ir {

/// The I/O unit of a plain-text spectrum, by which the console asks for a blank name.
constexpr int plain_text_unit = 7;

/// Reads the file `FNAME`, storing as many values as `spectrum.Y` holds. The caller must refuse a
/// spectrum that exceeds its capacity. A missing, short or malformed file is a fatal error.
void ASCRD(std::string_view FNAME, SPECTRUM& spectrum);

/// Creates or replaces the file `FNAME`, whole or not at all, with values rounded to five decimals.
/// `ASCRD` reads back whatever this writes. Any failure is fatal.
void ASCWRT(std::string_view FNAME, const SPECTRUM& spectrum);

}  // namespace ir
