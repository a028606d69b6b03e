#pragma once

namespace ir::celthk {

/// CELTHK: finds a cell's thickness from its fringes for each run of CELTHK.ASC.
void drive();

}  // namespace ir::celthk
