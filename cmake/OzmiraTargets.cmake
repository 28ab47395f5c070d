# Helpers shared by every folder's CMakeLists.

# The Qt headers nearly every file includes, precompiled once for the whole build: each copy is
# some 200 MB, too much to keep one per target on a crowded disk. The header is built by a target
# of its own that has the fewest defines; GCC accepts it in every target whose defines add to
# those but refuses it where one differs (watch for "not used because" warnings).
set(OZ_PRECOMPILED_HEADERS
  <QtCore/QObject> <QtCore/QString> <QtCore/QList> <QtCore/QHash> <QtCore/QPointer>
  <QtCore/QDateTime> <QtCore/QTimer> <QtWidgets/QWidget> <nlohmann/json.hpp>
  <functional> <memory> <optional> <string> <vector>)

set(OZ_PRECOMPILED_SOURCE ${CMAKE_BINARY_DIR}/precompiled_headers.cpp)
file(CONFIGURE OUTPUT ${OZ_PRECOMPILED_SOURCE} CONTENT "// Only here so the shared header has a target to build it.\n")
add_library(ozmira_precompiled_headers OBJECT ${OZ_PRECOMPILED_SOURCE})
target_link_libraries(ozmira_precompiled_headers PRIVATE Qt6::Core Qt6::Widgets nlohmann_json::nlohmann_json)
target_precompile_headers(ozmira_precompiled_headers PRIVATE ${OZ_PRECOMPILED_HEADERS})

# In a sanitizer build the instrumented targets compile with other flags, which GCC refuses the
# shared header for: they share one of their own, made with theirs.
if(OZ_SANITIZE)
  add_library(ozmira_instrumented_precompiled_headers OBJECT ${OZ_PRECOMPILED_SOURCE})
  target_link_libraries(ozmira_instrumented_precompiled_headers PRIVATE Qt6::Core Qt6::Widgets nlohmann_json::nlohmann_json)
  target_precompile_headers(ozmira_instrumented_precompiled_headers PRIVATE ${OZ_PRECOMPILED_HEADERS})
  target_compile_options(ozmira_instrumented_precompiled_headers PRIVATE ${OZ_INSTRUMENT_OPTIONS})
endif()

# oz_precompile(<target>): <target> uses the shared precompiled header; a target of the product
# (oz_product, called first) the instrumented one in a sanitizer build.
function(oz_precompile target)
  get_target_property(product ${target} OZ_PRODUCT)
  if(OZ_SANITIZE AND product)
    target_precompile_headers(${target} REUSE_FROM ozmira_instrumented_precompiled_headers)
  else()
    target_precompile_headers(${target} REUSE_FROM ozmira_precompiled_headers)
  endif()
endfunction()

# oz_product(<target>...): the targets are the product's own code, which the tests are written
# against; in a sanitizer build (OZ_SANITIZE) they alone are instrumented. Test programs, their
# harness and the benchmarks are callers and compile as in any other build, so that a sanitizer
# build takes them from ccache. Called before oz_precompile, which picks the header to match.
function(oz_product)
  foreach(target IN LISTS ARGN)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(reused)
      message(FATAL_ERROR "oz_product(${target}) comes before its precompiled header is chosen")
    endif()
    set_property(TARGET ${target} PROPERTY OZ_PRODUCT ON)
    if(OZ_SANITIZE)
      target_compile_options(${target} PRIVATE ${OZ_INSTRUMENT_OPTIONS})
    endif()
  endforeach()
endfunction()

# oz_test_code(<target>): <target> is test code (a test program, the harness), which compiles at
# OZ_TEST_OPTIMIZE where one is set. It is not instrumented in a sanitizer build, so both builds
# give it the same command lines and the second takes it from the first's cache. A check whose
# result is dropped, or an EXPECT under an if without braces (whose else the macro's own if takes),
# proves nothing: both are errors in test code.
function(oz_test_code target)
  target_compile_options(${target} PRIVATE -Werror=unused-result -Werror=dangling-else)
  # Tests hand the toolkit's coroutine templates types of their own anonymous namespaces; GCC
  # warns that each such frame's type has no linkage, which matters only in a header.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  if(OZ_TEST_OPTIMIZE)
    target_compile_options(${target} PRIVATE ${OZ_TEST_OPTIMIZE})
  endif()
