#include "absorption_coefficients/ideal_absorbance.h"

#include <array>
#include <cmath>
#include <complex>

#include "absorption_coefficients/picking.h"
#include "absorption_coefficients/report.h"
#include "arithmetic/elementary.h"
#include "spectra/window_index.h"
#include "text/numbers.h"

namespace ir::refmarks {
namespace {

/// The 5-point Gauss-Legendre rule on -1..1.
struct Node {
  double x, weight;
};
constexpr std::array<Node, 5> gauss_legendre = {{{0.90617984593866399, 0.23692688505618909},
                                                 {0.53846931010568309, 0.47862867049936647},
                                                 {0, 0.56888888888888889},
                                                 {-0.53846931010568309, 0.47862867049936647},
                                                 {-0.90617984593866399, 0.23692688505618909}}};

constexpr float largest_angle = 0.09599315f;  // 5.5 degrees
constexpr float two_pi = 6.283184f;           // a little short, and part of every result
constexpr float log10_of_4 = 0.60205996f;     // the weights of the two averages add up to 4

using Complex = std::complex<Extended>;
constexpr Complex one = 1;

/// `z` as it is after being stored as a pair of singles.
Complex stored(Complex z) { return {Single(z.real()), Single(z.imag())}; }

/// One ray: the cosine of its angle times the index of the medium.
struct Ray {
  Single c0;   // in air
  Single g;    // in the window
  Complex NC;  // in the layer
};

// For each face, `a` and `b` are the terms of Fresnel's reflection coefficient (a - b) / (a + b).

struct OuterFace {
  Single ts2, tb2;  // squared amplitude transmission coefficients into the window and out of it
  Single R;         // reflectance
};

OuterFace outer_face(Extended a, Extended b, const Ray& ray) {
  const Single common = 1 / squared(a + b);
  return {.ts2 = 4 * squared(ray.c0) * common,
          .tb2 = 4 * squared(ray.g) * common,
          .R = squared(a - b) * common};
}

struct LayerFace {
  Complex r;            // amplitude reflection coefficient from the window's side; -r from within
  Complex t_in, t_out;  // amplitude transmission coefficients into the layer and out of it
};

LayerFace layer_face(Complex a, Complex b, const Ray& ray) {
  const Complex DEN = stored(a + b);
  return {.r = stored((a - b) / DEN),
          .t_in = stored(2 * ray.g / DEN),
          .t_out = stored((ray.NC + ray.NC) / DEN)};
}

/// For one polarisation. `E1` is the phase factor of one way through the layer.
Single transmittance(const OuterFace& outer, const LayerFace& layer, Complex E1) {
  // The layer between two half-spaces of window: its reflections add by amplitude.
  const Complex E2 = stored(E1 * E1);
  const Complex Q = stored(-layer.r * E2);
  const Complex A = stored(one / (one + layer.r * Q));
  const Single RF = std::norm((layer.r + Q) * A);
  const Single TF = std::norm(layer.t_in * layer.t_out * E1 * A);

  // The reflections within the two windows add by intensity.
  const Single R = outer.R;
  const Single RC = (R - 2 * R * RF + RF) / (1 - R * RF);
  return outer.ts2 * TF * outer.tb2 / ((1 - R * RF) * (1 - RC * R));
}

/// The mean over both polarisations, at the angle `theta` and for a thickness `d` in cm.
Extended mean_transmittance(Single theta, Single nu, Complex N, Single nw, Single d) {
  const Single c0 = std::cos(theta);
  const Single s = std::sin(theta);
  const Single cw = square_root(1 - squared(s) * Single(1 / squared(nw)));
  const Complex sinS = stored(Complex(s) / N);
  const Complex cosS = stored(std::sqrt(one - sinS * sinS));
  const Ray ray{.c0 = c0, .g = nw * cw, .NC = stored(N * cosS)};

  const Complex delta = stored(two_pi * nu * d * ray.NC);
  const Complex E1 = stored(std::polar(exponential(-delta.imag()), delta.real()));
  const Single TP_s =
      transmittance(outer_face(c0, ray.g, ray), layer_face(Complex(ray.g), ray.NC, ray), E1);
  const Single TP_p = transmittance(outer_face(nw * c0, cw, ray),
                                    layer_face(N * Extended{cw}, Extended{nw} * cosS, ray), E1);
  return 0.5 * TP_s + 0.5 * TP_p;
}

}  // namespace

Single ideal_absorbance(Single nu, Single n, Single nw, Single path) {
  const Single d0 = path * 1.0E-4f;
  Single SUM;
  for (const Node& angle : gauss_legendre) {
    const Single theta = (Extended{angle.x} + 1) * largest_angle * 0.5;
    const Extended T = mean_transmittance(theta, nu, Complex(n), nw, d0);
    // The layer is no wedge, so the nodes of its thickness coincide. Their sum still rounds.
    Single SUMD;
    for (const Node& thickness : gauss_legendre) SUMD += thickness.weight * T;
    SUM += angle.weight * SUMD;
  }
  return log10_of_4 - decadic_log(SUM);
}

void IDABS(const Parameters& given, int file, const SPECTRUM& n_spectrum, Results& results) {
  for (int anchor = 0; anchor < given.NANCH; ++anchor) {
    if (results.EXCL[file][anchor]) continue;
    const Single nu = given.WN[anchor];
    const auto place = [nu] { return "the anchor " + shortest_text(nu) + " cm-1"; };

    const std::optional<int> j = nearest_index(n_spectrum, nu);
    if (!j) refuse(given.NSNAME, "does not cover " + place());
    const Single n = n_spectrum.Y[*j];
    if (n == 0) refuse(given.NSNAME, "has the index 0 at " + place());
    const Single nw = WINDEX(nu, given.IWTYPE);
    if (nw <= 0) {
      refuse(given.AFNAME[file], "has the window index " + shortest_text(nw) + " at " + place());
    }
    results.ABSID[file][anchor] = ideal_absorbance(nu, n, nw, given.PATH[file]);
  }
}

}  // namespace ir::refmarks
