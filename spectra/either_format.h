// For NKSOLV and CELTHK, where the name of a run's absorbance file chooses the format (`ISPC`).
#pragma once

#include <string>
#include <string_view>

#include "files/file_name.h"
#include "spectra/plain_text_file.h"
#include "spectra/spc_file.h"

namespace ir {

/// The path that the reader would open for `FNAME`. A driver settles a blank name with this, so
/// that it knows its inputs before it writes anything.
inline std::string spectrum_path(std::string_view FNAME, bool ISPC) {
  return path_for(FNAME, ISPC ? UnitTable::IUNITS.front() : plain_text_unit);
}

inline void read_spectrum(std::string_view FNAME, bool ISPC, SPECTRUM& spectrum,
                          SpcValues& values) {
  Status ISTAT = 0;
  ISPC ? READSC(FNAME, spectrum, values, ISTAT) : ASCRD(FNAME, spectrum);
}

inline void write_spectrum(std::string_view FNAME, bool ISPC, const SPECTRUM& spectrum,
                           const SpcValues& values) {
  Status ISTAT = 0;
  ISPC ? SCWRITE(FNAME, spectrum, values, ISTAT) : ASCWRT(FNAME, spectrum);
}

}  // namespace ir
