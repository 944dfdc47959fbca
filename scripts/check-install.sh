#!/usr/bin/env bash
# Installs the decimal library into a temporary prefix and builds and runs the
# consumer project in examples/ against it: through find_package, through
# pkg-config, and through add_subdirectory of this source tree. The idioms
# example is built twice each way, with the standard library only and with
# fmt (the fmt component, pennaru-fmt), and must print the same either way.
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

expected='PIC S9(7)V99 COMP-3: 00 12 34 56 7D
read back: -12345.67 (condition code 0)'

expected_idioms='price                                 1999
amount               -12345678901234567890
negated               12345678901234567890
product           -24679012123567901212110
most      99999999999999999999999999999999
most + 1 has condition code 1'

check_output() {
  local what=$1 program=$2 want=${3:-$expected} actual
  actual=$("$program")
  if [ "$actual" != "$want" ]; then
    printf 'check-install: %s built %s printed\n%s\ninstead of\n%s\n' \
      "$(basename "$program")" "$what" "$actual" "$want" >&2
    exit 1
  fi
  echo "check-install: $(basename "$program") built $what runs correctly"
}

# The example's three programs in one build directory.
check_examples() {
  local what=$1 dir=$2
  check_output "$what" "$dir/packed_fields"
  check_output "$what" "$dir/idioms" "$expected_idioms"
  [ -x "$dir/idioms_fmt" ] || { echo "check-install: no fmt component $what" >&2; exit 1; }
  check_output "$what with fmt" "$dir/idioms_fmt" "$expected_idioms"
}

if [ "$given_prefix" -eq 0 ]; then
  echo "check-install: building and installing the library into $prefix"
  cmake -S . -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS="$flags" \
    -DPENNARU_BUILD_TESTS=OFF -DPENNARU_BUILD_CALCULATOR=OFF \
    -DPENNARU_BUILD_RECORDS=OFF >/dev/null
  cmake --build "$work/build" -j 2
  cmake --install "$work/build" --prefix "$prefix"
else
  echo "check-install: using the library installed in $prefix"
fi

# Only the public headers are installed.
if [ -n "$(find "$prefix" -name adder_table.h)" ]; then
  echo "check-install: adder_table.h was installed" >&2
  exit 1
fi
for header in bcd.h cobol_field.h fmt.h format.h format_options.h; do
  if [ -z "$(find "$prefix" -path "*/include/pennaru/decimal/$header")" ]; then
    echo "check-install: decimal/$header was not installed" >&2
    exit 1
  fi
done

cmake -S examples -B "$work/example" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/example"
check_examples "with find_package" "$work/example"

# Without fmt the library is found and used all the same; only the fmt
# component is missing.
cmake -S examples -B "$work/example-nofmt" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_DISABLE_FIND_PACKAGE_fmt=ON >/dev/null
cmake --build "$work/example-nofmt"
check_output "with find_package, fmt not found" "$work/example-nofmt/idioms" "$expected_idioms"
if [ -e "$work/example-nofmt/idioms_fmt" ]; then
  echo "check-install: the fmt component was found without fmt" >&2
  exit 1
fi

pc=$(find "$prefix" -name pennaru.pc)
PKG_CONFIG_PATH=$(dirname "$pc")
export PKG_CONFIG_PATH
if [ "$(pkg-config --modversion pennaru)" != "$(sed -n 's/^project(Pennaru VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" ]; then
  echo "check-install: pennaru.pc has the wrong version" >&2
  exit 1
fi
mkdir "$work/example-pc"
for program in packed_fields idioms; do
  # shellcheck disable=SC2046
  g++ -std=c++20 $flags -o "$work/example-pc/$program" "examples/$program.cpp" \
    $(pkg-config --cflags --libs pennaru)
done
# shellcheck disable=SC2046
g++ -std=c++20 $flags -DPENNARU_EXAMPLE_FMT -o "$work/example-pc/idioms_fmt" examples/idioms.cpp \
  $(pkg-config --cflags --libs pennaru-fmt)
check_examples "with pkg-config" "$work/example-pc"

# The source tree itself, added to the consumer with add_subdirectory.
if [ "$given_prefix" -eq 0 ]; then
  cmake -S examples -B "$work/example-sub" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS="$flags" -DPENNARU_SOURCE_DIR="$root" >/dev/null
  cmake --build "$work/example-sub" -j 2
  check_examples "with add_subdirectory" "$work/example-sub"
fi
