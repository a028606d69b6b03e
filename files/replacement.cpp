#include "files/replacement.h"

#include <cerrno>
#include <system_error>

#include "process/failure.h"

namespace ir {
namespace {

namespace fs = std::filesystem;

/// Where `path` leads, so that a symbolic link stays one and the file behind it is replaced.
fs::path behind_links(fs::path path) {
  std::error_code ignored;
  while (fs::is_symlink(path, ignored)) path = path.parent_path() / fs::read_symlink(path);
  return path;
}

/// Creates a draft under the first name that no file has.
bool create_draft(Replacement& replacement) {
  for (int attempt = 1;; ++attempt) {
    const std::string draft = replacement.target.string() + ".draft" + std::to_string(attempt);
    replacement.file.stream = try_to_open(draft, "wbx").stream;
    if (replacement.file.stream) {
      replacement.draft = draft;
      return true;
    }
    if (errno != EEXIST) return false;
  }
}

}  // namespace

Replacement::~Replacement() {
  file.stream.reset();
  std::error_code ignored;
  if (!draft.empty()) fs::remove(draft, ignored);
}

bool begin_replacement(Replacement& replacement, const std::string& path) {
  // Renaming would ignore a file's write protection. Opening it, which changes nothing, does not.
  replacement.file = try_to_open(path, "r+b");
  const bool exists = replacement.file.stream != nullptr;
  if (!exists && errno != ENOENT) return false;

  // A device has no earlier content to save, and must stay a device.
  if (exists && !fs::is_regular_file(path)) return true;

  replacement.target = behind_links(path);
  if (!create_draft(replacement)) return false;
  std::error_code ignored;  // not every file system keeps permissions
  if (exists) fs::permissions(replacement.draft, fs::status(path).permissions(), ignored);
  return true;
}

void complete_replacement(Replacement& replacement) {
  close_file(replacement.file);
  if (replacement.draft.empty()) return;
  std::error_code error;
  fs::rename(replacement.draft, replacement.target, error);
  if (error) fail_on_file("replace", replacement.file.name, error.message());
  replacement.draft.clear();
}

}  // namespace ir
