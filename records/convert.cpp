#include "records/convert.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/csv.h"
#include "records/ebcdic.h"

namespace pennaru::records {
namespace {

constexpr char kProgram[] = "pennaru-records";

// The items' fields with the run's character set.
std::vector<Item> itemsFor(const Layout& layout, const Options& options) {
  std::vector<Item> items = layout.items;
  for (Item& item : items) {
    item.field.charset =
        options.charset == Charset::ebcdic ? cobol::Charset::ebcdic : cobol::Charset::ascii;
  }
  return items;
}

unsigned char blankOf(const Options& options) {
  return options.charset == Charset::ebcdic ? kEbcdicBlank : ' ';
}

void reportField(const Report& report, long record, const Item& item, long byte,
                 std::string_view reason) {
  report.errors << kProgram << ": record " << record << ", field " << item.name << ", byte " << byte
                << ": " << reason << '\n';
}

// Progress on inputs of more than kProgressBytes: at every tenth of the
// input, a line, or on a terminal the same line written over.
class Progress {
 public:
  explicit Progress(const Report& report)
      : report_(report), on_(report.inputBytes > kProgressBytes) {}

  void update(std::int64_t bytesRead, long records) {
    if (!on_) return;
    const int tenth = static_cast<int>(bytesRead * 10 / report_.inputBytes);
    if (tenth <= shown_) return;
    shown_ = tenth;
    report_.errors << (report_.terminal ? "\r" : "") << kProgram << ": " << tenth * 10 << "% ("
                   << records << " records)" << (report_.terminal ? "" : "\n") << std::flush;
  }
  void finish() {
    if (on_ && report_.terminal && shown_ > 0) report_.errors << '\n';
  }

 private:
  const Report& report_;
  bool on_;
  int shown_ = 0;
};

// The code points of `text`, a UTF-8 text; false when it is not UTF-8
// (overlong forms, surrogates and truncated sequences included).
bool decodeUtf8(std::string_view text, std::vector<char32_t>& out) {
  out.clear();
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra;
    char32_t code;
    if (lead < 0x80) {
      extra = 0;
      code = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
      code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
      code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3;
      code = lead & 0x07u;
    } else {
      return false;
    }
    if (text.size() - i <= extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = code << 6 | (next & 0x3Fu);
    }
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    out.push_back(code);
    i += extra + 1;
  }
  return true;
}

void appendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else {
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// A text field's CSV cell: its bytes without the trailing blanks, in UTF-8
// from EBCDIC.
void textCell(std::string& cell, std::span<const unsigned char> bytes, const Options& options) {
  std::size_t length = bytes.size();
  while (length > 0 && bytes[length - 1] == blankOf(options)) --length;
  cell.clear();
  for (std::size_t i = 0; i < length; ++i) {
    if (options.charset == Charset::ebcdic) {
      appendUtf8(cell, kEbcdicToLatin1[bytes[i]]);
    } else {
      cell += static_cast<char>(bytes[i]);
    }
  }
}

// Writes a text cell into its field, padded with blanks; the reason when it
// does not fit or, in EBCDIC, holds a character code page 037 lacks.
const char* textField(std::span<unsigned char> bytes, const std::string& cell,
                      const Options& options, std::vector<char32_t>& codes) {
  if (options.charset == Charset::ascii) {
    if (cell.size() > bytes.size()) return "the text is longer than the field";
    for (std::size_t i = 0; i < cell.size(); ++i) bytes[i] = static_cast<unsigned char>(cell[i]);
    return nullptr;
  }
  if (!decodeUtf8(cell, codes)) return "the text is not UTF-8";
  if (codes.size() > bytes.size()) return "the text is longer than the field";
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] > 0xFF) return "the text holds a character that code page 037 does not have";
    bytes[i] = kLatin1ToEbcdic[codes[i]];
  }
  return nullptr;
}

int finish(const Report& report, std::istream& in, std::ostream& out, bool bad) {
  out.flush();
  if (in.bad()) {
    report.errors << kProgram << ": the input could not be read\n";
    return kExitUsage;
  }
  if (!out) {
    report.errors << kProgram << ": the output could not be written\n";
    return kExitUsage;
  }
  return bad ? kExitBadData : kExitOk;
}

}  // namespace

