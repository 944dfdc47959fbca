// Writes the COBOL program of cobol_field_peer_test to the file named by its
// argument: one record of every field of field_matrix.h, and a view record
// of their values.
//
//   field_peer write VIEW DATA
//     reads each view record from VIEW, moves every value into its field
//     and writes the record of fields to DATA.
//   field_peer read DATA VIEW
//     reads each record of fields from DATA; for every field it sets the
//     verdict to 'Y' when the field passes COBOL's NUMERIC test and 'N'
//     otherwise, moves the field into the view, and writes the view record
//     to VIEW.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "decimal/tests/cobol/field_matrix.h"

namespace {

namespace matrix = pennaru::cobol::matrix;

std::string number(size_t i) {
  char text[8];
  std::snprintf(text, sizeof text, "%03zu", i + 1);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: field_peer_source OUTPUT.cbl\n");
    return 2;
  }
  // The charset changes only what cobc's -fsign option decides.
  const std::vector<pennaru::cobol::Field> fields = matrix::fields(pennaru::cobol::Charset::ascii);
  std::ofstream out(argv[1], std::ios::trunc);
  out << R"(       >>SOURCE FORMAT FREE
*> Written by field_peer_source from field_matrix.h; see there.
IDENTIFICATION DIVISION.
PROGRAM-ID. field-peer.

ENVIRONMENT DIVISION.
INPUT-OUTPUT SECTION.
FILE-CONTROL.
    SELECT VIEW-FILE ASSIGN TO W-VIEW ORGANIZATION SEQUENTIAL.
    SELECT DATA-FILE ASSIGN TO W-DATA ORGANIZATION SEQUENTIAL.

DATA DIVISION.
FILE SECTION.
FD VIEW-FILE.
01 VIEW-RECORD.
)";
  for (size_t i = 0; i < fields.size(); ++i) {
    const auto& f = fields[i];
    out << "   05 OK" << number(i) << " PIC X.\n";
    out << "   05 V" << number(i) << " PIC " << matrix::picture(true, f.digits, f.scale)
        << " SIGN LEADING SEPARATE.\n";
  }
  out << "\nFD DATA-FILE.\n01 DATA-RECORD.\n";
  for (size_t i = 0; i < fields.size(); ++i) {
    out << "   05 F" << number(i) << " " << matrix::clauses(fields[i]) << ".\n";
  }
  out << R"(
WORKING-STORAGE SECTION.
01 W-MODE     PIC X(8).
01 W-VIEW     PIC X(1024).
01 W-DATA     PIC X(1024).
01 W-EOF      PIC X VALUE "N".

PROCEDURE DIVISION.
MAIN.
    ACCEPT W-MODE FROM ARGUMENT-VALUE
    EVALUATE W-MODE
      WHEN "write"
        ACCEPT W-VIEW FROM ARGUMENT-VALUE
        ACCEPT W-DATA FROM ARGUMENT-VALUE
        PERFORM WRITE-FIELDS
      WHEN "read"
        ACCEPT W-DATA FROM ARGUMENT-VALUE
        ACCEPT W-VIEW FROM ARGUMENT-VALUE
        PERFORM READ-FIELDS
      WHEN OTHER
        DISPLAY "usage: field_peer write VIEW DATA | read DATA VIEW" UPON SYSERR
        MOVE 2 TO RETURN-CODE
    END-EVALUATE
    STOP RUN.

WRITE-FIELDS.
    OPEN INPUT VIEW-FILE
    OPEN OUTPUT DATA-FILE
    PERFORM UNTIL W-EOF = "Y"
      READ VIEW-FILE
        AT END MOVE "Y" TO W-EOF
        NOT AT END PERFORM WRITE-ONE
      END-READ
    END-PERFORM
    CLOSE VIEW-FILE DATA-FILE.

READ-FIELDS.
    OPEN INPUT DATA-FILE
    OPEN OUTPUT VIEW-FILE
    PERFORM UNTIL W-EOF = "Y"
      READ DATA-FILE
        AT END MOVE "Y" TO W-EOF
        NOT AT END PERFORM READ-ONE
      END-READ
    END-PERFORM
    CLOSE DATA-FILE VIEW-FILE.

WRITE-ONE.
)";
  for (size_t i = 0; i < fields.size(); ++i) {
    out << "    MOVE V" << number(i) << " TO F" << number(i) << "\n";
  }
  out << "    WRITE DATA-RECORD.\n\n*> The verdict first: reading a field may rewrite its "
         "sign.\nREAD-ONE.\n";
  for (size_t i = 0; i < fields.size(); ++i) {
    const std::string n = number(i);
    out << "    MOVE \"N\" TO OK" << n << " IF F" << n << " NUMERIC MOVE \"Y\" TO OK" << n
        << " END-IF\n";
    out << "    MOVE F" << n << " TO V" << n << "\n";
  }
  out << "    WRITE VIEW-RECORD.\n";
  out.close();
  if (!out) {
    std::fprintf(stderr, "field_peer_source: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
