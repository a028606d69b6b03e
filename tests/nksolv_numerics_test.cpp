/*
 * Checks the numerical routines behind NKSOLV by calling them directly with small inputs. The cell
 * model is compared with a separately written optical model through modelled, which converts one
 * description of a cell for both, and with fixed values to the last bit. The table and
 * Kramers-Kronig routines are compared with results worked out by hand. Input that has no answer
 * must raise an error, not yield a number.
 */
#include <memory>
#include <numbers>
#include <vector>

#include "optical_constants/cell_model.h"
#include "optical_constants/kramers_kronig.h"
#include "optical_constants/tables.h"
#include "synthetic/optics.h"
#include "tests/support/scratch.h"
#include "text/text_output.h"

namespace ir::test {
namespace {

using namespace nksolv;
using std::numbers::pi;
using Values = std::vector<Single>;

// CELLABS takes half of max_angle in radians, so 30 degrees become 0.262, and lengths in
// centimetres, hence the factor 1e-4 from micrometres.
double modelled(const synthetic::Cell& cell, std::complex<double> film, double window, double nu) {
  return CELLABS({cell.max_angle * pi / 360, cell.path * 1e-4, cell.wedge * 1e-4},
                 {nu, cell.s_fraction, window, film.real(), film.imag()});
}

TEST(CellModel, AgreesWithTheCharacteristicMatrix) {
  const synthetic::Cell cells[] = {{8}, {5, 0.3, 12, 0.5}, {2, 0.1, 35, 0.9}, {2, 0, 35, 0}};
  const std::complex<double> films[] = {{1.33, 0},  {2, 0},     {1.3, 1e-4}, {1.7, 0.05},
                                        {1.1, 0.4}, {1.5, 0.1}, {1.6, -0.01}};
  for (const auto& cell : cells) {
    for (const auto film : films) {
      for (const double window : {1.5, 4.0}) {
        // A transparent film's phase is 6 parts in a million short.
        EXPECT_NEAR(modelled(cell, film, window, 1100), absorbance(cell, film, window, 1100), 2e-5)
            << cell.path << ' ' << film << ' ' << window;
      }
    }
  }
}

TEST(CellModel, IsRightToTheLastBit) {
  // From a separate calculation that takes the formulas one by one and shares no term among them.
  const struct {
    Single NW, WEDGE, k, absorbance;
  } cases[] = {{1.52, 0, 0, 0.0424391441},
               {1.52, 0, 0.02, 0.137869716},
               {2.4, 3e-5, 0, 0.230517998},
               {2.4, 3e-5, 0.02, 0.325475991}};
  // raw() compares the stored values exactly. Even a harmless reordering of the arithmetic in
  // CELLABS can therefore fail here.
  for (const auto& [NW, WEDGE, k, absorbance] : cases) {
    EXPECT_EQ(CELLABS({0.05, 8e-4, WEDGE}, {1100, 0.5, NW, 1.33, k}).raw(), absorbance.raw());
  }
}

TEST(CellModel, KeepsItsOwnTwoPiForATransparentFilm) {
  // The constant is smaller than 2 pi by 6 parts in a million, which acts like a path of 99.9994
  // instead of 100 micrometres. The long path and strongly reflecting window make the difference
  // larger than the tolerance.
  const double shortened = 100 * 6.283148 / (2 * pi);
  const double model = modelled({100}, 1.33, 4, 3010);
  EXPECT_NEAR(model, synthetic::absorbance({shortened}, 1.33, 4, 3010), 2e-5);
  EXPECT_GT(std::abs(model - synthetic::absorbance({100}, 1.33, 4, 3010)), 2e-4);
}

TEST(CellModel, SurvivesWhereTheFilmMatchesTheWindow) {
  for (const double angle : {0, 7}) {
    for (const float window : {1.44f, 1.4873f, 1.5f, 1.52f}) {
      for (int ulps = -40; ulps <= 40; ++ulps) {
        const synthetic::Cell cell{8, 0, angle};
        // Singles between 1 and 2 are 2^-23 apart, so the film index steps through 40 neighbours
        // on each side of the window index and through equality itself, where the film stops
        // reflecting.
        const std::complex<double> film(window + ulps * 0x1p-23, 1e-6);
        ASSERT_NEAR(modelled(cell, film, window, 1000), absorbance(cell, film, window, 1000), 2e-6);
      }
    }
  }
  // With film and window alike only the two outer faces reflect, each (0.5 / 2.5)^2 = 0.04, and
  // the transmission is (1 - 0.04) / (1 + 0.04).
  EXPECT_NEAR(modelled({8}, {1.5, 1e-45}, 1.5, 1000), -std::log10(0.96 / 1.04), 1e-6);
}

TEST(CellModel, ImpossibleInputIsAnArithmeticFailure) {
  // Half of 30 degrees has a sine of 0.259, more than the index 0.2, so the root is of a negative
  // number. Below, a path of 1000 micrometres with k = -1 overflows exp, and with k = 1 the
  // transmission vanishes before its logarithm is taken.
  EXPECT_THAT([] { modelled({8, 0, 30}, 0.2, 1.5, 1000); }, FailsWith("sqrt"));
  EXPECT_THAT([] { modelled({8}, {0, 0.1}, 1.5, 1000); }, FailsWith("division by zero"));
  EXPECT_THAT([] { modelled({1000}, {1.5, -1}, 1.5, 1000); }, FailsWith("exp"));
  EXPECT_THAT([] { modelled({1000}, {1.5, 1}, 1.5, 1000); }, FailsWith("log10"));
}

TEST(Tables, WindowTableIsInterpolatedAndExtrapolated) {
  Values out(5);
  // Beyond the ends the nearest two entries are extended: 5000 gives 2 - 0.5 = 1.5 and 0 gives 5 +
  // 2 = 7.
  TABINT(Values{5000, 3000, 2000, 1500, 0}, Values{4000, 2000, 1000}, Values{2, 3, 5}, out);
  EXPECT_EQ(out, (Values{1.5, 2.5, 3, 4, 7}));
}

/// The s:p ratios that POLFRC finds on `grid`.
std::vector<double> ratios(const Values& grid, Single PBND1, Single PBND2) {
  Values POLS(grid.size());
  POLFRC(grid, Values{600, 500, 400, 300, 200, 100}, Values{1, 2, 7, 5, 1, 3}, PBND1, PBND2, POLS);
  std::vector<double> result;
  // POLFRC returns the s share of the whole, so share / (1 - share) recovers the ratio. Rounding
  // to three decimals removes single precision error and allows exact comparison.
  for (const Single share : POLS) result.push_back(std::round(1000 * share / (1 - share)) / 1000);
  return result;
}

TEST(Tables, PolarisationSectionsAreInterpolatedEachByItself) {
  using Ratios = std::vector<double>;
  // The bounds split the table into 600-500, 400-300 and 200-100. A point on a bound belongs to
  // the section above it: 450 gives 2.5 from the ratios 1 and 2, whereas 425 gives 7.5 from 7 and
  // 5.
  EXPECT_EQ(ratios({650, 450, 425, 250, 225, 50}, 450, 250), (Ratios{0.5, 2.5, 7.5, 4, 0.5, 4}));
  EXPECT_EQ(ratios({450, 250, 50}, 0, 0), (Ratios{4.5, 3, 4}));
  // The entry at 400 is alone between the bounds and is paired with the next one, 300: 375 gives 7
  // - 0.5 = 6.5.
  EXPECT_EQ(ratios({375, 360}, 450, 350), (Ratios{6.5, 6.2}));  // a section of one entry
  EXPECT_EQ(ratios({450}, 450, 420), Ratios{4.5});              // the empty section is not needed

  EXPECT_THROW(ratios({430}, 450, 420), Refusal);
  // The last section holds only the entry at 100 and no entry follows to pair with it.
  EXPECT_THROW(ratios({140}, 450, 150), Refusal);
  EXPECT_THROW(ratios({300}, 700, 250), Refusal);
  EXPECT_THROW(ratios({300}, 700, 700), Refusal);
}

TEST(KramersKronig, MatchesSumsWorkedByHand) {
  const auto data = std::make_unique<KKDATA>();
  *data = {.NU = {4, 3, 2},
           .NU2 = {16, 9, 4},
           .AKAP = {1, 2, 3},
           .ANRF = {},
           .REFN = 1.5,
           .REFPT = 0,
           .DELX = 1,
           .NP = 3,
           .MODE = 0};
  // Each term is wavenumber times AKAP over a difference of squares. Only points at an odd
  // distance count, so the point itself, whose difference is zero, never enters: 4 and 2 use just
  // the point at 3.
  const double sums[] = {6.0 / (9 - 16), 4.0 / (16 - 9) + 6.0 / (4 - 9), 6.0 / (9 - 4)};
  const struct {
    int MODE;
    double REFPT, sum_at_reference;
  } cases[] = {{2, 3, 0}, {-1, 3, 0}, {1, 3, 4.0 / 7 - 6.0 / 5}, {1, 3.5, 6 / (4 - 12.25)}};
  // Only MODE 1 subtracts a sum at the reference. Points less than one step from it are left out:
  // for 3.5 both 4 and 3 drop out and only 2 remains.
  for (const auto [MODE, REFPT, sum_at_reference] : cases) {
    data->MODE = MODE;
    data->REFPT = REFPT;
    KKNK(*data);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(data->ANRF[i], 1.5 - 2 / pi * sum_at_reference + 4 / pi * sums[i], 1e-6);
    }
    // The entry after the last of the NP points must stay untouched.
    EXPECT_EQ(data->ANRF[3], 0);
  }
}

}  // namespace
}  // namespace ir::test
