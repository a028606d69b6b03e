#include "optical_constants/kramers_kronig.h"

#include <cmath>

#include "arithmetic/alternate_sum.h"

namespace ir::nksolv {
namespace {

/// The integral at the reference point by the rectangle rule, without the points next to the pole.
Single sum_at_reference(const KKDATA& data, const PointArray& NUK) {
  const Single R2 = data.REFPT * data.REFPT;
  const Single H = data.DELX * 0.5;
  Single S;
  for (int i = 0; i < data.NP; ++i) {
    if (std::abs(data.NU[i] - data.REFPT) > H) S += NUK[i] / (data.NU2[i] - R2);
  }
  return S;
}

}  // namespace

void KKNK(KKDATA& data) {
  constexpr double two_over_pi = 0.63661977236758;
  const int NP = data.NP;

  PointArray NUK;
  for (int i = 0; i < NP; ++i) NUK[i] = data.NU[i] * data.AKAP[i];

  Single CFAC = data.DELX * two_over_pi;
  Single NCONST = data.REFN;
  if (data.MODE == 1) NCONST -= CFAC * sum_at_reference(data, NUK);

  CFAC = 2 * CFAC;  // every other point, so twice the spacing
  const Integrand integrand{
      .numerators = NUK, .squares = data.NU2, .factor = CFAC, .offset = NCONST};
  alternate_sum(integrand, {.targets = {2, NP}, .sources = {1, NP}}, data.ANRF);
  alternate_sum(integrand, {.targets = {1, NP}, .sources = {2, NP}}, data.ANRF);
}

}  // namespace ir::nksolv
