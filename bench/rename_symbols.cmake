# Copies a static archive with every global symbol it defines renamed to
# PREFIX + the name without its leading underscores, so that its functions
# can be linked next to others of the same name (Intel's decimal library
# defines the same __bid128_* names as libgcc, with another calling
# convention). References between the archive's own members are renamed with
# them; references to anything outside it (libc, libm) are left alone.
#
#   cmake -DNM=nm -DOBJCOPY=objcopy -DINPUT=in.a -DOUTPUT=out.a -DPREFIX=intel_
#         -P rename_symbols.cmake
foreach(var NM OBJCOPY INPUT OUTPUT PREFIX)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "rename_symbols.cmake: ${var} is not set")
  endif()
endforeach()

execute_process(
  COMMAND "${NM}" -g --defined-only "${INPUT}"
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE nm_errors  # members without symbols are reported here
  RESULT_VARIABLE nm_result)
if(NOT nm_result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${INPUT}: ${nm_errors}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(old_names "")
foreach(line IN LISTS lines)
  # "<address> <type> <name>"; upper-case types are global definitions.
  if(line MATCHES "^[0-9a-fA-F]+ [A-Z] ([^ ]+)$")
    list(APPEND old_names "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(REMOVE_DUPLICATES old_names)
list(LENGTH old_names count)
if(count EQUAL 0)
  message(FATAL_ERROR "${INPUT} defines no global symbols")
endif()

set(map "")
set(new_names "")
foreach(old IN LISTS old_names)
  string(REGEX REPLACE "^_+" "" stem "${old}")
  set(new "${PREFIX}${stem}")
  list(APPEND new_names "${new}")
  string(APPEND map "${old} ${new}\n")
endforeach()
set(unique_names ${new_names})
list(REMOVE_DUPLICATES unique_names)
list(LENGTH unique_names unique_count)
if(NOT unique_count EQUAL count)
  message(FATAL_ERROR "renaming the symbols of ${INPUT} with ${PREFIX} makes two of them equal")
endif()

set(map_file "${OUTPUT}.symbols")
file(WRITE "${map_file}" "${map}")
execute_process(
  COMMAND "${OBJCOPY}" "--redefine-syms=${map_file}" "${INPUT}" "${OUTPUT}"
  RESULT_VARIABLE objcopy_result
  ERROR_VARIABLE objcopy_errors)
if(NOT objcopy_result EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "${OBJCOPY} failed on ${INPUT}: ${objcopy_errors}")
endif()
