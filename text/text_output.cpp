/*
 * Writes lines to reports and the console; `write_and_show` and `announce` both leave the file's
 * line ends to `write_lines`.
 */
#include "text/text_output.h"

#include <cstdio>

#include "process/console.h"

namespace ir {

File open_report(const std::string& path) {
  File report = open_file(path, "wb");
  // Must precede any other operation on the stream.
  std::setvbuf(report.stream.get(), nullptr, _IONBF, 0);
  return report;
}

void write_lines(File& file, std::string_view lines) {
  std::string bytes;
  for (const char c : lines) {
    // The text "a\nb" becomes a, CR LF, b, and the final CR LF follows below.
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  write_bytes(file, bytes + "\r\n");
}

void write_and_show(File& report, std::string_view lines) {
  write_lines(report, lines);
  show(lines);
}

void announce(const Refusal& refusal, File& report) {
  if (refusal.shown != Refusal::Shown::in_report_only) show(refusal.lines);
  if (refusal.shown != Refusal::Shown::on_console_only && report.stream) {
    write_lines(report, refusal.lines);
  }
}

}  // namespace ir