int decode(const Layout& layout, const Options& options, std::istream& in, std::ostream& out,
           const Report& report) {
  const std::vector<Item> items = itemsFor(layout, options);
  const cobol::Reading reading = options.strict ? cobol::Reading::strict : cobol::Reading::lenient;
  std::string line;
  bool first = true;
  for (const Item& item : items) {
    if (item.filler()) continue;
    if (!first) line += ',';
    first = false;
    appendCsvField(line, item.name);
  }
  line += "\r\n";
  out << line;

  std::vector<unsigned char> record(static_cast<std::size_t>(layout.recordLength));
  Progress progress(report);
  std::string cell;
  bool bad = false;
  long number = 0;
  while (in) {
    in.read(reinterpret_cast<char*>(record.data()), layout.recordLength);
    const std::streamsize got = in.gcount();
    if (got == 0) break;
    ++number;
    if (got < layout.recordLength) {
      report.errors << kProgram << ": record " << number << " is short: " << got
                    << " bytes, where a record takes " << layout.recordLength << "\n";
      bad = true;
      break;
    }
    line.clear();
    bool badRecord = false;
    first = true;
    for (const Item& item : items) {
      if (item.filler()) continue;
      if (!first) line += ',';
      first = false;
      const std::span<const unsigned char> bytes(record.data() + item.offset,
                                                 static_cast<std::size_t>(item.length));
      if (!item.numeric) {
        textCell(cell, bytes, options);
        appendCsvField(line, cell);
        continue;
      }
      const cobol::ReadResult read = cobol::read(item.field, bytes, reading);
      if (read.reason != cobol::Reason::none) {
        reportField(report, number, item, item.offset + (read.offset < 0 ? 0 : read.offset),
                    cobol::reasonText(read.reason));
        badRecord = true;
        continue;
      }
      char text[cobol::kMaxTextLength];
      const auto written = cobol::toText(text, text + sizeof text, item.field, read.value);
      line.append(text, written.ptr);
    }
    if (badRecord) {
      bad = true;
      if (options.strict) break;
    }
    line += "\r\n";
    out << line;
    progress.update(static_cast<std::int64_t>(number) * layout.recordLength, number);
  }
  progress.finish();
  return finish(report, in, out, bad);
}

int encode(const Layout& layout, const Options& options, std::istream& in, std::ostream& out,
           const Report& report) {
  const std::vector<Item> items = itemsFor(layout, options);
  std::vector<const Item*> columns;
  for (const Item& item : items) {
    if (!item.filler()) columns.push_back(&item);
  }
  CsvReader reader(in);
  std::vector<std::string> fields;
  const CsvReader::Status header = reader.next(fields);
  if (header != CsvReader::Status::record) {
    report.errors << kProgram << ": the CSV has no header row"
                  << (header == CsvReader::Status::error ? ": " + reader.error() : std::string())
                  << "\n";
    return kExitBadData;
  }
  for (std::size_t c = 0; c < columns.size() || c < fields.size(); ++c) {
    const std::string expected = c < columns.size() ? columns[c]->name : std::string("nothing");
    const std::string found = c < fields.size() ? fields[c] : std::string("nothing");
    if (expected != found) {
      report.errors << kProgram << ": the CSV's header does not match the copybook: column "
                    << c + 1 << " is " << found << ", where the copybook has " << expected << "\n";
      return kExitBadData;
    }
  }

  std::vector<unsigned char> record(static_cast<std::size_t>(layout.recordLength));
  std::vector<char32_t> codes;
  Progress progress(report);
  bool bad = false;
  long number = 0;
  for (;;) {
    const CsvReader::Status status = reader.next(fields);
    if (status == CsvReader::Status::end) break;
    ++number;
    bool badRecord = false;
    if (status == CsvReader::Status::error) {
      report.errors << kProgram << ": record " << number << " (line " << reader.line()
                    << "): " << reader.error() << "\n";
      badRecord = true;
    } else if (fields.size() != columns.size()) {
      report.errors << kProgram << ": record " << number << " (line " << reader.line() << ") has "
                    << fields.size() << " fields, where the header has " << columns.size() << "\n";
      badRecord = true;
    } else {
      std::fill(record.begin(), record.end(), blankOf(options));
      for (std::size_t c = 0; c < columns.size(); ++c) {
        const Item& item = *columns[c];
        const std::span<unsigned char> bytes(record.data() + item.offset,
                                             static_cast<std::size_t>(item.length));
        if (!item.numeric) {
          if (const char* why = textField(bytes, fields[c], options, codes)) {
            reportField(report, number, item, item.offset, why);
            badRecord = true;
          }
          continue;
        }
        const cobol::ReadResult value = cobol::fromText(item.field, fields[c]);
        cobol::Reason why = value.reason;
        if (why == cobol::Reason::none) why = cobol::write(item.field, value.value, bytes);
        if (why != cobol::Reason::none) {
          std::string reason = "\"" + fields[c] + "\": " + cobol::reasonText(why);
          if (value.offset >= 0)
            reason += " (at character " + std::to_string(value.offset + 1) + ")";
          reportField(report, number, item, item.offset, reason);
          badRecord = true;
        }
      }
    }
    if (badRecord) {
      bad = true;
      if (options.strict) break;
      continue;
    }
    out.write(reinterpret_cast<const char*>(record.data()), layout.recordLength);
    // Where the input stands, asked of the stream now and then only.
    if (report.inputBytes > kProgressBytes && number % 1024 == 0) {
      const std::streampos at = in.tellg();
      if (at >= 0) progress.update(static_cast<std::int64_t>(at), number);
    }
  }
  progress.finish();
  return finish(report, in, out, bad);
}

}  // namespace pennaru::records
