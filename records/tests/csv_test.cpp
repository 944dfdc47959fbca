// CSV as RFC 4180 has it: fields quoted where they must be, and records read
// back field for field, with quoted commas, quotes and line breaks, CRLF and
// LF line ends, and the texts that are not CSV.
#include "records/csv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace pennaru::records {
namespace {

// A comma, a quote, a line feed or a carriage return, even alone, makes a field quoted, and a
// quote inside is doubled. Blanks at either end do not. A heading such as NAME(1,2) is quoted for
// its comma.
TEST(Csv, FieldsAreQuotedOnlyWhereTheyMustBe) {
  struct Case {
    std::string field;
    std::string written;
  };
  const Case cases[] = {
      {"", ""},
      {"plain text", "plain text"},
      {"-12345.67", "-12345.67"},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
      {"NAME(1,2)", "\"NAME(1,2)\""},
      {" leading and trailing ", " leading and trailing "},
  };
  for (const Case& c : cases) {
    // A new string for each case, as the function appends. Comparing the whole line also shows
    // that it adds no separator of its own.
    std::string line;
    appendCsvField(line, c.field);
    EXPECT_EQ(line, c.written) << c.field;
  }
}

// Reads `text` to its end. A refused record leaves the single field "<error>" in its place, so
// later records keep their position, and its line and reason are appended to `errors` if one is
// given.
std::vector<std::vector<std::string>> readAll(const std::string& text,
                                              std::vector<std::string>* errors = nullptr) {
  std::istringstream in(text);
  CsvReader reader(in);
  std::vector<std::vector<std::string>> records;
  // The same vector goes into each call, so `next` has to replace what the record before left in
  // it.
  std::vector<std::string> fields;
  for (;;) {
    const CsvReader::Status status = reader.next(fields);
    if (status == CsvReader::Status::end) break;
    if (status == CsvReader::Status::error) {
      if (errors != nullptr)
        errors->push_back(std::to_string(reader.line()) + ": " + reader.error());
      records.push_back({"<error>"});
      // An error does not end the loop; only the status `end` does, so the reader must move on
      // after each refusal.
      continue;
    }
    records.push_back(fields);
  }
  return records;
}

TEST(Csv, RecordsReadBackFieldForField) {
  using Records = std::vector<std::vector<std::string>>;
  EXPECT_EQ(readAll("a,b,c\r\n1,2,3\r\n"), (Records{{"a", "b", "c"}, {"1", "2", "3"}}));
  EXPECT_EQ(readAll("a,b\n1,2"), (Records{{"a", "b"}, {"1", "2"}}));
  EXPECT_EQ(readAll("\"a,b\",\"say \"\"hi\"\"\"\r\n"), (Records{{"a,b", "say \"hi\""}}));
  EXPECT_EQ(readAll("\"two\r\nlines\",x\r\nnext\r\n"), (Records{{"two\r\nlines", "x"}, {"next"}}));
  EXPECT_EQ(readAll(",,\r\n"), (Records{{"", "", ""}}));
  EXPECT_EQ(readAll("\"\",\"\"\r\n"), (Records{{"", ""}}));
  // A line with nothing on it is a record of one empty field, while a text of no bytes, below,
  // holds no record at all.
  EXPECT_EQ(readAll("\r\n"), (Records{{""}}));
  EXPECT_EQ(readAll(""), Records{});
  // Bytes of any value pass through, a NUL and a lone CR included.
  EXPECT_EQ(readAll(std::string("a\0b,c\rd\n", 8)), (Records{{std::string("a\0b", 3), "c\rd"}}));
}

TEST(Csv, TextsThatAreNotCsvAreRefusedAndTheReaderGoesOn) {
  std::vector<std::string> errors;
  const auto records = readAll("ok,1\nbad\"quote,2\n\"open,3\n", &errors);
  // Checked first because `records[0]` is read next. The three are the good record and one
  // "<error>" for each refused line.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0], (std::vector<std::string>{"ok", "1"}));
  EXPECT_EQ(errors, (std::vector<std::string>{"2: a field that is not quoted holds a quote",
                                              "3: a quoted field is not closed"}));
  // `readAll` only appends, so the two errors from before would otherwise still be in the list.
  errors.clear();
  readAll("\"a\"b,1\nc,2\n", &errors);
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "1: a quoted field is followed by something other than a comma or the "
                        "line's end"}));
  // The rest of the refused line, `b,1`, is skipped and does not come back as a record of its own.
  EXPECT_EQ(readAll("\"a\"b,1\nc,2\n").back(), (std::vector<std::string>{"c", "2"}));
}

}  // namespace
}  // namespace pennaru::records
