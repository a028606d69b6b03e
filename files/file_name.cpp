/*
 * Settles which path a file is opened under, taking command-line arguments and then typed answers
 * in place of a blank name. It also tests paths for zero bytes and for leading to the same file.
 */
#include "files/file_name.h"

#include <filesystem>
#include <system_error>

#include "process/console.h"
#include "process/failure.h"
#include "process/program.h"

namespace ir {
namespace {

std::string ask_for_name(int unit) {
  const std::string unit_name = "UNIT " + std::to_string(unit);
  show(" File name missing or blank - please enter file name");
  show(" " + unit_name + "? ");
  const auto answer = read_typed_line();
  // A failed read before the end of input counts as a blank answer, so `path_for` asks again.
  if (!answer && typing_has_ended()) {
    fail_on_file("open", unit_name, "the file name is blank and the console input has ended");
  }
  return answer.value_or("");
}

}  // namespace

std::string_view without_trailing_blanks(std::string_view text) {
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

std::string path_for(std::string_view name, int unit) {
  std::string path(name);
  // A blank argument is used up as well, and the loop moves on to the next one or to the console.
  while (without_trailing_blanks(path).empty()) {
    const auto argument = take_argument();
    path = argument ? std::string(*argument) : ask_for_name(unit);
  }
  return std::string(without_trailing_blanks(path));
}

bool is_legal_path(std::string_view path) { return path.find('\0') == std::string_view::npos; }

bool is_same_file(const std::string& one, const std::string& other) {
  std::error_code not_there;
  // If the system cannot compare the paths, the result is false rather than an exception, so only
  // equal spelling counts then.
  return one == other || std::filesystem::equivalent(one, other, not_there);
}

}  // namespace ir
