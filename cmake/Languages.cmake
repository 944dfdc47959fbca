# The program's languages besides English, from translations/: each
# pennaru_<language>.ts is one. A language named in
# translations/languages-in-progress.txt (one a line, "#" starts a comment)
# is being translated: its .ts file may hold unfinished texts, it is built
# and checked as far as it goes, and it is neither installed nor offered to
# users. Every other language is shipped and held to the full checks.
#
#   PENNARU_LANGUAGES              the shipped languages ("de;es;fr")
#   PENNARU_LANGUAGES_IN_PROGRESS  those in progress
#   PENNARU_LANGUAGES_TEXT, PENNARU_LANGUAGES_IN_PROGRESS_TEXT
#                                  both comma-separated ("de,es,fr")
set(pennaru_in_progress_file ${PROJECT_SOURCE_DIR}/translations/languages-in-progress.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pennaru_in_progress_file})
file(STRINGS ${pennaru_in_progress_file} pennaru_in_progress_lines)
set(PENNARU_LANGUAGES_IN_PROGRESS "")
foreach(line IN LISTS pennaru_in_progress_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/translations/pennaru_${line}.ts)
    message(FATAL_ERROR "translations/languages-in-progress.txt names ${line}, "
                        "but there is no translations/pennaru_${line}.ts")
  endif()
  list(APPEND PENNARU_LANGUAGES_IN_PROGRESS ${line})
endforeach()

file(GLOB pennaru_ts_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/pennaru_*.ts)
set(PENNARU_LANGUAGES "")
foreach(ts IN LISTS pennaru_ts_files)
  get_filename_component(name ${ts} NAME_WE)
  string(REGEX REPLACE "^pennaru_" "" language ${name})
  if(NOT language IN_LIST PENNARU_LANGUAGES_IN_PROGRESS)
    list(APPEND PENNARU_LANGUAGES ${language})
  endif()
endforeach()
list(SORT PENNARU_LANGUAGES)
# The same, comma-separated, for the tests' compile definitions.
string(REPLACE ";" "," PENNARU_LANGUAGES_TEXT "${PENNARU_LANGUAGES}")
string(REPLACE ";" "," PENNARU_LANGUAGES_IN_PROGRESS_TEXT "${PENNARU_LANGUAGES_IN_PROGRESS}")
