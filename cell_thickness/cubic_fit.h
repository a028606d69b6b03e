#pragma once

#include <span>

#include "cell_thickness/run.h"
#include "files/file.h"

namespace ir::celthk {

/// The table values around a point of the search.
constexpr int window_size = 25;
constexpr int window_centre = window_size / 2;
using Window = std::span<const int, window_size>;

struct Minimum {
  Single XOFF;  // offset from the centre of the window in points, positive toward later ones
  Single TFIT;  // table value there
};

/// What stands in for a fit that gives no usable minimum.
inline Minimum centre_of(Window WIN) { return {.XOFF = 0, .TFIT = WIN[window_centre]}; }

/// The minimum of the least-squares cubic through the middle of the window, or the centre point if
/// it has none within 4 points. A fit that is only a parabola, or has no stationary point, is noted
/// in the report `IRPT`. The fitted value may lie outside the range of a transmission.
Minimum CUBFIT(Window WIN, int ISMOOTH, File& IRPT);

}  // namespace ir::celthk
