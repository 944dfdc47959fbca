#!/usr/bin/env bash
# The calculator as a process.
#
#   process_test.sh no-display PENNARU
#     With no display to reach (DISPLAY unset, or naming a display that does
#     not exist; a Wayland socket that is not there) the calculator ends with
#     exit code 1 after one line on stderr, "no display can be reached": no
#     abort, no core file, nothing on stdout. Under a German locale the line
#     is German.
#
#   process_test.sh missing-plugin PENNARU PLATFORM_PLUGINS
#     A copy of the calculator whose Qt sees only the "offscreen" platform
#     plugin (qt.conf beside it), asked for "wayland", ends the same way, but
#     its line names the plugin that could not be loaded and why; so does a
#     Wayland session without that plugin, where the X server is not there
#     either.
#
#   process_test.sh xvfb PENNARU LAYOUT_TOOL
#     On a virtual X screen (xvfb-run -a picks a free display number) the
#     calculator starts and shows its window; clicks on keys work, and a click
#     on "Exit" ends it with exit code 0.
#
#   process_test.sh xvfb-tape PENNARU LAYOUT_TOOL
#     On a virtual X screen, Ctrl+T on the calculator opens the window
#     "Pennaru - Tape" while the keys stay with the calculator; Ctrl+A and
#     Ctrl+C there put the tape on the clipboard as plain text (read back
#     with xclip).
#
#   process_test.sh keep PENNARU LAYOUT_TOOL
#     Memory and the tape outlive the process: after 4 2 + M+ and "Exit" the
#     kept file holds Memory +42 and the tape, and the next run's MR recalls
#     +42. A damaged kept file is moved aside with one line on stderr and the
#     tape's first line; a state directory that cannot be made is said once on
#     stderr, and the calculator still ends with exit code 0. SIGTERM, SIGHUP
#     and SIGINT end it with exit code 0, keeping its M+. Two calculators
#     with one HOME: the second opens a step aside, keeps nothing and says
#     so, and the first's M+ is kept.
#
#   process_test.sh files PENNARU LAYOUT_TOOL GUIDE MAN_PAGE
#     Every file the calculator writes is named in the user guide and the
#     manual page (its roff source): with a private home and XDG directories,
#     a run with the XDG defaults (4 2 + M+, "Exit"), then a run with the XDG
#     directories set, a damaged kept file and "Save tape as..." (to a file
#     of the test's choosing); each file left under them, as
#     ~/..., $XDG_CONFIG_HOME/... or $XDG_STATE_HOME/..., must be in both.
#
#   process_test.sh command-line PENNARU
#     Without a display: --help and -h print the usage and the options on
#     stdout, --version and -v "pennaru VERSION", each with exit code 0 and
#     nothing on stderr; an unknown option, or an argument, gives one line on
#     stderr naming it, nothing on stdout and exit code 2.
#
#   process_test.sh placement PENNARU LAYOUT_TOOL
#     At scale factors 1, 1.5 and 2 on a 1280 x 800 screen, and on a 640 x 480
#     one, the window opens wholly on the screen: at the described place
#     (137, 78) dialog units from the lower left corner where it fits there,
#     else moved just inside. Ctrl+Q then ends the calculator with exit code 0.
#
#   process_test.sh tape-placement PENNARU LAYOUT_TOOL
#     On 800 x 600, 1024 x 768 and 1280 x 800 screens at scale factors 1, 1.5
#     and 2, Ctrl+T opens the tape wholly on the screen and never over the
#     three displays; where the screen has room beside, below or above the
#     calculator, over none of it.
#
#   process_test.sh language PENNARU LAYOUT_TOOL
#     Under LANG=de_DE.UTF-8 the window's title, a message box's title and
#     text (as the tape, which writes it as the box shows it, gives it back
#     through the clipboard), the help window's title and the background
#     menu's items (its About item opened by its German mnemonic) are German;
#     under LANG=C they are the English texts, character for character, and
#     so they are whenever the C locale or English wins: LANGUAGE=C,
#     LC_ALL=C, LC_MESSAGES=C, LANGUAGE=en, and LANGUAGE=de with LANG=C (as
#     gettext, which ignores LANGUAGE in the C locale).
#
#   process_test.sh help-placement PENNARU LAYOUT_TOOL
#     On the same screens at the same scales, F1 opens "Pennaru - Help" wholly
#     on the screen and never over the three displays; where the screen has
#     room, over none of the calculator. With the tape shown (Ctrl+T), the
#     help opens over none of the tape either. A second F1 raises the help
#     where it is: moved away by hand, it stays there.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
mode=${1:?mode}
calculator=$(realpath "${2:?path of pennaru}")

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# shellcheck source=SCRIPTDIR/xvfb_driver.sh
source "$here/xvfb_driver.sh"

