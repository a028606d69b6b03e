// From a checked run to the state on which the passes work.
#pragma once

#include "optical_constants/run.h"

namespace ir::nksolv {

/// Moves the n spectrum so that its first value belongs to the first point of the absorbance
/// spectrum, or to a wavenumber just above. Points past its end take its last value.
void align_n_spectrum(Run& run);

/// Chooses the spacing of the grid: a standard FTIR spacing if one lies within `tolerance` of the
/// spectrum's own. False if none does.
bool choose_spacing(Run& run);

/// Converts the cell to the model's units and fills in the wavenumber, the window index and the
/// polarisation of every point. May still refuse the run.
void set_up_points(Run& run);

}  // namespace ir::nksolv