endfunction()

# oz_unity(<target> [HEAVY <folder>...]): with OZ_UNITY, <target>'s files compile in batches of
# OZ_UNITY_BATCH_SIZE, so the headers they share are parsed once per batch instead of once per
# file. GCC takes every file of a batch for a header and warns of each coroutine frame holding a
# type of the file's anonymous namespace, which is only a fault in a header that several files
# include. Files below a HEAVY folder (relative to the target's folder), whose own code costs far
# more than the headers a batch shares, are split off their batch into batches of
# OZ_UNITY_HEAVY_BATCH_SIZE: otherwise one batch holding them takes several times as long as
# the rest, and a build on two cores ends on it alone (ninja starts a target's ready batches in
# the order CMake writes them, which is not the order of their files).
function(oz_unity target)
  if(OZ_UNITY)
    cmake_parse_arguments(ARG "" "" "HEAVY" ${ARGN})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    # A deferred call reads its arguments when it runs, so they go in now; it runs once the
    # folder's CMakeLists has set every source's own properties.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL oz_unity_batches [[${target}]] [[${CMAKE_CURRENT_SOURCE_DIR}]] [[${ARG_HEAVY}]])")
  endif()
endfunction()

# oz_unity_batches(<target> <folder> <heavy folders>): numbers <target>'s C++ files into groups of
# OZ_UNITY_BATCH_SIZE in the order of its sources, as CMake's own batches would (so a group
# holds the files one of those did, and no two files meet in a batch that did not before),
# leaving out those CMake keeps out of a batch: files marked SKIP_UNITY_BUILD_INCLUSION and files
# with flags or includes of their own. A heavy file goes into a part of its group of its own;
# the parts are subsets of a batch that compiled, so they compile too.
function(oz_unity_batches target folder heavy_folders)
  get_target_property(sources ${target} SOURCES)
  set(index 0)
  set(heavy_in_batch 0)
  set(previous_batch -1)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    set(own_settings)
    foreach(property SKIP_UNITY_BUILD_INCLUSION COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
      get_source_file_property(value ${source} TARGET_DIRECTORY ${target} ${property})
      if(value)
        set(own_settings ON)
      endif()
    endforeach()
    if(own_settings)
      continue()
    endif()
    math(EXPR batch "${index} / ${OZ_UNITY_BATCH_SIZE}")
    if(NOT batch EQUAL previous_batch)
      set(heavy_in_batch 0)
      set(previous_batch ${batch})
    endif()
    set(group ${batch})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE OUTPUT_VARIABLE path)
    foreach(heavy IN LISTS heavy_folders)
      cmake_path(ABSOLUTE_PATH heavy BASE_DIRECTORY ${folder} NORMALIZE OUTPUT_VARIABLE heavy_path)
      cmake_path(IS_PREFIX heavy_path "${path}" NORMALIZE is_heavy)
      if(is_heavy)
        math(EXPR part "${heavy_in_batch} / ${OZ_UNITY_HEAVY_BATCH_SIZE}")
        set(group ${batch}_heavy_${part})
        math(EXPR heavy_in_batch "${heavy_in_batch} + 1")
        break()
      endif()
    endforeach()
    set_property(SOURCE ${source} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP ${group})
    math(EXPR index "${index} + 1")
  endforeach()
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

# oz_moc_only_where_needed(<target>): AUTOMOC off for <target> when none of its files declares a
# Q_OBJECT, Q_GADGET or Q_NAMESPACE, as nearly no test program or benchmark does: each would
# otherwise compile an empty mocs_compilation.cpp with the precompiled header, a few seconds of
# CPU apiece. The files are read at configure time, which scripts/build runs before every build,
# so a file that gains a Q_OBJECT turns moc on again there. They are read once the folder's
# CMakeLists has added every file to the target.
function(oz_moc_only_where_needed target)
  cmake_language(EVAL CODE "cmake_language(DEFER CALL oz_moc_off_unless_declared [[${target}]])")