# Settings and kept state go to a directory of this run's own, never to the
# real home; the runs on the virtual screen inherit it.
if [ -z "${PENNARU_PRIVATE_DIRS:-}" ]; then
  pennaru_private_dirs
  trap 'rm -rf "$PENNARU_PRIVATE_DIRS"' EXIT
fi

# expect_start_failure LINE ENV...
# Runs $calculator without a reachable display in a scratch directory, with
# the environment settings ENV, and checks that it ends with exit code 1 and
# LINE as the one line on stderr.
expect_start_failure() {
  local want=$1 scratch rc lines
  shift
  scratch=$(mktemp -d)
  mkdir -m 700 "$scratch/runtime"
  (
    cd "$scratch" || exit 99
    ulimit -c unlimited 2>/dev/null || true
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
      XDG_RUNTIME_DIR="$scratch/runtime" "$@" \
      timeout 30 "$calculator" >stdout.txt 2>stderr.txt </dev/null
  )
  rc=$?
  echo "--- $* -> exit code $rc; stderr:"
  cat "$scratch/stderr.txt"
  [ "$rc" -eq 1 ] || fail "exit code $rc, expected 1 ($*)"
  lines=$(wc -l <"$scratch/stderr.txt")
  [ "$lines" -eq 1 ] || fail "$lines lines on stderr, expected 1 ($*)"
  [ "$(cat "$scratch/stderr.txt")" = "$want" ] || fail "expected on stderr: $want ($*)"
  [ ! -s "$scratch/stdout.txt" ] || fail "output on stdout ($*)"
  if compgen -G "$scratch/core*" >/dev/null; then fail "a core file was left ($*)"; fi
  rm -rf "$scratch"
}

no_display="pennaru: cannot connect to the window system: no display can be reached"
no_plugin="pennaru: cannot start the window system: the Qt platform plugin"

# A display number with no server behind it.
unused_display() {
  local n
  for ((n = 4711; n < 4811; n++)); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      echo ":$n"
      return 0
    fi
  done
  return 1
}

# on_xvfb SCREEN ARGS...: runs this script with ARGS on a virtual screen of
# SCREEN (WIDTHxHEIGHT) and returns its exit code.
on_xvfb() {
  local screen=$1
  shift
  for tool in xdotool xclip; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh)"
  done
  pennaru_on_xvfb "$screen" bash "$0" "$@"
}

