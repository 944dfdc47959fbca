#!/usr/bin/env bash
# The calculator as a process (the test pennaru_process_no_display):
#
#   no_display_test.sh PENNARU
#
#   With no display to reach (DISPLAY unset, or naming a display that does
#   not exist; a Wayland socket that is not there) the calculator ends with
#   exit code 1 after one line on stderr, "no display can be reached": no
#   abort, no core file, nothing on stdout. Under a German locale the line
#   is German.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
calculator=$(realpath "${1:?path of pennaru}")

# shellcheck source=SCRIPTDIR/process_test_support.sh
source "$here/process_test_support.sh"

no_display="pennaru: cannot connect to the window system: no display can be reached"

expect_start_failure "$no_display"
expect_start_failure "$no_display" DISPLAY="$(unused_display)"
expect_start_failure "$no_display" DISPLAY="$(unused_display)" QT_QPA_PLATFORM=xcb
expect_start_failure "$no_display" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=pennaru-none
expect_start_failure "$no_display" XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=pennaru-none \
  DISPLAY="$(unused_display)"
# In the user's language, read before the application object exists.
expect_start_failure \
  "pennaru: keine Verbindung zum Fenstersystem: es ist kein Bildschirm erreichbar" \
  LC_ALL=de_DE.UTF-8
echo "PASS"
