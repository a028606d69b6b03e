// Free-form records, the syntax of the parameter files and of plain-text spectra.
//
// A record begins on a new line, runs over as many lines as its items need, and skips the rest of
// its last line. Values are separated by blanks, tabs, line ends or one comma. `3*1.5` stands for
// three copies, and a text stands in apostrophes. An item keeps the value it has when its place is
// empty (`1,,3` or `3*`) or comes after a "/". Anything else is a fatal error.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "arithmetic/precision.h"
#include "text/padded_text.h"
#include "text/text_input.h"

namespace ir {

/// A record that is being read.
struct Record {
  /// A value as it stands in the file.
  struct Value {
    enum class Form { empty, bare, quoted };
    Form form = Form::empty;
    std::string text;
    std::int64_t copies = 0;  // still to be handed out
    std::int64_t line = 0;
  };

  TextInput& input;
  std::string_view what;  // names the record in error messages
  std::int64_t items_read = 0;
  Value value{};
};

void read_item(Record& record, int& item);
void read_item(Record& record, Single& item);
void read_item(Record& record, FileName& item);

/// Reads `count` reals for which there is no room. Repeated values are passed over in one step.
void skip_reals(Record& record, std::int64_t count);

/// Skips the rest of the record's last line. A record that had no items takes no line.
void end_record(Record& record);

/// Reads a whole record of single items.
template <typename... Items>
void read_record(TextInput& input, std::string_view what, Items&... items) {
  Record record{input, what};
  (read_item(record, items), ...);
  end_record(record);
}

/// Reads a record of `count` reals and stores as many as `values` has room for.
void read_reals(TextInput& input, std::string_view what, int count, std::span<Single> values);

/// Skips blanks and empty lines, and tells whether anything follows them.
bool has_another_record(TextInput& input);

}  // namespace ir
