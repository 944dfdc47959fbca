#!/usr/bin/env bash
# The calculator as a process (the test pennaru_process_files):
#
#   files_test.sh PENNARU LAYOUT_TOOL GUIDE MAN_PAGE
#
#   Every file the calculator writes is named in the user guide and the
#   manual page (its roff source): with a private home and XDG directories,
#   a run with the XDG defaults (4 2 + M+, "Exit"), then a run with the XDG
#   directories set, a damaged kept file and "Save tape as..." (to a file
#   of the test's choosing); each file left under them, as
#   ~/..., $XDG_CONFIG_HOME/... or $XDG_STATE_HOME/..., must be in both.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
calculator=$(realpath "${1:?path of pennaru}")

# shellcheck source=SCRIPTDIR/process_test_support.sh
source "$here/process_test_support.sh"

if [ -z "${PENNARU_STARTED:-}" ]; then
  layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")
  guide=$(realpath "${3:?path of the user guide}")
  man_page=$(realpath "${4:?path of the manual page}")
  on_xvfb 1024x768 "$calculator" "$layout_tool" "$guide" "$man_page"
  exit $?
fi
touch "$PENNARU_STARTED"

layout_tool=$(realpath "${2:?path of pennaru_dialog_layout}")
guide=$3 man_page=$4
private=$(mktemp -d)
trap 'rm -rf "$private"' EXIT
mkdir -p "$private/home" "$private/xdg"
mkdir -m 700 "$private/runtime"
saved=$private/home/saved-tape.txt
# run_private ENV...: starts the calculator with a home of its own and
# the XDG settings ENV, and waits for its window.
run_private() {
  env -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME -u XDG_STATE_HOME -u XDG_CACHE_HOME \
    -u XDG_DATA_HOME HOME="$private/home" XDG_RUNTIME_DIR="$private/runtime" "$@" \
    "$calculator" </dev/null &
  pid=$!
  pennaru_wait_window "$layout_tool" 30 || {
    kill "$pid" 2>/dev/null
    fail "the calculator window did not appear"
  }
}

# The XDG defaults under the home: Memory and the tape kept, the settings.
run_private
for key in DID_DIGIT_4 DID_DIGIT_2 DID_ADD DID_MEMORY_PLUS; do
  pennaru_click "$key" || fail "cannot click $key"
done
pennaru_exit "$pid" 30 || fail "Exit did not end the calculator cleanly"

# The XDG directories set; a damaged kept file moved aside; the tape saved
# through the file dialog.
xdg=(XDG_CONFIG_HOME="$private/xdg/config" XDG_STATE_HOME="$private/xdg/state"
  XDG_CACHE_HOME="$private/xdg/cache" XDG_DATA_HOME="$private/xdg/data")
mkdir -p "$private/xdg/state/pennaru"
printf 'half a file\n' >"$private/xdg/state/pennaru/state.txt"
run_private "${xdg[@]}"
for key in DID_DIGIT_7 DID_ADD; do
  pennaru_click "$key" || fail "cannot click $key"
done
xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers ctrl+t
tape=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pennaru - Tape$' | head -n 1)
[ -n "$tape" ] || fail "Ctrl+T did not open the tape"
xdotool windowfocus --sync "$tape" key --clearmodifiers ctrl+s
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pennaru - Save Tape$' |
  head -n 1)
[ -n "$dialog" ] || fail "Ctrl+S in the tape did not open \"Pennaru - Save Tape\""
xdotool windowfocus --sync "$dialog" key --clearmodifiers ctrl+a
xdotool type --delay 20 "$saved"
xdotool key Return
for ((i = 0; i < 100; i++)); do
  [ -s "$saved" ] && break
  sleep 0.1
done
[ -s "$saved" ] || fail "the tape was not saved to $saved"
pennaru_exit "$pid" 30 || fail "Exit did not end the calculator cleanly"
[ -e "$private/xdg/state/pennaru/state.txt.damaged" ] ||
  fail "the damaged kept file was not moved aside"

# Every file left, as the documents write its path; the saved tape is the
# file the user chose. The man page's source without its font changes and
# escapes.
man_text=$(sed -e 's/\\f[BIR]//g' -e 's/\\%//g' -e 's/\\-/-/g' -e 's/\\&//g' "$man_page")
named=0
while IFS= read -r file; do
  [ "$file" = "$saved" ] && continue
  case "$file" in
    "$private/xdg/config/"*) path="\$XDG_CONFIG_HOME/${file#"$private/xdg/config/"}" ;;
    "$private/xdg/state/"*) path="\$XDG_STATE_HOME/${file#"$private/xdg/state/"}" ;;
    "$private/xdg/cache/"*) path="\$XDG_CACHE_HOME/${file#"$private/xdg/cache/"}" ;;
    "$private/xdg/data/"*) path="\$XDG_DATA_HOME/${file#"$private/xdg/data/"}" ;;
    # shellcheck disable=SC2088  # the documents' "~", not the shell's
    "$private/home/"*) path="~/${file#"$private/home/"}" ;;
    *) path=$file ;;
  esac
  echo "written: $path"
  grep -qF "\`$path\`" "$guide" || fail "the user guide does not name $path"
  grep -qF -- "$path" <<<"$man_text" || fail "the manual page does not name $path"
  named=$((named + 1))
done < <(find "$private/home" "$private/xdg" -type f | sort)
# The settings and the kept state of both runs, the damaged file.
[ "$named" -ge 5 ] || fail "only $named files written; the runs did not keep what they should"
echo "PASS"
