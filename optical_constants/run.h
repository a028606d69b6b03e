#pragma once

#include <array>
#include <string>

#include "files/file.h"
#include "optical_constants/cell_model.h"
#include "optical_constants/kramers_kronig.h"
#include "optical_constants/parameters.h"
#include "spectra/spc_file.h"

namespace ir::nksolv {

/// The units codes of every SPC result, whatever those of the input.
constexpr SpcUnits result_units{.XTYPE = 1, .YTYPE = 0};

/// All that a run works on. The driver owns the only one and uses it for run after run.
struct Run {
  Parameters given;
  bool NFREAD = false;  // n comes from a file

  RunNames names;
  std::string KNAME;  // the k spectrum
  std::string NNAME;  // the n spectrum, unless n comes from a file
  std::string CNAME;  // the absorbance after baseline correction
  std::string absorbance_path;
  std::string n_path;  // if n comes from a file
  File report;

  KKDATA kk;
  PointArray AEXP;   // measured absorbance; the baseline correction changes it in place
  PointArray WNIDX;  // refractive index of the windows
  PointArray POLS;   // share of s-polarised light

  SPECTRUM absorbance{AEXP};
  SPECTRUM n_spectrum{kk.ANRF};
  SpcValues spc;  // of the last SPC file read

  Cell cell;
  Single C4PID;  // the film's absorbance is C4PID * nu * k, cm
  Single REFN0;  // the film's index in pass 0; with an n file only its first value, to report
};

}  // namespace ir::nksolv
