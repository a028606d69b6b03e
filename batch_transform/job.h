#pragma once

#include "arithmetic/precision.h"
#include "text/padded_text.h"
#include "text/text_input.h"

namespace ir::btrans {

/// One job of BTRANS.ASC. An item that the next job omits keeps its value, and for `NEXT` and
/// `VEND` that is the value with which this job was carried out.
struct Job {
  int IDIR = 0;  // 0: k to n; else: n to k
  Single RNINF;  // n at infinite wavenumber
  Single CRIT;   // wavenumber of the critical point, cm-1; 0 for none
  int NEXT = 0;  // number of points to append after the last one
  Single VEND;   // value of the last appended point

  FileName INFILE;
  FileName EXTFILE;  // for the extended spectrum; blank if `NEXT` is 0
  FileName OUTFILE;
};

/// False if nothing but blank lines is left. A job that is cut short is a fatal error.
bool read_job(TextInput& file, Job& job);

}  // namespace ir::btrans
