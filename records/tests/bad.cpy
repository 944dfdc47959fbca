      * A copybook the tool refuses: VALUE on line 4.
       01  ITEM.
           05  ITEM-ID         PIC 9(4).
           05  LABEL           PIC X(4) VALUE SPACES.
