/*
 * Runs `drive` through `run_program`, whose result becomes the exit status.
 */
#include "absorption_coefficients/driver.h"
#include "process/program.h"

int main(int argc, char** argv) {
  return ir::run_program("refmarks", argc, argv, ir::refmarks::drive);
}
