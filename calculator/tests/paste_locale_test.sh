#!/usr/bin/env bash
# The calculator as a process (the test pennaru_process_paste_locale):
#
#   paste_locale_test.sh PENNARU LAYOUT_TOOL
#
#   Under LANG=de_DE.UTF-8, Ctrl+V takes what other programs copy: "−42"
#   with the minus sign U+2212 (GNOME Calculator) gives Entry -42, and
#   "1.234.567" (LibreOffice's German grouping) gives +1234567, as Entry
#   then copies it back through the clipboard. Ctrl+Q ends it with code 0.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
calculator=$(realpath "${1:?path of pennaru}")

# shellcheck source=SCRIPTDIR/process_test_support.sh
source "$here/process_test_support.sh"

if [ -z "${PENNARU_STARTED:-}" ]; then
  on_xvfb 1024x768 "$calculator" "${2:?path of pennaru_dialog_layout}" || exit 1
  echo "PASS"
  exit 0
fi
touch "$PENNARU_STARTED"

layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")
env -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC LANG=de_DE.UTF-8 \
  "$calculator" </dev/null &
pid=$!
on_exit "kill $pid 2>/dev/null"
pennaru_wait_window "$layout_tool" 30 "Pennaru - BCD-Klassen-Demo" ||
  fail "the calculator window did not appear"

# pasted TEXT: Entry's text after TEXT is pasted with Ctrl+V, as Ctrl+A and
# Ctrl+C in Entry put it on the clipboard.
pasted() {
  local copied i
  printf '%s' "$1" | xclip -selection clipboard
  sleep 0.2
  xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers ctrl+v
  sleep 0.3
  printf '' | xclip -selection clipboard
  xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers ctrl+a ctrl+c
  for ((i = 0; i < 25; i++)); do
    copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) && [ -n "$copied" ] && break
    sleep 0.2
  done
  echo "$copied"
}

got=$(pasted $'\u221242')
[ "$got" = "-42" ] || fail "\"−42\" pasted as \"$got\", expected -42"
got=$(pasted "1.234.567")
[ "$got" = "+1234567" ] || fail "\"1.234.567\" pasted under de_DE as \"$got\", expected +1234567"

xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers ctrl+q
pennaru_wait_exit "$pid" 30
rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc after Ctrl+Q, expected 0"
