#!/usr/bin/env bash
# Installs the Debian packages the project needs to build, test, run, benchmark
# and fuzz. This is the one list of them. Packages already present are left
# alone; apt-get runs only when something is missing.
#
# With --cross DIR ARCH... (scripts/cross-test.sh) it also installs what the
# cross builds need, for each ARCH of i686, armhf, aarch64 and s390x: qemu-user
# and Debian's cross compiler, and unpacks the target's own libraries that the
# tests link into DIR/ARCH (see cross_target_packages below).
set -euo pipefail

cross_dir=""
cross_arches=()
if [ "${1:-}" = "--cross" ]; then
  cross_dir=$2
  shift 2
  cross_arches=("$@")
fi

# An architecture of the cross tests: its Debian name and the GNU triplet of
# its cross compiler (g++-<triplet>).
debian_arch() {
  case "$1" in
    i686) echo i386 ;;
    armhf) echo armhf ;;
    aarch64) echo arm64 ;;
    s390x) echo s390x ;;
    *) echo "unknown architecture $1 (i686, armhf, aarch64 or s390x)" >&2; exit 2 ;;
  esac
}
gnu_triplet() {
  case "$1" in
    i686) echo i686-linux-gnu ;;
    armhf) echo arm-linux-gnueabihf ;;
    aarch64) echo aarch64-linux-gnu ;;
    s390x) echo s390x-linux-gnu ;;
  esac
}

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

# The cross tests: qemu-user, and each architecture's cross compiler (with
# its C library and libstdc++ for the target, which it depends on).
for arch in "${cross_arches[@]}"; do
  debian_arch "$arch" >/dev/null
  packages+=("g++-$(gnu_triplet "$arch")")
done
if [ ${#cross_arches[@]} -gt 0 ]; then
  packages+=(qemu-user)
fi
# The target's own libraries that the cross-built tests link (GMP, their
# exact reference), from the architecture's Debian package: downloaded and
# unpacked into DIR/ARCH, not installed, since a foreign architecture's
# libraries install only at the very version of this machine's own libc6,
# which the mirrors do not always have for every architecture at once.
cross_target_packages=(libgmp-dev)

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive

# apt finds another architecture's packages once dpkg knows the architecture.
updated=false
for arch in "${cross_arches[@]}"; do
  darch=$(debian_arch "$arch")
  if ! dpkg --print-foreign-architectures | grep -qx "$darch"; then
    "${sudo[@]}" dpkg --add-architecture "$darch"
    updated=true
  fi
done
if [ "$updated" = true ]; then
  "${sudo[@]}" apt-get update -q
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  if [ "$updated" = false ]; then
    "${sudo[@]}" apt-get update -q
  fi
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
fi

# Each architecture's libraries, unpacked once: DIR/ARCH/usr/include/<multiarch>
# and DIR/ARCH/usr/lib/<multiarch>, the static libraries only (the shared
# ones' packages are not there to link against).
for arch in "${cross_arches[@]}"; do
  darch=$(debian_arch "$arch")
  sysroot="$cross_dir/$arch"
  if [ -f "$sysroot/.unpacked" ]; then
    continue
  fi
  rm -rf "$sysroot"
  mkdir -p "$sysroot/debs"
  for p in "${cross_target_packages[@]}"; do
    (cd "$sysroot/debs" && apt-get download -q "$p:$darch")
  done
  for deb in "$sysroot"/debs/*.deb; do
    dpkg-deb -x "$deb" "$sysroot"
  done
  find "$sysroot/usr/lib" -name '*.so' -type l -delete
  touch "$sysroot/.unpacked"
done
