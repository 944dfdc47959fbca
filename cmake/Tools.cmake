# The command-line tools that only some parts of the build need, each looked
# up once, here, and only when a part that needs it is configured:
#
#   cobc                   the COBOL peers: packed_cobol_test and the benchmark
#   rsvg-convert           the icon's PNG sizes and the window icon
#   desktop-file-validate  the desktop entry's test
#   appstreamcli           the AppStream metadata's test
#   man                    the manual page's tests
#   clang++-16             the <format> test of decimal/format.h with libc++
#                          (StdFormat.Libcxx)
#
# A missing tool leaves out what needs it, with one line saying so. With
# PENNARU_REQUIRE_ALL_TOOLS (on in every preset, so in `make test` and CI) a
# missing tool is an error instead, so that nothing is skipped unseen there.

option(PENNARU_REQUIRE_ALL_TOOLS
       "Fail when an optional tool is missing instead of leaving out what needs it" OFF)

# Finds `program` into the cache variable `var`; `needs` says what needs it.
function(pennaru_find_tool var program needs)
  find_program(${var} ${program})
  if(${var})
    return()
  endif()
  if(PENNARU_REQUIRE_ALL_TOOLS)
    message(FATAL_ERROR
      "${program} was not found; ${needs} need it. Install it with scripts/install-deps.sh, "
      "or configure with -DPENNARU_REQUIRE_ALL_TOOLS=OFF to leave them out.")
  endif()
  message(STATUS "${program} not found: ${needs} left out")
endfunction()

if(PENNARU_BUILD_TESTS OR PENNARU_BUILD_BENCH)
  pennaru_find_tool(PENNARU_COBC cobc "the COBOL peers (packed_cobol_test, the benchmark bcd_bench)")
endif()
# The <format> test builds for the machine that builds, so not in a cross
# build.
if(PENNARU_BUILD_TESTS AND NOT CMAKE_CROSSCOMPILING)
  pennaru_find_tool(PENNARU_CLANGXX_16 clang++-16
                    "the <format> test of decimal/format.h with libc++ (StdFormat.Libcxx)")
endif()
if(PENNARU_BUILD_RECORDS AND PENNARU_BUILD_TESTS)
  pennaru_find_tool(PENNARU_MAN man "the record tool's manual page test (records_man_page_clean)")
endif()
if(PENNARU_BUILD_CALCULATOR AND PENNARU_BUILD_WINDOW)
  pennaru_find_tool(PENNARU_RSVG_CONVERT rsvg-convert
                    "the icon's PNG sizes, the window icon and the desktop_window test")
  if(PENNARU_BUILD_TESTS)
    pennaru_find_tool(PENNARU_DESKTOP_FILE_VALIDATE desktop-file-validate
                      "the desktop entry's test (desktop_entry_valid)")
    pennaru_find_tool(PENNARU_APPSTREAMCLI appstreamcli
                      "the AppStream metadata's test (metainfo_valid)")
    pennaru_find_tool(PENNARU_MAN man "the manual page's tests (man_page_clean, man_page_test)")
  endif()
endif()
