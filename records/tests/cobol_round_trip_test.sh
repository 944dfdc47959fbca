#!/usr/bin/env bash
# A file that GnuCOBOL wrote (write_records.cbl, from order.cpy) decoded by
# pennaru-records to CSV and encoded back to the very same bytes, with the
# CSV's header and first and last records as they must read.
#
#   cobol_round_trip_test.sh TOOL WRITER COPYBOOK WORK_DIR
#
# PENNARU_EMULATOR, when set, runs TOOL (qemu-user in a cross build); the
# writer is a program of the machine that builds.
set -euo pipefail
tool=$1
writer=$2
copybook=$3
work=$4
rm -rf "$work"
mkdir -p "$work"

run() {
  # shellcheck disable=SC2086  # the emulator and its options are words
  ${PENNARU_EMULATOR:-} "$tool" "$@"
}

"$writer" "$work/orders.dat"
run decode "$copybook" "$work/orders.dat" >"$work/orders.csv"
run encode "$copybook" "$work/orders.csv" >"$work/again.dat"
cmp "$work/orders.dat" "$work/again.dat"

records=$(($(wc -l <"$work/orders.csv") - 1))
[ "$records" -eq 202 ] || { echo "FAIL: $records records in the CSV, expected 202" >&2; exit 1; }
[ "$(stat -c %s "$work/orders.dat")" -eq $((202 * 135)) ] ||
  { echo "FAIL: the COBOL file is not 202 records of 135 bytes" >&2; exit 1; }

expect_line() {
  local number=$1 expected=$2 line
  line=$(sed -n "${number}p" "$work/orders.csv" | tr -d '\r')
  if [ "$line" != "$expected" ]; then
    echo "FAIL: line $number of the CSV:" >&2
    echo "  got      $line" >&2
    echo "  expected $expected" >&2
    exit 1
  fi
}
expect_line 1 "ORDER-ID,CUSTOMER-NAME,ORDER-TOTAL,DISCOUNT,ITEM-COUNT,BALANCE,ADJUSTMENT,TAX,REBATE,SKU(1),QTY(1),PRICE(1),SKU(2),QTY(2),PRICE(2),SKU(3),QTY(3),PRICE(3),BIG,STATUS-FLAG"
# Record 1: every field worked out from write_records.cbl with N = 1.
expect_line 2 "7919,Customer 0001,-987654.33,1.25,37,-977777777.79,-15729,-14690.55,-891,S00011,-299,1.11,S00012,-298,2.22,S00013,-297,3.33,-122222221122222222112222222122,Y"
# Record 10: a name with a comma and quotes, quoted as RFC 4180 has it.
expect_line 11 '79190,"Smith, ""J""",-876543.30,12.50,370,-888888888.90,-12840,-13579.50,-810,S00101,-290,11.10,S00102,-280,22.20,S00103,-270,33.30,-111111110111111111011111111020,N'
# The largest magnitudes, then the smallest values and zeros.
expect_line 202 "99999999,XXXXXXXXXXXXXXXXXXXX,9999999.99,999.99,9999,999999999.99,99999,99999.99,999,ZZZZZZ,99999,99999.99,ZZZZZZ,99999,99999.99,ZZZZZZ,99999,99999.99,9999999999999999999999999999999,Y"
expect_line 203 "99999999,XXXXXXXXXXXXXXXXXXXX,-9999999.99,999.99,9999,-999999999.99,-99999,-99999.99,-999,ZZZZZZ,-99999,99999.99,ZZZZZZ,0,0.00,ZZZZZZ,99999,99999.99,-9999999999999999999999999999999,Y"
echo "round trip: 202 records to CSV and back, identical"
