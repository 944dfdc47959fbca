# pennaru_remove_stale_translations in two folders: the .qm files of the
# languages it is told to keep stay, a removed language's go, and files that
# are no translation of the program are left alone.
#
#   cmake -DPENNARU_CMAKE_DIR=cmake -DWORK=DIR -P stale_translations_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${PENNARU_CMAKE_DIR}/StaleTranslations.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/shipped ${WORK}/in-progress)
foreach(file shipped/pennaru_de.qm shipped/pennaru_it.qm shipped/qtbase_de.qm
             in-progress/pennaru_pt.qm in-progress/pennaru_it.qm)
  file(WRITE ${WORK}/${file} "")
endforeach()

pennaru_remove_stale_translations("${WORK}/shipped/pennaru_de.qm;${WORK}/in-progress/pennaru_pt.qm"
                                  ${WORK}/shipped ${WORK}/in-progress)

foreach(file shipped/pennaru_de.qm shipped/qtbase_de.qm in-progress/pennaru_pt.qm)
  if(NOT EXISTS ${WORK}/${file})
    message(FATAL_ERROR "${file} was removed, but it is kept")
  endif()
endforeach()
foreach(file shipped/pennaru_it.qm in-progress/pennaru_it.qm)
  if(EXISTS ${WORK}/${file})
    message(FATAL_ERROR "${file} was left, but no language makes it")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
message(STATUS "PASS")
