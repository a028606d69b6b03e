#include "cell_thickness/cubic_fit.h"

#include <array>
#include <cmath>

#include "arithmetic/elementary.h"
#include "cell_thickness/report.h"

namespace ir::celthk {
namespace {

/// The least-squares weights of one coefficient.
struct Weights {
  std::array<int, 7> pairs;  // of two points on either side of the centre, the outermost first
  int centre;
  int divisor;
};

struct FitRule {
  int m;  // points on each side of the centre
  Weights a0, a1, a2, a3;
};

constexpr FitRule nine_points = {.m = 4,
                                 .a0 = {{-21, 14, 39, 54}, 59, 231},
                                 .a1 = {{86, -142, -193, -126}, 0, 1188},
                                 .a2 = {{28, 7, -8, -17}, -20, 924},
                                 .a3 = {{-14, 7, 13, 9}, 0, 1188}};

constexpr FitRule fifteen_points = {
    .m = 7,
    .a0 = {{-78, -13, 42, 87, 122, 147, 162}, 167, 1105},
    .a1 = {{12922, -4121, -14150, -18334, -17842, -13843, -7506}, 0, 334152},
    .a2 = {{91, 52, 19, -8, -29, -44, -53}, -56, 12376},
    .a3 = {{-91, -13, 35, 58, 61, 49, 27}, 0, 47736}};

/// a0 + a1 x + a2 x^2 + a3 x^3, with x in points from the centre.
struct Cubic {
  Single a0, a1, a2, a3;
};

Cubic fit(Window WIN, const FitRule& rule) {
  // The even coefficients weight the sum of each pair, the odd ones its difference.
  const auto coefficient = [&](const Weights& weights, int sign) -> Single {
    Extended sum = weights.centre * WIN[window_centre];
    for (int k = 0; k < rule.m; ++k) {
      const int reach = rule.m - k;
      sum += weights.pairs[k] * (WIN[window_centre - reach] + sign * WIN[window_centre + reach]);
    }
    return sum / weights.divisor;
  };
  return {coefficient(rule.a0, +1), coefficient(rule.a1, -1), coefficient(rule.a2, +1),
          coefficient(rule.a3, -1)};
}

Minimum point_on(const Cubic& f, Single x) {
  return {.XOFF = x, .TFIT = ((f.a3 * x + f.a2) * x + f.a1) * x + f.a0};
}

bool is_near(const Minimum& point) { return std::abs(point.XOFF) <= 4; }

}  // namespace

Minimum CUBFIT(Window WIN, int ISMOOTH, File& IRPT) {
  const Cubic f = fit(WIN, ISMOOTH == fifteen_point_fit ? fifteen_points : nine_points);
  if (std::abs(f.a3) <= 1.0E-9f) {
    report_quadratic_fit(IRPT);
    return f.a2 == 0 ? centre_of(WIN) : point_on(f, -f.a1 / (2 * f.a2));
  }

  // The stationary points are the roots of a1 + 2 a2 x + C3 x^2.
  const Single C3 = 3 * f.a3;
  const Single D = squared(f.a2) - f.a1 * C3;
  if (D < 0) {
    report_imaginary_roots(IRPT);
    return centre_of(WIN);
  }
  if (D == 0) return point_on(f, -f.a2 / C3);

  const Single S = square_root(D);
  const Minimum first = point_on(f, (-f.a2 + S) / C3);
  const Minimum second = point_on(f, (-f.a2 - S) / C3);
  if (is_near(first) && is_near(second)) return first.TFIT <= second.TFIT ? first : second;
  if (is_near(first)) return first;
  if (is_near(second)) return second;
  return centre_of(WIN);
}

}  // namespace ir::celthk
