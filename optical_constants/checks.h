// What a run must pass before it is computed. Each check throws a `Refusal`.
#pragma once

#include <string>

#include "optical_constants/run.h"

namespace ir::nksolv {

/// How far two wavenumbers or spacings may differ and still count as the same, cm-1.
constexpr float tolerance = 0.01f;

/// Gives up the run, with `reason` on the console and in the report.
[[noreturn]] void refuse(const std::string& reason);

/// The report must not take the place of an input.
void check_report_name(const Run& run);

void check_n_file_size(const Run& run);

/// The spectra, each by itself, the settings and tables, and the names of the results.
void check_inputs(const Run& run);

/// The n spectrum must have the absorbance spectrum's spacing and cover its range.
void check_n_file_matches(const Run& run);

/// At index `i` of the grid.
void check_window_index(const Run& run, int i);

/// An SPC spectrum that bears a result's name but other units codes is not NKSOLV's to replace.
void check_no_measurement_is_replaced(const Run& run);

}  // namespace ir::nksolv
