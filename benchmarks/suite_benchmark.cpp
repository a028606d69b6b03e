/*
 * Times the two heavy computations of the suite: the alternate sums behind a Kramers-Kronig
 * transform, and the cell model evaluated along a full spectrum. The input is computed from one
 * synthetic liquid before the timed loop starts, so that only the computation is measured. Both
 * versions of the sum get the same data and sizes, which makes their times comparable.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "arithmetic/alternate_sum.h"
#include "optical_constants/cell_model.h"
#include "optical_constants/kramers_kronig.h"
#include "synthetic/optics.h"
#include "synthetic/spectrum.h"

namespace {

using namespace ir;

const synthetic::Liquid liquid{1.45, {{2950, 30, 0.03}, {1720, 20, 0.07}, {1200, 25, 0.05}}};

/// A whole transform from k to n: both parities.
template <auto sum>
void transform(benchmark::State& state) {
  const auto NP = static_cast<int>(state.range(0));
  std::vector<Single> numerators;
  std::vector<Double> squares;
  for (int i = 0; i < NP; ++i) {
    // Rounded to single precision, as the wavenumbers of the transforms are.
    const double nu = static_cast<float>(synthetic::wavenumber({6400, 400, NP}, i));
    numerators.emplace_back(nu * complex_index(liquid, nu).imag());
    squares.emplace_back(nu * nu);
  }
  // 4/pi times the approximate spacing of the 6000 cm-1 range; 500 points give about 15.28.
  const Integrand integrand{numerators, squares, 1.2732 * 6000 / NP};
  std::vector<Single> results(NP);
  while (state.KeepRunning()) {
    // Even targets first, then odd ones, so each pass fills all of `results`.
    sum(integrand, {.targets = {2, NP}, .sources = {1, NP}}, results);
    sum(integrand, {.targets = {1, NP}, .sources = {2, NP}}, results);
    // Keeps the compiler from dropping sums whose results are never read.
    benchmark::DoNotOptimize(results.data());
  }
}

/// One pass over a full spectrum, with an angle. `WEDGE` is in cm.
void cell_model(benchmark::State& state, bool absorbing, Single WEDGE) {
  std::vector<nksolv::Point> points;
  for (int i = 0; i < nksolv::most_points; ++i) {
    const double nu = synthetic::wavenumber({6400, 600, nksolv::most_points}, i);
    const std::complex<double> N = complex_index(liquid, nu);
    // `absorbing` changes `k` alone; `n` is the same in both cases.
    points.push_back(
        {.nu = nu, .POLS = 0.5, .NW = 1.52, .n = N.real(), .k = absorbing ? N.imag() : 0});
  }
  const nksolv::Cell cell{.ANGLE = 0.06, .PATHL = 8e-4, .WEDGE = WEDGE};
  while (state.KeepRunning()) {
    for (const nksolv::Point& point : points) benchmark::DoNotOptimize(CELLABS(cell, point));
  }
}

// The work grows with the square of the size: 12000 points need 36 times the terms of 2000. The
// largest size is the capacity of the batch transform.
void sizes(benchmark::internal::Benchmark* run) {
  run->Arg(500)->Arg(2000)->Arg(12000)->Arg(18673)->Unit(benchmark::kMillisecond);
}

BENCHMARK(transform<plain_alternate_sum>)->Apply(sizes);
BENCHMARK(transform<alternate_sum>)->Apply(sizes);
// The four cases combine a liquid with or without absorption and a wedge of 0.3 micrometres or
// none.
BENCHMARK_CAPTURE(cell_model, transparent_wedge, false, 3e-5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cell_model, transparent_no_wedge, false, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cell_model, absorbing_wedge, true, 3e-5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cell_model, absorbing_no_wedge, true, 0)->Unit(benchmark::kMillisecond);

}  // namespace
