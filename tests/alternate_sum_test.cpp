/*
 * Compares `alternate_sum` with `plain_alternate_sum`, which it must match bit for bit.
 * `problem_on` builds the terms from a function on a grid, and `add_cancelling_pairs` makes them
 * hard to add. `expect_same_bits` runs both sums and returns the number of fallbacks, which two of
 * the tests hold within bounds.
 */
#include "arithmetic/alternate_sum.h"

#include <bit>
#include <cfenv>
#include <functional>
#include <random>
#include <vector>

#include "tests/support/scratch.h"

namespace ir::test {
namespace {

struct Problem {
  std::vector<Single> numerators;
  std::vector<Double> squares;
};

Problem problem_on(const synthetic::Grid& grid, const std::function<double(double)>& numerator) {
  Problem problem;
  for (int i = 0; i < grid.count; ++i) {
    const Single nu = wavenumber(grid, i);
    problem.numerators.emplace_back(numerator(static_cast<double>(nu)));
    problem.squares.emplace_back(nu * nu);
  }
  return problem;
}

/// Puts huge terms that cancel in pairs among the first `points`. Between them a double loses what
/// the small ones add.
void add_cancelling_pairs(Problem& problem, int points, double size) {
  // Points j and j + 4 have the same parity, so both enter the same alternate sum. Their equal
  // squares and opposite numerators make the two terms cancel exactly.
  for (int j = 0; j + 4 < points; j += 8) {
    problem.squares[j + 4] = problem.squares[j];
    problem.numerators[j] = size;
    problem.numerators[j + 4] = -size;
  }
}

/// Returns how many targets fell back to the plain sum.
int expect_same_bits(const Problem& problem, Sums sums, Single offset = 0) {
  const Integrand integrand{problem.numerators, problem.squares, 0.6139, offset};
  // Both arrays start at 77, so a result that only one of the sums writes shows up as a
  // difference.
  std::vector<Single> quick(problem.squares.size(), 77);
  std::vector<Single> plain = quick;
  const int fallen_back = alternate_sum(integrand, sums, quick);
  plain_alternate_sum(integrand, sums, plain);
  // Bits tell -0 from +0, which == does not.
  const auto bits = [](Single value) { return std::bit_cast<std::uint32_t>(value.raw()); };
  EXPECT_TRUE(std::ranges::equal(quick, plain, {}, bits, bits))
      << problem.squares.size() << " points, targets from " << sums.targets.first;
  return fallen_back;
}

TEST(AlternateSum, QuickEqualsPlainBitForBit) {
  std::mt19937 random(7);
  // Uniform from -1 to just below 1; the fixed seed repeats the same numbers in each run.
  const auto noise = [&](double) { return random() / 0x1p31 - 1; };
  // A smooth band, zeros alone, plain noise, and noise whose size ranges over some 180 powers of
  // two.
  const std::function<double(double)> numerators[] = {
      [](double nu) { return nu / (1 + std::pow((nu - 1500) / 20, 2)); },
      [](double) { return 0; },
      noise,
      [&](double nu) { return std::ldexp(noise(nu), static_cast<int>(90 * noise(nu))); },
  };
  for (const auto& numerator : numerators) {
    for (const int N : {1, 2, 3, 4, 5, 63, 66, 67, 131, 4099}) {
      for (const auto& [first, last] : {std::pair{4000.0, 0.0}, {400.0, 4000.0}, {900.3, -377.0}}) {
        const Problem problem = problem_on({first, last, N}, numerator);
        expect_same_bits(problem, {{2, N}, {1, N}});
        expect_same_bits(problem, {{1, N}, {2, N}}, 1.33);
        expect_same_bits(problem, {{2, N, 100}, {41, N}});
      }
    }
  }
}

TEST(AlternateSum, FallsBackWhereTheTermsCancelAndHardlyElsewhere) {
  constexpr int N = 6001;
  const Sums sums{{2, N}, {1, N}};
  Problem problem = problem_on({4000, 400, N}, [](double nu) { return std::sin(nu / 50); });
  // There are 3000 targets, the even points, so fewer than one in a hundred may fall back.
  EXPECT_LT(expect_same_bits(problem, sums), 30);

  add_cancelling_pairs(problem, N, 1e9);
  EXPECT_GT(expect_same_bits(problem, sums), 1000);
}

TEST(AlternateSum, FallsBackWhereOnlyDistantTermsCancel) {
  // All sources lie above 3800 cm-1 and all poles below 2000, so every term goes into a series.
  Problem problem = problem_on({4000, 400, 3601}, [](double nu) { return std::sin(nu / 50); });
  add_cancelling_pairs(problem, 200, 1e12);
  // The even points from 2002 to 3600 are 800 targets, so every one must fall back.
  EXPECT_EQ(expect_same_bits(problem, {{2002, 3600}, {1, 199}}), 800);
}

TEST(AlternateSum, FailsAsThePlainSumDoesAndOnlyThen) {
  Problem problem = problem_on({299, 0, 300}, [](double) { return 1; });
  std::vector<Single> results(300);
  const auto sum = [&](Single factor) {
    alternate_sum({problem.numerators, problem.squares, factor}, {{1, 5}, {2, 300}}, results);
  };
  // Clears flags left by earlier arithmetic, which would otherwise be blamed on the sum.
  std::feclearexcept(FE_ALL_EXCEPT);
  sum(1);  // three targets, many idle lanes, and a source at 0 cm-1
  EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), 0);

  // The numerator and the factor each fit a Single, but their product of 1e60 is far beyond its
  // limit of about 3.4e38.
  problem.numerators[1] = 1e30;
  EXPECT_THAT([&] { sum(1e30); }, FailsWith("overflow"));
  // Index 249 is point 250, a source, and index 2 is point 3, a target; equal squares make their
  // denominator zero.
  problem.squares[249] = problem.squares[2];
  EXPECT_THAT([&] { sum(1); }, FailsWith("division by zero"));
}

}  // namespace
}  // namespace ir::test
