/*
 * Decides whether a run may go ahead, by testing its files, tables and settings and the names it
 * would write to. The driver works in stages: the report's name before the report is opened, the
 * size of the n file before the tables are read, the inputs once the absorbance spectrum is in,
 * and the files to be replaced just before the first pass. A failed test throws a Refusal, which
 * make_run catches, so that drive can go on to the next run.
 */
#include "optical_constants/checks.h"

#include <cmath>
#include <span>

#include "files/file_name.h"
#include "process/failure.h"
#include "text/layout.h"
#include "text/text_output.h"

namespace ir::nksolv {
namespace {

using layout::X;
using std::to_string;

void check_not_an_input(const Run& run, const std::string& what, const std::string& output) {
  const auto check = [&](const std::string& input) {
    if (is_same_file(output, input)) {
      refuse("the " + what + " " + in_quotes(output) + " would overwrite the input file " +
             in_quotes(input));
    }
  };
  check(run.absorbance_path);
  // The Run is reused from run to run and n_path is set only in mode 0, so in the other modes it
  // may still name the file of an earlier run.
  if (run.NFREAD) check(run.n_path);
  // The parameter file is still being read for the runs that follow.
  check(parameter_file_name);
}

/// Only the files that this run will really write count.
template <typename Check>
void check_each_result(const Run& run, Check check) {
  // With a negative ITMAX iterate makes no pass and compute writes neither k nor n. The conditions
  // below must stay in step with the write_result calls in compute and iterate.
  if (run.given.ITMAX < 0) return;
  check("k spectrum", run.KNAME);
  if (!run.NFREAD) check("n spectrum", run.NNAME);
  if (run.given.IWRTA != 0) check("corrected spectrum", run.CNAME);
}

void check_result_names(const Run& run) {
  check_each_result(run, [&](const std::string& what, const std::string& output) {
    check_not_an_input(run, what, output);
  });
}

// Both bounds are allowed values. The count is 64 bits wide because reference_count widens IWRTA
// before taking its absolute value.
void check_count(const std::string& what, std::int64_t count, int fewest, int most) {
  if (count < fewest || count > most) {
    refuse("the number of " + what + " is " + to_string(count) + "; it must be from " +
           to_string(fewest) + " to " + to_string(most));
  }
}

void check_reference_points(const Run& run) {
  const auto& BX = run.given.BX;
  const std::int64_t NB = reference_count(run.given);
  if (NB == 0) return;
  if (NB == 1) {
    throw Refusal{
        free_form({"Baseline correction requested but to few", " reference points supplied."}),
        Refusal::Shown::in_report_only};
  }
  // This must come before BX[NB - 1] is read, since BX has room for 50 points only.
  check_count("baseline reference points", NB, 2, most_reference_points);
  // Only the two ends are compared with the file. The falling order enforced below then puts the
  // points between them in range too.
  if (BX[0] > run.absorbance.FIRSTX || BX[NB - 1] < run.absorbance.LASTX) {
    throw Refusal{free_form({"  Wavenumbers for baseline correction, out of", " range of file."}),
                  Refusal::Shown::in_report_only};
  }
  for (int j = 1; j < NB; ++j) {
    // Equal neighbours are refused here, whereas check_order lets them pass.
    if (BX[j] >= BX[j - 1]) {
      refuse("the reference points must fall from high to low wavenumber, but " +
             shortest_text(BX[j]) + " follows " + shortest_text(BX[j - 1]));
    }
  }
}

void check_grid(const std::string& path, const SPECTRUM& spectrum) {
  if (const auto defect = grid_defect(spectrum)) refuse(in_quotes(path) + " " + *defect);
  if (spectrum.FIRSTX < spectrum.LASTX) {
    refuse(in_quotes(path) + " runs from " + shortest_text(spectrum.FIRSTX) + " up to " +
           shortest_text(spectrum.LASTX) + " cm-1; it must run from high to low wavenumber");
  }
}

/// Two pairs give the same line in either order, and a wavenumber may stand twice at a jump.
void check_order(const std::string& what, std::span<const Single> wavenumbers) {
  if (wavenumbers.size() < 3) return;
  for (std::size_t j = 1; j < wavenumbers.size(); ++j) {
    // 3000, 2000, 2000, 1000 passes, with a jump at 2000; 3000, 2000, 2500 is refused at its third
    // value.
    if (wavenumbers[j] > wavenumbers[j - 1]) {
      refuse("the " + what + " must run from high to low wavenumber, but " +
             shortest_text(wavenumbers[j]) + " follows " + shortest_text(wavenumbers[j - 1]));
    }
  }
}

void check_settings(const Parameters& given) {
  // With a material code the window table is not read, so NWTAB and WTX are left unchecked. Where
  // a table is used, its count is checked first, because taking more elements with first() than
  // the array holds is undefined.
  if (given.IWTYPE == 0) {
    check_count("window table pairs", given.NWTAB, 2, most_window_pairs);
    check_order("window table", std::span(given.WTX).first(given.NWTAB));
  }
  check_count("polarisation table pairs", given.NPTAB, 0, most_polarisation_pairs);
  check_order("polarisation table", std::span(given.PTX).first(given.NPTAB));
  if (given.PATHL < 0) {
    refuse("the path length PATHL is " + shortest_text(given.PATHL) + "; it must be above 0");
  }
  if (given.MODE == 1 && given.REFPT <= 0) {
    refuse("the reference wavenumber REFPT is " + shortest_text(given.REFPT) +
           "; it must be above 0");
  }
}

}  // namespace

// The text gets its closing full stop here, so reasons are passed without one.
void refuse(const std::string& reason) {
  throw Refusal{'\n' + X<2>() + "Run refused: " + reason + '.'};
}

void check_report_name(const Run& run) { check_not_an_input(run, "report", run.names.OUTNAM); }

void check_n_file_size(const Run& run) {
  if (exceeds_capacity(run.n_spectrum)) {
    throw Refusal{free_form({"INPUT N FILE TOO LARGE. MAX. NUMBER OF POINTS ", most_points})};
  }
}

// Needs the tables and the absorbance spectrum to have been read. The size comes first, before the
// points of the spectrum are examined.
void check_inputs(const Run& run) {
  if (exceeds_capacity(run.absorbance)) {
    throw Refusal{free_form({"INPUT FILE TOO LARGE. MAX. NUMBER OF POINTS ", most_points})};
  }
  check_reference_points(run);
  check_grid(run.absorbance_path, run.absorbance);
  if (run.NFREAD) check_grid(run.n_path, run.n_spectrum);
  check_settings(run.given);
  check_result_names(run);
}

void check_n_file_matches(const Run& run) {
  const Single DELXN = spacing(run.n_spectrum);
  const Single FIRSTXN = run.n_spectrum.FIRSTX;
  const Single LASTXN = run.n_spectrum.LASTX;
  if (std::abs(DELXN - spacing(run.absorbance)) > tolerance) {
    throw Refusal{'\n' + X<2>() + "Spacings in absorbance and n files are different. " +
                  "Correct and rerun."};
  }
  // Both spectra fall, so the n file must start no lower and end no higher than the absorbance
  // file, within the tolerance. For absorbance from 4000 to 400, n from 3999.995 to 400.005
  // passes, while n that starts at 3999.95 is refused.
  if (run.absorbance.FIRSTX - FIRSTXN > tolerance || LASTXN - run.absorbance.LASTX > tolerance) {
    throw Refusal{'\n' + X<2>() + "N file is too small, correct and rerun."};
  }
}

// WNIDX[i] and NU[i] must both be filled in before the call.
void check_window_index(const Run& run, int i) {
  if (run.WNIDX[i] <= 0) {
    refuse("the window index is " + shortest_text(run.WNIDX[i]) + " at " +
           shortest_text(run.kk.NU[i]) + " cm-1; it must be above 0");
  }
}

void check_no_measurement_is_replaced(const Run& run) {
  check_each_result(run, [](const std::string& what, const std::string& output) {
    const auto units = peek_at_units(output);
    // Results are written with result_units, so a rerun may replace its own earlier files. A name
    // for which no units are found passes as well.
    if (units && *units != result_units) {
      refuse("the " + what + " would replace " + in_quotes(output) +
             ", which is no earlier result: its units codes are " + to_string(units->XTYPE) +
             " and " + to_string(units->YTYPE) + ". Move that file away and rerun");
    }
  });
}

}  // namespace ir::nksolv
