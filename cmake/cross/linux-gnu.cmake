# What every cross toolchain of scripts/cross-test.sh shares: Debian's cross
# compilers (g++-<triplet>, their libraries under /usr/<triplet>), the target's
# own libraries that the tests link (GMP) unpacked from Debian's packages into
# PENNARU_CROSS_SYSROOT, and qemu-user to run what is built. Included by the
# toolchain file of each architecture beside it, which sets
# PENNARU_CROSS_TRIPLET (the compilers' prefix), PENNARU_CROSS_MULTIARCH (the
# libraries' folder name), PENNARU_CROSS_QEMU and CMAKE_SYSTEM_PROCESSOR.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${PENNARU_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${PENNARU_CROSS_TRIPLET}-g++)

# Programs run through qemu-user, which finds the target's loader and
# libraries under the cross compilers' folder.
set(CMAKE_CROSSCOMPILING_EMULATOR ${PENNARU_CROSS_QEMU} -L /usr/${PENNARU_CROSS_TRIPLET})

# Where the sysroot of the target's libraries is; passed on to the checks
# that CMake compiles while configuring.
set(PENNARU_CROSS_SYSROOT "" CACHE PATH "The target's libraries, unpacked from Debian's packages")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PENNARU_CROSS_SYSROOT)

# Headers, libraries and packages of the target only; programs (cobc, the
# tools) of the machine that builds.
set(CMAKE_FIND_ROOT_PATH /usr/${PENNARU_CROSS_TRIPLET} ${PENNARU_CROSS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the target's .pc files, with their paths under the
# sysroot; the headers stand in its multiarch folder, as Debian installs them.
if(PENNARU_CROSS_SYSROOT)
  set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES
      ${PENNARU_CROSS_SYSROOT}/usr/include/${PENNARU_CROSS_MULTIARCH})
  set(ENV{PKG_CONFIG_LIBDIR} ${PENNARU_CROSS_SYSROOT}/usr/lib/${PENNARU_CROSS_MULTIARCH}/pkgconfig)
  set(ENV{PKG_CONFIG_SYSROOT_DIR} ${PENNARU_CROSS_SYSROOT})
endif()
