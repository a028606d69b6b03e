/*
 * Starts drive through run_program under the name NKSOLV.
 */
#include "optical_constants/driver.h"
#include "process/program.h"

int main(int argc, char** argv) { return ir::run_program("NKSOLV", argc, argv, ir::nksolv::drive); }
