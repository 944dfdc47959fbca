// Records to CSV and back on streams: the bytes of hand-made records in ASCII
// and EBCDIC against their CSV, FILLER written back as blanks, lenient and
// strict signs, every kind of bad field and record with the line it gets on
// standard error, and the progress lines of a large input.
#include "records/convert.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "records/copybook.h"

namespace pennaru::records {
namespace {

// The record of these tests, 23 bytes.
constexpr char kCopybook[] =
    "000100 01  REC.\n"
    "000200     05  ID       PIC 9(4).\n"
    "000300     05  NAME     PIC X(8).\n"
    "000400     05  AMOUNT   PIC S9(5)V99 COMP-3.\n"
    "000500     05  FILLER   PIC X(2).\n"
    "000600     05  QTY      PIC S9(3).\n"
    "000700     05  CODE     PIC X OCCURS 2.\n";

constexpr char kHeader[] = "ID,NAME,AMOUNT,QTY,CODE(1),CODE(2)\r\n";

Layout layout() {
  const CopybookResult result = readCopybook(kCopybook);
  EXPECT_TRUE(result.ok) << result.reason;
  return result.layout;
}

// Bytes from text, where "<7D>" stands for the byte 0x7D.
std::string bytes(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 3;
    } else {
      out += text[i];
    }
  }
  return out;
}

struct Outcome {
  int status;
  std::string out;
  std::string errors;
};

Outcome run(bool decoding, const std::string& input, Options options = {},
            std::int64_t inputBytes = -1) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream errors;
  const Report report{errors, inputBytes, false};
  const int status = decoding ? decode(layout(), options, in, out, report)
                              : encode(layout(), options, in, out, report);
  return {status, out.str(), errors.str()};
}

const std::string kAsciiRecords = bytes(
    "0042WIDGET  <12><34><56><7D>  01rAB"
    "9999        <00><00><00><0C>  000  "
    "0001a,\"b\"   <99><99><99><9C>  99y<7F>Z");
const std::string kAsciiCsv = std::string(kHeader) +
                              "42,WIDGET,-12345.67,-12,A,B\r\n"
                              "9999,,0.00,0,,\r\n"
                              "1,\"a,\"\"b\"\"\",99999.99,-999,\x7F,Z\r\n";

TEST(Records, AsciiRecordsDecodeToTheirCsvAndBack) {
  const Outcome decoded = run(true, kAsciiRecords);
  EXPECT_EQ(decoded.status, kExitOk);
  EXPECT_EQ(decoded.out, kAsciiCsv);
  EXPECT_EQ(decoded.errors, "");
  const Outcome encoded = run(false, kAsciiCsv);
  EXPECT_EQ(encoded.status, kExitOk);
  EXPECT_EQ(encoded.out, kAsciiRecords);
  EXPECT_EQ(encoded.errors, "");
}

TEST(Records, EbcdicRecordsDecodeToUtf8CsvAndBack) {
  Options ebcdic;
  ebcdic.charset = Charset::ebcdic;
  // "CAFÉ" and "é" in code page 037; zoned digits F0 to F9, the minus zone D.
  const std::string records = bytes(
      "<F0><F0><F4><F2><C3><C1><C6><71><40><40><40><40><12><34><56><7D><40><40>"
      "<F0><F1><D2><51><40>");
  const std::string csv = std::string(kHeader) + "42,CAF\xC3\x89,-12345.67,-12,\xC3\xA9,\r\n";
  const Outcome decoded = run(true, records, ebcdic);
  EXPECT_EQ(decoded.status, kExitOk);
  EXPECT_EQ(decoded.out, csv);
  const Outcome encoded = run(false, csv, ebcdic);
  EXPECT_EQ(encoded.status, kExitOk);
  EXPECT_EQ(encoded.out, records);
}

TEST(Records, LenientSignsAreReadAndStrictOnesStopAtTheFirstBadField) {
  // Sign F in a signed packed field: what the mainframe's instructions take,
  // not what COBOL's NUMERIC test takes.
  const std::string records = bytes(
      "0001A       <00><00><12><3F>  001AB"
      "0002B       <00><00><45><6F>  002AB");
  const Outcome lenient = run(true, records);
  EXPECT_EQ(lenient.status, kExitOk);
  EXPECT_EQ(lenient.out, std::string(kHeader) + "1,A,1.23,1,A,B\r\n2,B,4.56,2,A,B\r\n");
  Options strict;
  strict.strict = true;
  const Outcome stopped = run(true, records, strict);
  EXPECT_EQ(stopped.status, kExitBadData);
  EXPECT_EQ(stopped.out, kHeader);
  EXPECT_EQ(stopped.errors, std::string("pennaru-records: record 1, field AMOUNT, byte 15: ") +
                                cobol::reasonText(cobol::Reason::badSign) + "\n");
}

