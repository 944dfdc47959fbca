// Packed fields exchanged with a real COBOL program (packed_peer.cbl, built
// by GnuCOBOL), in both directions: fields COBOL wrote must read as the
// values it says it wrote and be the bytes toPacked writes for them; fields
// toPacked wrote must read in COBOL as our values, pass its NUMERIC test, and
// be the bytes COBOL packs for the same values.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "decimal/tests/cobol/peer_files.h"
#include "decimal/tests/test_support.h"

namespace pennaru {
namespace {

using test::rep;
using test::str;
using test::toHex;
using test::val;

using test::Bytes;
using test::readFile;
using test::workPath;
using test::writeFile;

// The record of the peer: PIC S9(n) COMP-3 for n = 1 to 32, n / 2 + 1 bytes
// each, 288 bytes in all. Its unsigned record: PIC 9(n) COMP-3 for these n.
constexpr int kSignedFields = 32;
constexpr int kUnsignedDigits[] = {1, 6, 31};

constexpr int bytesFor(int digits) {
  return digits / 2 + 1;
}
constexpr int recordBytes() {
  int total = 0;
  for (int n = 1; n <= kSignedFields; ++n) total += bytesFor(n);
  return total;
}
constexpr int unsignedRecordBytes() {
  int total = 0;
  for (int n : kUnsignedDigits) total += bytesFor(n);
  return total;
}
static_assert(recordBytes() == 288);

// Runs the peer with the given arguments; returns its output lines and
// fails the test when it does not end with status 0.
std::vector<std::string> runPeer(const std::string& arguments) {
  const std::string command = std::string("'") + PENNARU_PACKED_PEER + "' " + arguments;
  std::vector<std::string> lines;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot start " << command;
    return lines;
  }
  std::string output;
  char buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
  const int status = pclose(pipe);
  EXPECT_EQ(status, 0) << command;
  std::istringstream stream(output);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::string quoted(const std::string& path) {
  return "'" + path + "'";
}

// The sign and the low n digits of a text of a sign and 32 digits: what a
// COBOL MOVE leaves in a field of n digits.
std::string lowDigits(const std::string& signAnd32, int n) {
  return signAnd32.substr(0, 1) + signAnd32.substr(signAnd32.size() - static_cast<size_t>(n));
}

// A sign and 32 digits, as the peer displays a value.
std::string padded(const BCD& v) {
  return std::string(1, v.sign) + test::allDigits(v.digits);
}

TEST(PackedCobolPeer, CobolWritesWeRead) {
  const std::string signedPath = workPath("signed.bin");
  const std::string unsignedPath = workPath("unsigned.bin");
  const std::vector<std::string> values =
      runPeer("write " + quoted(signedPath) + " " + quoted(unsignedPath));
  ASSERT_GE(values.size(), 10u);
  const Bytes signedFile = readFile(signedPath);
  const Bytes unsignedFile = readFile(unsignedPath);
  ASSERT_EQ(signedFile.size(), values.size() * recordBytes());
  ASSERT_EQ(unsignedFile.size(), values.size() * unsignedRecordBytes());

  for (size_t r = 0; r < values.size(); ++r) {
    const std::string& value = values[r];
    ASSERT_EQ(value.size(), 33u) << value;
    const unsigned char* field = signedFile.data() + r * recordBytes();
    for (int n = 1; n <= kSignedFields; ++n) {
      const int bytes = bytesFor(n);
      const BCD expected = val(lowDigits(value, n));
      const BCD read = BCD::fromPacked(field, bytes);
      EXPECT_EQ(str(read), str(expected)) << "S9(" << n << ") of " << value;
      EXPECT_EQ(read.getCondCode(), 0);
      unsigned char ours[BCD::kMaxPackedBytes];
      ASSERT_EQ(expected.toPacked(ours, bytes), 0);
      EXPECT_EQ(toHex(ours, bytes), toHex(field, bytes)) << "S9(" << n << ") of " << value;
      field += bytes;
    }

    // Unsigned fields carry the sign nibble F, which reads as plus; apart
    // from it they are the bytes of the positive value.
    field = unsignedFile.data() + r * unsignedRecordBytes();
    for (int n : kUnsignedDigits) {
      const int bytes = bytesFor(n);
      const BCD expected = val("+" + lowDigits(value, n).substr(1));
      const BCD read = BCD::fromPacked(field, bytes);
      EXPECT_EQ(str(read), str(expected)) << "9(" << n << ") of " << value;
      EXPECT_EQ(read.getCondCode(), 0);
      unsigned char ours[BCD::kMaxPackedBytes];
      ASSERT_EQ(expected.toPacked(ours, bytes), 0);
      ours[bytes - 1] = static_cast<unsigned char>((ours[bytes - 1] & 0xF0) | 0x0F);
      EXPECT_EQ(toHex(ours, bytes), toHex(field, bytes)) << "9(" << n << ") of " << value;
      field += bytes;
    }
  }
}

TEST(PackedCobolPeer, WeWriteCobolReads) {
  // Records of 32 values, the n-th for the field of n digits: edge records,
  // then random values of every length that fits, with random signs.
  std::vector<std::vector<BCD>> records;
  auto uniform = [&](auto makeText) {
    std::vector<BCD> record;
    for (int n = 1; n <= kSignedFields; ++n) record.push_back(val(makeText(n)));
    records.push_back(record);
  };
  uniform([](int) { return std::string("+0"); });
  uniform([](int) { return std::string("-0"); });
  uniform([](int) { return std::string("+1"); });
  uniform([](int) { return std::string("-1"); });
  uniform([](int n) { return "+" + rep('9', n); });
  uniform([](int n) { return "-" + rep('9', n); });
  uniform([](int n) { return "-" + test::pow10(n - 1); });
  test::RandomDigits random(4711);
  for (int i = 0; i < 40; ++i) {
    uniform(
        [&](int n) { return std::string(1, random.sign()) + random.ofLength(random.pick(0, n)); });
  }

  Bytes file;
  for (const auto& record : records) {
    for (int n = 1; n <= kSignedFields; ++n) {
      unsigned char field[BCD::kMaxPackedBytes];
      ASSERT_EQ(record[n - 1].toPacked(field, bytesFor(n)), 0) << str(record[n - 1]);
      file.insert(file.end(), field, field + bytesFor(n));
    }
  }
  const std::string inPath = workPath("ours.bin");
  const std::string backPath = workPath("back.bin");
  writeFile(inPath, file);

  const std::vector<std::string> lines = runPeer("read " + quoted(inPath) + " " + quoted(backPath));
  ASSERT_EQ(lines.size(), records.size() * kSignedFields);
  const Bytes back = readFile(backPath);
  ASSERT_EQ(back.size(), file.size());

  size_t line = 0;
  size_t offset = 0;
  for (const auto& record : records) {
    for (int n = 1; n <= kSignedFields; ++n, ++line) {
      const BCD& v = record[n - 1];
      const int bytes = bytesFor(n);
      const std::string ours = toHex(file.data() + offset, bytes);
      const std::string theirs = toHex(back.data() + offset, bytes);
      offset += static_cast<size_t>(bytes);
      if (v.sigDigits() == 0) {
        // COBOL displays a zero as +0 whichever sign it carries, and may
        // keep or drop the minus of a negative zero when packing it again.
        EXPECT_EQ(lines[line], "ok +" + rep('0', 32)) << "S9(" << n << ") " << str(v);
        EXPECT_EQ(theirs.substr(0, theirs.size() - 1), ours.substr(0, ours.size() - 1));
        EXPECT_TRUE(theirs.back() == 'C' || theirs.back() == 'D') << theirs;
        continue;
      }
      EXPECT_EQ(lines[line], "ok " + padded(v)) << "S9(" << n << ")";
      EXPECT_EQ(theirs, ours) << "S9(" << n << ") " << str(v);
    }
  }
}

}  // namespace
}  // namespace pennaru
