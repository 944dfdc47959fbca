// pennaru-records: the fixed-length records of a file, as a COBOL copybook
// describes them, to CSV and back.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "records/convert.h"
#include "records/copybook.h"

namespace {

using namespace pennaru::records;

constexpr char kProgram[] = "pennaru-records";

constexpr char kHelp[] =
    "Usage: pennaru-records [OPTION]... decode COPYBOOK [FILE]\n"
    "  or:  pennaru-records [OPTION]... encode COPYBOOK [FILE]\n"
    "Turn the fixed-length records of FILE (standard input when FILE is absent\n"
    "or -), laid out as the COBOL copybook COPYBOOK describes them, into CSV on\n"
    "standard output (decode), or such a CSV back into the same records (encode).\n"
    "\n"
    "  --charset=ascii   text, zoned digits and separate signs in ASCII, as\n"
    "                    GnuCOBOL writes them (the default)\n"
    "  --charset=ebcdic  the same in EBCDIC, code page 037, as a mainframe\n"
    "                    writes them; text is UTF-8 in the CSV\n"
    "  --strict          accept only the signs COBOL's NUMERIC test accepts, and\n"
    "                    stop at the first bad field\n"
    "  --help            show this help and exit\n"
    "  --version         show the version and exit\n"
    "\n"
    "The CSV has a header row of the items' names (FILLER left out), numbers\n"
    "with exactly their picture's decimals, and text without its trailing\n"
    "blanks. A bad field is reported on standard error with its record, name,\n"
    "byte and reason, and the run goes on.\n"
    "\n"
    "Exit status: 0 when every record was converted, 1 when a field or record\n"
    "was bad, 2 when the command line or the copybook was, or a file could not\n"
    "be read or written.\n";

// Returns the status as well as printing the message, so that main can end with `return
// usageError(...)`.
int usageError(const std::string& message) {
  std::cerr << kProgram << ": " << message << "\nTry '" << kProgram << " --help'.\n";
  return kExitUsage;
}

std::string systemError() {
  return std::error_code(errno, std::generic_category()).message();
}

}  // namespace

int main(int argc, char** argv) {
  // Cuts the tie between the C++ streams and C stdio, which has to happen before the first input
  // or output. Mixing in printf afterwards would lose the order of the output.
  std::ios::sync_with_stdio(false);
  Options options;
  std::vector<std::string> operands;
  bool optionsEnd = false;
  for (int a = 1; a < argc; ++a) {
    const std::string_view argument = argv[a];
    // "-" alone is an operand, standing for standard input as FILE, and so is an empty argument,
    // whose substr(0, 1) is empty. After "--" a name such as "-x.dat" is an operand too. Options
    // may stand between operands, since those are collected apart, in their order.
    if (optionsEnd || argument == "-" || argument.substr(0, 1) != "-") {
      operands.emplace_back(argument);
    } else if (argument == "--") {
      optionsEnd = true;
    } else if (argument == "--help") {
      std::cout << kHelp;
      // The flush brings a failed write to light, such as a full disk behind standard output,
      // before the status is chosen.
      return std::cout.flush() ? kExitOk : kExitUsage;
    } else if (argument == "--version") {
      std::cout << kProgram << ' ' << PENNARU_VERSION << '\n';
      return std::cout.flush() ? kExitOk : kExitUsage;
    } else if (argument == "--strict") {
      options.strict = true;
    } else if (argument == "--charset=ascii") {
      options.charset = Charset::ascii;
    } else if (argument == "--charset=ebcdic") {
      options.charset = Charset::ebcdic;
    } else if (argument.substr(0, 10) == "--charset=") {
      return usageError("the character set '" + std::string(argument.substr(10)) +
                        "' is not ascii or ebcdic");
    } else {
      return usageError("unknown option '" + std::string(argument) + "'");
    }
  }
  // The checks go from left to right, so operands[0] and operands[1] are read only once they are
  // known to exist.
  if (operands.empty()) return usageError("decode or encode is missing");
  const std::string& command = operands[0];
  if (command != "decode" && command != "encode") {
    return usageError("'" + command + "' is not decode or encode");
  }
  if (operands.size() < 2) return usageError("the copybook is missing");
  if (operands.size() > 3) return usageError("only one FILE may be given");

  const std::string& copybookPath = operands[1];
  // Binary mode hands over the bytes as they are; tokenize drops the CR of a CRLF line itself.
  std::ifstream copybookFile(copybookPath, std::ios::binary);
  if (!copybookFile) {
    std::cerr << kProgram << ": cannot read " << copybookPath << ": " << systemError() << "\n";
    return kExitUsage;
  }
  std::ostringstream copybookText;
  copybookText << copybookFile.rdbuf();
  const CopybookResult copybook = readCopybook(copybookText.str());
  if (!copybook.ok) {
    std::cerr << copybookPath << ':' << copybook.line << ": " << copybook.reason << "\n";
    return kExitUsage;
  }

  // Declared out here because `in` may point to it until decode or encode returns.
  std::ifstream file;
  std::istream* in = &std::cin;
  // The -1 stays in place for standard input and wherever no size can be had below.
  Report report{std::cerr, -1, isatty(STDERR_FILENO) == 1};
  if (operands.size() == 3 && operands[2] != "-") {
    const std::string& path = operands[2];
    file.open(path, std::ios::binary);
    if (!file) {
      std::cerr << kProgram << ": cannot read " << path << ": " << systemError() << "\n";
      return kExitUsage;
    }
    // With an error_code these calls report a failure instead of throwing, and the run goes on
    // without a size. A pipe or a device is not a regular file, so its size is not asked for.
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
      const auto size = std::filesystem::file_size(path, error);
      if (!error) report.inputBytes = static_cast<std::int64_t>(size);
    }
    in = &file;
  }
  // The converter's status becomes the exit status of the process.
  return command == "decode" ? decode(copybook.layout, options, *in, std::cout, report)
                             : encode(copybook.layout, options, *in, std::cout, report);
}
