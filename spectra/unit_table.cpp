/*
 * Hands out unit numbers and keeps the file that is open on each. One slot index ties a unit's
 * number, flag and file together, and `NFREE` must match the count of clear flags, because
 * `GETCHAN` searches without checking that it found one.
 */
#include "spectra/unit_table.h"

#include <algorithm>
#include <cstdio>

#include "process/console.h"
#include "text/layout.h"

namespace ir {
namespace {

/// The slot that holds `IUNIT`; the size of the table if none does.
std::ptrdiff_t slot_of(Unit IUNIT) {
  return std::ranges::find(UnitTable::IUNITS, IUNIT) - UnitTable::IUNITS.begin();
}

}  // namespace

UnitTable CHANTB;

void GETCHAN(Unit& IUNIT, Status& ISTAT) {
  if (CHANTB.NFREE == 0) {
    ISTAT = 13;
    return;
  }
  const auto slot = std::ranges::find(CHANTB.INUSE, false) - CHANTB.INUSE.begin();
  CHANTB.INUSE[slot] = true;
  --CHANTB.NFREE;
  IUNIT = UnitTable::IUNITS[slot];
  ISTAT = 1;
}

void PUTCHAN(Unit IUNIT, Status& ISTAT) {
  ISTAT = 1;
  const auto slot = slot_of(IUNIT);
  if (slot == UnitTable::size || !CHANTB.INUSE[slot]) {
    show(free_form({"PUTCHAN:  UNIT ", IUNIT, " WAS NOT OPEN. "}));
    return;
  }
  // The slot gives up the stream first, so it is empty for the next holder even if the close
  // fails.
  std::FILE* const stream = CHANTB.files[slot].stream.release();
  if (stream != nullptr && std::fclose(stream) != 0) ISTAT = -1;
  CHANTB.INUSE[slot] = false;
  ++CHANTB.NFREE;
}

File& file_on(Unit IUNIT) { return CHANTB.files.at(slot_of(IUNIT)); }

}  // namespace ir
