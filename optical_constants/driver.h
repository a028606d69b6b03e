#pragma once

namespace ir::nksolv {

/// NKSOLV: finds n and k from an absorbance spectrum for each run of NKSOLV.ASC.
void drive();

}  // namespace ir::nksolv
