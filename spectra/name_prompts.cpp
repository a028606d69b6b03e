/*
 * Prompts for a file name, checks it and asks again as needed. Both public prompts run through
 * `get_name`; they differ only in the extension, which is put behind the name before the file is
 * looked up. `ISTAT` is handed down through the helpers, so the last of them to set it decides the
 * result.
 */
#include "spectra/name_prompts.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "files/file_name.h"
#include "process/console.h"
#include "text/layout.h"

namespace ir {
namespace {

void measure_up_to(char sought, std::string_view TEXT, std::int16_t& LTEXT, Status& IFOUND) {
  // The search starts at the second character, so the index found is also the number of characters
  // before it: 10 for "/Spectrum?/".
  const std::size_t place = TEXT.substr(0, 100).find(sought, 1);
  IFOUND = place == std::string_view::npos ? -1 : 1;
  if (IFOUND == 1) LTEXT = static_cast<std::int16_t>(place);
}

/// Asks until a line has been read. False at the end of console input.
bool ask(const std::string& question, FileName& FNAME) {
  for (;;) {
    show(question);
    if (const auto answer = read_typed_line()) {
      FNAME = {*answer};
      return true;
    }
    if (typing_has_ended()) return false;
    PUTMSG("AN ERROR WAS ENCOUNTERED READING");
    PUTMSG("THAT NAME,  PLEASE RE-ENTER OR");
    PUTMSG("CHOOSE ANOTHER NAME");
  }
}

/// Puts `extension` directly behind the name. False if there is no room for it.
bool extend(FileName& FNAME, std::string_view extension, Status& ISTAT) {
  std::int16_t length = 0;
  LENBLK(FNAME, length, ISTAT);
  // A name with no blank in its first 100 characters is turned down here too, as its end is not
  // known.
  if (ISTAT != 1 || length + extension.size() > FNAME.characters.size()) return false;
  extension.copy(&FNAME.characters[length], extension.size());
  return true;
}

/// Whether the file exists; nothing if the system cannot tell for such a name.
std::optional<bool> inquire(const FileName& FNAME) {
  // A file that is merely missing sets no error; `error` means that the system could not find out.
  std::error_code error;
  const bool exists = std::filesystem::exists(without_trailing_blanks(FNAME), error);
  if (error || !is_legal_path(FNAME)) return std::nullopt;
  return exists;
}

void get_name(std::string_view PROMPT, std::string_view extension, FileName& FNAME, bool MUSTEX,
              Status& ISTAT) {
  // An unclosed prompt leaves this length alone and is shown whole.
  auto length = static_cast<std::int16_t>(PROMPT.size());
  LENDLM(PROMPT, length, ISTAT);
  const std::string question = std::string(PROMPT.substr(0, length)) + ' ';

  // `ITRY` moves on only when a file is not found, so illegal names use up no tries.
  for (int ITRY = 1; ITRY <= 4 && ask(question, FNAME);) {
    // `extend` sets `ISTAT` afresh, which wipes out the 0 of an earlier miss. Without an extension
    // that 0 stays.
    const bool fits = extension.empty() || extend(FNAME, extension, ISTAT);
    const std::optional<bool> exists = fits ? inquire(FNAME) : std::nullopt;
    if (!exists.has_value()) {
      PUTMSG("SOMETHING IS WRONG WITH THE FILENAME");
      PUTMSG("YOU ENTERED.  PLEASE CHECK FOR ERRORS");
      PUTMSG("OR ILLEGAL CHARACTERS");
      continue;
    }
    if (*exists || !MUSTEX) return;
    ISTAT = 0;
    show(free_form({" GETNAME: FILE NOT FOUND - RETYPE."}));
    ++ITRY;
  }
  ISTAT = 0;
}

}  // namespace

void GETNAME(std::string_view PROMPT, FileName& FNAME, bool MUSTEX, Status& ISTAT) {
  get_name(PROMPT, "", FNAME, MUSTEX, ISTAT);
}

void GETSPCN(std::string_view PROMPT, FileName& FNAME, bool MUSTEX, Status& ISTAT) {
  get_name(PROMPT, ".SPC", FNAME, MUSTEX, ISTAT);
}

void LENDLM(std::string_view TEXT, std::int16_t& LTEXT, Status& IFOUND) {
  measure_up_to(TEXT.empty() ? ' ' : TEXT.front(), TEXT, LTEXT, IFOUND);
}

void LENBLK(std::string_view TEXT, std::int16_t& LTEXT, Status& IFOUND) {
  measure_up_to(' ', TEXT, LTEXT, IFOUND);
}

// The blank in front is taken as the control character, so the message keeps its own first
// character.
void PUTMSG(std::string_view MSG) { show(' ' + std::string(MSG)); }

}  // namespace ir
