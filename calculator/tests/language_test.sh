#!/usr/bin/env bash
# The calculator as a process (the test pennaru_process_language):
#
#   language_test.sh PENNARU LAYOUT_TOOL
#
#   Under LANG=de_DE.UTF-8 the window's title, a message box's title and
#   text (as the tape, which writes it as the box shows it, gives it back
#   through the clipboard), the help window's title and the background
#   menu's items (its About item opened by its German mnemonic) are German;
#   under LANG=C they are the English texts, character for character, and
#   so they are whenever the C locale or English wins: LANGUAGE=C,
#   LC_ALL=C, LC_MESSAGES=C, LANGUAGE=en, and LANGUAGE=de with LANG=C (as
#   gettext, which ignores LANGUAGE in the C locale). LANGUAGE is read as a
#   list: LANGUAGE=zz:de gives German, LANGUAGE=it:sv:es:de Spanish.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
calculator=$(realpath "${1:?path of pennaru}")

# shellcheck source=SCRIPTDIR/process_test_support.sh
source "$here/process_test_support.sh"

if [ -z "${PENNARU_STARTED:-}" ]; then
  layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")
  on_xvfb 1024x768 "$calculator" "$layout_tool" || exit 1
  echo "PASS"
  exit 0
fi
touch "$PENNARU_STARTED"

layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")
# The clipboard's text once it holds LINE as one of its lines.
clipboard_with_line() {
  local copied i
  for ((i = 0; i < 50; i++)); do
    copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) &&
      grep -qFx -- "$1" <<<"$copied" && return 0
    sleep 0.1
  done
  printf 'clipboard:\n%s\n' "$copied" >&2
  return 1
}
# wait_title TITLE [SECONDS]: the id of the visible window with this
# title, compared as text (xdotool's --name pattern misses titles beyond
# ASCII); nothing after SECONDS (default 10).
wait_title() {
  local i window
  for ((i = 0; i < ${2:-10} * 10; i++)); do
    for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
      if [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ]; then
        echo "$window"
        return 0
      fi
    done
    sleep 0.1
  done
}
# start_in ENV...: the calculator with only these language settings.
start_in() {
  env -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@" "$calculator" </dev/null &
  pid=$!
}
trap 'kill "$pid" 2>/dev/null' EXIT
# language, main title, message box title, divide by zero message, tape
# title, help title, About's mnemonic, About's title
while IFS='|' read -r lang title box message tape help mnemonic about; do
  echo "--- LANG=$lang"
  start_in LANG="$lang"
  pennaru_wait_window "$layout_tool" 30 "$title" ||
    fail "no window \"$title\" under LANG=$lang"
  xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers slash
  window=$(wait_title "$box")
  [ -n "$window" ] || fail "no message box \"$box\" under LANG=$lang"
  xdotool windowfocus --sync "$window" key --clearmodifiers Return
  xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers ctrl+t
  window=$(wait_title "$tape")
  [ -n "$window" ] || fail "Ctrl+T did not open \"$tape\" under LANG=$lang"
  xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+a ctrl+c
  clipboard_with_line "$message" || fail "the message is not \"$message\""
  xdotool key --clearmodifiers ctrl+t
  xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers F1
  window=$(wait_title "$help")
  [ -n "$window" ] || fail "F1 did not open \"$help\" under LANG=$lang"
  xdotool windowfocus --sync "$window" key --clearmodifiers Escape
  # The background menu, from a right click on the window's corner,
  # and its About item by its mnemonic.
  # On a busy machine the menu may not be up yet when the key comes.
  window=""
  for attempt in 1 2 3; do
    xdotool mousemove --window "$PENNARU_WINDOW" 3 3 click 3
    sleep 0.5
    xdotool key --clearmodifiers "$mnemonic"
    window=$(wait_title "$about" 5)
    [ -n "$window" ] && break
    xdotool key --clearmodifiers Escape
  done
  [ -n "$window" ] || fail "the menu's \"$mnemonic\" did not open \"$about\" under LANG=$lang"
  xdotool windowfocus --sync "$window" key --clearmodifiers Return
  xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers ctrl+q
  pennaru_wait_exit "$pid" 30 || fail "the calculator did not end after Ctrl+Q under LANG=$lang"
done <<'CASES'
de_DE.UTF-8|Pennaru - BCD-Klassen-Demo|Pennaru - Fehler- und Aktionsmeldungen|Fehler: Division durch null|Pennaru - Papierstreifen|Pennaru - Hilfe|b|Über Pennaru
C|Pennaru - BCD Class Demo|Pennaru - Error/Action Messages|Divide by zero error |Pennaru - Tape|Pennaru - Help|a|About Pennaru
CASES
# Wherever the C locale or English comes first, the English window.
while read -r -a settings; do
  echo "--- ${settings[*]}"
  start_in "${settings[@]}"
  pennaru_wait_window "$layout_tool" 30 "Pennaru - BCD Class Demo" ||
    fail "the window is not English under ${settings[*]}"
  xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers ctrl+q
  pennaru_wait_exit "$pid" 30 || fail "the calculator did not end after Ctrl+Q"
done <<'CASES'
LANG=de_DE.UTF-8 LANGUAGE=C
LANG=de_DE.UTF-8 LC_ALL=C
LANG=de_DE.UTF-8 LC_MESSAGES=C
LANG=de_DE.UTF-8 LANGUAGE=en:de
LANG=C LANGUAGE=de
CASES
# LANGUAGE is a list: names that are no language, and languages the
# program has no translation for, are passed over.
while IFS='|' read -r title settings; do
  read -r -a settings <<<"$settings"
  echo "--- ${settings[*]}"
  start_in "${settings[@]}"
  pennaru_wait_window "$layout_tool" 30 "$title" ||
    fail "the window is not \"$title\" under ${settings[*]}"
  xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers ctrl+q
  pennaru_wait_exit "$pid" 30 || fail "the calculator did not end after Ctrl+Q"
done <<'CASES'
Pennaru - BCD-Klassen-Demo|LANG=en_US.UTF-8 LANGUAGE=zz:de
Pennaru - Demo de la clase BCD|LANG=fr_FR.UTF-8 LANGUAGE=it:sv:es:de
CASES
echo "PASS"
