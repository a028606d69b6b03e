#pragma once

#include <optional>

#include "cell_thickness/run.h"
#include "files/file.h"

namespace ir::celthk {

/// One pass: finds and refines the minima of `ITRANS`, writes their section of the report `IRPT`,
/// and returns the thickness in cm that they give. Nothing if there are fewer than two.
std::optional<Single> EXSRCH(const Tables& tables, const Search& search, File& IRPT);

}  // namespace ir::celthk
