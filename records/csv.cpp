/*
 * Writes single CSV fields and reads whole CSV records. The writer quotes a field only when its
 * text needs it. The reader takes one character at a time from the stream's buffer and looks at
 * most one ahead, so it holds no more than the record in hand. line_ counts newlines inside quoted
 * fields too, and a record refused outside quotes is skipped to its line's end.
 */
#include "records/csv.h"

namespace pennaru::records {

void appendCsvField(std::string& line, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    line += field;
    return;
  }
  line += '"';
  for (const char c : field) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

void CsvReader::skipLine() {
  std::streambuf& buffer = *in_.rdbuf();
  for (int c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) {
    if (c == '\n') {
      ++line_;
      return;
    }
  }
}

CsvReader::Status CsvReader::next(std::vector<std::string>& fields) {
  constexpr int kEof = std::char_traits<char>::eof();
  std::streambuf& buffer = *in_.rdbuf();
  fields.clear();
  recordLine_ = line_;
  if (buffer.sgetc() == kEof) return Status::end;
  std::string field;
  for (;;) {
    int c = buffer.sbumpc();
    if (c == '"') {
      // A quoted field: up to the quote that is not doubled.
      for (;;) {
        c = buffer.sbumpc();
        // An unclosed quote has taken the rest of the input with it, so the next call returns
        // Status::end.
        if (c == kEof) {
          error_ = "a quoted field is not closed";
          return Status::error;
        }
        if (c == '\n') ++line_;
        if (c == '"') {
          if (buffer.sgetc() != '"') break;
          buffer.sbumpc();
        }
        field += static_cast<char>(c);
      }
      c = buffer.sbumpc();
      if (c == '\r' && buffer.sgetc() == '\n') c = buffer.sbumpc();
      if (c != ',' && c != '\n' && c != kEof) {
        error_ = "a quoted field is followed by something other than a comma or the line's end";
        if (c != '\n') skipLine();
        return Status::error;
      }
    } else {
      while (c != ',' && c != '\n' && c != kEof) {
        if (c == '\r' && buffer.sgetc() == '\n') {
          c = buffer.sbumpc();
          break;
        }
        if (c == '"') {
          error_ = "a field that is not quoted holds a quote";
          skipLine();
          return Status::error;
        }
        field += static_cast<char>(c);
        c = buffer.sbumpc();
      }
    }
    fields.push_back(std::move(field));
    field.clear();
    // A comma promises another field even at the end of the input: "a," gives "a" and an empty
    // field.
    if (c == ',') continue;
    if (c == '\n') ++line_;
    return Status::record;
  }
}

}  // namespace pennaru::records
