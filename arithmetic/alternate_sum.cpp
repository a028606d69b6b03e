#include "arithmetic/alternate_sum.h"

namespace ir {

void alternate_sum(const Integrand& integrand, Sums sums, std::span<Single> results) {
  for (int target = 0; target < count(sums.targets); ++target) {
    const int i = index_of(sums.targets, target);
    const Extended pole = integrand.squares[i];
    Extended sum = 0;
    for (int source = 0; source < count(sums.sources); ++source) {
      const int j = index_of(sums.sources, source);
      sum += integrand.numerators[j] / (integrand.squares[j] - pole);
    }
    results[i] = integrand.factor * sum + integrand.offset;
  }
}

}  // namespace ir
