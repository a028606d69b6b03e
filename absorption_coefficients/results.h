#pragma once

#include <optional>

#include "absorption_coefficients/parameters.h"

namespace ir::refmarks {

/// Indexed [file][anchor].
template <typename Value>
using Table = PerFile<PerAnchor<Value>>;

struct Results {
  Table<bool> EXCL{};   // the anchor lies outside the file's spectrum, so the file does not count
  Table<bool> OFFPT{};  // the nearest point lies more than 0.1 cm-1 from the anchor

  // These three hold only where the file counts.
  Table<Single> ABSEXP;  // measured absorbance
  Table<Single> ABSID;   // the absorbance of the same cell if the sample did not absorb
  Table<Single> ABSCM;   // absorption coefficient, cm-1

  // Of the absorption coefficient, in cm-1. The mean needs one file that counts, the others two.
  PerAnchor<std::optional<Single>> AVGK;  // mean
  PerAnchor<std::optional<Single>> SDK;   // sample standard deviation
  PerAnchor<std::optional<Single>> CLK;   // 95 % confidence limit of the mean
};

}  // namespace ir::refmarks
