// The I/O unit numbers on which SPC files are read.
#pragma once

#include <array>
#include <cstdint>

#include "files/file.h"

namespace ir {

/// The status that a library routine hands back in `ISTAT`.
using Status = std::int16_t;
using Unit = std::int16_t;

struct UnitTable {
  static constexpr int size = 20;

  /// 5 and 6 are left out: they are the parameter file and the report.
  static constexpr std::array<Unit, size> IUNITS = {1,  2,  3,  4,  7,  8,  9,  10, 11, 12,
                                                    13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
  std::array<bool, size> INUSE{};  // the slot's unit is handed out
  int NFREE = size;                // slots not in use
  std::array<File, size> files{};  // what is open on each unit
};

extern UnitTable CHANTB;

/// Hands out the first free unit. `ISTAT` is 1, or 13 with `IUNIT` unchanged when none is free.
void GETCHAN(Unit& IUNIT, Status& ISTAT);

/// Closes the file on `IUNIT` and frees the unit. `ISTAT` is 1, or -1 when the close failed. A unit
/// that was not handed out gets a console line and `ISTAT` 1.
void PUTCHAN(Unit IUNIT, Status& ISTAT);

/// The file of a unit that `GETCHAN` has handed out.
File& file_on(Unit IUNIT);

}  // namespace ir
