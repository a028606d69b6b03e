#pragma once

namespace ir {

/// A reading of the system clock in local time.
struct ClockTime {
  int year;   // all four digits
  int month;  // 1 to 12
  int day;    // 1 to 31
  int hour;
  int minute;
  int second;
  int hundredths;
};

ClockTime read_clock();

}  // namespace ir