TEST(Records, BadFieldsAreReportedWithRecordFieldAndByteAndTheRunGoesOn) {
  const std::string records = bytes(
      "00x2WIDGET  <12><34><56><7D>  01rAB"  // a letter among ID's digits
      "0042WIDGET  <12><34><5A><75>  01rAB"  // a bad digit and a bad sign in AMOUNT
      "0042WIDGET  <12><34><56><7D>  01rAB"  // good
      "0042WIDGET");                         // short
  const Outcome decoded = run(true, records);
  EXPECT_EQ(decoded.status, kExitBadData);
  // Bad fields are empty cells; the record is still written.
  EXPECT_EQ(decoded.out, std::string(kHeader) +
                             ",WIDGET,-12345.67,-12,A,B\r\n"
                             "42,WIDGET,,-12,A,B\r\n"
                             "42,WIDGET,-12345.67,-12,A,B\r\n");
  EXPECT_EQ(decoded.errors,
            std::string("pennaru-records: record 1, field ID, byte 2: ") +
                cobol::reasonText(cobol::Reason::badDigit) +
                "\npennaru-records: record 2, field AMOUNT, byte 14: " +
                cobol::reasonText(cobol::Reason::badDigit) +
                "\npennaru-records: record 4 is short: 10 bytes, where a record takes 23\n");
}

TEST(Records, BadCsvCellsAndRecordsAreReportedAndNotWritten) {
  const std::string csv = std::string(kHeader) +
                          "1,A,1.234,1,A,B\r\n"         // more decimals than the picture
                          "2,TOO LONG!,1.00,1,A,B\r\n"  // text longer than the field
                          "3,C,1.00,1000,A,B\r\n"       // more digits than S9(3)
                          "-4,D,1.00,1,A,B\r\n"         // negative in an unsigned field
                          "5,E,1.00,1,A\r\n"            // a field short
                          "6,\"F,1.00,1,A,B\r\n"        // a quote never closed
      ;
  const Outcome encoded = run(false, csv);
  EXPECT_EQ(encoded.status, kExitBadData);
  EXPECT_EQ(encoded.out, "");
  const std::string prefix = "pennaru-records: record ";
  EXPECT_EQ(
      encoded.errors,
      prefix + "1, field AMOUNT, byte 12: \"1.234\": " +
          cobol::reasonText(cobol::Reason::tooManyDecimals) + " (at character 5)\n" + prefix +
          "2, field NAME, byte 4: the text is longer than the field\n" + prefix +
          "3, field QTY, byte 18: \"1000\": " + cobol::reasonText(cobol::Reason::tooManyDigits) +
          " (at character 1)\n" + prefix +
          "4, field ID, byte 0: \"-4\": " + cobol::reasonText(cobol::Reason::negativeUnsigned) +
          " (at character 1)\n" + prefix + "5 (line 6) has 5 fields, where the header has 6\n" +
          prefix + "6 (line 7): a quoted field is not closed\n");
}

TEST(Records, EncodeChecksTheHeaderAndWritesFillerAsBlanks) {
  const Outcome wrongHeader = run(false, "ID,NAME,AMOUNT,QTY,CODE(1)\r\n");
  EXPECT_EQ(wrongHeader.status, kExitBadData);
  EXPECT_EQ(wrongHeader.errors,
            "pennaru-records: the CSV's header does not match the copybook: column 6 is "
            "nothing, where the copybook has CODE(2)\n");
  const Outcome noHeader = run(false, "");
  EXPECT_EQ(noHeader.status, kExitBadData);
  EXPECT_EQ(noHeader.errors, "pennaru-records: the CSV has no header row\n");
  // Only a header: no records. Plus signs and fewer decimals are read too.
  EXPECT_EQ(run(false, kHeader).out, "");
  const Outcome encoded = run(false, std::string(kHeader) + "7,X,+5.5,+0,,\n");
  EXPECT_EQ(encoded.status, kExitOk);
  EXPECT_EQ(encoded.out, bytes("0007X       <00><00><55><0C>  000  "));
}

TEST(Records, ALargeInputGetsAProgressLineAtEveryTenth) {
  std::string records;
  const std::string record = bytes("0042WIDGET  <12><34><56><7D>  01rAB");
  const std::size_t count = (kProgressBytes + kProgressBytes / 8) / record.size();
  records.reserve(count * record.size());
  for (std::size_t i = 0; i < count; ++i) records += record;
  const Outcome decoded = run(true, records, {}, static_cast<std::int64_t>(records.size()));
  EXPECT_EQ(decoded.status, kExitOk);
  std::istringstream lines(decoded.errors);
  std::vector<std::string> progress;
  for (std::string line; std::getline(lines, line);) progress.push_back(line);
  ASSERT_EQ(progress.size(), 10u);
  EXPECT_EQ(progress.front().rfind("pennaru-records: 10% (", 0), 0u) << progress.front();
  EXPECT_EQ(progress.back(), "pennaru-records: 100% (" + std::to_string(count) + " records)");
  // A small input gets none.
  EXPECT_EQ(run(true, record, {}, static_cast<std::int64_t>(record.size())).errors, "");
}

}  // namespace
}  // namespace pennaru::records
