#pragma once

#include <optional>
#include <span>

#include "cell_thickness/run.h"
#include "files/file.h"

namespace ir::celthk {

/// The thickness in cm of a film whose fringes have these extrema, which lie 1 / (2 n d) apart.
/// Writes the pass's section of the report `IRPT`. Nothing if there are fewer than two extrema.
std::optional<Single> THKCAL(std::span<const Extremum> EXTAB, const Search& search, File& IRPT);

}  // namespace ir::celthk
