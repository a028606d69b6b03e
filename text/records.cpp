#include "text/records.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "process/failure.h"
#include "text/numbers.h"

namespace ir {
namespace {

using Value = Record::Value;
using Form = Value::Form;

/// Far more than any number or name needs. It bounds what a damaged file can cost.
constexpr std::size_t longest_value = 400;

constexpr std::string_view an_integer = "an integer";
constexpr std::string_view a_number = "a number";
constexpr std::string_view a_name = "a name in apostrophes";

bool is_space(int c) { return c == ' ' || c == '\t' || c == '\n'; }
bool ends_value(int c) { return is_space(c) || c == ',' || c == '/' || c == EOF; }

void skip_space(TextInput& input) {
  while (is_space(input.next)) take(input);
}

[[noreturn]] void reject(const Record& record, std::string_view kind, std::string_view found) {
  fail_to_find(record.input, record.value.line,
               std::string(kind) + " as item " + std::to_string(record.items_read + 1) + " of " +
                   std::string(record.what),
               found);
}

[[noreturn]] void reject_value(const Record& record, std::string_view kind) {
  constexpr std::size_t shown = 40;
  const Value& value = record.value;
  const std::string text = value.text.substr(0, shown);
  reject(record, kind, in_quotes(value.form == Form::quoted ? "'" + text + "'" : text));
}

/// Scans up to the end of the value, or up to the "*" of a repeat count.
void scan_bare(Record& record, std::string_view kind) {
  TextInput& input = record.input;
  while (!ends_value(input.next) && input.next != '*') {
    if (record.value.text.size() == longest_value) reject_value(record, kind);
    record.value.text += take(input);
    record.value.form = Form::bare;
  }
}

/// Scans a text in apostrophes. It may run over a line end, and a doubled apostrophe stands for
/// one.
void scan_quoted(Record& record, std::string_view kind) {
  TextInput& input = record.input;
  record.value.form = Form::quoted;
  take(input);
  for (;;) {
    if (input.next == EOF) reject(record, kind, "the end of file before the closing apostrophe");
    const char c = take(input);
    if (c == '\'') {
      if (input.next != '\'') return;
      take(input);
    }
    if (c != '\n' && record.value.text.size() < longest_value) record.value.text += c;
  }
}

void scan_constant(Record& record, std::string_view kind) {
  if (record.input.next == '\'') {
    scan_quoted(record, kind);
  } else {
    scan_bare(record, kind);
  }
}

/// Scans the next value with its repeat count, and stops in front of the separator behind it.
void scan_value(Record& record, std::string_view kind) {
  TextInput& input = record.input;
  Value& value = record.value;

  skip_space(input);
  if (record.items_read > 0 && input.next == ',') take(input);
  skip_space(input);

  value = {.form = Form::empty, .text = "", .copies = 1, .line = input.line};
  if (input.next == EOF) reject(record, kind, "the end of file");
  if (input.next == '/') value.copies = std::numeric_limits<std::int64_t>::max();
  scan_constant(record, kind);

  if (value.form == Form::bare && input.next == '*') {
    const int repeat_count = parse_integer(value.text).value_or(0);
    if (repeat_count > 0) {
      take(input);
      value = {.form = Form::empty, .text = "", .copies = repeat_count, .line = value.line};
      scan_constant(record, kind);
    }
  }
  if (!ends_value(input.next)) {
    reject(record, kind, in_quotes(value.text + take_rest_of_line(input, 20)));
  }
}

/// Hands out the next value as up to `wanted` items and returns how many it filled. `parse` turns
/// its text into the item, or into nothing if it is malformed.
template <typename Item, typename Parse>
std::int64_t fill(Record& record, Item& item, std::string_view kind, Form form, Parse parse,
                  std::int64_t wanted = 1) {
  Value& value = record.value;
  if (value.copies == 0) scan_value(record, kind);
  if (value.form != Form::empty) {
    const std::optional<Item> parsed = parse(value.text);
    if (value.form != form || !parsed) reject_value(record, kind);
    item = *parsed;
  }
  const std::int64_t filled = std::min(wanted, value.copies);
  value.copies -= filled;
  record.items_read += filled;
  return filled;
}

}  // namespace

void read_item(Record& record, int& item) {
  fill(record, item, an_integer, Form::bare, parse_integer);
}

void read_item(Record& record, Single& item) {
  fill(record, item, a_number, Form::bare, parse_real);
}

void read_item(Record& record, FileName& item) {
  fill(record, item, a_name, Form::quoted, [](std::string_view text) { return FileName(text); });
}

void skip_reals(Record& record, std::int64_t count) {
  Single dropped;
  while (count > 0) count -= fill(record, dropped, a_number, Form::bare, parse_real, count);
}

void end_record(Record& record) {
  if (record.items_read > 0) take_rest_of_line(record.input);
}

void read_reals(TextInput& input, std::string_view what, int count, std::span<Single> values) {
  Record record{input, what};
  for (int i = 0; i < count && i < std::ssize(values); ++i) read_item(record, values[i]);
  skip_reals(record, count - record.items_read);
  end_record(record);
}

bool has_another_record(TextInput& input) {
  skip_space(input);
  return input.next != EOF;
}

}  // namespace ir