case "$mode" in
  no-display)
    expect_start_failure "$no_display"
    expect_start_failure "$no_display" DISPLAY="$(unused_display)"
    expect_start_failure "$no_display" DISPLAY="$(unused_display)" QT_QPA_PLATFORM=xcb
    expect_start_failure "$no_display" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=pennaru-none
    expect_start_failure "$no_display" XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=pennaru-none \
      DISPLAY="$(unused_display)"
    # In the user's language, read before the application object exists.
    expect_start_failure \
      "pennaru: keine Verbindung zum Fenstersystem: kein Bildschirm ist erreichbar" \
      LC_ALL=de_DE.UTF-8
    echo "PASS"
    ;;

  missing-plugin)
    # Qt reads qt.conf beside the program: its plugins are then those of the
    # folder named there, here "offscreen" alone (and "xcb" for the second
    # case), as on a machine where the other plugins are not installed.
    platforms=$(realpath "${3:?folder of the Qt platform plugins}")
    [ -e "$platforms/libqoffscreen.so" ] || fail "no offscreen plugin in $platforms"
    app=$(mktemp -d)
    trap 'rm -rf "$app"' EXIT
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
    ;;

  language)
    layout_tool=$(realpath "${3:?path of pennaru_dialog_layout}")
    on_xvfb 1024x768 language-inside "$calculator" "$layout_tool" || exit 1
    echo "PASS"
    ;;

  command-line)
    # expect_output CODE STDOUT_PATTERN STDERR_PATTERN ARGS...: runs the
    # calculator with ARGS and no display, in the language of $lang (a value
    # for LANG, the C locale by default); the exit code must be CODE, and
    # stdout and stderr must match the extended regular expressions (the
    # empty pattern: nothing at all).
    lang=C
    expect_output() {
      local code=$1 out=$2 err=$3 scratch rc
      shift 3
      scratch=$(mktemp -d)
      env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" \
        timeout 30 "$calculator" "$@" >"$scratch/out" 2>"$scratch/err" </dev/null
      rc=$?
      echo "--- LANG=$lang pennaru $* -> exit code $rc"
      cat "$scratch/out" "$scratch/err"
      [ "$rc" -eq "$code" ] || fail "exit code $rc after $*, expected $code"
      if [ -z "$out" ]; then
        [ ! -s "$scratch/out" ] || fail "output on stdout after $*"
      else
        grep -Eq "$out" "$scratch/out" || fail "stdout after $* does not match $out"
      fi
      if [ -z "$err" ]; then
        [ ! -s "$scratch/err" ] || fail "output on stderr after $*"
      else
        [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "not one line on stderr after $*"
        grep -Eq "$err" "$scratch/err" || fail "stderr after $* does not match $err"
      fi
      rm -rf "$scratch"
    }
    usage='^Usage: pennaru \[OPTION\]$'
    version='^pennaru [0-9]+\.[0-9]+\.[0-9]+$'
    expect_output 0 "$usage" "" --help
    expect_output 0 "$usage" "" -h
    expect_output 0 "^  -v, --version +Prints" "" --help
    expect_output 0 "$version" "" --version
    expect_output 0 "$version" "" -v
    expect_output 2 "" "^pennaru: unknown option '--bogus' \\(pennaru --help lists the options\\)$" \
      --bogus
    expect_output 2 "" "^pennaru: unknown option '-x' " -x
    expect_output 2 "" "^pennaru: unexpected argument '12' " 12
    expect_output 2 "" "^pennaru: unexpected value after '--help'" --help=yes
    # Qt's own options are not the program's.
    expect_output 2 "" "^pennaru: unknown option '--platform' " --platform offscreen
    # In the user's language, also Qt's own reason: the translations are
    # installed before the command line is read, still without a display.
    lang=de_DE.UTF-8
    expect_output 0 '^Aufruf: pennaru \[OPTION\]$' "" --help
    expect_output 0 "^  -v, --version +Gibt den Namen und die Version des Programms aus und endet\.$" "" -h
    expect_output 0 "$version" "" --version
    expect_output 2 "" "^pennaru: unbekannte Option „--bogus“ \(pennaru --help zeigt die Optionen\)$" \
      --bogus
    expect_output 2 "" "^pennaru: Wert unerwartet nach '--help' \(pennaru --help zeigt die Optionen\)$" \
      --help=yes
    lang=C
    expect_output 0 "^Options:$" "" --help
    expect_output 2 "" "^pennaru: unexpected value after '--help' \(pennaru --help lists the options\)$" \
      --help=yes
    echo "PASS"
    ;;

  files)
    layout_tool=$(realpath "${3:?path of pennaru_dialog_layout}")
    guide=$(realpath "${4:?path of the user guide}")
    man_page=$(realpath "${5:?path of the manual page}")
    on_xvfb 1024x768 files-inside "$calculator" "$layout_tool" "$guide" "$man_page"
    exit $?
    ;;

  files-inside)
    layout_tool=$(realpath "${3:?path of pennaru_dialog_layout}")
    guide=$4 man_page=$5
    touch "${PENNARU_STARTED:?marker file}"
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
    ;;

  xvfb | xvfb-tape | keep)
    layout_tool=$(realpath "${3:?path of pennaru_dialog_layout}")
    on_xvfb 1024x768 "$mode-inside" "$calculator" "$layout_tool"
    exit $?
    ;;

  placement)
    layout_tool=$(realpath "${3:?path of pennaru_dialog_layout}")
    # screen, scale factor, expected x and y of the window in pixels ("-" for
    # anywhere inside): the described place is 274 and 146 pixels from the
    # left and bottom edges at scale 1, and the window is 500 x 268.
    while read -r screen scale x y; do
      echo "--- ${screen} at scale ${scale}"
      on_xvfb "$screen" placement-inside "$calculator" "$layout_tool" "$screen" "$scale" "$x" "$y" ||
        exit 1
    done <<'CASES'
