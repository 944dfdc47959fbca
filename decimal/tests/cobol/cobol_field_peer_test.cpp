// Every COBOL numeric field of field_matrix.h exchanged with GnuCOBOL, as it
// writes DISPLAY signs by default and with -fsign=EBCDIC, in both
// directions: the fields COBOL writes for given values must read as those
// values and be the bytes cobol::write writes for them; the fields
// cobol::write writes must pass COBOL's NUMERIC test and hold the same
// values there. The EBCDIC bytes are GnuCOBOL's -fsign=EBCDIC bytes carried
// over into code page 037, which is how a mainframe writes them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "decimal/cobol_field.h"
#include "decimal/tests/cobol/field_matrix.h"
#include "decimal/tests/cobol/peer_files.h"
#include "decimal/tests/test_support.h"

namespace pennaru::cobol {
namespace {

using test::rep;
using test::str;
using test::toHex;
using test::val;

using test::Bytes;
using test::readFile;
using test::workPath;
using test::writeFile;

struct Peer {
  const char* name;
  const char* program;
  Charset charset;  // of its DISPLAY fields
};
const Peer kPeers[] = {
    {"default", PENNARU_FIELD_PEER_ASCII, Charset::ascii},
    {"fsignEBCDIC", PENNARU_FIELD_PEER_EBCDIC, Charset::asciiEbcdicSigns},
};

void PrintTo(const Peer& peer, std::ostream* out) {
  *out << peer.name;
}

// The characters GnuCOBOL's -fsign=EBCDIC fields are made of, and their
// bytes in code page 037.
const std::map<char, unsigned char> kCodePage037 = {
    {'0', 0xF0}, {'1', 0xF1}, {'2', 0xF2}, {'3', 0xF3}, {'4', 0xF4}, {'5', 0xF5}, {'6', 0xF6},
    {'7', 0xF7}, {'8', 0xF8}, {'9', 0xF9}, {'{', 0xC0}, {'A', 0xC1}, {'B', 0xC2}, {'C', 0xC3},
    {'D', 0xC4}, {'E', 0xC5}, {'F', 0xC6}, {'G', 0xC7}, {'H', 0xC8}, {'I', 0xC9}, {'}', 0xD0},
    {'J', 0xD1}, {'K', 0xD2}, {'L', 0xD3}, {'M', 0xD4}, {'N', 0xD5}, {'O', 0xD6}, {'P', 0xD7},
    {'Q', 0xD8}, {'R', 0xD9}, {'+', 0x4E}, {'-', 0x60},
};

void runPeer(const Peer& peer, const std::string& mode, const std::string& from,
             const std::string& to) {
  const std::string command =
      std::string("'") + peer.program + "' " + mode + " '" + from + "' '" + to + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// A value's sign and its digits padded to the field's digit count: the
// peer's view of it ("+00012" for 12 in five digits).
std::string signAndDigits(const BCD& value, int digits) {
  const std::string text = str(value);
  return text.substr(0, 1) + rep('0', digits - static_cast<int>(text.size()) + 1) + text.substr(1);
}

// Records of one value for each field: 0, -0, 1, -1, the largest, the
// smallest, the highest digit alone, and random values of every length that
// fits with random signs. An unsigned field takes the magnitudes.
std::vector<std::vector<BCD>> testRecords(const std::vector<Field>& fields) {
  std::vector<std::vector<BCD>> records;
  auto uniform = [&](auto makeText) {
    std::vector<BCD> record;
    for (const Field& field : fields) {
      std::string text = makeText(field.digits);
      if (!field.isSigned) text[0] = '+';
      record.push_back(val(text));
    }
    records.push_back(record);
  };
  uniform([](int) { return std::string("+0"); });
  uniform([](int) { return std::string("-0"); });
  uniform([](int) { return std::string("+1"); });
  uniform([](int) { return std::string("-1"); });
  uniform([](int n) { return "+" + rep('9', n); });
  uniform([](int n) { return "-" + rep('9', n); });
  uniform([](int n) { return "-" + test::pow10(n - 1); });
  test::RandomDigits random(1959);
  for (int i = 0; i < 24; ++i) {
    uniform(
        [&](int n) { return std::string(1, random.sign()) + random.ofLength(random.pick(0, n)); });
  }
  return records;
}

int dataLength(const std::vector<Field>& fields) {
  int total = 0;
  for (const Field& field : fields) total += byteLength(field);
  return total;
}

int viewLength(const std::vector<Field>& fields) {
  int total = 0;
  for (const Field& field : fields) total += matrix::viewLength(field);
  return total;
}

std::string describe(const Field& field, const BCD& value) {
  return matrix::clauses(field) + " holding " + str(value);
}

class CobolFieldPeer : public ::testing::TestWithParam<Peer> {};

TEST_P(CobolFieldPeer, CobolWritesWeRead) {
  const Peer& peer = GetParam();
  const std::vector<Field> fields = matrix::fields(peer.charset);
  const auto records = testRecords(fields);

  // The values as the peer's view records: a verdict byte, the sign and
  // the digits, written here without the library.
  Bytes view;
  for (const auto& record : records) {
    for (size_t f = 0; f < fields.size(); ++f) {
      const std::string text = "Y" + signAndDigits(record[f], fields[f].digits);
      view.insert(view.end(), text.begin(), text.end());
    }
  }
  const std::string viewPath = workPath(std::string(peer.name) + ".view.bin");
  const std::string dataPath = workPath(std::string(peer.name) + ".data.bin");
  writeFile(viewPath, view);
  runPeer(peer, "write", viewPath, dataPath);
  const Bytes data = readFile(dataPath);
  ASSERT_EQ(data.size(), records.size() * static_cast<size_t>(dataLength(fields)));

  const unsigned char* at = data.data();
  int ebcdicFields = 0;
  for (const auto& record : records) {
    for (size_t f = 0; f < fields.size(); ++f) {
      const Field& field = fields[f];
      const BCD& value = record[f];
      const int length = byteLength(field);
      const std::span<const unsigned char> theirs(at, static_cast<size_t>(length));
      at += length;

      const ReadResult r = read(field, theirs);
      EXPECT_EQ(r.reason, Reason::none) << describe(field, value) << ": " << reasonText(r.reason);
      EXPECT_EQ(str(r.value), str(value)) << describe(field, value);
      unsigned char ours[kMaxFieldBytes];
      ASSERT_EQ(write(field, value, ours), Reason::none) << describe(field, value);
      EXPECT_EQ(toHex(ours, length), toHex(theirs.data(), length)) << describe(field, value);

      // The mainframe's bytes: those of -fsign=EBCDIC in code page 037.
      if (peer.charset != Charset::asciiEbcdicSigns || field.usage != Usage::display) continue;
      Bytes mainframe;
      for (const unsigned char c : theirs) {
        const auto it = kCodePage037.find(static_cast<char>(c));
        ASSERT_NE(it, kCodePage037.end()) << describe(field, value) << ": " << toHex(&c, 1);
        mainframe.push_back(it->second);
      }
      Field ebcdic = field;
      ebcdic.charset = Charset::ebcdic;
      ASSERT_EQ(write(ebcdic, value, ours), Reason::none);
      EXPECT_EQ(toHex(ours, length), toHex(mainframe.data(), length))
          << "EBCDIC " << describe(field, value);
      EXPECT_EQ(str(read(ebcdic, mainframe).value), str(value))
          << "EBCDIC " << describe(field, value);
      ++ebcdicFields;
    }
  }
  EXPECT_EQ(ebcdicFields > 0, peer.charset == Charset::asciiEbcdicSigns);
}

TEST_P(CobolFieldPeer, WeWriteCobolReads) {
  const Peer& peer = GetParam();
  const std::vector<Field> fields = matrix::fields(peer.charset);
  const auto records = testRecords(fields);

  Bytes data;
  for (const auto& record : records) {
    for (size_t f = 0; f < fields.size(); ++f) {
      unsigned char bytes[kMaxFieldBytes];
      ASSERT_EQ(write(fields[f], record[f], bytes), Reason::none) << describe(fields[f], record[f]);
      data.insert(data.end(), bytes, bytes + byteLength(fields[f]));
    }
  }
  const std::string dataPath = workPath(std::string(peer.name) + ".data.bin");
  const std::string viewPath = workPath(std::string(peer.name) + ".view.bin");
  writeFile(dataPath, data);
  runPeer(peer, "read", dataPath, viewPath);
  const Bytes view = readFile(viewPath);
  ASSERT_EQ(view.size(), records.size() * static_cast<size_t>(viewLength(fields)));

  const unsigned char* at = view.data();
  for (const auto& record : records) {
    for (size_t f = 0; f < fields.size(); ++f) {
      const int length = matrix::viewLength(fields[f]);
      const std::string theirs(reinterpret_cast<const char*>(at), static_cast<size_t>(length));
      at += length;
      EXPECT_EQ(theirs, "Y" + signAndDigits(record[f], fields[f].digits))
          << describe(fields[f], record[f]);
    }
  }
}

// A field's bytes with one byte or nibble changed: in the first round the
// sign (the sign nibble of COMP-3, the sign byte of DISPLAY, the last byte
// of an unsigned DISPLAY field, the first digit nibble of COMP-6), in the
// second the first digit that is not the sign, in the third the pad nibble.
// A byte takes the value k, a nibble k % 16; a field without such a place
// keeps its bytes.
void mutate(const Field& field, unsigned char* bytes, int round, int k) {
  const int length = byteLength(field);
  auto setNibble = [&](int n) {
    unsigned char& byte = bytes[n / 2];
    byte = static_cast<unsigned char>(n % 2 == 0 ? (byte & 0x0F) | (k % 16) << 4
                                                 : (byte & 0xF0) | (k % 16));
  };
  if (field.usage != Usage::display) {
    const bool signNibble = field.usage == Usage::packed;
    const int pad = 2 * length - (signNibble ? 1 : 0) - field.digits;
    if (round == 0) setNibble(signNibble ? 2 * length - 1 : pad);
    if (round == 1) setNibble(pad);
    if (round == 2 && pad > 0) setNibble(0);
    return;
  }
  const bool leading = field.signPosition == SignPosition::leading;
  const int signAt = leading ? 0 : length - 1;
  if (round == 0) bytes[signAt] = static_cast<unsigned char>(k);
  // The first digit byte that does not carry the sign.
  const int firstDigit = leading ? 1 : 0;
  if (round == 1 && firstDigit != signAt && firstDigit < length) {
    bytes[firstDigit] = static_cast<unsigned char>(k);
  }
}

// COBOL's NUMERIC test is the strict reading: for every sign nibble, every
// byte in the sign's place and in a digit's place, and every pad nibble,
// GnuCOBOL finds the field NUMERIC exactly where read accepts it strictly,
// and then holds the same value. Only a pad nibble that is not 0 differs:
// GnuCOBOL passes 1 to 9 there (and drops the digit), read refuses it.
TEST_P(CobolFieldPeer, NumericTestIsTheStrictReading) {
  const Peer& peer = GetParam();
  const std::vector<Field> fields = matrix::fields(peer.charset);
  struct Change {
    int round;
    int k;
  };
  std::vector<Change> changes;
  for (int round = 0; round < 3; ++round) {
    for (int k = 0; k < (round == 2 ? 16 : 256); ++k) changes.push_back({round, k});
  }

  Bytes data;
  for (const Change& change : changes) {
    for (const Field& field : fields) {
      // 1, 2, 3 ... up to the field's digits, positive.
      std::string digits;
      for (int i = 0; i < field.digits; ++i) digits += static_cast<char>('1' + i % 9);
      unsigned char bytes[kMaxFieldBytes];
      ASSERT_EQ(write(field, val("+" + digits), bytes), Reason::none);
      mutate(field, bytes, change.round, change.k);
      data.insert(data.end(), bytes, bytes + byteLength(field));
    }
  }
  const std::string dataPath = workPath(std::string(peer.name) + ".data.bin");
  const std::string viewPath = workPath(std::string(peer.name) + ".view.bin");
  writeFile(dataPath, data);
  runPeer(peer, "read", dataPath, viewPath);
  const Bytes view = readFile(viewPath);
  ASSERT_EQ(view.size(), changes.size() * static_cast<size_t>(viewLength(fields)));

  const unsigned char* field = data.data();
  const unsigned char* theirs = view.data();
  int refusedByBoth = 0;
  for (size_t c = 0; c < changes.size(); ++c) {
    for (const Field& f : fields) {
      const int length = byteLength(f);
      const std::span<const unsigned char> bytes(field, static_cast<size_t>(length));
      const std::string cobolView(reinterpret_cast<const char*>(theirs),
                                  static_cast<size_t>(matrix::viewLength(f)));
      field += length;
      theirs += matrix::viewLength(f);
      const std::string what = matrix::clauses(f) + " as " + toHex(bytes.data(), length);
      const ReadResult r = read(f, bytes, Reading::strict);
      if (r.reason == Reason::padNotZero) {
        EXPECT_EQ(cobolView[0] == 'Y', (bytes[0] >> 4) <= 9) << what;
        continue;
      }
      EXPECT_EQ(cobolView[0] == 'Y', r.reason == Reason::none)
          << what << ": " << reasonText(r.reason) << ", COBOL " << cobolView;
      if (r.reason == Reason::none) {
        EXPECT_EQ(cobolView.substr(1), signAndDigits(r.value, f.digits)) << what;
      } else {
        ++refusedByBoth;
      }
    }
  }
  EXPECT_GT(refusedByBoth, 0);
}

INSTANTIATE_TEST_SUITE_P(Signs, CobolFieldPeer, ::testing::ValuesIn(kPeers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pennaru::cobol
