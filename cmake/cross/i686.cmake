# Toolchain for i686 (scripts/cross-test.sh): Debian's i686-linux-gnu cross
# compilers, the tests run under qemu-i386. 32-bit x86: no unsigned __int128,
# so the library takes its portable stand-in.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(PENNARU_CROSS_TRIPLET i686-linux-gnu)
set(PENNARU_CROSS_MULTIARCH i386-linux-gnu)
set(PENNARU_CROSS_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
