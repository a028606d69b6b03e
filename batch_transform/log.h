// The lines of BTRANS.OUT and of the console.
#pragma once

#include <string>
#include <string_view>

#include "batch_transform/job.h"
#include "files/file.h"
#include "spectra/spectrum.h"

namespace ir::btrans {

void log_job_start(File& log, int JOB);
void log_summary(File& log, const Job& job, const SPECTRUM& spectrum);
void log_job_end(File& log);
void log_batch_end(File& log);

void show_job(int JOB, const Job& job, int NP);
void show_transform_start(std::string_view routine);
void show_transform_end();

/// The lines that say why a job is given up.
std::string stop_lines(const std::string& reason);

}  // namespace ir::btrans
