// What NKSOLV puts out: laid-out console lines, the lines of a report in their order, and spectra.
#pragma once

#include <string>
#include <string_view>

#include "optical_constants/run.h"

namespace ir::nksolv {

void show_heading();

/// `text`, then the minutes, seconds and hundredths of the time of day.
void show_time(std::string_view text);

void report_heading(File& report);
void report_mode(File& report, const Parameters& given);
void report_titles(File& report, const RUNHDR& header);
void report_baseline_choice(File& report, int IWRTA);
void report_unusual_spacing(File& report, Single DELX);
void report_cell(Run& run);

void report_pass(File& report, int ITER);
void report_correction_heading(File& report);
void report_correction(File& report, Single wavenumber, Single correction);
void report_mean_change(File& report, Single DEVK);
void report_divergence(File& report);
void report_exhaustion(File& report);

/// Writes a spectrum in the format and with the bounds of the run's absorbance file.
void write_result(const Run& run, const std::string& name, PointArray& values);

}  // namespace ir::nksolv
