#include "optical_constants/cell_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "arithmetic/elementary.h"

namespace ir::nksolv {
namespace {

// The 5-point Gauss-Legendre rule on -1..1: weights, nodes, and nodes plus 1.
constexpr int nodes = 5;
constexpr std::array<double, nodes> GLW = {0.236926885056189, 0.478628670499366, 0.568888888888889,
                                           0.478628670499366, 0.236926885056189};
constexpr std::array<double, nodes> GLX = {0.906179845938664, 0.538469310105683, 0,
                                           -0.538469310105683, -0.906179845938664};
constexpr std::array<double, nodes> GLX1 = {1.906179845938664, 1.538469310105683, 1.0,
                                            0.461530689894317, 0.093820154061336};

// The last two are a little short. They stay so: more exact values would change every result.
constexpr float four_pi = 12.566371f;
constexpr float two_pi = 6.283148f;
constexpr float log10_of_4 = 0.6020599f;  // the weights of the two averages add up to 4

// These come from the double-precision library, which is several times as fast as the extended one.
// It errs some 29 bits below the last bit of a single, and the arithmetic around it stays extended.
double sin(Extended x) { return std::sin(static_cast<double>(x)); }
double cos(Extended x) { return std::cos(static_cast<double>(x)); }
double atan(Extended x) { return std::atan(static_cast<double>(x)); }

/// The principal value of arctan(y / x).
Extended arctan(Extended y, Extended x) {
  if (x == 0) fail_to_store(y / x);
  return atan(y / x);
}

/// The same where x may well vanish: when the film's index meets the window's.
Extended arctan_or_limit(Extended y, Extended x) {
  if (x != 0) return atan(y / x);
  return y == 0 ? 0 : std::copysign(std::numbers::pi_v<Extended> / 2, y);
}

// The windows.

/// The two outer faces of the cell, for one polarisation.
struct OuterFaces {
  Single RAW;  // reflectance of each
  Single TAA;  // transmittance of both
};

/// One ray on its way through a window.
struct Window {
  Single SINT;       // sine of the angle of incidence in air
  Single NW, NW2;    // refractive index, and its square
  Single CW, CW2;    // cosine of the angle in the window, and its square
  Single NWC, NWC2;  // NW * CW, and its square
  OuterFaces s, p;
};

/// `a` and `b` are the terms of Fresnel's amplitude reflection coefficient (a - b) / (a + b).
OuterFaces outer_faces(Extended a, Extended b, Single COST, Single NWC) {
  const Single D = 1 / squared(a + b);
  const Single T01 = 4 * squared(COST) * D;
  const Single T10 = 4 * squared(NWC) * D;  // not NWC2, which is rounded once more
  return {.RAW = squared(a - b) * D, .TAA = T01 * T10};
}

Window window_at(Single THETA, Single NW) {
  const Single COST = cos(THETA);
  Window w;
  w.SINT = sin(THETA);
  w.NW = NW;
  w.NW2 = NW * NW;
  w.CW2 = 1 - w.SINT * w.SINT / w.NW2;
  w.CW = square_root(w.CW2);
  w.NWC = w.CW * NW;
  w.NWC2 = w.NWC * w.NWC;
  w.s = outer_faces(COST, w.NWC, COST, w.NWC);
  w.p = outer_faces(NW * COST, w.CW, COST, w.NWC);
  return w;
}

/// The transmittance of the whole cell around a film of transmittance `TF`. `F` sums the
/// reflections inside the second window. `RTOT` is the reflectance of all that lies behind the
/// first.
Single whole_cell(OuterFaces outer, Single TF, Single F, Single RTOT) {
  return outer.TAA * TF * F / (1 - RTOT * outer.RAW);
}

struct Transmittance {
  Single s, p;
};

/// Twice the mean, over the wedge and the polarisations, of `at_thickness(D)`.
template <typename Function>
Single sum_over_wedge(const Cell& cell, Single POLS, Function at_thickness) {
  // Without a wedge the nodes coincide. Their sum still rounds.
  std::array<Transmittance, nodes> T;
  for (int m = 0; m < nodes; ++m) {
    T[m] = m > 0 && cell.WEDGE == 0 ? T[0] : at_thickness(GLX[m] * cell.WEDGE + cell.PATHL);
  }
  Single WEDSUM;
  for (int m = 0; m < nodes; ++m) WEDSUM += GLW[m] * (POLS * (T[m].s - T[m].p) + T[m].p);
  return WEDSUM;
}

/// The absorbance of the mean transmittance, where `wedge_sum(window)` gives the sum for one ray.
template <typename Function>
Single absorbance(const Cell& cell, const Point& point, Function wedge_sum) {
  Single ANGSUM;
  for (int j = 0; j < nodes; ++j) {
    ANGSUM += GLW[j] * wedge_sum(window_at(GLX1[j] * cell.ANGLE, point.NW));
  }
  return log10_of_4 - decadic_log(ANGSUM);
}

// A transparent film.

/// Both faces of the film, for one polarisation. Their reflection coefficients are R and -R.
struct ClearFaces {
  Single RR, RR4;  // R^2 and R^4
  Single TT;       // squared product of the two amplitude transmission coefficients
};

/// `a` and `b` as in `outer_faces`.
ClearFaces clear_faces(Extended a, Extended b, Single NWC, Single NCF) {
  const Single DEN = a + b;
  const Single R = (a - b) / DEN;
  const Single TWF = 2 * NWC / DEN;
  const Single TFW = 2 * NCF / DEN;
  const Single RR = squared(R);
  return {.RR = RR, .RR4 = RR * RR, .TT = squared(TWF) * squared(TFW)};
}

/// `C2` is the cosine of the phase gained on the way through the film and back.
Single through_clear_film(OuterFaces outer, ClearFaces faces, Single C2) {
  const auto [RR, RR4, TT] = faces;
  const Single RAW = outer.RAW;
  const Single R12 = -RR;
  const Single NUMR = 2 * R12 * C2 + RR + RR;
  const Single P = 1 / (2 * R12 * C2 + RR4 + 1);
  const Single RF = P * NUMR;
  const Single TF = TT * P;
  const Single F = 1 / (1 - RAW * RF);
  const Single RTOT = (RAW - 2 * RAW * RF + RF) * F;
  return whole_cell(outer, TF, F, RTOT);
}

Single clear_wedge(const Cell& cell, const Point& point, const Window& w) {
  const Single NF = point.n;
  const Single SF = w.SINT / NF;
  const Single CF = square_root(1 - SF * SF);
  const Single NCF = CF * NF;
  const ClearFaces s = clear_faces(w.NWC, NCF, w.NWC, NCF);
  const ClearFaces p = clear_faces(NF * w.CW, w.NW * CF, w.NWC, NCF);
  const Single PHF = NCF * point.nu * two_pi;

  return sum_over_wedge(cell, point.POLS, [&](Single D) {
    const Single PHASE = D * PHF;
    const Single C2 = cos(2 * PHASE);
    return Transmittance{through_clear_film(w.s, s, C2), through_clear_film(w.p, p, C2)};
  });
}

// An absorbing film.

/// N = n + ik, with what all rays need of it.
struct FilmIndex {
  Single n, k;
  Single NSQ, NABS, PHI;      // squared modulus, modulus and argument
  double cos_turn, sin_turn;  // of -2 PHI, the argument of 1 / N^2
};

FilmIndex film_index(Single n, Single k) {
  const Single NSQ = n * n + k * k;
  const Single PHI = arctan(k, n);
  return {.n = n,
          .k = k,
          .NSQ = NSQ,
          .NABS = square_root(NSQ),
          .PHI = PHI,
          .cos_turn = cos(-2 * PHI),
          .sin_turn = sin(-2 * PHI)};
}

/// One ray inside the film. C stands for the complex cosine of its angle.
struct Refracted {
  Single CMOD2;     // |C|^2
  Single CFR, CFI;  // C
  Single NCMOD2;    // |N C|^2
  Single NCR, NCI;  // N C
  Single NXR;       // the real part of conj(N) C
};

Refracted refract(const FilmIndex& N, Single SINT) {
  // Snell's law gives the squared sine, S2R + i S2I, and C is the root of 1 less that.
  const Single Q = squared(Single(SINT / N.NABS));
  const Single S2I = Q * N.sin_turn;
  const Single S2R = Q * N.cos_turn;
  const Single CMOD2 = square_root(1 - 2 * S2R + Q * Q);
  const Single CMOD = square_root(CMOD2);
  const Single CARG = 0.5 * arctan(-S2I, 1 - S2R);
  const Single NCMOD = N.NABS * CMOD;
  return {.CMOD2 = CMOD2,
          .CFR = CMOD * cos(CARG),
          .CFI = CMOD * sin(CARG),
          .NCMOD2 = squared(NCMOD),
          .NCR = NCMOD * cos(CARG + N.PHI),
          .NCI = NCMOD * sin(CARG + N.PHI),
          .NXR = NCMOD * cos(CARG - N.PHI)};
}

/// Both faces of the film, for one polarisation. The first reflects with the coefficient
/// RMOD exp(i RARG), the second with the negative of that. So an RARG that is off by pi, as a
/// principal value can be, changes both signs and no result.
struct AbsorbingFaces {
  Single RSQ;  // RMOD^2
  Single RMOD, RARG;
  Single TWFSQ, TFWSQ;  // squared moduli of the transmission coefficients into the film and out
};

/// `top` and `D2` are the squared moduli of the reflection coefficient's numerator and denominator.
AbsorbingFaces absorbing_faces(Extended top, Single D2, Single RARG, const Window& w,
                               const Refracted& f) {
  // Where the film's index meets the window's, rounding can leave this just below zero.
  const Single RSQ = std::max<Single>(top / D2, 0);
  return {.RSQ = RSQ,
          .RMOD = square_root(RSQ),
          .RARG = RARG,
          .TWFSQ = 4 * w.NWC2 / D2,
          .TFWSQ = 4 * f.NCMOD2 / D2};
}

/// The coefficient is (NWC - N C) / (NWC + N C).
AbsorbingFaces s_faces(const Window& w, const Refracted& f) {
  const Single DS2 = 2 * w.NWC * f.NCR + w.NWC2 + f.NCMOD2;
  const Single ADS = arctan(f.NCI, w.NWC + f.NCR);
  const Single RARG = arctan_or_limit(-f.NCI, w.NWC - f.NCR) - ADS;
  return absorbing_faces(w.NWC2 - 2 * f.NCR * w.NWC + f.NCMOD2, DS2, RARG, w, f);
}

/// The coefficient is (N CW - NW C) / (N CW + NW C).
AbsorbingFaces p_faces(const Window& w, const Refracted& f, const FilmIndex& N) {
  const Single DP2 = 2 * f.NXR * w.NWC + w.NW2 * f.CMOD2 + w.CW2 * N.NSQ;
  const Single ADP = arctan(f.CFI * w.NW + w.CW * N.k, f.CFR * w.NW + w.CW * N.n);
  const Single RARG = arctan_or_limit(w.CW * N.k - w.NW * f.CFI, w.CW * N.n - w.NW * f.CFR) - ADP;
  return absorbing_faces(w.CW2 * N.NSQ - 2 * w.NWC * f.NXR + w.NW2 * f.CMOD2, DP2, RARG, w, f);
}

/// The way through the film and back multiplies the amplitude by E = ATT exp(i PH). With the faces'
/// coefficients r1 and r2, AQ is 1 / |1 + r1 r2 E|^2 and RF is |r1 + r2 E|^2 AQ.
Single through_absorbing_film(OuterFaces outer, const AbsorbingFaces& faces, Single ATT,
                              Single PH) {
  const auto [RSQ, RMOD, RARG, TWFSQ, TFWSQ] = faces;
  const Single SUMPH = RARG + PH;
  // Taken ahead of the formulas, so that no extended value has to be saved across the calls.
  const double cos_sum = cos(RARG + SUMPH);
  const double cos_difference = cos(SUMPH - RARG);
  const Single AA = -RMOD * ATT;
  const Single AQ = 1 / ((2 * RMOD * cos_sum + RSQ * AA) * AA + 1);
  const Single RF = ((2 * RMOD * cos_difference + AA) * AA + RSQ) * AQ;
  const Single TF = TWFSQ * TFWSQ * ATT * AQ;
  const Single F = 1 / (1 - outer.RAW * RF);
  const Single RTOT = TF * TF * outer.RAW * F + RF;
  return whole_cell(outer, TF, F, RTOT);
}

Single absorbing_wedge(const Cell& cell, const Point& point, const FilmIndex& N, const Window& w) {
  const Single FOURPINU = four_pi * point.nu;
  const Refracted f = refract(N, w.SINT);
  const AbsorbingFaces s = s_faces(w, f);
  const AbsorbingFaces p = p_faces(w, f, N);

  return sum_over_wedge(cell, point.POLS, [&](Single D) {
    const Single ATT = exponential(-(D * FOURPINU * f.NCI));
    const Single PH = D * FOURPINU * f.NCR;
    return Transmittance{through_absorbing_film(w.s, s, ATT, PH),
                         through_absorbing_film(w.p, p, ATT, PH)};
  });
}

}  // namespace

Single CELLABS(const Cell& cell, const Point& point) {
  if (point.k == 0) {
    return absorbance(cell, point, [&](const Window& w) { return clear_wedge(cell, point, w); });
  }
  const FilmIndex N = film_index(point.n, point.k);
  return absorbance(cell, point,
                    [&](const Window& w) { return absorbing_wedge(cell, point, N, w); });
}

}  // namespace ir::nksolv
