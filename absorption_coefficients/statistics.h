#pragma once

#include "absorption_coefficients/results.h"

namespace ir::refmarks {

/// Forms `ABSCM` wherever a file counts, and from those values the statistics of every anchor.
void ANSTAT(const Parameters& given, Results& results);

/// The absorption index k that goes with a decadic absorption coefficient at `nu` cm-1.
std::optional<Single> as_absorption_index(std::optional<Single> coefficient, Single nu);

}  // namespace ir::refmarks
