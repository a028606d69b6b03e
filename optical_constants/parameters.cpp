/*
 * Reads one run's records in file order, in two parts, so that the driver can open the report in
 * between. The settings decide which tables follow, so read_settings must come before read_tables.
 */
#include "optical_constants/parameters.h"

#include <span>

#include "text/records.h"

namespace ir::nksolv {
namespace {

void read_pairs(TextInput& file, std::string_view what, std::int64_t count,
                std::span<Single> wavenumbers, std::span<Single> values) {
  Record record{file, what};
  // Stores only what fits, and the rest is skipped below. With 45 window pairs and room for 40, 80
  // numbers are stored and 90 - 80 = 10 skipped; NWTAB stays 45, so check_settings can refuse it.
  for (int j = 0; j < count && j < std::ssize(values); ++j) {
    read_item(record, wavenumbers[j]);
    read_item(record, values[j]);
  }
  skip_reals(record, 2 * count - record.items_read);
  end_record(record);
}

}  // namespace

void read_settings(TextInput& file, Parameters& given) {
  read_titles(file, given.header);
  read_record(file, "the record MODE, ITMAX, IWTYPE, NWTAB, NPTAB, ANGLE, PATHL, WEDGE", given.MODE,
              given.ITMAX, given.IWTYPE, given.NWTAB, given.NPTAB, given.ANGLE, given.PATHL,
              given.WEDGE);
  if (given.MODE == 0) {
    read_record(file, "the record NFNAME", given.NFNAME);
  } else if (given.MODE == 1) {
    read_record(file, "the record REFPT, REFN", given.REFPT, given.REFN);
  } else {
    read_record(file, "the record REFN", given.REFN);
  }
}

void read_tables(TextInput& file, Parameters& given) {
  read_record(file, "the record IWRTA", given.IWRTA);
  read_pairs(file, "the baseline reference points", reference_count(given), given.BX, given.BY);
  if (given.IWTYPE == 0) read_pairs(file, "the window table", given.NWTAB, given.WTX, given.WTN);
  if (given.NPTAB != 0) {
    read_pairs(file, "the polarisation table", given.NPTAB, given.PTX, given.PTY);
    read_record(file, "the record PBND1, PBND2", given.PBND1, given.PBND2);
  }
}

}  // namespace ir::nksolv
