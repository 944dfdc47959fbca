#!/usr/bin/env bash
# The calculator as a process (the test pennaru_process_missing_plugin):
#
#   missing_plugin_test.sh PENNARU PLATFORM_PLUGINS
#
#   A copy of the calculator whose Qt sees only the "offscreen" platform
#   plugin (qt.conf beside it), asked for "wayland", ends the same way, but
#   its line names the plugin that could not be loaded and why; so does a
#   Wayland session without that plugin, where the X server is not there
#   either.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
calculator=$(realpath "${1:?path of pennaru}")

# shellcheck source=SCRIPTDIR/process_test_support.sh
source "$here/process_test_support.sh"

no_plugin="pennaru: cannot start the window system: the Qt platform plugin"

# Qt reads qt.conf beside the program: its plugins are then those of the
# folder named there, here "offscreen" alone (and "xcb" for the second
# case), as on a machine where the other plugins are not installed.
platforms=$(realpath "${2:?folder of the Qt platform plugins}")
[ -e "$platforms/libqoffscreen.so" ] || fail "no offscreen plugin in $platforms"
app=$(mktemp -d)
on_exit 'rm -rf "$app"'
cp "$calculator" "$app/pennaru"
mkdir -p "$app/plugins/platforms"
ln -s "$platforms/libqoffscreen.so" "$app/plugins/platforms/"
printf '[Paths]\nPlugins = plugins\n' >"$app/qt.conf"
calculator=$app/pennaru
expect_start_failure \
  "$no_plugin \"wayland\" could not be loaded: it is not installed (installed: offscreen)" \
  QT_QPA_PLATFORM=wayland
expect_start_failure \
  "$no_plugin \"nosuch\" could not be loaded: it is not installed (installed: offscreen)" \
  QT_QPA_PLATFORM=nosuch
# A Wayland session without Qt's Wayland plugin, and no X server: Qt
# tries "wayland", then "xcb", which finds no display. The plugin to
# install is the one named.
ln -s "$platforms/libqxcb.so" "$app/plugins/platforms/"
expect_start_failure \
  "$no_plugin \"wayland\" could not be loaded: it is not installed (installed: offscreen, xcb)" \
  XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0 DISPLAY="$(unused_display)"
echo "PASS"
