// CSV as RFC 4180 writes it: fields separated by commas, records ended by
// CRLF, a field quoted when it holds a comma, a quote, CR or LF, and a quote
// inside a quoted field doubled. The reader also takes records ended by LF
// alone, and reads one record at a time, so that a file of any size streams.
#ifndef PENNARU_RECORDS_CSV_H_
#define PENNARU_RECORDS_CSV_H_

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace pennaru::records {

// Appends `field` to `line`, quoted where it must be.
void appendCsvField(std::string& line, std::string_view field);

class CsvReader {
 public:
  explicit CsvReader(std::istream& in) : in_(in) {}

  enum class Status {
    record,  // `fields` holds the next record
    end,     // no record is left
    error,   // the record is not RFC 4180 CSV: error() says why
  };

  // Reads the next record into `fields`. After an error the reader goes on
  // at the next line.
  Status next(std::vector<std::string>& fields);

  // Why the last record was refused.
  const std::string& error() const { return error_; }
  // The line (from 1) on which the last record read started.
  long line() const { return recordLine_; }

 private:
  void skipLine();

  std::istream& in_;
  std::string error_;
  long line_ = 1;
  long recordLine_ = 0;
};

}  // namespace pennaru::records

#endif  // PENNARU_RECORDS_CSV_H_
