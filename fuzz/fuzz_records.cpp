// Any bytes as a copybook and a file of its records, through the record
// tool's reading and both directions. The input is the copybook's text, a
// NUL, and the records' bytes; the first byte after the NUL also chooses the
// character set and the strictness. Checks that the copybook reader ends on
// any text, and that whatever decodes without a bad field encodes back
// without one, to bytes that decode to the same CSV again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "records/convert.h"
#include "records/copybook.h"

namespace {

using namespace pennaru::records;

[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
  std::abort();
}

struct Outcome {
  int status;
  std::string out;
  std::string errors;
};

Outcome run(bool decoding, const Layout& layout, const Options& options, const std::string& in) {
  std::istringstream input(in);
  std::ostringstream output;
  std::ostringstream errors;
  const Report report{errors, -1, false};
  const int status = decoding ? decode(layout, options, input, output, report)
                              : encode(layout, options, input, output, report);
  return {status, output.str(), errors.str()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const CopybookResult copybook = readCopybook(input.substr(0, split));
  if (!copybook.ok) {
    if (copybook.line < 1 || copybook.reason.empty()) fail("a refusal without line or reason", "");
    return 0;
  }
  if (split == std::string_view::npos) return 0;
  // Records of a few kilobytes at most, so that each run stays short.
  if (copybook.layout.recordLength > 4096) return 0;
  std::string records(input.substr(split + 1));
  Options options;
  if (!records.empty()) {
    options.charset = (records[0] & 1) != 0 ? Charset::ebcdic : Charset::ascii;
    options.strict = (records[0] & 2) != 0;
    records.erase(0, 1);
  }
  const Outcome decoded = run(true, copybook.layout, options, records);
  if (decoded.status != kExitOk && decoded.status != kExitBadData) {
    fail("decode ended with an exit code other than 0 or 1", decoded.errors);
  }
  if ((decoded.status == kExitOk) != decoded.errors.empty()) {
    fail("decode's exit code and its messages disagree", decoded.errors);
  }
  if (decoded.status != kExitOk) return 0;
  const Outcome encoded = run(false, copybook.layout, options, decoded.out);
  if (encoded.status != kExitOk) fail("a decoded CSV did not encode", encoded.errors + decoded.out);
  if (encoded.out.size() != records.size())
    fail("encode gave another number of bytes", decoded.out);
  const Outcome again = run(true, copybook.layout, options, encoded.out);
  if (again.status != kExitOk || again.out != decoded.out) {
    fail("the encoded records decode to another CSV", decoded.out + "\n" + again.out);
  }
  return 0;
}
