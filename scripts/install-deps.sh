#!/usr/bin/env bash
# Installs the Debian packages the project needs to build, test, run, benchmark
# and fuzz. This is the one list of them. Packages already present are left
# alone; apt-get runs only when something is missing.
set -euo pipefail

packages=(
  # toolchain and build
  g++ cmake ninja-build make pkg-config
  # the library's fmt formatter (decimal/fmt.h) and its API reference
  libfmt-dev doxygen
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev libgmp-dev valgrind
  # fuzzing (libFuzzer and the sanitizer runtimes come with clang)
  clang-14 libclang-rt-14-dev
  # the sources' format (scripts/check-format.sh)
  clang-format-14
  # decimal/format.h tested with a standard library that has <format>
  clang-16 libc++-16-dev libc++abi-16-dev
  # calculator window, its tone and its pinned fonts (DejaVu Sans Mono draws
  # the thin space of grouped digits, which Liberation Mono lacks)
  qt6-base-dev libasound2-dev fonts-liberation fonts-dejavu-core
  # its translations: Qt's lupdate and lrelease, and Qt's own translations
  # of its standard dialogs
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # running the window without a screen: process tests (xclip reads the
  # clipboard) and the screenshot
  xvfb xauth xdotool x11-apps imagemagick xclip
  # a window manager on the virtual screen, for the message box picture
  openbox
  # the calculator as a Wayland client on a headless compositor, driven
  # through the accessibility bus in a private D-Bus session
  weston qt6-wayland at-spi2-core python3-pyatspi dbus
  # Mesa's DRI and EGL drivers, as on any desktop (other programs bring them
  # in): Qt's Wayland client loads them through its EGL buffer integration, so
  # the process tests run with them as on a user's machine
  libgl1-mesa-dri libegl-mesa0
  # the printed tape read back from its PDF file
  poppler-utils
  # peers: COBOL packed decimal and Intel's decimal floating point
  gnucobol3 libintelrdfpmath-dev
  # the benchmark report and chart
  gnuplot-nox python3
  # the desktop files and the Debian packages: icon rendering, dpkg-shlibdeps,
  # validators, and the window icon seen from outside (xprop)
  librsvg2-bin dpkg-dev fakeroot desktop-file-utils appstream lintian x11-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
