/*
 * Reads the records of a run, in their fixed order, into `Parameters`. `read_title` resets the two
 * progress marks, and `read_anchors` and `read_file_record` advance them, which tells
 * `read_rest_of_run` where to go on.
 */
#include "absorption_coefficients/parameters.h"

#include <algorithm>

#include "text/records.h"

namespace ir::refmarks {

void read_title(TextInput& file, Parameters& given) {
  read_line(file, "the title line of a run", given.TITLE);
  given.anchors_are_read = false;
  given.files_read = 0;
}

void read_n_file_name(TextInput& file, Parameters& given) {
  read_record(file, "the record NSNAME", given.NSNAME);
}

void read_anchors(TextInput& file, Parameters& given) {
  read_record(file, "the record NANCH, NFILES", given.NANCH, given.NFILES);
  read_reals(file, "the anchor wavenumbers", given.NANCH, given.WN);
  given.anchors_are_read = true;
}

void read_file_record(TextInput& file, Parameters& given) {
  // A run with more files than places is refused, so its surplus records may share the last.
  const int i = std::min(given.files_read++, most_files - 1);
  read_record(file, "the record AFNAME, PATH, IWTYPE", given.AFNAME[i], given.PATH[i],
              given.IWTYPE);
}

// If the second of 5 files causes the refusal, `files_read` is already 2 and three records are
// skipped.
void read_rest_of_run(TextInput& file, Parameters& given) {
  // Until the anchors are read, `NFILES` is still that of the previous run.
  if (!given.anchors_are_read) read_anchors(file, given);
  while (given.files_read < given.NFILES) read_file_record(file, given);
}

}  // namespace ir::refmarks
