/*
 * Reads a job as one record of numbers followed by its file names, a line each.
 */
#include "batch_transform/job.h"

#include "text/records.h"

namespace ir::btrans {

bool read_job(TextInput& file, Job& job) {
  if (!has_another_record(file)) return false;
  read_record(file, "the record IDIR, RNINF, CRIT, NEXT, VEND", job.IDIR, job.RNINF, job.CRIT,
              job.NEXT, job.VEND);
  read_line(file, "the name of the input spectrum", job.INFILE);
  // `job` is reused, so without this a job with no appended points would still show the name from
  // an earlier one.
  job.EXTFILE = {};
  if (job.NEXT != 0) read_line(file, "the name of the extended spectrum", job.EXTFILE);
  read_line(file, "the name of the result", job.OUTFILE);
  return true;
}

}  // namespace ir::btrans
