/*
 * Starts BTRANS by handing its name, the command line and `drive` to `run_program`.
 */
#include "batch_transform/driver.h"
#include "process/program.h"

int main(int argc, char** argv) { return ir::run_program("BTRANS", argc, argv, ir::btrans::drive); }
