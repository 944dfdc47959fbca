# Toolchain for armhf (scripts/cross-test.sh): Debian's arm-linux-gnueabihf
# cross compilers, the tests run under qemu-arm. 32-bit ARM, hard float: no
# unsigned __int128, as on i686.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(PENNARU_CROSS_TRIPLET arm-linux-gnueabihf)
set(PENNARU_CROSS_MULTIARCH arm-linux-gnueabihf)
set(PENNARU_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
