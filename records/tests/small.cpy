      * The record of the command-line test: 11 bytes.
       01  ITEM.
           05  ITEM-ID         PIC 9(4).
           05  LABEL           PIC X(4).
           05  PRICE           PIC S9(3)V99 COMP-3.
