#pragma once

#include <filesystem>
#include <string>

#include "files/file.h"

namespace ir {

/// A file that is written whole or not at all. The bytes go to a draft beside the target, and the
/// draft takes the target's place only when it is complete. A draft that never gets there is
/// removed.
struct Replacement {
  File file;  // where to write
  std::filesystem::path target;
  std::filesystem::path draft;  // empty when there is none to remove

  ~Replacement();
};

/// Starts to create or replace `path`. False, with the reason in `errno`, if it cannot be written.
[[nodiscard]] bool begin_replacement(Replacement& replacement, const std::string& path);

/// Closes the draft and puts it in place. A failure is fatal and leaves the earlier file as it was.
void complete_replacement(Replacement& replacement);

}  // namespace ir
