      * An order record with every usage and clause pennaru-records
      * reads. The COBOL writer of the round-trip test copies it into
      * its FD, and the test gives it to pennaru-records.
       01  ORDER-RECORD.
           05  ORDER-ID            PIC 9(8).
           05  CUSTOMER-NAME       PIC X(20).
           05  ORDER-TOTAL         PIC S9(7)V99 COMP-3.
           05  DISCOUNT            PIC 9(3)V99 COMP-3.
           05  ITEM-COUNT          PIC 9(4) COMP-6.
           05  BALANCE             PIC S9(9)V99.
           05  ADJUSTMENT          PIC S9(5) SIGN LEADING.
           05  TAX                 PIC S9(5)V99 SIGN TRAILING SEPARATE.
           05  REBATE              PIC S9(3)
                                   SIGN LEADING SEPARATE CHARACTER.
           05  FILLER              PIC X(4).
           05  LINE-ITEM OCCURS 3 TIMES.
               10  SKU             PIC X(6).
               10  QTY             PIC S9(5) COMP-3.
               10  PRICE           PIC 9(5)V99.
           05  BIG                 PIC S9(31) COMP-3.
           05  STATUS-FLAG         PIC X.
