#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace ir {

/// An open file and the name that messages give it. If a fatal error passes by, the file is closed
/// with what has been written so far.
struct File {
  struct Closer {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
  };
  std::unique_ptr<std::FILE, Closer> stream;
  std::string name;
};

/// Opens `path` in a mode of `fopen`. If that fails, `stream` is empty and `errno` says why.
File try_to_open(const std::string& path, const char* mode);

// A failure of any of the following is fatal.

File open_file(const std::string& path, const char* mode);
void write_bytes(File& file, std::string_view bytes);
void close_file(File& file);  // if it is open

}  // namespace ir
