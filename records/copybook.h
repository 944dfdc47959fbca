// A COBOL copybook read into the layout of one fixed-length record: its
// elementary items in order, each with its place, its length and what it
// holds (a numeric field of decimal/cobol_field.h, or text).
//
// The copybook is fixed-form COBOL: columns 1 to 6 are the sequence area and
// columns 73 on the identification area, both ignored; a '*' or '/' in column
// 7 makes a comment line (so does 'D', a debugging line), and "*>" starts a
// comment to the end of the line. Entries: level numbers 01 to 49 (one 01
// record), group items, FILLER (or no name), and the clauses
//   PIC or PICTURE [IS] with 9, S, V, X and repeat counts (S9(7)V99, X(20));
//   [USAGE [IS]] DISPLAY, COMP-3 (COMPUTATIONAL-3, PACKED-DECIMAL) or COMP-6
//     (COMPUTATIONAL-6), on an item or on a group for the items in it;
//   [SIGN [IS]] LEADING or TRAILING [SEPARATE [CHARACTER]], likewise;
//   OCCURS n [TIMES], a fixed count, also nested.
// Everything else is refused with its line and the reason.
#ifndef PENNARU_RECORDS_COPYBOOK_H_
#define PENNARU_RECORDS_COPYBOOK_H_

#include <string>
#include <string_view>
#include <vector>

#include "decimal/cobol_field.h"

namespace pennaru::records {

// One elementary item of the record.
struct Item {
  // As the copybook spells it; under OCCURS with its subscripts, "AMOUNT(2)",
  // "CELL(1,3)". Empty for FILLER.
  std::string name;
  int offset = 0;  // its first byte, from the record's start
  int length = 0;  // its bytes
  // A numeric field (a picture with 9), or text (a picture of X).
  bool numeric = false;
  // The numeric field's description; its charset is the run's (the
  // command line's), not the copybook's.
  cobol::Field field;

  bool filler() const { return name.empty(); }
};

struct Layout {
  std::vector<Item> items;
  int recordLength = 0;
};

// What readCopybook gives: the layout, or the line (from 1) of the first
// refused entry and why.
struct CopybookResult {
  Layout layout;
  bool ok = false;
  int line = 0;
  std::string reason;
};

// The most bytes a record may take, and the most items it may have after
// OCCURS has repeated them: beyond these a copybook is refused rather than
// laid out.
inline constexpr int kMaxRecordLength = 1 << 24;
inline constexpr int kMaxItems = 1 << 16;

CopybookResult readCopybook(std::string_view text);

}  // namespace pennaru::records

#endif  // PENNARU_RECORDS_COPYBOOK_H_
