/*
 * Reads the opening records of a run and derives file names from the spectrum's name.
 * `read_run_name` has to come before `read_titles`, since both consume the same input in order.
 * `RPTNAME` locates the dot, and `result_name` builds on that.
 */
#include "text/run_header.h"

#include "files/file_name.h"
#include "text/records.h"

namespace ir {
namespace {

/// The first `length` characters of the name, or the whole of a shorter one without its padding.
std::string stem(const FileName& ANAME, int length) {
  return std::string(without_trailing_blanks(ANAME).substr(0, length));
}

}  // namespace

void read_run_name(TextInput& parameters, RUNHDR& header) {
  Title comment;
  read_line(parameters, "the comment line of a run", comment);
  read_record(parameters, "the record ANAME", header.ANAME);
}

void read_titles(TextInput& parameters, RUNHDR& header) {
  read_line(parameters, "the first title line", header.TITLE1);
  read_line(parameters, "the second title line", header.TITLE2);
}

RunNames RPTNAME(const FileName& ANAME) {
  constexpr std::size_t last_place = 8;
  const std::string_view name = ANAME;
  // The search runs backwards from index 8, so a later dot is not seen. SAMPLE.SPC gives index 6,
  // hence `IDOT` 7.
  std::size_t dot = name.rfind('.', last_place);
  if (dot == std::string_view::npos || dot == 0) dot = last_place;

  RunNames names;
  names.IDOT = static_cast<int>(dot) + 1;
  names.EXT = without_trailing_blanks(name.substr(dot, 4));
  names.ISPC = names.EXT == ".SPC" || names.EXT == ".spc";
  names.OUTNAM = stem(ANAME, names.IDOT - 1) + ".OUT";
  return names;
}

std::string result_name(const FileName& ANAME, char letter) {
  const RunNames names = RPTNAME(ANAME);
  // With `IDOT` 7, five characters stay: SAMPL.
  return stem(ANAME, names.IDOT - 2) + letter + names.EXT;
}

}  // namespace ir
