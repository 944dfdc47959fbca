# Toolchain for aarch64 (scripts/cross-test.sh): Debian's aarch64-linux-gnu
# cross compilers, the tests run under qemu-aarch64. 64-bit ARM.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(PENNARU_CROSS_TRIPLET aarch64-linux-gnu)
set(PENNARU_CROSS_MULTIARCH aarch64-linux-gnu)
set(PENNARU_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
