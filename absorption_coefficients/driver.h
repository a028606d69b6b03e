#pragma once

namespace ir::refmarks {

/// refmarks: gathers absorption coefficients at anchor wavenumbers for each run of refmarks.asc.
void drive();

}  // namespace ir::refmarks
