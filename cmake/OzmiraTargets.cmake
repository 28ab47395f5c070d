# Helpers shared by every folder's CMakeLists.

# The Qt headers nearly every file includes, precompiled once per target.
set(OZ_PRECOMPILED_HEADERS
  <QtCore/QObject> <QtCore/QString> <QtCore/QList> <QtCore/QHash> <QtCore/QPointer>
  <QtCore/QDateTime> <QtCore/QTimer> <QtWidgets/QWidget> <nlohmann/json.hpp>
  <functional> <memory> <optional> <string> <vector>)

function(oz_precompile target)
  target_precompile_headers(${target} PRIVATE ${OZ_PRECOMPILED_HEADERS})
endfunction()

# oz_sources(<var> <folder>...): every .cpp and .h below the folders, picked up again when
# files are added, so that parallel work never fights over source lists.
function(oz_sources out)
  set(found)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(APPEND found ${files})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# oz_test(<name> FOLDERS <folder>... [LIBRARIES <lib>...]): one test program for an area,
# built from every .cpp and .h below the folders, with the shared test main, registered with
# ctest. A subfolder with a CMakeLists.txt of its own is another area and is left out here.
function(oz_test name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LIBRARIES" ${ARGN})
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    get_filename_component(folder ${folder} ABSOLUTE)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    file(GLOB_RECURSE nested_lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
    foreach(nested IN LISTS nested_lists)
      get_filename_component(nested_folder ${nested} DIRECTORY)
      list(FILTER files EXCLUDE REGEX "^${nested_folder}/")
    endforeach()
    list(APPEND sources ${files})
  endforeach()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ozmira_test_support ${ARG_LIBRARIES})
  # Each precompiled header is some 200 MB; one shared by every test program keeps a build
  # directory small enough for a crowded disk. Nothing the header holds depends on what an area
  # adds (its own defines and include folders), so the compiler accepts it everywhere.
  target_precompile_headers(${name} REUSE_FROM ozmira_test_support)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;OZ_BUILD_DIR=${CMAKE_BINARY_DIR};OZ_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    TIMEOUT 600)
endfunction()
