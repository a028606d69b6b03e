/*
 * Forms the Kramers-Kronig sums and turns them into n or k. Tables of `Sums` say which targets are
 * summed over which sources; `form_sums` prepares the arrays and works through such a table, and
 * `finish` fills the ends and scales the result. `find_zero_divisor` goes through the same tables,
 * so a change to them changes the check as well. A transform from k to n overwrites `Y`, so it
 * cannot be repeated on the same arrays.
 */
#include "batch_transform/transforms.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "batch_transform/log.h"

namespace ir::btrans {
namespace {

constexpr int sampling_step = 100;
constexpr int window_length = 200;

// The last point of all has neighbours on one side only and is left to `finish`. With 500 points
// and none appended this is 499; with 10 appended it is 500.
int last_target(const Grid& grid) { return grid.NPT == grid.NP ? grid.NP - 1 : grid.NP; }

// Even targets take odd sources and odd targets even ones, so no point is its own source.
std::array<Sums, 2> sums_of_KKT(const Grid& grid) {
  const int ILAST = last_target(grid);
  return {{{.targets = {2, ILAST}, .sources = {1, grid.NPT}},
           {.targets = {3, ILAST}, .sources = {2, grid.NPT}}}};
}

// With `ICRIT` 202 and 1000 points, points 2, 102 and 202 are sampled, 202 to 402 are summed over
// the whole spectrum, and from 403 on the sources start at 202 for odd targets and at 201 for even
// ones.
std::array<Sums, 5> sums_of_KKTM(const Grid& grid, int ICRIT) {
  const int NPT = grid.NPT;
  const int ILAST = last_target(grid);
  const int beyond = ICRIT + window_length;
  const int W = std::min(beyond, NPT);
  return {{{.targets = {2, ICRIT, sampling_step}, .sources = {1, NPT}},
           {.targets = {ICRIT, W}, .sources = {1, NPT}},
           {.targets = {ICRIT + 1, W}, .sources = {2, NPT}},
           {.targets = {beyond + 1, ILAST}, .sources = {ICRIT, NPT}},
           {.targets = {beyond + 2, ILAST}, .sources = {ICRIT - 1, NPT}}}};
}

void tabulate_wavenumbers(const Grid& grid, Arrays& arrays) {
  Extended nu = grid.FIRSTX;
  for (int i = 0; i < grid.NPT; ++i, nu += grid.DX) {
    arrays.NU[i] = nu;
    // Near 4000 cm-1 the square is about 16000000, where singles lie 1 apart. A step of 0.00005
    // changes it by only 0.4, and two points get the same square.
    arrays.NU2[i] = Single(nu * nu);
  }
}

void form_sums(int IDIR, const Grid& grid, std::span<const Sums> all_sums, Arrays& arrays) {
  constexpr double four_over_pi = 1.2732395447;
  // The factor is 4/pi rather than 2/pi because each sum takes every second point, which doubles
  // the spacing.
  const Single C = std::abs(grid.DX) * four_over_pi;
  tabulate_wavenumbers(grid, arrays);
  if (IDIR == 0) {
    for (int i = 0; i < grid.NPT; ++i) arrays.Y[i] = arrays.Y[i] * arrays.NU[i];
  }
  for (const Sums& sums : all_sums) KKSUM(sums, arrays, C);
}

/// Fills the points between point `L` and point `K` with a line that rises by `D`.
void fill_between(std::span<Single> YOUT, int L, int K, Extended D) {
  // From point 2 to point 102 with a rise of 0.5, point 52 gets 0.25 more than point 2. If `L`
  // equals `K` the loop does not run, so nothing is divided by zero.
  for (int M = L + 1; M < K; ++M) YOUT[M - 1] = YOUT[L - 1] + (M - L) * D / (K - L);
}

// Needs the sums at the sampled points and at `ICRIT` to be in place. For an `ICRIT` of 250 the
// samples are 2, 102 and 202, and the last stretch runs from 202 to 250.
void interpolate_samples(std::span<Single> YOUT, int ICRIT) {
  int L = 2;
  for (int K = L + sampling_step; K <= ICRIT; L = K, K += sampling_step) {
    fill_between(YOUT, L, K, YOUT[K - 1] - YOUT[L - 1]);
  }
  // Only this last rise is rounded to single precision.
  fill_between(YOUT, L, ICRIT, Single(YOUT[ICRIT - 1] - YOUT[L - 1]));
}

void finish(int IDIR, Single RNINF, const Grid& grid, Arrays& arrays) {
  auto& YOUT = arrays.YOUT;
  // The ends are copied before the scaling below, so for n to k each is multiplied by its own
  // wavenumber.
  YOUT[0] = YOUT[1];
  if (grid.NPT == grid.NP) YOUT[grid.NP - 1] = YOUT[grid.NP - 2];
  for (int i = 0; i < grid.NP; ++i) {
    YOUT[i] = IDIR == 0 ? RNINF + YOUT[i] : -(YOUT[i] * arrays.NU[i]);
  }
}

std::optional<Single> find_zero_divisor(std::span<const Sums> all_sums, const Arrays& arrays) {
  // Room for the largest set of sources, the odd points 1 to 18673, which are 9337.
  std::array<double, (most_points + 1) / 2> storage;
  for (const auto& [targets, sources] : all_sums) {
    const auto squares = std::span(storage).first(count(sources));
    for (int n = 0; n < count(sources); ++n) squares[n] = arrays.NU2[index_of(sources, n)].raw();
    std::sort(squares.begin(), squares.end());
    for (int n = 0; n < count(targets); ++n) {
      const int i = index_of(targets, n);
      // Only exactly equal squares give a zero divisor, so an exact search is enough, and sorting
      // spares comparing every pair.
      if (std::ranges::binary_search(squares, arrays.NU2[i].raw())) return arrays.NU[i];
    }
  }
  return std::nullopt;
}

}  // namespace

void KKSUM(Sums sums, Arrays& arrays, Single C) {
  alternate_sum({.numerators = arrays.Y, .squares = arrays.NU2, .factor = C}, sums, arrays.YOUT);
}

void KKT(int IDIR, Single RNINF, const Grid& grid, Arrays& arrays) {
  show_transform_start("KKT");
  form_sums(IDIR, grid, sums_of_KKT(grid), arrays);
  show_transform_end();
  finish(IDIR, RNINF, grid, arrays);
}

void KKTM(int IDIR, Single RNINF, int ICRIT, const Grid& grid, Arrays& arrays) {
  show_transform_start("KKTM");
  form_sums(IDIR, grid, sums_of_KKTM(grid, ICRIT), arrays);
  interpolate_samples(arrays.YOUT, ICRIT);
  show_transform_end();
  finish(IDIR, RNINF, grid, arrays);
}

// Needs only the grid, not `Y`, so it can run before the spectrum is shifted or extended.
std::optional<Single> find_zero_divisor(const Grid& grid, std::optional<int> ICRIT,
                                        Arrays& arrays) {
  tabulate_wavenumbers(grid, arrays);
  return ICRIT ? find_zero_divisor(sums_of_KKTM(grid, *ICRIT), arrays)
               : find_zero_divisor(sums_of_KKT(grid), arrays);
}

}  // namespace ir::btrans
