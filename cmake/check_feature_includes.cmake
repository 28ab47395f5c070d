# cmake -DFEATURE=<name> -DSOURCES=<file listing its sources> -DFORBIDDEN=<folders;...>
#       -DSTAMP=<file> -P check_feature_includes.cmake
# Fails, naming each line, when a source includes a header below a forbidden folder (relative to
# app/); writes the stamp when none does.
file(STRINGS ${SOURCES} sources)
set(faults)
foreach(source IN LISTS sources)
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" included "${line}")
    foreach(folder IN LISTS FORBIDDEN)
      string(FIND "${included}" "${folder}/" at)
      if(at EQUAL 0)
        list(APPEND faults "${source}: includes ${included}, which belongs to a unit ${FEATURE} does not depend on")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${FEATURE} reaches into another feature:\n  ${text}\n"
                      "Name the unit in its DEPENDS, or move what both need into components/ or the state layer.")
endif()
file(TOUCH ${STAMP})
