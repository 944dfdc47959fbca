# pennaru_remove_stale_translations(KEEP DIRECTORY...)
# Removes from each DIRECTORY every pennaru_*.qm file that is not in the list
# KEEP (full paths), saying so: a language removed from translations/, or
# moved into or out of progress, would otherwise leave its .qm file behind,
# for the program to offer and the tests to find.
function(pennaru_remove_stale_translations keep)
  foreach(directory IN LISTS ARGN)
    file(GLOB built ${directory}/pennaru_*.qm)
    foreach(qm IN LISTS built)
      if(NOT qm IN_LIST keep)
        message(STATUS "Removing ${qm}: no translation of translations/ makes it")
        file(REMOVE ${qm})
      endif()
    endforeach()
  endforeach()
endfunction()
