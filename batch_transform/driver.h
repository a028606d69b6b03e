#pragma once

namespace ir::btrans {

/// BTRANS: transforms k to n, or n to k, for each job of BTRANS.ASC.
void drive();

}  // namespace ir::btrans
