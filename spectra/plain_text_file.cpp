/*
 * Reads and writes spectra as decimal text. `ASCRD` takes the point count from the first record
 * and uses it to read the values; `ASCWRT` writes the same numbers in the same order through a
 * `Replacement`, which it completes at the very end.
 */
#include "spectra/plain_text_file.h"

#include <algorithm>
#include <string>

#include "files/file_name.h"
#include "files/replacement.h"
#include "process/failure.h"
#include "text/numbers.h"
#include "text/records.h"
#include "text/text_output.h"

namespace ir {
namespace {

/// Appends a fixed-point field. These are data, so a number too wide for its field takes the
/// columns it needs, and never touches the number before it.
void append_number(std::string& line, Single value, int width, int decimals) {
  const std::string text = fixed_text(value, decimals);
  const int fewest_blanks = line.empty() ? 0 : 1;
  // A text of 7 characters in a field of 10 gets 3 blanks. One of 11 gives -1, raised to one
  // blank, or to none at the start of a line. The cast to `int` is what lets the difference go
  // negative.
  line.append(std::max(width - static_cast<int>(text.size()), fewest_blanks), ' ').append(text);
}

}  // namespace

void ASCRD(std::string_view FNAME, SPECTRUM& spectrum) {
  TextInput input = open_text(path_for(FNAME, plain_text_unit));
  Single XNPTS;
  read_record(input, "the record FIRSTX, LASTX, XNPTS", spectrum.FIRSTX, spectrum.LASTX, XNPTS);
  spectrum.NP = truncated(XNPTS);
  read_reals(input, "the values of the spectrum", spectrum.NP, spectrum.Y);
}

void ASCWRT(std::string_view FNAME, const SPECTRUM& spectrum) {
  constexpr int values_per_line = 8;
  const std::string path = path_for(FNAME, plain_text_unit);
  Replacement output;
  if (!begin_replacement(output, path)) fail_on_file("open", path, system_reason());

  for (const Single number : {spectrum.FIRSTX, spectrum.LASTX, Single(spectrum.NP)}) {
    std::string line;
    append_number(line, number, 8, 3);
    write_lines(output.file, line);
  }
  for (int first = 0; first < spectrum.NP; first += values_per_line) {
    std::string line;
    // The last line takes what is left: 20 points make lines of 8, 8 and 4.
    const int count = std::min(values_per_line, spectrum.NP - first);
    for (const Single value : spectrum.Y.subspan(first, count)) append_number(line, value, 10, 5);
    write_lines(output.file, line);
  }
  // An exception in the loops above skips this step, so a partial file does not take the place of
  // the old one.
  complete_replacement(output);
}

}  // namespace ir
