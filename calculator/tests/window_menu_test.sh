#!/usr/bin/env bash
# The calculator as a process (the test pennaru_process_window_menu):
#
#   window_menu_test.sh PENNARU LAYOUT_TOOL
#
#   With the keyboard in Entry, F10 opens the window menu with its first
#   item, "Show tape", active, so Return opens the tape; Shift+F10 and
#   Return close it again; the Menu key and Return open it once more; and
#   F10 then Escape closes the menu and leaves Accum as it was (Escape is
#   the "C" key only while no menu is open). Ctrl+Q ends it with code 0.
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
env -u QT_QPA_PLATFORM LANG=C "$calculator" </dev/null &
pid=$!
on_exit "kill $pid 2>/dev/null"
pennaru_wait_window "$layout_tool" 30 || fail "the calculator window did not appear"

# tape_shown yes|no: waits until the tape window is shown, or hidden.
tape_shown() {
  local i found
  for ((i = 0; i < 50; i++)); do
    found=$(xdotool search --onlyvisible --name '^Pennaru - Tape$' 2>/dev/null | head -n 1)
    if { [ "$1" = yes ] && [ -n "$found" ]; } || { [ "$1" = no ] && [ -z "$found" ]; }; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}
# menu_then KEYS...: opens the menu with the first key from Entry, the menu
# taking a moment to appear, then presses the others in it.
menu_then() {
  local open=$1
  shift
  xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers "$open"
  sleep 0.5
  xdotool key --clearmodifiers "$@"
}

pennaru_click DID_DIGIT_4
pennaru_click DID_ADD
menu_then F10 Return
tape_shown yes || fail "F10 and Return in Entry did not open the tape (\"Show tape\")"
menu_then shift+F10 Return
tape_shown no || fail "Shift+F10 and Return in Entry did not close the tape"
menu_then Menu Return
tape_shown yes || fail "the Menu key and Return in Entry did not open the tape"
menu_then F10 Escape
sleep 0.3
printf '' | xclip -selection clipboard
xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers ctrl+c
copied=""
for ((i = 0; i < 25; i++)); do
  copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) && [ -n "$copied" ] && break
  sleep 0.2
done
[ "$copied" = "+4" ] || fail "Accum is \"$copied\" after F10 and Escape, expected +4"

xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers ctrl+q
pennaru_wait_exit "$pid" 30
rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc after Ctrl+Q, expected 0"
