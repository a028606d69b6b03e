#pragma once

#include <string>
#include <string_view>

#include "files/file.h"

namespace ir {

/// Creates or replaces a report, log or table. Each line is in the file as soon as it is written.
File open_report(const std::string& path);

/// Writes one line, or several separated by '\n', each with CR LF at its end.
void write_lines(File& file, std::string_view lines);

/// Writes the same lines to the report and to the console.
void write_and_show(File& report, std::string_view lines);

/// Thrown to give up one run or job. The driver catches it, announces it and goes on with the next.
struct Refusal {
  enum class Shown { everywhere, in_report_only, on_console_only };

  std::string lines;
  Shown shown = Shown::everywhere;
};

/// A run that was refused before its report could be opened is announced on the console alone.
void announce(const Refusal& refusal, File& report);

}  // namespace ir
