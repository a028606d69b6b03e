/*
 * Pins down the arithmetic types and functions: where rounding happens, which failures are
 * reported and under what name, and how truncation treats numbers that no int can hold.
 */
#include <climits>

#include "arithmetic/elementary.h"
#include "arithmetic/precision.h"
#include "tests/support/scratch.h"

namespace ir::test {
namespace {

TEST(Precision, EvaluatesWideAndRoundsOnlyWhenStoring) {
  const Single big = 0x1p60;
  const Single one = 1;
  // 2^60 + 1 needs 61 significant bits and a double has 53, so the 1 survives only in a wider
  // format.
  EXPECT_EQ(Single(big + one - big), 1);  // 0 in single and in double arithmetic
  const Single stored = big + one;
  EXPECT_EQ(stored - big, 0);
  EXPECT_EQ(Single(0.1), 0.1f);
}

TEST(Precision, NamesEachArithmeticFailure) {
  const Single zero = 0;
  const Single huge = 3e38;
  EXPECT_THAT([&] { return Single(huge / zero); }, FailsWith("division by zero"));
  EXPECT_THAT([&] { return Single(zero / zero); }, FailsWith("invalid operation"));
  EXPECT_THAT([&] { return Single(-huge * 2); }, FailsWith("overflow"));
  EXPECT_THAT([] { return square_root(-1e-30); }, FailsWith("sqrt"));
  EXPECT_THAT([] { return decadic_log(0); }, FailsWith("log10"));
  // e^89 is about 4.5e38, just above the largest single-precision number.
  EXPECT_THAT([] { return exponential(89); }, FailsWith("exp"));
}

TEST(Precision, UnderflowIsNoFailure) {
  const Single tiny = 1e-30;
  // 1e-60 is far below the smallest single-precision number, so it is stored as 0.
  EXPECT_EQ(Single(tiny * tiny), 0);
  EXPECT_EQ(Single(exponential(-1e30)), 0);
}

TEST(Precision, TruncatesTowardZeroAndNeverOutOfRange) {
  EXPECT_EQ(truncated(12.7), 12);
  EXPECT_EQ(truncated(-5.9), -5);
  EXPECT_EQ(truncated(1e30), INT_MAX);
  EXPECT_EQ(truncated(-1e30), INT_MIN);
}

}  // namespace
}  // namespace ir::test
