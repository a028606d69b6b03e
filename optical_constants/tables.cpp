#include "optical_constants/tables.h"

#include <algorithm>

#include "optical_constants/checks.h"
#include "text/numbers.h"

namespace ir::nksolv {
namespace {

/// The entries of a table from index `begin` up to, but not including, `end`.
struct Section {
  int begin;
  int end;
};

/// The index of the upper entry of the interval that serves `x`. A section of one entry, or of
/// none, borrows what follows it.
int find_interval(std::span<const Single> wavenumbers, Section section, Single x) {
  int j = section.begin;
  while (j + 2 < section.end && wavenumbers[j + 1] > x) ++j;
  return j;
}

/// The number, counted from 1, of the last of the entries that lies at or above `boundary`.
int last_entry_not_below(std::span<const Single> wavenumbers, Single boundary) {
  auto J = static_cast<int>(wavenumbers.size());
  while (J > 0 && wavenumbers[J - 1] < boundary) --J;
  if (J == 0) {
    refuse("the polarisation table has no entry at or above its boundary at " +
           shortest_text(boundary) + " cm-1");
  }
  return J;
}

}  // namespace

void TABINT(std::span<const Single> X, std::span<const Single> TABX, std::span<const Single> TABY,
            std::span<Single> OUT) {
  const auto NTAB = static_cast<int>(TABX.size());
  for (std::size_t i = 0; i < X.size(); ++i) {
    const int j = find_interval(TABX, {0, NTAB}, X[i]);
    const Single DXT = TABX[j] - X[i];
    OUT[i] = TABY[j] - (TABY[j] - TABY[j + 1]) * DXT / (TABX[j] - TABX[j + 1]);
  }
}

void POLFRC(std::span<const Single> X, std::span<const Single> PTX, std::span<const Single> PTY,
            Single PBND1, Single PBND2, std::span<Single> POLS) {
  const auto NPTAB = static_cast<int>(PTX.size());
  if (NPTAB == 0) {
    std::ranges::fill(POLS.first(X.size()), 0.5);
    return;
  }

  // The last entries of the second and of the first section. With no entry between the boundaries,
  // the first section takes in the whole table.
  const int JB5 = last_entry_not_below(PTX, PBND2);
  const int JB4 = PTX[JB5 - 1] < PBND1 ? last_entry_not_below(PTX.first(JB5), PBND1) : NPTAB;
  const auto section_of = [&](Single x) -> Section {
    if (x < PBND2) return {JB5, NPTAB};
    if (x < PBND1) return {JB4, JB5};
    return {0, JB4};
  };

  for (std::size_t i = 0; i < X.size(); ++i) {
    const int j = find_interval(PTX, section_of(X[i]), X[i]);
    if (j + 1 >= NPTAB) {
      refuse("the polarisation table has too few entries in the section of " + shortest_text(X[i]) +
             " cm-1");
    }
    const Single SLOPE = (PTY[j] - PTY[j + 1]) / (PTX[j] - PTX[j + 1]);
    const Single DX = PTX[j] - X[i];
    const Single RI = PTY[j] - SLOPE * DX;
    POLS[i] = RI / (RI + 1);
  }
}

}  // namespace ir::nksolv