endfunction()

function(oz_moc_off_unless_declared target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder})
    file(STRINGS ${source} declarations REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
    if(declarations)
      return()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# oz_test(<name> FOLDERS <folder>... [LIBRARIES <lib>...] [SHARDS <n>]): one test program for
# an area, built from every .cpp and .h below the folders, with the shared test main, registered
# with ctest; a program that links ozmira_app also takes its snapshots in the root view's look.
# A subfolder with a CMakeLists.txt of its own is another area and is left out here.
# SHARDS splits a program whose run is long into that many ctest tests, each running its share
# of the program's tests (gtest's sharding): every test still runs once, and the shares run side
# by side, so the program no longer ends the suite's run alone.
function(oz_test name)
  cmake_parse_arguments(ARG "" "SHARDS" "FOLDERS;LIBRARIES" ${ARGN})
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
  # Test files compile in batches: most of a test file's time is spent in the headers it shares
  # with its neighbours, and CI's two cores build every program twice. A batch costs some 10 s
  # of its own (headers, and the gtest and Qt templates every file instantiates), so batches of
  # 16 put most programs in one. GCC takes every file of a batch for a header and warns of each
  # fixture holding a type of a file's anonymous namespace, as in the libraries' batches.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  oz_moc_only_where_needed(${name})
  target_link_libraries(${name} PRIVATE ozmira_test_support ${ARG_LIBRARIES})
  add_dependencies(ozmira_tests ${name})
  if("ozmira_app" IN_LIST ARG_LIBRARIES)
    target_link_libraries(${name} PRIVATE ozmira_app_snapshot_look)
  endif()
  oz_test_code(${name})
  oz_precompile(${name})
  set(environment "QT_QPA_PLATFORM=offscreen;OZ_BUILD_DIR=${CMAKE_BINARY_DIR};OZ_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  # The sanitizers slow the product several times over: the tests' waits stretch with it
  # (tests/support/wait_for.h), so that a wait's limit stays a loaded machine's patience.
  if(OZ_SANITIZE)
    list(APPEND environment "OZ_TEST_TIME_SCALE=4")
  endif()
  if(NOT ARG_SHARDS)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 600)
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}_${shard} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name}_${shard} PROPERTIES TIMEOUT 600
      ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# oz_lean_link(<target>...): link flags for the program and our own shared libraries, which the
# runner loads at every start. Packed relative relocations (DT_RELR, glibc 2.36) keep the table
# of an address-sized fix-up per vtable slot and string pointer in a few kilobytes instead of 24
# bytes each, pages the loader would otherwise read at start; unused sections (the template code
# and inline functions nothing calls) are dropped; calls within a library bind to the library's
# own functions at link time instead of through a look-up at first call.
function(oz_lean_link)
  oz_startup_order(${ARGN})
  foreach(target IN LISTS ARGN)
    target_link_options(${target} PRIVATE LINKER:-O1 LINKER:-z,pack-relative-relocs LINKER:--gc-sections)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
      target_link_options(${target} PRIVATE LINKER:-Bsymbolic-functions)
    endif()
  endforeach()
endfunction()

# The functions that run from launch to the sign-in screen (cmake/startup_order.txt, written by
# scripts/startup-order), as a linker script that places their sections, and every static
# initialiser, together ahead of the rest of the code. The kernel maps a library's cached pages
# around each fault in 64 kB blocks, and start-up, which runs some 360 kB of the application
# module's code, touched nearly every block of its 6 MB. A name the code no longer has matches
# no section and is passed over. Off, the code links in the compiler's order, all of it in
# `.text`, which the profile needs: valgrind names no function in a section of another name.
option(OZ_STARTUP_ORDER "Link the start-up functions together, in the order of cmake/startup_order.txt" ON)
set(OZ_STARTUP_ORDER_FILE ${CMAKE_CURRENT_LIST_DIR}/startup_order.txt)
set(OZ_STARTUP_ORDER_SCRIPT ${CMAKE_BINARY_DIR}/startup_order.ld)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${OZ_STARTUP_ORDER_FILE})
file(STRINGS ${OZ_STARTUP_ORDER_FILE} oz_startup_names REGEX "^[^#]")
set(oz_startup_functions)
foreach(name IN LISTS oz_startup_names)
  # A constructor or destructor that runs under its complete-object name (C1, D1) shares the
  # section of its base-object twin (C2, D2) where the two are one function; a function's cold
  # part (an error path that start-up takes) lies in the unlikely section of its function.
  set(sections ".text.${name} .text.hot.${name}")
  string(REGEX REPLACE "([CD])1([EI])" "\\12\\2" twin "${name}")
  if(NOT twin STREQUAL name)
    string(APPEND sections " .text.${twin}")
  endif()
  if(name MATCHES "^(.+)\\.cold$")
    string(APPEND sections " .text.unlikely.${CMAKE_MATCH_1}")
  endif()
  string(APPEND oz_startup_functions "    *(${sections})\n")
