// The lines of refmarks.out and refmarks.tab.
#pragma once

#include <string>

#include "absorption_coefficients/results.h"
#include "files/file.h"

namespace ir::refmarks {

void report_anchor(File& report, const Parameters& given, const Results& results, int anchor);

void tabulate_heading(File& table);
void tabulate_anchor(File& table, const Parameters& given, const Results& results, int anchor);

/// Gives up the run, with `reason` on the console and in the report.
[[noreturn]] void refuse(const std::string& reason);

/// The same for a reason that follows the name of a spectrum.
[[noreturn]] void refuse(const FileName& spectrum, const std::string& reason);

}  // namespace ir::refmarks
