       >>SOURCE FORMAT FREE
*> The COBOL peer of the benchmark: each entry point does one operation on
*> packed-decimal (COMP-3) fields for the first PAIRS elements of its pools,
*> in a loop of its own, and stores every result in its result pool:
*>
*>   R(I) = A(I) op B(I)   for I = 1 to PAIRS
*>
*> The benchmark calls an entry once with PAIRS = 1024 to time the loop in
*> COBOL as a whole, and once per operation with PAIRS = 1 and the addresses
*> of one element of each pool to show what a call from C++ adds. The
*> pictures are those a COBOL programmer would choose for the operands:
*> S9(32) for the 31- and 32-digit values, S9(16) for 16 digits, S9(1) for
*> one; a remainder has the picture of its divisor. Every pool holds 1024
*> elements; the benchmark's pools are as large.
*>
*> The arithmetic is COBOL's own statements with their standard meaning:
*> results truncated, not rounded; DIVIDE ... REMAINDER keeps the sign of
*> the dividend; no ON SIZE ERROR, as the operands are chosen so that every
*> result fits its field. compare stores -1, 0 or 1 in a native int.
IDENTIFICATION DIVISION.
PROGRAM-ID. packed-loops.

DATA DIVISION.
WORKING-STORAGE SECTION.
01 I            PIC S9(9)  COMP-5.
*> The quotient that DIVIDE ... REMAINDER also computes.
01 QUOTIENT     PIC S9(32) COMP-3.

LINKAGE SECTION.
01 PAIRS        PIC S9(9)  COMP-5.
01 A32-POOL.
   05 A32       PIC S9(32) COMP-3 OCCURS 1024.
01 B32-POOL.
   05 B32       PIC S9(32) COMP-3 OCCURS 1024.
01 A16-POOL.
   05 A16       PIC S9(16) COMP-3 OCCURS 1024.
01 B16-POOL.
   05 B16       PIC S9(16) COMP-3 OCCURS 1024.
01 A1-POOL.
   05 A1        PIC S9(1)  COMP-3 OCCURS 1024.
01 B1-POOL.
   05 B1        PIC S9(1)  COMP-3 OCCURS 1024.
01 R32-POOL.
   05 R32       PIC S9(32) COMP-3 OCCURS 1024.
01 R16-POOL.
   05 R16       PIC S9(16) COMP-3 OCCURS 1024.
01 R1-POOL.
   05 R1        PIC S9(1)  COMP-3 OCCURS 1024.
01 ORDERING-POOL.
   05 ORDERING  PIC S9(9)  COMP-5 OCCURS 1024.

PROCEDURE DIVISION.
    GOBACK.

ENTRY "cobol_add" USING PAIRS A32-POOL B32-POOL R32-POOL.
    PERFORM VARYING I FROM 1 BY 1 UNTIL I > PAIRS
      ADD A32(I) B32(I) GIVING R32(I)
    END-PERFORM
    GOBACK.

ENTRY "cobol_subtract" USING PAIRS A32-POOL B32-POOL R32-POOL.
    PERFORM VARYING I FROM 1 BY 1 UNTIL I > PAIRS
      SUBTRACT B32(I) FROM A32(I) GIVING R32(I)
    END-PERFORM
    GOBACK.

ENTRY "cobol_compare" USING PAIRS A32-POOL B32-POOL ORDERING-POOL.
    PERFORM VARYING I FROM 1 BY 1 UNTIL I > PAIRS
      EVALUATE TRUE
        WHEN A32(I) < B32(I) MOVE -1 TO ORDERING(I)
        WHEN A32(I) > B32(I) MOVE 1 TO ORDERING(I)
        WHEN OTHER MOVE 0 TO ORDERING(I)
      END-EVALUATE
    END-PERFORM
    GOBACK.

ENTRY "cobol_multiply16x16" USING PAIRS A16-POOL B16-POOL R32-POOL.
    PERFORM VARYING I FROM 1 BY 1 UNTIL I > PAIRS
      MULTIPLY A16(I) BY B16(I) GIVING R32(I)
    END-PERFORM
    GOBACK.

ENTRY "cobol_multiply1x32" USING PAIRS A1-POOL B32-POOL R32-POOL.
    PERFORM VARYING I FROM 1 BY 1 UNTIL I > PAIRS
      MULTIPLY A1(I) BY B32(I) GIVING R32(I)
    END-PERFORM
    GOBACK.

ENTRY "cobol_quotient32by16" USING PAIRS A32-POOL B16-POOL R32-POOL.
    PERFORM VARYING I FROM 1 BY 1 UNTIL I > PAIRS
      DIVIDE A32(I) BY B16(I) GIVING R32(I)
    END-PERFORM
    GOBACK.

ENTRY "cobol_remainder32by16" USING PAIRS A32-POOL B16-POOL R16-POOL.
    PERFORM VARYING I FROM 1 BY 1 UNTIL I > PAIRS
      DIVIDE A32(I) BY B16(I) GIVING QUOTIENT REMAINDER R16(I)
    END-PERFORM
    GOBACK.

ENTRY "cobol_quotient32by1" USING PAIRS A32-POOL B1-POOL R32-POOL.
    PERFORM VARYING I FROM 1 BY 1 UNTIL I > PAIRS
      DIVIDE A32(I) BY B1(I) GIVING R32(I)
    END-PERFORM
    GOBACK.

ENTRY "cobol_remainder32by1" USING PAIRS A32-POOL B1-POOL R1-POOL.
    PERFORM VARYING I FROM 1 BY 1 UNTIL I > PAIRS
      DIVIDE A32(I) BY B1(I) GIVING QUOTIENT REMAINDER R1(I)
    END-PERFORM
    GOBACK.
