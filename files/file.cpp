/*
 * Wraps the C stream functions so that a failure ends in a fatal error naming the file. Only the
 * first function leaves the failure to its caller, through an empty stream and `errno`.
 */
#include "files/file.h"

#include <cerrno>

#include "files/file_name.h"
#include "process/failure.h"

namespace ir {

File try_to_open(const std::string& path, const char* mode) {
  File file{nullptr, path};
  if (is_legal_path(path)) {
    file.stream.reset(std::fopen(path.c_str(), mode));
  } else {
    // `fopen` was not called, so the reason has to be set here.
    errno = EINVAL;
  }
  return file;
}

File open_file(const std::string& path, const char* mode) {
  File file = try_to_open(path, mode);
  if (!file.stream) fail_on_file("open", path, system_reason());
  return file;
}

void write_bytes(File& file, std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.stream.get()) != bytes.size()) {
    fail_on_file("write", file.name, system_reason());
  }
}

void close_file(File& file) {
  if (!file.stream) return;
  // Flushed separately, so that data that cannot be written is reported as a write error.
  if (std::fflush(file.stream.get()) != 0) fail_on_file("write", file.name, system_reason());
  // `release` gives up ownership first, so the destructor cannot close the stream a second time.
  if (std::fclose(file.stream.release()) != 0) fail_on_file("close", file.name, system_reason());
}

}  // namespace ir
