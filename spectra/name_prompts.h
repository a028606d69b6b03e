// Asking for a file name on the console. The library offers this to interactive callers; the four
// programs take their names from their parameter files.
#pragma once

#include <cstdint>
#include <string_view>

#include "spectra/unit_table.h"
#include "text/padded_text.h"

namespace ir {

/// Asks for a file name until a legal one is typed and, with `MUSTEX`, until it names a file, for
/// which there are four tries.
///
/// `PROMPT` stands between two delimiters, as in "/Spectrum?/"; the first also serves as the line's
/// control character. `ISTAT` is 0 if a name was not found during the call, even when a later one
/// was, or if the console input ended. Otherwise it is 1, or -1 for a prompt that is not closed.
void GETNAME(std::string_view PROMPT, FileName& FNAME, bool MUSTEX, Status& ISTAT);

/// Like `GETNAME`, but appends ".SPC" to the name typed. `ISTAT` is 0 if it gave up, else 1.
void GETSPCN(std::string_view PROMPT, FileName& FNAME, bool MUSTEX, Status& ISTAT);

/// Looks for the first character of `TEXT` again at positions 2 to 100. If it is there, `IFOUND` is
/// 1 and `LTEXT` the number of characters before it. If not, `IFOUND` is -1 and `LTEXT` unchanged.
void LENDLM(std::string_view TEXT, std::int16_t& LTEXT, Status& IFOUND);

/// The same search for a blank.
void LENBLK(std::string_view TEXT, std::int16_t& LTEXT, Status& IFOUND);

/// Shows `MSG` on a console line of its own.
void PUTMSG(std::string_view MSG);

}  // namespace ir
