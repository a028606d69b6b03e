// The lines of a CELTHK report in their order. Some of them go to the console as well.
#pragma once

#include <span>
#include <string>

#include "cell_thickness/run.h"
#include "files/file.h"
#include "text/run_header.h"

namespace ir::celthk {

void report_heading(File& IRPT);
void report_spectrum(File& IRPT, const RUNHDR& header, Single FIRSTX, const Tables& tables);

/// The lines that say why a run is given up.
std::string termination_lines(const std::string& reason);
void report_unusable_point(File& IRPT, int IWAVE, bool on_baseline);
void report_tables(File& IRPT, const Tables& tables);

void report_quadratic_fit(File& IRPT);
void report_imaginary_roots(File& IRPT);
void report_full_table(File& IRPT, Pass IPASS);
void report_too_few_extrema(File& IRPT, Pass IPASS, int found);

/// Lists the extrema, each with its fringe order `FORDER`.
void LSTEXT(std::span<const Extremum> EXTAB, std::span<const Single> FORDER, const Search& search,
            File& IRPT);
void report_pairs(File& IRPT, Pass IPASS, const Pairs& pairs);

/// The mean of the two passes in cm and in micrometres.
void report_average(File& IRPT, Single THKAVG, Single THKUM);

}  // namespace ir::celthk
