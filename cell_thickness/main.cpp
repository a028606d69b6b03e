/*
 * Starts CELTHK by handing its name, the command line and `drive` to `run_program`.
 */
#include "cell_thickness/driver.h"
#include "process/program.h"

int main(int argc, char** argv) { return ir::run_program("CELTHK", argc, argv, ir::celthk::drive); }
