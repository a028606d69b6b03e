// How the quick sum works.
//
// The sources are cut into stretches. Seen from a pole t far away, a stretch of squares x around a
// centre c has the rapidly converging series
//
//     sum of y / (x - t)  =  -1 / (t - c) * sum over p of [sum of y (x - c)^p] / (t - c)^p,
//
// whose moments, in brackets, serve all targets. Only the few stretches near a pole are added term
// by term. All this is done in double precision, beside a bound on the sum of the terms' absolute
// values, from which follows how far the estimate can lie from the plain sum.
#include "arithmetic/alternate_sum.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

// Where the toolchain can, a function so marked is compiled for several vector widths, and the
// processor's widest is chosen when the program starts.
#ifdef HAVE_TARGET_CLONES
#define FOR_EACH_VECTOR_WIDTH __attribute__((target_clones("avx512f", "avx", "default")))
#else
#define FOR_EACH_VECTOR_WIDTH
#endif

namespace ir {
namespace {

constexpr int most_stretches = 64;
constexpr int shortest_stretch = 32;

/// The series is used for poles at least 4 radii from the centre, where it converges like 4^-p.
constexpr double far_radii = 4;
constexpr int series_terms = 24;
constexpr double series_remainder = 0x1p-48;  // 4^-24

/// So many targets are estimated at once, in loops that the compiler can vectorise.
constexpr int lanes = 32;
using Lanes = std::array<double, lanes>;

struct Stretch {
  Points sources;
  double centre;                             // of their squares
  double radius;                             // no square lies further from the centre
  double weight;                             // sum of |y|
  std::array<double, series_terms> moments;  // sum of y ((x - centre) / radius)^p
};

struct Estimates {
  Lanes poles{};
  Lanes sums{};
  Lanes magnitudes{};  // at least the sum of the terms' absolute values
};

Stretch summarise(const Integrand& integrand, Points sources) {
  const auto square = [&](int n) { return integrand.squares[index_of(sources, n)].raw(); };
  Stretch stretch{.sources = sources,
                  .centre = (square(0) + square(count(sources) - 1)) / 2,
                  .radius = std::numeric_limits<double>::min(),
                  .weight = 0,
                  .moments = {}};
  for (int n = 0; n < count(sources); ++n) {
    stretch.radius = std::max(stretch.radius, std::abs(square(n) - stretch.centre));
  }
  for (int n = 0; n < count(sources); ++n) {
    const double place = (square(n) - stretch.centre) / stretch.radius;
    double term = integrand.numerators[index_of(sources, n)].raw();
    stretch.weight += std::abs(term);
    for (double& moment : stretch.moments) {
      moment += term;
      term *= place;
    }
  }
  return stretch;
}

FOR_EACH_VECTOR_WIDTH
void add_series(const Stretch& stretch, Estimates& estimates) {
  Lanes reciprocals;
  Lanes ratios;
  Lanes series{};
  for (int lane = 0; lane < lanes; ++lane) {
    reciprocals[lane] = 1 / (estimates.poles[lane] - stretch.centre);
    ratios[lane] = stretch.radius * reciprocals[lane];
  }
  for (int p = series_terms - 1; p >= 0; --p) {
    for (int lane = 0; lane < lanes; ++lane) {
      series[lane] = series[lane] * ratios[lane] + stretch.moments[p];
    }
  }
  const double weight = stretch.weight * far_radii / (far_radii - 1);
  for (int lane = 0; lane < lanes; ++lane) {
    estimates.sums[lane] -= series[lane] * reciprocals[lane];
    estimates.magnitudes[lane] += weight * std::abs(reciprocals[lane]);
  }
}

/// A zero divisor leaves an infinity or a NaN in its own lane, and the plain sum then meets it too.
FOR_EACH_VECTOR_WIDTH
void add_terms(const Integrand& integrand, Points sources, Estimates& estimates) {
  const Lanes poles = estimates.poles;
  Lanes sums{};
  Lanes magnitudes{};
  for (int n = 0; n < count(sources); ++n) {
    const double x = integrand.squares[index_of(sources, n)].raw();
    const double y = integrand.numerators[index_of(sources, n)].raw();
    for (int lane = 0; lane < lanes; ++lane) {
      const double term = y / (x - poles[lane]);
      sums[lane] += term;
      magnitudes[lane] += std::abs(term);
    }
  }
  for (int lane = 0; lane < lanes; ++lane) {
    estimates.sums[lane] += sums[lane];
    estimates.magnitudes[lane] += magnitudes[lane];
  }
}

/// Idle lanes repeat the last target.
Estimates estimate(const Integrand& integrand, std::span<const Stretch> stretches, Points targets) {
  Estimates estimates;
  for (int lane = 0; lane < lanes; ++lane) {
    const int n = std::min(lane, count(targets) - 1);
    estimates.poles[lane] = integrand.squares[index_of(targets, n)].raw();
  }
  const auto [lowest, highest] = std::ranges::minmax(estimates.poles);
  for (const Stretch& stretch : stretches) {
    const double distance = std::max(lowest - stretch.centre, stretch.centre - highest);
    if (distance >= far_radii * stretch.radius) {
      add_series(stretch, estimates);
    } else {
      add_terms(integrand, stretch.sources, estimates);
    }
  }
  return estimates;
}

/// How far an estimate can lie from the plain sum, as a share of its magnitude.
///
/// This counts the roundings that one term passes through. Each is worth half an epsilon, so a
/// factor of two is left to spare. The operands stem from singles, so nothing overflows, and
/// nothing that matters underflows.
Extended relative_bound(int terms, int stretch_length) {
  constexpr int in_series = 8;  // 4 + 8p in the pth power, which counts with the weight 4^-p
  const int in_estimate = in_series + stretch_length + most_stretches;
  const int in_plain_sum = 2 + terms;
  return series_remainder + in_estimate * std::numeric_limits<double>::epsilon() +
         in_plain_sum * std::numeric_limits<Extended>::epsilon();
}

Extended scaled(const Integrand& integrand, Extended sum) {
  return integrand.factor * sum + integrand.offset;
}

/// The result that every sum within `error` of `sum` gives, if they all give the same. Scaling and
/// rounding are monotonic, so the two ends speak for all between them.
std::optional<Single> certain_result(const Integrand& integrand, Extended sum, Extended error) {
  const auto one_end = static_cast<float>(scaled(integrand, sum - error));
  const auto other_end = static_cast<float>(scaled(integrand, sum + error));
  const bool same =
      std::bit_cast<std::uint32_t>(one_end) == std::bit_cast<std::uint32_t>(other_end);
  if (!same || !std::isfinite(one_end)) return std::nullopt;
  return Single(one_end);
}

Single plain_result(const Integrand& integrand, Points sources, int i) {
  const Extended pole = integrand.squares[i];
  Extended sum = 0;
  for (int n = 0; n < count(sources); ++n) {
    const int j = index_of(sources, n);
    sum += integrand.numerators[j] / (integrand.squares[j] - pole);
  }
  return scaled(integrand, sum);
}

/// Up to `length` of the points, from the `n`th on.
Points slice(Points points, int n, int length) {
  const int first = points.first + n * points.step;
  return {first, std::min(points.last, first + (length - 1) * points.step), points.step};
}

}  // namespace

void plain_alternate_sum(const Integrand& integrand, Sums sums, std::span<Single> results) {
  for (int n = 0; n < count(sums.targets); ++n) {
    const int i = index_of(sums.targets, n);
    results[i] = plain_result(integrand, sums.sources, i);
  }
}

int alternate_sum(const Integrand& integrand, Sums sums, std::span<Single> results) {
  const int terms = count(sums.sources);
  const int length = std::max(shortest_stretch, (terms + most_stretches - 1) / most_stretches);
  std::array<Stretch, most_stretches> storage;
  const auto stretches = std::span(storage).first((terms + length - 1) / length);
  for (int s = 0; s < std::ssize(stretches); ++s) {
    stretches[s] = summarise(integrand, slice(sums.sources, s * length, length));
  }

  const Extended bound = relative_bound(terms, length);
  int done_plainly = 0;
  for (int n = 0; n < count(sums.targets); n += lanes) {
    const Points targets = slice(sums.targets, n, lanes);
    const Estimates estimates = estimate(integrand, stretches, targets);
    for (int lane = 0; lane < count(targets); ++lane) {
      const int i = index_of(targets, lane);
      const auto certain =
          certain_result(integrand, estimates.sums[lane], bound * estimates.magnitudes[lane]);
      results[i] = certain ? *certain : plain_result(integrand, sums.sources, i);
      if (!certain) ++done_plainly;
    }
  }
  return done_plainly;
}

}  // namespace ir
