# Toolchain for s390x (scripts/cross-test.sh): Debian's s390x-linux-gnu cross
# compilers, the tests run under qemu-s390x. IBM Z, big-endian: the digit
# layouts' byte order is held to the others'.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(PENNARU_CROSS_TRIPLET s390x-linux-gnu)
set(PENNARU_CROSS_MULTIARCH s390x-linux-gnu)
set(PENNARU_CROSS_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
