// The entry points of the COBOL peer (packed_loops.cbl, compiled by
// GnuCOBOL's cobc into the benchmark) and the two functions of GnuCOBOL's
// run-time library, libcob, that start and end it.
//
// Every entry takes, by reference, the number of pairs (a native int,
// PIC S9(9) COMP-5) and the first elements of three pools: the operands
// A and B and the results R. It computes R(I) = A(I) op B(I) for the first
// `pairs` elements. The operand and result pools hold packed-decimal fields
// (PIC S9(n) COMP-3, n / 2 + 1 bytes each, back to back) of the digits
// named below; compare's results are native ints, -1, 0 or 1.
//
// These prototypes follow the C that cobc writes for the entries. libcob.h
// is not included: it is a C header that does not compile as C++ on its own.
#ifndef PENNARU_BENCH_PACKED_LOOPS_H_
#define PENNARU_BENCH_PACKED_LOOPS_H_

extern "C" {

// Starts the COBOL run-time; must come before the first call of an entry.
void cob_init(int argc, char** argv);
// Ends it: closes what COBOL opened and frees its memory.
int cob_tidy(void);

typedef int CobolLoop(unsigned char* pairs, unsigned char* a, unsigned char* b, unsigned char* r);

CobolLoop cobol_add;              // S9(32) + S9(32) into S9(32)
CobolLoop cobol_subtract;         // S9(32) - S9(32) into S9(32)
CobolLoop cobol_compare;          // S9(32) with S9(32) into int
CobolLoop cobol_multiply16x16;    // S9(16) * S9(16) into S9(32)
CobolLoop cobol_multiply1x32;     // S9(1) * S9(32) into S9(32)
CobolLoop cobol_quotient32by16;   // S9(32) / S9(16) into S9(32)
CobolLoop cobol_remainder32by16;  // S9(32) / S9(16), the remainder into S9(16)
CobolLoop cobol_quotient32by1;    // S9(32) / S9(1) into S9(32)
CobolLoop cobol_remainder32by1;   // S9(32) / S9(1), the remainder into S9(1)
}

#endif  // PENNARU_BENCH_PACKED_LOOPS_H_
