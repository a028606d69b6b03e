// The records of refmarks.asc.
#pragma once

#include <array>

#include "arithmetic/precision.h"
#include "text/padded_text.h"
#include "text/text_input.h"

namespace ir::refmarks {

constexpr int most_anchors = 50;
constexpr int most_files = 50;

template <typename Value>
using PerAnchor = std::array<Value, most_anchors>;
template <typename Value>
using PerFile = std::array<Value, most_files>;

/// One run as the user gave it. An item that a later record omits keeps its value.
struct Parameters {
  Title TITLE;
  FileName NSNAME;  // the sample's n spectrum
  int NANCH = 0;    // number of anchors
  int NFILES = 0;   // number of absorbance spectra

  PerAnchor<Single> WN;      // anchor wavenumbers, cm-1
  PerFile<FileName> AFNAME;  // the absorbance spectra
  PerFile<Single> PATH;      // path length of each one's cell, micrometres
  int IWTYPE = 0;            // window material code of the latest file record

  // How far the run has been read.
  bool anchors_are_read = false;
  int files_read = 0;
};

void read_title(TextInput& file, Parameters& given);
void read_n_file_name(TextInput& file, Parameters& given);

/// Reads the two counts and the anchor list.
void read_anchors(TextInput& file, Parameters& given);

/// Reads the record of the next absorbance spectrum.
void read_file_record(TextInput& file, Parameters& given);

/// Reads what is left of a run that has been given up, so that the next one starts in its place.
void read_rest_of_run(TextInput& file, Parameters& given);

}  // namespace ir::refmarks
