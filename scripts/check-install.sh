#!/usr/bin/env bash
# Installs the decimal library into a temporary prefix and builds and runs the
# consumer project in examples/ against it: through find_package, through
# pkg-config, and through add_subdirectory of this source tree.
#
#   scripts/check-install.sh                  install into a temporary prefix
#   scripts/check-install.sh --prefix DIR     use the library already installed
#                                             in DIR (an unpacked libpennaru-dev:
#                                             its usr/), through find_package and
#                                             pkg-config
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
given_prefix=0
case "${1:-}" in
  "") ;;
  --prefix)
    prefix=$(realpath "${2:?--prefix needs a directory}")
    given_prefix=1
    ;;
  *) echo "usage: $0 [--prefix DIR]" >&2; exit 2 ;;
esac
flags="-Wall -Wextra -Wpedantic -Werror"

expected='PIC S9(9) COMP-3: 00 12 34 56 7D
read back: -12345.67 (condition code 0)'

check_output() {
  local what=$1 program=$2 actual
  actual=$("$program")
  if [ "$actual" != "$expected" ]; then
    printf 'check-install: the example built %s printed\n%s\ninstead of\n%s\n' \
      "$what" "$actual" "$expected" >&2
    exit 1
  fi
  echo "check-install: the example built $what runs correctly"
}

if [ "$given_prefix" -eq 0 ]; then
  echo "check-install: building and installing the library into $prefix"
  cmake -S . -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS="$flags" \
    -DPENNARU_BUILD_TESTS=OFF -DPENNARU_BUILD_CALCULATOR=OFF >/dev/null
  cmake --build "$work/build" -j 2
  cmake --install "$work/build" --prefix "$prefix"
else
  echo "check-install: using the library installed in $prefix"
fi

# Only the public header is installed.
if [ -n "$(find "$prefix" -name adder_table.h)" ]; then
  echo "check-install: adder_table.h was installed" >&2
  exit 1
fi

cmake -S examples -B "$work/example" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/example"
check_output "with find_package" "$work/example/packed_fields"

pc=$(find "$prefix" -name pennaru.pc)
PKG_CONFIG_PATH=$(dirname "$pc")
export PKG_CONFIG_PATH
if [ "$(pkg-config --modversion pennaru)" != "$(sed -n 's/^project(Pennaru VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" ]; then
  echo "check-install: pennaru.pc has the wrong version" >&2
  exit 1
fi
# shellcheck disable=SC2046
g++ -std=c++20 $flags -o "$work/example-pc" examples/packed_fields.cpp $(pkg-config --cflags --libs pennaru)
check_output "with pkg-config" "$work/example-pc"

# The source tree itself, added to the consumer with add_subdirectory.
if [ "$given_prefix" -eq 0 ]; then
  cmake -S examples -B "$work/example-sub" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS="$flags" -DPENNARU_SOURCE_DIR="$root" >/dev/null
  cmake --build "$work/example-sub" -j 2
  check_output "with add_subdirectory" "$work/example-sub/packed_fields"
fi
