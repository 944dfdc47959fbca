      * Writes the order records of the record tool's round-trip
      * test: 200 records whose fields run through positive and
      * negative values, and two of the largest magnitudes, into the
      * file named by its argument, as fixed-length records.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. WRITE-RECORDS.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT ORDER-FILE ASSIGN TO ORDER-PATH
               ORGANIZATION IS SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD  ORDER-FILE.
       COPY "order.cpy".
       WORKING-STORAGE SECTION.
       01  ORDER-PATH              PIC X(256).
       01  N                       PIC 9(4).
       01  K                       PIC 9.
       PROCEDURE DIVISION.
           ACCEPT ORDER-PATH FROM ARGUMENT-VALUE.
           OPEN OUTPUT ORDER-FILE.
           PERFORM VARYING N FROM 1 BY 1 UNTIL N > 200
               MOVE SPACES TO ORDER-RECORD
               COMPUTE ORDER-ID = N * 7919
               IF FUNCTION MOD(N, 10) = 0
                   MOVE 'Smith, "J"' TO CUSTOMER-NAME
               ELSE
                   STRING "Customer " N DELIMITED BY SIZE
                       INTO CUSTOMER-NAME
               END-IF
               COMPUTE ORDER-TOTAL = N * 12345.67 - 1000000
               COMPUTE DISCOUNT = N * 1.25
               COMPUTE ITEM-COUNT = N * 37
               COMPUTE BALANCE = (N - 100) * 9876543.21
               COMPUTE ADJUSTMENT = (N - 50) * 321
               COMPUTE TAX = (N - 120) * 123.45
               COMPUTE REBATE = (N - 100) * 9
               PERFORM VARYING K FROM 1 BY 1 UNTIL K > 3
                   STRING "S" N K DELIMITED BY SIZE INTO SKU(K)
                   COMPUTE QTY(K) = N * K - 300
                   COMPUTE PRICE(K) = N * K * 1.11
               END-PERFORM
               COMPUTE BIG = (N - 100) * 1234567890123456789012345678
               IF FUNCTION MOD(N, 2) = 1
                   MOVE "Y" TO STATUS-FLAG
               ELSE
                   MOVE "N" TO STATUS-FLAG
               END-IF
               WRITE ORDER-RECORD
           END-PERFORM.
           MOVE SPACES TO ORDER-RECORD.
           MOVE 99999999 TO ORDER-ID.
           MOVE ALL "X" TO CUSTOMER-NAME.
           MOVE 9999999.99 TO ORDER-TOTAL.
           MOVE 999.99 TO DISCOUNT.
           MOVE 9999 TO ITEM-COUNT.
           MOVE 999999999.99 TO BALANCE.
           MOVE 99999 TO ADJUSTMENT.
           MOVE 99999.99 TO TAX.
           MOVE 999 TO REBATE.
           MOVE 9999999999999999999999999999999 TO BIG.
           MOVE "Y" TO STATUS-FLAG.
           PERFORM VARYING K FROM 1 BY 1 UNTIL K > 3
               MOVE ALL "Z" TO SKU(K)
               MOVE 99999 TO QTY(K)
               MOVE 99999.99 TO PRICE(K)
           END-PERFORM.
           WRITE ORDER-RECORD.
           MOVE -99999 TO QTY(1).
           MOVE ZERO TO QTY(2) PRICE(2).
           MOVE -9999999.99 TO ORDER-TOTAL.
           MOVE -999999999.99 TO BALANCE.
           MOVE -99999 TO ADJUSTMENT.
           MOVE -99999.99 TO TAX.
           MOVE -999 TO REBATE.
           MOVE -9999999999999999999999999999999 TO BIG.
           WRITE ORDER-RECORD.
           CLOSE ORDER-FILE.
           STOP RUN.