endforeach()
file(CONFIGURE OUTPUT ${OZ_STARTUP_ORDER_SCRIPT} CONTENT "/* Generated from ${OZ_STARTUP_ORDER_FILE}. */
SECTIONS
{
  .text.startup_order :
  {
    *(.text.startup .text.startup.*)
${oz_startup_functions}  }
}
INSERT BEFORE .text;
")

# oz_startup_order(<target>...): <target>'s functions each in a section of their own, linked in
# start-up order. A static library's objects are ordered where they are linked.
function(oz_startup_order)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE -ffunction-sections)
    get_target_property(type ${target} TYPE)
    if(OZ_STARTUP_ORDER AND NOT type STREQUAL "STATIC_LIBRARY")
      target_link_options(${target} PRIVATE LINKER:-T,${OZ_STARTUP_ORDER_SCRIPT})
      set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${OZ_STARTUP_ORDER_SCRIPT})
    endif()
  endforeach()
endfunction()

# oz_export_only(<target> <symbol>): <target>, a module loaded at run time, exports <symbol> alone
# (with C linkage), so loading it binds no other name.
function(oz_export_only target symbol)
  set(exports ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  file(CONFIGURE OUTPUT ${exports} CONTENT "{ global: ${symbol}; local: *; };\n")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${exports})
  target_link_options(${target} PRIVATE -Wl,--version-script=${exports})
endfunction()

# oz_feature(<name> FOLDER <folder> [DEPENDS <unit>...] [EXCLUDE <folder>...] [HEAVY <folder>...]):
# the files below <folder> (relative to app/), less those below an EXCLUDE folder (relative to
# <folder>), as the OBJECT library ozmira_<name>, linked into libozmira_app. A
# feature is compiled in unity batches of its own, so adding a file to it re-batches only it,
# and it includes no other unit's folder unless DEPENDS names it: before it compiles, every
# include of its files is checked against the folders of the units it does not name (a unit is
# a feature or a library made here with oz_feature or oz_unit). Nothing is made for a folder
# with no files yet.
set(OZ_APP_FOLDER ${PROJECT_SOURCE_DIR}/app)
set_property(GLOBAL PROPERTY OZ_UNITS "")

# oz_unit(<name> <folder>...): records that <folder>s belong to the unit <name>, so that the
# include check of a feature that does not depend on it refuses them.
function(oz_unit name)
  set_property(GLOBAL APPEND PROPERTY OZ_UNITS ${name})
  set_property(GLOBAL PROPERTY OZ_UNIT_FOLDERS_${name} ${ARGN})
endfunction()

function(oz_feature name)
  cmake_parse_arguments(ARG "" "FOLDER" "DEPENDS;EXCLUDE;HEAVY" ${ARGN})
  oz_unit(${name} ${ARG_FOLDER})
  # What it may include is checked once every unit is declared.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL oz_feature_include_check [[${name}]] [[${ARG_FOLDER}]] [[${ARG_DEPENDS}]])")
  oz_sources(sources ${OZ_APP_FOLDER}/${ARG_FOLDER})
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${OZ_APP_FOLDER}/${ARG_FOLDER}/${excluded}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  set(target ozmira_${name})
  add_library(${target} OBJECT ${sources})
  oz_product(${target})
  target_link_libraries(${target} PUBLIC ozmira_ui_libraries)
  # The whole library is linked with the start-up order and its unused sections dropped: every
  # function in a section of its own, as in the library's own files.
  target_compile_options(${target} PRIVATE -ffunction-sections)
  oz_precompile(${target})
  oz_unity(${target} HEAVY ${ARG_HEAVY})
  set_property(GLOBAL APPEND PROPERTY OZ_FEATURE_TARGETS ${target})
