# cmake [-DLIBRARY=<a library or program>] -DFORBIDDEN=<regex> [-DSETTINGS=<its include paths,
#       defines and libraries>] -P check_layer.cmake
# Fails when a library it loads (its own and theirs), or one of its settings, matches FORBIDDEN.
# An OBJECT library has no file of its own: its settings alone are checked.
set(forbidden "${FORBIDDEN}")
set(faults)

if(SETTINGS)
  file(READ ${SETTINGS} settings)
  foreach(setting IN LISTS settings)
    if(setting MATCHES "${forbidden}")
      list(APPEND faults "is built with ${setting}")
    endif()
  endforeach()
endif()

if(NOT LIBRARY)
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "${SETTINGS}:\n  ${text}")
  endif()
  message(STATUS "${SETTINGS}: no setting matches ${forbidden}")
  return()
endif()

get_filename_component(library_folder ${LIBRARY} DIRECTORY)
file(GET_RUNTIME_DEPENDENCIES LIBRARIES ${LIBRARY} DIRECTORIES ${library_folder}
  RESOLVED_DEPENDENCIES_VAR loaded UNRESOLVED_DEPENDENCIES_VAR missing)
foreach(name IN LISTS missing)
  list(APPEND faults "needs ${name}, which cannot be found")
endforeach()
foreach(dependency IN LISTS loaded)
  get_filename_component(name ${dependency} NAME)
  if(name MATCHES "${forbidden}")
    list(APPEND faults "loads ${name}")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${LIBRARY}:\n  ${text}")
endif()
list(LENGTH loaded count)
message(STATUS "${LIBRARY} loads ${count} libraries, none matching ${forbidden}")
