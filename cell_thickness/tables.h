#pragma once

#include "cell_thickness/run.h"
#include "files/file.h"
#include "spectra/spectrum.h"

namespace ir::celthk {

/// Fills the tables from an absorbance spectrum, or refuses one that they cannot hold or that is
/// too short to search.
void fill_tables(const SPECTRUM& absorbance, Tables& tables);

/// False for a spectrum that reaches the baseline or falls below 3 percent transmission. The report
/// `IRPT` then names the first such point and lists the tables.
[[nodiscard]] bool check_transmission(const Tables& tables, File& IRPT);

/// Turns the transmission maxima into minima.
void invert(Tables& tables);

}  // namespace ir::celthk
