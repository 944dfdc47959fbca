#!/usr/bin/env bash
# Cross-builds the decimal library, the record tool and their tests for
# other Debian architectures with Debian's cross compilers, and runs the
# tests under qemu-user:
#
#   scripts/cross-test.sh [ARCH...]    ARCH: i686, armhf, aarch64, s390x
#                                      (all four when none is given)
#
# i686 and armhf are 32-bit targets without unsigned __int128 (the library's
# portable stand-in takes its place); s390x is big-endian. Each architecture
# builds in build/cross/ARCH through the project of cmake/cross/ and its
# toolchain file cmake/cross/ARCH.cmake, with GoogleTest built for the target
# from Debian's sources and the target's GMP unpacked from its Debian package
# (scripts/install-deps.sh --cross). Optimised (-O2, assertions kept), since
# the emulated tests run several times slower than native ones. The COBOL
# peer tests and the record tool's round trip run GnuCOBOL's programs of this
# machine, so the target's bytes meet COBOL's own. Stops at the first architecture whose build or tests fail.
set -euo pipefail
cd "$(dirname "$0")/.."

arches=("$@")
if [ ${#arches[@]} -eq 0 ]; then
  arches=(i686 armhf aarch64 s390x)
fi
for arch in "${arches[@]}"; do
  if [ ! -f "cmake/cross/$arch.cmake" ]; then
    echo "cross-test.sh: no toolchain for $arch (i686, armhf, aarch64 or s390x)" >&2
    exit 2
  fi
done

jobs=${JOBS:-$(nproc)}
bash scripts/install-deps.sh --cross "$PWD/build/cross/sysroot" "${arches[@]}"

for arch in "${arches[@]}"; do
  echo "== $arch"
  start=$SECONDS
  build="build/cross/$arch"
  cmake -S cmake/cross -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/cross/$arch.cmake" \
    -DPENNARU_CROSS_SYSROOT="$PWD/build/cross/sysroot/$arch" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 >/dev/null
  cmake --build "$build" -j "$jobs"
  ctest --test-dir "$build" -j "$jobs" --output-on-failure
  echo "== $arch: built and tested in $((SECONDS - start)) s"
done