endfunction()

# oz_screen_feature_from(<folder>): the feature of a folder below app/screens, named after it, as
# its feature.cmake declares it.
function(oz_screen_feature_from folder)
  get_filename_component(name ${folder} NAME)
  if(NOT EXISTS ${folder}/feature.cmake)
    message(FATAL_ERROR "app/screens/${name} has no feature.cmake: every screens folder declares its "
                        "feature there, e.g. oz_screen_feature(DEPENDS kit)")
  endif()
  set_property(GLOBAL PROPERTY OZ_SCREEN_DECLARED OFF)
  include(${folder}/feature.cmake)
  get_property(declared GLOBAL PROPERTY OZ_SCREEN_DECLARED)
  if(NOT declared)
    message(FATAL_ERROR "app/screens/${name}/feature.cmake does not call oz_screen_feature()")
  endif()
endfunction()

# oz_screen_feature([DEPENDS <unit>...] [EXCLUDE <folder>...] [HEAVY <folder>...]): called from a
# screens folder's feature.cmake, makes the folder the feature of its name (oz_feature).
function(oz_screen_feature)
  get_filename_component(name ${CMAKE_CURRENT_LIST_DIR} NAME)
  get_property(declared GLOBAL PROPERTY OZ_SCREEN_DECLARED)
  if(declared)
    message(FATAL_ERROR "app/screens/${name}/feature.cmake calls oz_screen_feature() twice")
  endif()
  set_property(GLOBAL PROPERTY OZ_SCREEN_DECLARED ON)
  oz_feature(${name} FOLDER screens/${name} ${ARGN})
endfunction()

# oz_feature_include_check(<name> <folder> <depends>): the check oz_feature describes, run by the
# build before the feature compiles and again whenever one of its files changes. Every unit
# DEPENDS names must exist by then (a misspelt one would allow nothing and fail nothing), and
# the feature links the features it depends on.
function(oz_feature_include_check name folder depends)
  get_property(units GLOBAL PROPERTY OZ_UNITS)
  set(target ozmira_${name})
  foreach(dependency IN LISTS depends)
    if(NOT dependency IN_LIST units)
      message(FATAL_ERROR "the feature ${name} depends on ${dependency}, which is no unit "
                          "(units: ${units})")
    endif()
    if(TARGET ${target} AND TARGET ozmira_${dependency})
      target_link_libraries(${target} PUBLIC ozmira_${dependency})
    endif()
  endforeach()
  if(NOT TARGET ${target})
    return()
  endif()
  set(forbidden)
  foreach(unit IN LISTS units)
    if(unit STREQUAL name OR unit IN_LIST depends)
      continue()
    endif()
    get_property(folders GLOBAL PROPERTY OZ_UNIT_FOLDERS_${unit})
    foreach(other IN LISTS folders)
      # A unit inside this feature's folder is part of it; this feature inside another's is not.
      cmake_path(IS_PREFIX folder "${other}" NORMALIZE inside)
      if(NOT inside)
        list(APPEND forbidden ${other})
      endif()
    endforeach()
  endforeach()
  get_target_property(sources ${target} SOURCES)
  set(stamp ${CMAKE_BINARY_DIR}/feature_checks/${name}.stamp)
  set(list_file ${CMAKE_BINARY_DIR}/feature_checks/${name}.sources)
  string(JOIN "\n" source_lines ${sources})
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${source_lines}\n")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFEATURE=${name} -DSOURCES=${list_file} "-DFORBIDDEN=${forbidden}"
            -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/check_feature_includes.cmake
    DEPENDS ${sources} ${list_file} ${PROJECT_SOURCE_DIR}/cmake/check_feature_includes.cmake
    COMMENT "Checking what ${name} includes" VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()
