#pragma once

#include <string>
#include <string_view>

namespace ir {

std::string_view without_trailing_blanks(std::string_view text);

/// The path under which the file `name` is opened: the name without its padding.
///
/// A blank name is replaced by the next command-line argument. When none is left, the console asks
/// for the name of the file on I/O unit `unit`; the end of console input is then a fatal error.
std::string path_for(std::string_view name, int unit);

/// False for a path with a zero byte in it, which the system would take for a shorter one.
bool is_legal_path(std::string_view path);

/// Whether two paths lead to one file, by their spelling or through links.
bool is_same_file(const std::string& one, const std::string& other);

}  // namespace ir
