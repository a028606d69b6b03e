// How a run of NKSOLV or CELTHK begins, and what follows from the name of its spectrum.
#pragma once

#include <string>

#include "text/padded_text.h"
#include "text/text_input.h"

namespace ir {

/// The first four records of a run: a comment line, which is not kept, and these.
struct RUNHDR {
  FileName ANAME;  // the absorbance spectrum
  Title TITLE1;
  Title TITLE2;
};

/// Reads the comment line and `ANAME`.
void read_run_name(TextInput& parameters, RUNHDR& header);

/// Reads the two title lines.
void read_titles(TextInput& parameters, RUNHDR& header);

struct RunNames {
  int IDOT = 0;        // position of the dot, 2 to 9; 9 also when there is none
  std::string EXT;     // the extension with its dot: up to four characters from `IDOT` on
  bool ISPC = false;   // the run's spectra are SPC files, not plain text
  std::string OUTNAM;  // the report
};

/// The report-name rule: SAMPLE.SPC and SAMPLE both give SAMPLE.OUT.
RunNames RPTNAME(const FileName& ANAME);

/// `ANAME` with `letter` in place of the last character before the dot: SAMPLE.SPC gives
/// SAMPLK.SPC. Without a dot the letter is the eighth character, or follows a shorter name.
std::string result_name(const FileName& ANAME, char letter);

}  // namespace ir
