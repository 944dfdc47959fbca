// Copybooks read into record layouts: a copybook of every supported clause
// with the offsets, lengths and fields it gives, the fixed-form columns, the
// inheritance of USAGE and SIGN, OCCURS, and a table of refused copybooks
// with the line and the reason each gets.
#include "records/copybook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pennaru::records {
namespace {

using cobol::SignPosition;
using cobol::Usage;

// A copybook from code-area lines: each line gets the sequence area
// "000100" and a blank column 7 in front, as fixed form has them.
std::string fixedForm(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "000100 " + line + "\n";
  return text;
}

// One expected item of a layout. For an item that is not numeric, the members from `digits` on
// only fill the row and are not compared.
struct Expected {
  std::string name;
  int offset;
  int length;
  bool numeric;
  int digits;
  int scale;
  bool isSigned;
  Usage usage;
  SignPosition sign;
  bool separate;
};

// The comparison goes by position, so the order of the items counts as well as their values. A
// failed ASSERT leaves only this helper: a test that calls it twice still makes the second call.
void expectLayout(const CopybookResult& result, const std::vector<Expected>& expected,
                  int recordLength) {
  // A refused copybook stops here with its line and reason, which says more than a list of missing
  // items would.
  ASSERT_TRUE(result.ok) << result.line << ": " << result.reason;
  EXPECT_EQ(result.layout.recordLength, recordLength);
  // The loop indexes both lists by the same `i`, so unequal sizes must end the comparison here,
  // before an index runs past the shorter one.
  ASSERT_EQ(result.layout.items.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Item& item = result.layout.items[i];
    const Expected& e = expected[i];
    // The message gives the index and not the name, because a FILLER has an empty name and the
    // name is the very thing in doubt.
    EXPECT_EQ(item.name, e.name) << i;
    EXPECT_EQ(item.offset, e.offset) << e.name;
    EXPECT_EQ(item.length, e.length) << e.name;
    EXPECT_EQ(item.numeric, e.numeric) << e.name;
    if (!e.numeric) continue;
    EXPECT_EQ(item.field.digits, e.digits) << e.name;
    EXPECT_EQ(item.field.scale, e.scale) << e.name;
    EXPECT_EQ(item.field.isSigned, e.isSigned) << e.name;
    EXPECT_EQ(item.field.usage, e.usage) << e.name;
    EXPECT_EQ(item.field.signPosition, e.sign) << e.name;
    EXPECT_EQ(item.field.signSeparate, e.separate) << e.name;
  }
}

// Short names keep each row of the tables on one line. T also stands in the rows of items without
// a sign, as the value a field has when no SIGN applies.
constexpr auto T = SignPosition::trailing;
constexpr auto L = SignPosition::leading;

// Packed lengths count half bytes. BALANCE has 9 digits and a sign, 10 halves or 5 bytes, and
// TOTAL has 32 digits and a sign, 33 halves rounded up to 17 bytes. LIMIT-AMT is unsigned but
// COMP-3 still gives it a sign half: 8 halves, 4 bytes. A DISPLAY sign takes a byte only when
// SEPARATE: RATE has 5 digits in 5 bytes, DELTA 3 digits in 4.
TEST(Copybook, EveryClauseGivesItsOffsetLengthAndField) {
  const std::string copybook = fixedForm({
      "01  CUSTOMER-RECORD.",
      "    05  CUST-ID PIC 9(6).",
      "    05  CUST-NAME PIC X(20).",
      "    05  BALANCE PIC S9(7)V99 COMP-3.",
      "    05  LIMIT-AMT PICTURE IS 9(5)V99 USAGE IS COMPUTATIONAL-3.",
      "    05  POINTS PIC 9(7) COMP-6.",
      "    05  RATE PIC S9V9(4) SIGN IS LEADING.",
      "    05  DELTA PIC S9(3) SIGN TRAILING SEPARATE CHARACTER.",
      "    05  ADJUST PIC S99 LEADING SEPARATE.",
      "    05  FILLER PIC X(3).",
      "    05  STATUS-CODE PIC s9(2) usage display.",
      "    05  TOTAL PIC S9(31)V9 PACKED-DECIMAL.",
  });
  // Each offset is the sum of the lengths before it, so one wrong length shifts every later row.
  // The FILLER stays in the list with an empty name and its 3 bytes, and the last item ends at 56
  // + 17 = 73, the record's length.
  expectLayout(readCopybook(copybook),
               {
                   {"CUST-ID", 0, 6, true, 6, 0, false, Usage::display, T, false},
                   {"CUST-NAME", 6, 20, false, 0, 0, false, Usage::display, T, false},
                   {"BALANCE", 26, 5, true, 9, 2, true, Usage::packed, T, false},
                   {"LIMIT-AMT", 31, 4, true, 7, 2, false, Usage::packed, T, false},
                   {"POINTS", 35, 4, true, 7, 0, false, Usage::packedUnsigned, T, false},
                   {"RATE", 39, 5, true, 5, 4, true, Usage::display, L, false},
                   {"DELTA", 44, 4, true, 3, 0, true, Usage::display, T, true},
                   {"ADJUST", 48, 3, true, 2, 0, true, Usage::display, L, true},
                   {"", 51, 3, false, 0, 0, false, Usage::display, T, false},
                   {"STATUS-CODE", 54, 2, true, 2, 0, true, Usage::display, T, false},
                   {"TOTAL", 56, 17, true, 32, 1, true, Usage::packed, T, false},
               },
               73);
}

TEST(Copybook, FixedFormColumnsAndComments) {
  // Sequence numbers in columns 1 to 6, a comment line, a debugging line,
  // an identification area from column 73 on, a floating comment, entries
  // spread over lines and several on one line.
  // Columns 8 to 72 padded out, and an identification area after them.
  const auto identified = [](std::string code, const char* id) {
    // Columns 8 to 72 are 65 characters. With the seven in front, `id` starts exactly at column
    // 73; code longer than 65 characters would be cut off here.
    code.resize(65, ' ');
    return "000040 " + code + id + "\n";
  };
  std::string copybook;
  copybook += "000010* A RECORD WITH COMMENTS\n";
  copybook += "000020 01  REC.\n";
  // The D in column 7 takes the whole line out. Were it read, its 9 bytes would push A from offset
  // 0 to 9.
  copybook += "000030D    05  DEBUG-ONLY PIC X(9).\n";
  copybook += identified("    05  A   PIC X(2).", "REC00040");
  // The text after column 72 is chosen to do harm if it is read: B would get PIC X(9) from it. The
  // entry really goes on in the next line with PIC 9(3), so B must come out numeric and 3 bytes
  // long.
  copybook += identified("    05  B", "PIC X(9).");
  copybook += "000060         PIC 9(3).  *> three digits\n";
  copybook += "000070/    NEXT PAGE\n";
  // Two entries share this line, which also ends in CRLF where the others end in LF. The carriage
  // return must not become part of D's entry.
  copybook += "000080     05  C PIC X. 05 D PIC 9.\r\n";
  // An empty line is too short to have a column 7 and must be passed over, not refused.
  copybook += "\n";
  expectLayout(readCopybook(copybook),
               {
                   {"A", 0, 2, false, 0, 0, false, Usage::display, T, false},
                   {"B", 2, 3, true, 3, 0, false, Usage::display, T, false},
                   {"C", 5, 1, false, 0, 0, false, Usage::display, T, false},
                   {"D", 6, 1, true, 1, 0, false, Usage::display, T, false},
               },
               7);
}

// One occurrence of LINES is QTY with 2 bytes and two PARTS of 2 bytes, 6 in all, so the second
// starts at offset 6 and AMOUNTS at 12. An item gets one subscript for each OCCURS around it,
// outermost first, and all of occurrence 1 comes before occurrence 2. COUNT-U is unsigned, so the
// group's SIGN passes it by: it stays 2 bytes, while ADJ grows to 3.
TEST(Copybook, GroupsHandDownUsageAndSignAndOccursRepeats) {
  const std::string copybook = fixedForm({
      "01  ORDER-REC.",
      "    05  LINES OCCURS 2 TIMES.",
      "        10  QTY          PIC 9(3) COMP-3.",
      "        10  PARTS OCCURS 2.",
      "            15  PART-NO  PIC X(2).",
      "    05  AMOUNTS COMP-3.",
      "        10  NET          PIC S9(5)V99.",
      "        10  TAX          PIC 9(3).",
      "    05  SIGNED-PART SIGN LEADING SEPARATE.",
      "        10  ADJ          PIC S9(2).",
      "        10  COUNT-U      PIC 9(2).",
      "    05  CODES PIC X OCCURS 3.",
  });
  expectLayout(readCopybook(copybook),
               {
                   {"QTY(1)", 0, 2, true, 3, 0, false, Usage::packed, T, false},
                   {"PART-NO(1,1)", 2, 2, false, 0, 0, false, Usage::display, T, false},
                   {"PART-NO(1,2)", 4, 2, false, 0, 0, false, Usage::display, T, false},
                   {"QTY(2)", 6, 2, true, 3, 0, false, Usage::packed, T, false},
                   {"PART-NO(2,1)", 8, 2, false, 0, 0, false, Usage::display, T, false},
                   {"PART-NO(2,2)", 10, 2, false, 0, 0, false, Usage::display, T, false},
                   {"NET", 12, 4, true, 7, 2, true, Usage::packed, T, false},
                   {"TAX", 16, 2, true, 3, 0, false, Usage::packed, T, false},
                   {"ADJ", 18, 3, true, 2, 0, true, Usage::display, L, true},
                   {"COUNT-U", 21, 2, true, 2, 0, false, Usage::display, T, false},
                   {"CODES(1)", 23, 1, false, 0, 0, false, Usage::display, T, false},
                   {"CODES(2)", 24, 1, false, 0, 0, false, Usage::display, T, false},
                   {"CODES(3)", 25, 1, false, 0, 0, false, Usage::display, T, false},
               },
               26);
}

// A level 01 entry with a PIC of its own is both the record and its only item. S9(4) COMP-3 needs
// 4 digits and a sign, 5 halves rounded up to 3 bytes. In the second copybook an entry without any
// name is treated as FILLER is: an empty name, but its bytes count.
TEST(Copybook, AnElementaryRecordAndANamelessFiller) {
  expectLayout(readCopybook(fixedForm({"01 AMOUNT PIC S9(4) COMP-3."})),
               {{"AMOUNT", 0, 3, true, 4, 0, true, Usage::packed, T, false}}, 3);
  expectLayout(readCopybook(fixedForm({"01 R.", "  05 PIC X(4).", "  05 N PIC 9."})),
               {{"", 0, 4, false, 0, 0, false, Usage::display, T, false},
                {"N", 4, 1, true, 1, 0, false, Usage::display, T, false}},
               5);
}

TEST(Copybook, RefusedWithTheLineAndTheReason) {
  struct Case {
    std::vector<std::string> lines;
    int line;
    std::string reason;
  };
  // Reasons are compared word for word, so a changed message in the reader needs its row changed
  // here. The last case is about the product: 10000 bytes 2000 times are 20000000, over the limit
  // of 16777216, though neither number exceeds it alone.
  const Case cases[] = {
      {{"01 R.", "  05 A PIC X(3) VALUE SPACES."},
       2,
       "VALUE is not supported here (PIC, USAGE, SIGN and OCCURS are)"},
      {{"01 R.", "  05 A PIC X(3).", "  05 B REDEFINES A PIC 9(3)."},
       3,
       "REDEFINES is not supported here (PIC, USAGE, SIGN and OCCURS are)"},
      {{"01 R.", "  05 A PIC S9(4) COMP."},
       2,
       "USAGE COMP is not supported (DISPLAY, COMP-3 and COMP-6 are)"},
      {{"01 R.", "  05 A PIC 9(4) USAGE BINARY."},
       2,
       "USAGE BINARY is not supported (DISPLAY, COMP-3 and COMP-6 are)"},
      {{"01 R.", "  05 A PIC ZZ9."},
       2,
       "the picture symbol 'Z' of ZZ9 is not supported (9, S, V and X are)"},
      {{"01 R.", "  05 A PIC 9(33)."},
       2,
       "the picture 9(33) has 33 digits; a numeric item holds at most 32"},
      {{"01 R.", "  05 A PIC X(2)9."}, 2, "the picture X(2)9 mixes X with 9, S or V"},
      {{"01 R.", "  05 A PIC 9S9."}, 2, "in the picture 9S9, S may only stand once, first"},
      {{"01 R.", "  05 A PIC 9V9V9."}, 2, "in the picture 9V9V9, V may only stand once"},
      {{"01 R.", "  05 A PIC 9(X)."},
       2,
       "the picture 9(X) has a repeat count that is not a number"},
      {{"01 R.", "  05 A PIC S9(3) COMP-6."}, 2, "a COMP-6 item is unsigned: its picture has no S"},
      {{"01 R.", "  05 A PIC 9(3) SIGN LEADING."},
       2,
       "SIGN needs a signed DISPLAY item (PIC S9... DISPLAY)"},
      {{"01 R.", "  05 A PIC S9(3) COMP-3 SIGN LEADING."},
       2,
       "SIGN needs a signed DISPLAY item (PIC S9... DISPLAY)"},
      {{"01 R.", "  05 A PIC X(3) COMP-3."}, 2, "a PIC X item cannot be USAGE COMP-3"},
      {{"01 R.", "  05 G COMP-3.", "    10 A PIC 9 DISPLAY."},
       3,
       "USAGE DISPLAY contradicts the group's USAGE COMP-3"},
      {{"01 R.", "  05 A PIC X OCCURS 1 TO 5 TIMES."},
       2,
       "OCCURS with a variable count (TO, DEPENDING ON) is not supported"},
      {{"01 R.", "  05 A PIC X OCCURS 0."}, 2, "OCCURS is followed by a count of 1 or more"},
      {{"01 R OCCURS 2.", "  05 A PIC X."}, 1, "OCCURS is not allowed at level 01"},
      {{"01 R.", "  05 A PIC X.", "01 S.", "  05 B PIC X."},
       3,
       "a second record (level 01) is not supported: a copybook describes one"},
      {{"05 A PIC X."}, 1, "the record starts at level 01, not 5"},
      {{"01 R.", "  05 A PIC X.", "  88 A-YES VALUE 'Y'."},
       3,
       "level 88 condition names are not supported"},
      {{"77 COUNTER PIC 9."}, 1, "level 77 items are not supported: the record is level 01"},
      {{"01 R.", "  66 ALIAS RENAMES A."}, 2, "level 66 (RENAMES) is not supported"},
      {{"01 R.", "  50 A PIC X."}, 2, "level 50 is not a level number of 01 to 49"},
      {{"01 R.", "  10 A PIC X.", "  05 B PIC X."},
       3,
       "level 5 matches no level of the groups above it"},
      {{"01 R PIC X(2).", "  05 A PIC X."}, 1, "R has items under it, so it cannot have a PIC"},
      {{"01 R.", "  05 A."}, 2, "A has no PIC and no items under it"},
      {{"01 R.", "  05 A PIC X", "  05 B PIC X."},
       2,
       "level number 05 stands inside an entry: the entry before it has no period"},
      {{"01 R.", "  05 A PIC X(2)"}, 2, "the entry that starts here ends without a period"},
      {{"01 R.", "  05 A_B PIC X."}, 2, "A_B is not a COBOL data name"},
      {{"01 R.", "  05 A PIC X PIC 9."}, 2, "PIC is given twice"},
      {{"01 R.", "  05 A PIC S9 SIGN."}, 2, "SIGN is followed by LEADING or TRAILING"},
      {{"01 R.", "  A PIC X."}, 2, "an entry starts with its level number, not A"},
      {{"01 R.", "  05 FILLER PIC X(2).", "  05 PIC 9."},
       1,
       "the record has only FILLER items: its CSV would have no column"},
      {{"01 R.", "  05 T PIC X(10000) OCCURS 2000."},
       2,
       "the record is longer than 16777216 bytes"},
  };
  // Only EXPECT is used, so one wrong case does not hide those after it. The expected reason in
  // each message tells which case failed.
  for (const Case& c : cases) {
    const CopybookResult result = readCopybook(fixedForm(c.lines));
    EXPECT_FALSE(result.ok) << c.reason;
    EXPECT_EQ(result.line, c.line) << c.reason;
    EXPECT_EQ(result.reason, c.reason);
    // A refusal leaves no partial layout, even where valid entries stand before the refused one,
    // as in the case of the second record.
    EXPECT_TRUE(result.layout.items.empty());
  }
}

TEST(Copybook, BadColumnsAndAnEmptyCopybook) {
  // Written out in full because `fixedForm` puts a blank in column 7, and here that column is what
  // is tested.
  const CopybookResult continuation = readCopybook("000010 01 R.\n000020-    05 A PIC X.\n");
  EXPECT_EQ(continuation.line, 2);
  EXPECT_EQ(continuation.reason, "continuation lines (a '-' in column 7) are not supported");
  // A copybook written from column 1, not in fixed form.
  const CopybookResult freeForm = readCopybook("01  RECORD.\n   05 A PIC X.\n");
  // In "01  RECORD." the seventh character is the C, so text that starts in column 1 is caught by
  // the column check on its first line.
  EXPECT_EQ(freeForm.line, 1);
  EXPECT_EQ(freeForm.reason, "column 7 holds 'C'; it may hold only a blank, '*', '/' or 'D'");
  // The line is not checked here, since no entry exists that a line could point to.
  const CopybookResult empty = readCopybook("000010* nothing but a comment\n");
  EXPECT_FALSE(empty.ok);
  EXPECT_EQ(empty.reason, "the copybook describes no record (no entry of level 01)");
}

}  // namespace
}  // namespace pennaru::records
