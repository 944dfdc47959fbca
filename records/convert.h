// The record tool's two directions, on streams: decode turns fixed-length
// records into CSV, encode turns such a CSV back into the same records. Both
// read one record at a time, so that memory does not grow with the input.
#ifndef PENNARU_RECORDS_CONVERT_H_
#define PENNARU_RECORDS_CONVERT_H_

#include <cstdint>
#include <istream>
#include <ostream>

#include "records/copybook.h"

namespace pennaru::records {

// Exit codes of pennaru-records.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadData = 1;  // a bad field or record; the run went on
inline constexpr int kExitUsage = 2;    // the command line, the copybook, or input and output

// The character sets of --charset: for PIC X fields, zoned digits and
// separate signs. Packed fields are the same in both.
enum class Charset {
  ascii,   // as GnuCOBOL writes it; text bytes pass through unchanged
  ebcdic,  // code page 037, as a mainframe writes it; text is UTF-8 in the CSV
};

struct Options {
  Charset charset = Charset::ascii;
  // Only the signs COBOL's NUMERIC test accepts, and the run stops at the
  // first bad field; else also the signs the mainframe's instructions accept.
  bool strict = false;
};

// Where a run reports: `errors` takes one line for each bad field or record
// (the record's number from 1, the field's name, the byte and the reason)
// and the progress line; `inputBytes` is the input's size when it is known
// (a regular file), -1 otherwise. A progress line is written for inputs of
// more than kProgressBytes; `terminal` makes it one line written over.
struct Report {
  std::ostream& errors;
  std::int64_t inputBytes = -1;
  bool terminal = false;
};

inline constexpr std::int64_t kProgressBytes = std::int64_t{8} << 20;

// The records of `in` as CSV on `out`: a header of the items' names (FILLER
// left out), then a line a record. A bad field gets an empty cell. Returns
// an exit code: kExitOk, kExitBadData when a field or record was bad, and
// kExitUsage when reading or writing failed.
int decode(const Layout& layout, const Options& options, std::istream& in, std::ostream& out,
           const Report& report);

// The CSV of `in` (as decode writes it) as records on `out`. A record with a
// bad field is not written. Returns an exit code as decode does.
int encode(const Layout& layout, const Options& options, std::istream& in, std::ostream& out,
           const Report& report);

}  // namespace pennaru::records

#endif  // PENNARU_RECORDS_CONVERT_H_
