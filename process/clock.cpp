/*
 * Splits one reading of the system clock into local calendar fields and hundredths.
 */
#include "process/clock.h"

#include <chrono>
#include <ctime>

namespace ir {

ClockTime read_clock() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  // Rounding down keeps the remainder between 0 and 1 s: 0.987 s over gives 98 hundredths.
  const auto whole_seconds = floor<seconds>(now);
  const std::time_t time = system_clock::to_time_t(whole_seconds);
  const std::tm local = *std::localtime(&time);
  return {.year = local.tm_year + 1900,
          .month = local.tm_mon + 1,
          .day = local.tm_mday,
          .hour = local.tm_hour,
          .minute = local.tm_min,
          .second = local.tm_sec,
          .hundredths = static_cast<int>((now - whole_seconds) / 10ms)};
}

}  // namespace ir