1280x800 1 274 386
1280x800 1.5 411 -
1280x800 2 280 0
640x480 1 140 66
CASES
    echo "PASS"
    ;;

  tape-placement)
    layout_tool=$(realpath "${3:?path of pennaru_dialog_layout}")
    # One screen a run of Xvfb, the three scales one after the other on it.
    for screen in 800x600 1024x768 1280x800; do
      on_xvfb "$screen" tape-placement-inside "$calculator" "$layout_tool" "$screen" || exit 1
    done
    echo "PASS"
    ;;

  tape-placement-inside)
    layout_tool=$(realpath "${3:?path of pennaru_dialog_layout}")
    screen=$4
    touch "${PENNARU_STARTED:?marker file}"
    screen_width=${screen%x*} screen_height=${screen#*x}
    scratch=$(mktemp -d)
    mkdir -m 700 "$scratch/runtime"
    trap 'rm -rf "$scratch"' EXIT
    # scale, and whether the tape covers none of the calculator ("clear") or
    # may lie over its keys ("keys"): at scale 1 the calculator is 500 x 268
    # pixels and the tape about 400 x 300, shortened to the room below or
    # above the calculator down to its least height. At scale 2 on 800 x 600
    # the calculator is larger than the screen, and on 1024 x 768 the room
    # below it is less than the tape's least height.
    while read -r scale expect; do
      # Each run starts afresh: no tape shown or sized by the run before.
      env -u QT_QPA_PLATFORM QT_SCALE_FACTOR="$scale" XDG_CONFIG_HOME="$scratch/$scale" \
        XDG_STATE_HOME="$scratch/$scale" XDG_RUNTIME_DIR="$scratch/runtime" "$calculator" </dev/null &
      pid=$!
      pennaru_wait_window "$layout_tool" 30 || {
        kill "$pid" 2>/dev/null
        fail "the calculator window did not appear"
      }
      sleep 0.3 # let the window take its place
      xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers ctrl+t
      tape=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pennaru - Tape$' | head -n 1)
      [ -n "$tape" ] || {
        kill "$pid" 2>/dev/null
        fail "Ctrl+T did not open the tape on ${screen} at scale ${scale}"
      }
      sleep 0.3
      eval "$(xdotool getwindowgeometry --shell "$PENNARU_WINDOW")"
      cx=$X cy=$Y cw=$WIDTH ch=$HEIGHT
      eval "$(xdotool getwindowgeometry --shell "$tape")"
      tx=$X ty=$Y tw=$WIDTH th=$HEIGHT
      # The rectangle around the three displays, from the template scaled to
      # the window: left, top, right and bottom edges (exclusive) in pixels.
      read -r dl dt dr db < <(awk -v x="$cx" -v y="$cy" -v w="$cw" -v h="$ch" '
        $1 == "frame" { fw = $2; fh = $3 }
        $1 ~ /^DID_(MEMORY|ACCUM|ENTRY)_FIELD$/ {
          if (n++ == 0 || $3 < l) l = $3
          if ($3 + $5 > r) r = $3 + $5
          if (fh - $4 - $6 < t || n == 1) t = fh - $4 - $6
          if (fh - $4 > b) b = fh - $4
        }
        END { printf "%d %d %d %d\n", x + l * w / fw, y + t * h / fh, x + r * w / fw + 0.999, y + b * h / fh + 0.999 }
      ' <<<"$PENNARU_LAYOUT")
      echo "${screen} at scale ${scale}: calculator (${cx}, ${cy}) ${cw} x ${ch}," \
        "displays (${dl}, ${dt})-(${dr}, ${db}), tape (${tx}, ${ty}) ${tw} x ${th}"
      overlaps() { # left top right bottom of two rectangles
        (($1 < $7 && $5 < $3 && $2 < $8 && $6 < $4))
      }
      problem=""
      ((tx >= 0 && ty >= 0 && tx + tw <= screen_width && ty + th <= screen_height)) ||
        problem="the tape is not wholly on the screen"
      if overlaps "$tx" "$ty" $((tx + tw)) $((ty + th)) "$dl" "$dt" "$dr" "$db"; then
        problem="the tape covers the displays"
      fi
      if [ "$expect" = clear ] &&
        overlaps "$tx" "$ty" $((tx + tw)) $((ty + th)) "$cx" "$cy" $((cx + cw)) $((cy + ch)); then
        problem="the tape covers the calculator though the screen has room"
      fi
      xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers ctrl+q
      pennaru_wait_exit "$pid" 30 || fail "the calculator did not end after Ctrl+Q"
      [ -z "$problem" ] || fail "${problem} (${screen} at scale ${scale})"
    done <<<"$(awk -v s="$screen" '$1 == s { print $2, $3 }' <<'CASES'
800x600 1 clear
800x600 1.5 clear
800x600 2 keys
1024x768 1 clear
1024x768 1.5 clear
1024x768 2 keys
1280x800 1 clear
1280x800 1.5 clear
1280x800 2 clear
CASES
)"
    ;;

  help-placement)
    layout_tool=$(realpath "${3:?path of pennaru_dialog_layout}")
    for screen in 800x600 1024x768 1280x800; do
      on_xvfb "$screen" help-placement-inside "$calculator" "$layout_tool" "$screen" || exit 1
    done
    echo "PASS"
    ;;

  help-placement-inside)
    layout_tool=$(realpath "${3:?path of pennaru_dialog_layout}")
    screen=$4
    touch "${PENNARU_STARTED:?marker file}"
    screen_width=${screen%x*} screen_height=${screen#*x}
    scratch=$(mktemp -d)
    mkdir -m 700 "$scratch/runtime"
    trap 'rm -rf "$scratch"' EXIT
    # left top right bottom of two rectangles
    overlaps() { (($1 < $7 && $5 < $3 && $2 < $8 && $6 < $4)); }
    # geometry WINDOW: sets gx gy gw gh to the window's place and size.
    geometry() {
      eval "$(xdotool getwindowgeometry --shell "$1")"
      gx=$X gy=$Y gw=$WIDTH gh=$HEIGHT
    }
    # wait_help: sets help to the shown help window's id.
    wait_help() {
      help=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pennaru - Help$' | head -n 1)
      [ -n "$help" ]
    }
    # scale, and whether the help covers none of the calculator nor the tape
    # ("clear"), none of the calculator but the tape where nothing else is
    # left ("calculator"), or may lie over the keys ("keys"): alone, and
    # then with the tape shown.
    while read -r scale alone beside_tape; do
      env -u QT_QPA_PLATFORM QT_SCALE_FACTOR="$scale" XDG_CONFIG_HOME="$scratch/$scale" \
        XDG_STATE_HOME="$scratch/$scale" XDG_RUNTIME_DIR="$scratch/runtime" "$calculator" </dev/null &
      pid=$!
      pennaru_wait_window "$layout_tool" 30 || {
        kill "$pid" 2>/dev/null
        fail "the calculator window did not appear"
      }
      sleep 0.3 # let the window take its place
      geometry "$PENNARU_WINDOW"
      cx=$gx cy=$gy cw=$gw ch=$gh
      # The rectangle around the three displays, as for the tape.
      read -r dl dt dr db < <(awk -v x="$cx" -v y="$cy" -v w="$cw" -v h="$ch" '
        $1 == "frame" { fw = $2; fh = $3 }
        $1 ~ /^DID_(MEMORY|ACCUM|ENTRY)_FIELD$/ {
          if (n++ == 0 || $3 < l) l = $3
          if ($3 + $5 > r) r = $3 + $5
          if (fh - $4 - $6 < t || n == 1) t = fh - $4 - $6
          if (fh - $4 > b) b = fh - $4
        }
        END { printf "%d %d %d %d\n", x + l * w / fw, y + t * h / fh, x + r * w / fw + 0.999, y + b * h / fh + 0.999 }
      ' <<<"$PENNARU_LAYOUT")
      problem=""
      # check_help WHEN EXPECT [TAPE GEOMETRY]: the help's place.
      check_help() {
        local when=$1 expect=$2
        shift 2
        geometry "$help"
        echo "${screen} at scale ${scale}, ${when}: calculator (${cx}, ${cy}) ${cw} x ${ch}," \
          "help (${gx}, ${gy}) ${gw} x ${gh}${1:+, tape ($1, $2) $3 x $4}"
        ((gx >= 0 && gy >= 0 && gx + gw <= screen_width && gy + gh <= screen_height)) ||
          problem="the help is not wholly on the screen ($when)"
        if overlaps "$gx" "$gy" $((gx + gw)) $((gy + gh)) "$dl" "$dt" "$dr" "$db"; then
          problem="the help covers the displays ($when)"
        fi
        if [ "$expect" != keys ] &&
          overlaps "$gx" "$gy" $((gx + gw)) $((gy + gh)) "$cx" "$cy" $((cx + cw)) $((cy + ch)); then
          problem="the help covers the calculator though the screen has room ($when)"
        fi
        if [ "$expect" = clear ] && [ $# -eq 4 ] &&
          overlaps "$gx" "$gy" $((gx + gw)) $((gy + gh)) "$1" "$2" $(($1 + $3)) $(($2 + $4)); then
          problem="the help covers the tape though the screen has room ($when)"
        fi
      }

      xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers F1
      if wait_help; then
        sleep 0.3
        check_help "alone" "$alone"
        # Escape closes the help; then the tape, and F1 again.
        xdotool windowfocus --sync "$help" key --clearmodifiers Escape
        for ((i = 0; i < 50; i++)); do
          xdotool search --onlyvisible --name '^Pennaru - Help$' >/dev/null || break
          sleep 0.1
        done
        xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers ctrl+t
        tape=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pennaru - Tape$' | head -n 1)
        [ -n "$tape" ] || problem="Ctrl+T did not open the tape"
      else
        problem="F1 did not open the help"
      fi
      if [ -z "$problem" ]; then
        sleep 0.3
        geometry "$tape"
        tx=$gx ty=$gy tw=$gw th=$gh
        xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers F1
        if wait_help; then
          sleep 0.3
          check_help "beside the tape" "$beside_tape" "$tx" "$ty" "$tw" "$th"
          # Moved by hand, the help stays where it is on a second F1.
          geometry "$help"
          mx=$((gx > 40 ? gx - 40 : gx + 40)) my=$((gy > 30 ? gy - 30 : gy + 30))
          xdotool windowmove --sync "$help" "$mx" "$my"
          xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers F1
          sleep 0.5
          geometry "$help"
          [ "$gx $gy" = "$mx $my" ] ||
            problem="a second F1 moved the help from ($mx, $my) to ($gx, $gy)"
        else
          problem="F1 did not open the help beside the tape"
        fi
      fi
      xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers ctrl+q
      pennaru_wait_exit "$pid" 30 || fail "the calculator did not end after Ctrl+Q"
      [ -z "$problem" ] || fail "${problem} (${screen} at scale ${scale})"
    done <<<"$(awk -v s="$screen" '$1 == s { print $2, $3, $4 }' <<'CASES'
800x600 1 clear clear
800x600 1.5 clear calculator
800x600 2 keys keys
1024x768 1 clear clear
1024x768 1.5 clear calculator
1024x768 2 keys keys
1280x800 1 clear clear
1280x800 1.5 clear calculator
1280x800 2 clear calculator
CASES
)"
    ;;

  keep-inside)
    layout_tool=$(realpath "${3:?path of pennaru_dialog_layout}")
    touch "${PENNARU_STARTED:?marker file}"
    kept=$XDG_STATE_HOME/pennaru/state.txt
    errors=$PENNARU_PRIVATE_DIRS/stderr.txt
    # run_calculator KEY...: starts the calculator, clicks the keys, then
    # "Exit"; stderr goes to $errors, where the calculator's own lines start
    # with "pennaru:" (Qt may add lines of its own).
    run_calculator() {
      env -u QT_QPA_PLATFORM "$calculator" </dev/null 2>"$errors" &
      pid=$!
      pennaru_wait_window "$layout_tool" 30 || {
        kill "$pid" 2>/dev/null
        fail "the calculator window did not appear"
      }
      for key in "$@"; do pennaru_click "$key" || fail "cannot click $key"; done
      pennaru_exit "$pid" 30 || fail "Exit did not end the calculator cleanly"
    }

    run_calculator DID_DIGIT_4 DID_DIGIT_2 DID_ADD DID_MEMORY_PLUS
    [ "$(sed -n 1,3p "$kept")" = "pennaru-state 1
memory +42
tape 4" ] || fail "the kept file after 4 2 + M+ and Exit: $(cat "$kept")"
    [ "$(tail -n 1 "$kept")" = end ] || fail "the kept file does not end with \"end\""
    [ -s "$XDG_CONFIG_HOME/pennaru/pennaru.conf" ] || fail "no settings file"
    ! grep -q '^pennaru:' "$errors" || fail "a complaint on stderr: $(cat "$errors")"

    run_calculator DID_MEMORY_RECALL DID_ADD
    grep -q '^ *+42 MR$' "$kept" || fail "MR in the next run did not recall +42: $(cat "$kept")"
    grep -q '^memory +42$' "$kept" || fail "Memory was not kept: $(cat "$kept")"

    printf 'half a file\n' >"$kept"
    run_calculator
    [ "$(grep -c '^pennaru:' "$errors")" -eq 1 ] && grep -q '^pennaru: .*could not be read' "$errors" ||
      fail "a damaged file was not said once on stderr: $(cat "$errors")"
    [ "$(cat "$kept.damaged")" = "half a file" ] || fail "the damaged file was not moved aside"
    sed -n 4p "$kept" | grep -q '^Kept Memory and tape could not be read' ||
      fail "the tape's first line does not say so: $(cat "$kept")"

    XDG_STATE_HOME=/dev/null/state run_calculator DID_DIGIT_5 DID_ADD
    [ "$(grep -c '^pennaru:' "$errors")" -eq 1 ] && grep -q '^pennaru: cannot keep anything' "$errors" ||
      fail "an unwritable state directory was not said once on stderr: $(cat "$errors")"

    # SIGTERM, SIGHUP and SIGINT end the calculator as "Exit" does: exit code
    # 0, and the M+ just made is kept.
    rm -rf "$XDG_STATE_HOME/pennaru"
    memory=0
    for signal in TERM HUP INT; do
      env -u QT_QPA_PLATFORM "$calculator" </dev/null 2>"$errors" &
      pid=$!
      pennaru_wait_window "$layout_tool" 30 || fail "the calculator window did not appear"
      for key in DID_DIGIT_1 DID_ADD DID_MEMORY_PLUS; do pennaru_click "$key"; done
      sleep 0.5 # let the clicks reach the calculator before the signal
      kill -"$signal" "$pid"
      pennaru_wait_exit "$pid" 30
      rc=$?
      [ "$rc" -eq 0 ] || fail "SIG$signal ended the calculator with exit code $rc, not 0"
      memory=$((memory + 1))
      grep -q "^memory +$memory\$" "$kept" || fail "SIG$signal: Memory +$memory not kept: $(cat "$kept")"
      ! grep -q '^pennaru:' "$errors" || fail "SIG$signal: a complaint on stderr: $(cat "$errors")"
    done

    # Two calculators with one HOME: the first keeps; the second opens a step
    # right and down of it, keeps nothing and says so; the first's M+ is kept
    # whatever the second does and whichever ends first.
    title=$(awk '$1 == "frame" { $1 = ""; $2 = ""; $3 = ""; sub(/^ +/, ""); print; exit }' \
      <<<"$("$layout_tool")")
    env -u QT_QPA_PLATFORM "$calculator" </dev/null 2>"$errors" &
    first=$!
    pennaru_wait_window "$layout_tool" 30 || fail "the first calculator window did not appear"
    first_window=$PENNARU_WINDOW
    second_errors=$PENNARU_PRIVATE_DIRS/second-stderr.txt
    env -u QT_QPA_PLATFORM "$calculator" </dev/null 2>"$second_errors" &
    second=$!
    second_window=
    for ((i = 0; i < 300; i++)); do
      second_window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null |
        grep -vx "$first_window" | head -n 1)
      [ -z "$second_window" ] || break
      sleep 0.1
    done
    [ -n "$second_window" ] || fail "the second calculator window did not appear"
    sleep 0.3 # let the second window take its place
    eval "$(xdotool getwindowgeometry --shell "$first_window")"
    first_x=$X first_y=$Y
    eval "$(xdotool getwindowgeometry --shell "$second_window")"
    [ "$X" -gt "$first_x" ] && [ "$Y" -gt "$first_y" ] ||
      fail "the second window at ($X, $Y) is not a step aside of the first at ($first_x, $first_y)"
    grep -q '^pennaru: cannot keep anything between runs: another Pennaru keeps them$' \
      "$second_errors" || fail "the second calculator did not say why it keeps nothing: $(cat "$second_errors")"
    # A click goes to the window on top where the two overlap.
    PENNARU_WINDOW=$first_window
    xdotool windowraise "$first_window"
    for key in DID_DIGIT_1 DID_DIGIT_1 DID_ADD DID_MEMORY_PLUS; do pennaru_click "$key"; done
    PENNARU_WINDOW=$second_window
    xdotool windowraise "$second_window"
    for key in DID_DIGIT_2 DID_DIGIT_2 DID_ADD DID_MEMORY_PLUS; do pennaru_click "$key"; done
    pennaru_exit "$second" 30 || fail "Exit did not end the second calculator cleanly"
    PENNARU_WINDOW=$first_window
    xdotool windowraise "$first_window"
    pennaru_exit "$first" 30 || fail "Exit did not end the first calculator cleanly"
    grep -q "^memory +$((memory + 11))\$" "$kept" ||
      fail "the first calculator's M+ 11 was not kept: $(cat "$kept")"
    grep -q '^ *+22 ' "$kept" && fail "the second calculator's tape was kept: $(cat "$kept")"
    echo "PASS"
    ;;

  placement-inside)
    layout_tool=$(realpath "${3:?path of pennaru_dialog_layout}")
    screen=$4 scale=$5 want_x=$6 want_y=$7
    touch "${PENNARU_STARTED:?marker file}"
    env -u QT_QPA_PLATFORM QT_SCALE_FACTOR="$scale" "$calculator" </dev/null &
    pid=$!
    pennaru_wait_window "$layout_tool" 30 || {
      kill "$pid" 2>/dev/null
      fail "the calculator window did not appear"
    }
    sleep 0.3 # let the window take its place
    eval "$(xdotool getwindowgeometry --shell "$PENNARU_WINDOW")"
    echo "window at ($X, $Y), $WIDTH x $HEIGHT pixels"
    screen_width=${screen%x*} screen_height=${screen#*x}
    ((X >= 0 && Y >= 0 && X + WIDTH <= screen_width && Y + HEIGHT <= screen_height)) || {
      kill "$pid" 2>/dev/null
      fail "the window is not wholly on the ${screen} screen at scale ${scale}"
    }
    [ "$want_x" = - ] || [ "$X" -eq "$want_x" ] || fail "x is $X, expected $want_x"
    [ "$want_y" = - ] || [ "$Y" -eq "$want_y" ] || fail "y is $Y, expected $want_y"
    # Ctrl+Q is the platform's Quit: it ends the calculator like "Exit".
    xdotool windowfocus --sync "$PENNARU_WINDOW" key --clearmodifiers ctrl+q
    pennaru_wait_exit "$pid" 30
    rc=$?
    [ "$rc" -eq 0 ] || fail "exit code $rc after Ctrl+Q, expected 0"
    ;;

  language-inside)
    layout_tool=$(realpath "${3:?path of pennaru_dialog_layout}")
    touch "${PENNARU_STARTED:?marker file}"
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
de_DE.UTF-8|Pennaru - BCD-Klassen-Demo|Pennaru - Fehler- und Aktionsmeldungen|Fehler: Division durch null|Pennaru - Streifen|Pennaru - Hilfe|b|Über Pennaru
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
    echo "PASS"
    ;;

  xvfb-inside)
    layout_tool=$(realpath "${3:?path of pennaru_dialog_layout}")
    touch "${PENNARU_STARTED:?marker file}"
    env -u QT_QPA_PLATFORM "$calculator" </dev/null &
    pid=$!
    pennaru_wait_window "$layout_tool" 30 || {
      kill "$pid" 2>/dev/null
      fail "the calculator window did not appear"
    }
    echo "window $PENNARU_WINDOW, $PENNARU_WIDTH x $PENNARU_HEIGHT pixels"
    for key in DID_DIGIT_4 DID_DIGIT_2 DID_ADD DID_DIGIT_7 DID_MULTIPLY DID_CLEAR_ENTRY; do
      pennaru_click "$key" || fail "cannot click $key"
    done
    kill -0 "$pid" 2>/dev/null || fail "the calculator ended before Exit"
    pennaru_exit "$pid" 30 || fail "Exit did not end the calculator cleanly"
    echo "PASS"
    ;;

  xvfb-tape-inside)
    layout_tool=$(realpath "${3:?path of pennaru_dialog_layout}")
    touch "${PENNARU_STARTED:?marker file}"
    env -u QT_QPA_PLATFORM "$calculator" </dev/null &
    pid=$!
    trap 'kill "$pid" 2>/dev/null' EXIT
    pennaru_wait_window "$layout_tool" 30 || fail "the calculator window did not appear"
    for key in DID_DIGIT_1 DID_DIGIT_0 DID_DIGIT_0 DID_ADD DID_DIGIT_7 DID_SUBTRACT; do
      pennaru_click "$key" || fail "cannot click $key"
    done
    xdotool windowfocus --sync "$PENNARU_WINDOW"
    xdotool key ctrl+t
    tape=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pennaru - Tape$' | head -n 1)
    [ -n "$tape" ] || fail "Ctrl+T did not open the window \"Pennaru - Tape\""
    # The keyboard still reaches the calculator: 2 + goes on the tape.
    xdotool key 2 plus
    xdotool windowfocus --sync "$tape"
    xdotool key ctrl+a ctrl+c
    expected="                             +100 +
                             +100 *
                               +7 -
                              +93 *
                               +2 +
                              +95 *"
    copied=""
    for ((i = 0; i < 50; i++)); do
      copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) && [ "$copied" = "$expected" ] &&
        break
      sleep 0.1
    done
    if [ "$copied" != "$expected" ]; then
      printf 'clipboard:\n%s\n' "$copied" >&2
      fail "Ctrl+A, Ctrl+C in the tape did not copy the tape"
    fi
    targets=$(timeout 5 xclip -o -selection clipboard -t TARGETS 2>/dev/null)
    if grep -q 'text/html' <<<"$targets"; then fail "the tape was copied as rich text"; fi
    # Ctrl+T from the tape closes it again.
    xdotool key ctrl+t
    for ((i = 0; i < 50; i++)); do
      xdotool search --onlyvisible --name '^Pennaru - Tape$' >/dev/null || break
      sleep 0.1
    done
    if xdotool search --onlyvisible --name '^Pennaru - Tape$' >/dev/null; then
      fail "Ctrl+T in the tape did not close it"
    fi
    pennaru_exit "$pid" 30 || fail "Exit did not end the calculator cleanly"
    trap - EXIT
    echo "PASS"
    ;;

  *)
    fail "unknown mode $mode"
    ;;
esac
