#!/usr/bin/env bash
# The calculator's window as the desktop sees it, against its desktop entry.
#
#   desktop_window_test.sh PENNARU LAYOUT_TOOL DESKTOP_ENTRY ICON_ROOT
#
# On a virtual X screen the program PENNARU shows its window, and
#   - the window's class (WM_CLASS) is the entry's StartupWMClass, by which
#     task bars match the window to its menu entry;
#   - the window carries an icon (_NET_WM_ICON) in every size of which
#     ICON_ROOT (an icon theme tree such as share/icons/hicolor) holds a PNG
#     of the entry's Icon;
#   - a click on "Exit" ends it with exit code 0.
# LAYOUT_TOOL is pennaru_dialog_layout, which tells where "Exit" is.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# shellcheck source=SCRIPTDIR/../../calculator/tests/xvfb_driver.sh
source "$here/../../calculator/tests/xvfb_driver.sh"

if [ "${1:-}" != --inside ]; then
  [ $# -eq 4 ] || fail "usage: $0 PENNARU LAYOUT_TOOL DESKTOP_ENTRY ICON_ROOT"
  command -v xprop >/dev/null || fail "xprop is missing (scripts/install-deps.sh)"
  pennaru_on_xvfb 1024x768 bash "$0" --inside "$@"
  exit $?
fi

touch "${PENNARU_STARTED:?marker file}"
calculator=$2 layout_tool=$3 entry=$4 icon_root=$5

entry_value() {
  sed -n "s/^$1=//p" "$entry" | head -n 1
}
wm_class=$(entry_value StartupWMClass)
icon=$(entry_value Icon)
[ -n "$wm_class" ] || fail "$entry has no StartupWMClass"
[ -n "$icon" ] || fail "$entry has no Icon"

# The sizes of the theme's PNGs of the icon, as xprop names them: "Icon (16 x 16)".
mapfile -t sizes < <(find "$icon_root" -name "$icon.png" -path '*/[0-9]*x[0-9]*/*' |
  sed -n 's|.*/\([0-9]*\)x\([0-9]*\)/.*|Icon (\1 x \2)|p' | sort -u)
[ ${#sizes[@]} -gt 0 ] || fail "no PNG of the icon $icon under $icon_root"

env -u QT_QPA_PLATFORM "$calculator" </dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT
pennaru_wait_window "$layout_tool" 30 || fail "the calculator window did not appear"

class=$(xprop -id "$PENNARU_WINDOW" WM_CLASS)
echo "$class"
[ "$class" = "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\"" ] ||
  fail "the window's class is not the desktop entry's StartupWMClass $wm_class"

shown=$(xprop -len 100000000 -id "$PENNARU_WINDOW" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' |
  sort -u)
for size in "${sizes[@]}"; do
  grep -qxF "$size" <<<"$shown" || fail "the window icon lacks the size of ${size#Icon }"
done
echo "window icon: ${#sizes[@]} sizes, as in $icon_root"

pennaru_exit "$pid" 30 || fail "Exit did not end the calculator cleanly"
trap - EXIT
echo "PASS"
