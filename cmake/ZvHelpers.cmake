# Test and module helpers shared by every folder.

# The sample photographs the project carries; nothing is read from beside the checkout.
set(ZV_TESTDATA_DIR "${CMAKE_SOURCE_DIR}/testdata/photos")

# A test configuration: everything built with AddressSanitizer and
# UndefinedBehaviorSanitizer; undefined behaviour aborts the test. Leak reports
# are off in the tests (they would come from the GL driver and Qt's globals);
# the view tests count live GL textures themselves.
option(ZV_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(ZV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# A test configuration for races between the GUI, render and image-server
# threads (ThreadSanitizer). Qt, Mesa and X are not instrumented: TSan ignores
# what they touch, learns of our calls into Qt's locks and event queue from
# zvtsanqt (platform/testsupport) and of no other hand-off inside them, so a
# report is read against the code before it is believed. cmake/tsan.supp
# holds the hand-offs of other libraries.
option(ZV_TSAN "Build with ThreadSanitizer" OFF)
if(ZV_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -O1 -g)
  add_link_options(-fsanitize=thread)
endif()

# The fuzz configuration (clang): every library instrumented for libFuzzer with
# AddressSanitizer and UndefinedBehaviorSanitizer; only the fuzz targets link
# libFuzzer itself (scripts/fuzz.sh builds and runs them).
option(ZV_FUZZ "Build the fuzz targets with libFuzzer and the sanitizers (clang)" OFF)
if(ZV_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The environment of every test run.
set(ZV_TEST_ENV "QT_QPA_PLATFORM=xcb;QT_XCB_GL_INTEGRATION=xcb_glx;LIBGL_ALWAYS_SOFTWARE=1")
if(ZV_SANITIZE)
  list(APPEND ZV_TEST_ENV "ASAN_OPTIONS=detect_leaks=0" "UBSAN_OPTIONS=print_stacktrace=1")
endif()
if(ZV_TSAN)
  list(APPEND ZV_TEST_ENV "TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/tsan.supp ignore_noninstrumented_modules=1 second_deadlock_stack=1")
endif()

# Every test command runs on an X display of its own: windows, pointer grabs
# and focus changes of tests running beside it never reach it.
set(ZV_TEST_LAUNCHER bash "${CMAKE_SOURCE_DIR}/platform/testsupport/own-display.sh")

# zv_link_tsan_qt(<test program>)
# ThreadSanitizer builds: links the wrappers of Qt's locks (zvtsanqt) into a
# test program, ahead of Qt so that they come first; call before its other libraries.
function(zv_link_tsan_qt target)
  if(ZV_TSAN)
    target_link_libraries(${target} PRIVATE -Wl,--push-state,--no-as-needed zvtsanqt -Wl,--pop-state)
  endif()
endfunction()

# zv_add_gtest(<name> SOURCES ... LIBS ... [WINDOW_MANAGER])
# A GoogleTest program run by CTest on its own display (Xvfb), so GL and QML
# tests need nothing more; WINDOW_MANAGER: a window manager frames its windows.
function(zv_add_gtest name)
  cmake_parse_arguments(ARG "WINDOW_MANAGER" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  zv_link_tsan_qt(${name})
  target_link_libraries(${name} PRIVATE zvtestsupport ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE ZV_TESTDATA_DIR="${ZV_TESTDATA_DIR}" ZV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set(launcher ${ZV_TEST_LAUNCHER})
  if(ARG_WINDOW_MANAGER)
    list(APPEND launcher --window-manager)
  endif()
  add_test(NAME ${name} COMMAND ${launcher} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ZV_TEST_ENV}")
endfunction()

# zv_add_qmltest(<name> DIR <folder of tst_*.qml> [IMPORTS <dir>...] [LIBS ...] [SOURCES ...] [ARGS ...])
# A Qt Quick Test runner over one folder of QML test files. It runs with a
# widget application (-widgets), as the program does: native menus need it.
function(zv_add_qmltest name)
  cmake_parse_arguments(ARG "" "DIR" "IMPORTS;LIBS;SOURCES;ARGS" ${ARGN})
  add_executable(${name} ${CMAKE_SOURCE_DIR}/platform/testsupport/QmlTestMain.cpp ${ARG_SOURCES})
  zv_link_tsan_qt(${name})
  target_link_libraries(${name} PRIVATE zvglcontext zvframewait Qt5::QuickTest Qt5::Quick Qt5::Widgets ${ARG_LIBS})
  set(importArgs)
  foreach(imp ${ARG_IMPORTS})
    list(APPEND importArgs -import ${imp})
  endforeach()
  add_test(NAME ${name} COMMAND ${ZV_TEST_LAUNCHER} $<TARGET_FILE:${name}> -widgets -input ${ARG_DIR} -import ${CMAKE_BINARY_DIR}/qml ${importArgs} ${ARG_ARGS})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ZV_TEST_ENV}")
endfunction()

# Module libraries hide their symbols: many modules carry a plug-in class of the
# same name, so only Qt's plug-in entry points and the create… factories are exported.
function(zv_hide_symbols target)
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# zv_add_qml_module(<target> URI <uri> SOURCES ... [LIBS ...])
# A QML extension plug-in placed at <build>/qml/<uri>/ with its qmldir, so the
# program and the QML tests import it by URI.
# The plug-in class the effect modules share (each module has its own .cpp).
set(ZV_MODULE_PLUGIN_HEADER ${CMAKE_SOURCE_DIR}/modules/common/TMosarcoPlugin.h)
# The plug-in classes the layer and node libraries and the component modules
# share (each module has its own .cpp).
set(ZV_BASIC_PLUGIN_HEADER ${CMAKE_SOURCE_DIR}/modules/common/TBasicPlugin.h)
set(ZV_CONTROLS_PLUGIN_HEADER ${CMAKE_SOURCE_DIR}/modules/common/TControlsPlugin.h)

function(zv_add_qml_module target)
  cmake_parse_arguments(ARG "" "URI" "SOURCES;LIBS" ${ARGN})
  add_library(${target} SHARED ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/modules/common)
  target_link_libraries(${target} PRIVATE Qt5::Qml Qt5::Quick ${ARG_LIBS})
  zv_hide_symbols(${target})
  set(outDir ${CMAKE_BINARY_DIR}/qml/${ARG_URI})
  set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${outDir})
  file(WRITE ${outDir}/qmldir "module ${ARG_URI}\nplugin ${target}\n")
endfunction()

# zv_generate_qrc(<out.qrc> PREFIX <prefix> BASE <dir> FILES <relative paths>...
#                 [ALIASES <resource name> <relative path> ...])
# Writes a Qt resource file listing the given files under one prefix, so that
# adding a shader or image to a folder needs no hand-kept list. ALIASES puts
# a file in under another name (one file may serve several names).
function(zv_generate_qrc out)
  cmake_parse_arguments(ARG "" "PREFIX;BASE" "FILES;ALIASES" ${ARGN})
  set(body "<RCC>\n  <qresource prefix=\"${ARG_PREFIX}\">\n")
  foreach(f ${ARG_FILES})
    string(APPEND body "    <file alias=\"${f}\">${ARG_BASE}/${f}</file>\n")
  endforeach()
  while(ARG_ALIASES)
    list(POP_FRONT ARG_ALIASES alias f)
    string(APPEND body "    <file alias=\"${alias}\">${ARG_BASE}/${f}</file>\n")
  endwhile()
  string(APPEND body "  </qresource>\n</RCC>\n")
  if(EXISTS ${out})
    file(READ ${out} old)
  endif()
  if(NOT "${old}" STREQUAL "${body}")
    file(WRITE ${out} "${body}")
  endif()
endfunction()

# zv_generate_param_header(<out.h> PREFIX <P> DEF <table.def> TEMPLATE <header.h.in> [VARS <name=value>...])
# Writes an effect's header with the property, getter, signal and setter lines
# of every <P>_PARAM row of its parameter table (see GenerateParamHeader.cmake).
# VARS are further @name@ values of the template (one template for many classes).
function(zv_generate_param_header out)
  cmake_parse_arguments(ARG "" "PREFIX;DEF;TEMPLATE" "VARS" ${ARGN})
  set(script ${CMAKE_SOURCE_DIR}/cmake/GenerateParamHeader.cmake)
  get_filename_component(name ${out} NAME)
  list(TRANSFORM ARG_VARS PREPEND -D)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DPREFIX=${ARG_PREFIX} -DDEF=${ARG_DEF} -DTEMPLATE=${ARG_TEMPLATE} -DOUT=${out}
            ${ARG_VARS} -P ${script}
    DEPENDS ${ARG_DEF} ${ARG_TEMPLATE} ${script}
    COMMENT "Generating ${name} from its parameter table")
endfunction()

# zv_add_param_header(<target> <Class> PREFIX <P> DEF <table.def> [TEMPLATE <header.h.in>] [VARS ...])
# Generates <Class>.h from its template (default <Class>.h.in) and table,
# both relative to the current folder, into the build tree's generated/, adds
# it to <target> and puts that folder on <target>'s public include path.
function(zv_add_param_header target class)
  cmake_parse_arguments(ARG "" "PREFIX;DEF;TEMPLATE" "VARS" ${ARGN})
  if(NOT ARG_TEMPLATE)
    set(ARG_TEMPLATE ${class}.h.in)
  endif()
  get_filename_component(def ${ARG_DEF} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(template ${ARG_TEMPLATE} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/generated)
  zv_generate_param_header(${dir}/${class}.h PREFIX ${ARG_PREFIX} DEF ${def} TEMPLATE ${template}
    VARS ${ARG_VARS})
  target_sources(${target} PRIVATE ${dir}/${class}.h)
  target_include_directories(${target} PUBLIC ${dir})
endfunction()

# zv_add_gtest_folder(PREFIX <p> DIR <dir> LIBS ... [INCLUDES ...] [DEFINES ...] [DEPENDS <target>...])
# Every <dir>/test_<name>.cpp becomes its own GoogleTest program <p>_<name>,
# built after the DEPENDS targets.
function(zv_add_gtest_folder)
  cmake_parse_arguments(ARG "" "PREFIX;DIR" "LIBS;INCLUDES;DEFINES;DEPENDS" ${ARGN})
  if(NOT ZV_BUILD_TESTS)
    return()
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${ARG_DIR}/test_*.cpp)
  foreach(src ${tests})
    get_filename_component(stem ${src} NAME_WE)
    string(REGEX REPLACE "^test_" "${ARG_PREFIX}_" name ${stem})
    zv_add_gtest(${name} SOURCES ${src} LIBS ${ARG_LIBS})
    if(ARG_INCLUDES)
      target_include_directories(${name} PRIVATE ${ARG_INCLUDES})
    endif()
    if(ARG_DEFINES)
      target_compile_definitions(${name} PRIVATE ${ARG_DEFINES})
    endif()
    if(ARG_DEPENDS)
      add_dependencies(${name} ${ARG_DEPENDS})
    endif()
  endforeach()
endfunction()

# zv_column_table(<file> ROW <prefix> LINE <function> [LISTS <kind>...])
# Reads a table whose columns are classes, one row "<prefix><KIND>(cell, ...)"
# a line. A row of a kind named in LISTS sets <KIND> in the caller to its
# cells; every other row calls <function>(<out> <kind> <column> <cell>...)
# once a column, which sets <out> to that column's line of the row ("" for
# none). The lines of column i end up in ZV_COLUMN_<i> in the caller, and the
# number of columns in ZV_COLUMNS.
function(zv_column_table file)
  cmake_parse_arguments(ARG "" "ROW;LINE" "LISTS" ${ARGN})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(STRINGS ${file} rows REGEX "^${ARG_ROW}")
  set(columns 0)
  foreach(row ${rows})
    if(NOT row MATCHES "^${ARG_ROW}([A-Z]+)\\((.*)\\)$")
      message(FATAL_ERROR "${file}: row not understood: ${row}")
    endif()
    set(kind ${CMAKE_MATCH_1})
    string(REPLACE ", " ";" cells "${CMAKE_MATCH_2}")
    if(kind IN_LIST ARG_LISTS)
      set(${kind} ${cells} PARENT_SCOPE)
      list(LENGTH cells columns)
      continue()
    endif()
    if(columns EQUAL 0)
      message(FATAL_ERROR "${file}: the rows of ${ARG_LISTS} come first")
    endif()
    math(EXPR last "${columns} - 1")
    foreach(i RANGE ${last})
      cmake_language(CALL ${ARG_LINE} line ${kind} ${i} ${cells})
      string(APPEND column_${i} "${line}")
    endforeach()
  endforeach()
  foreach(i RANGE ${columns})
    set(ZV_COLUMN_${i} "${column_${i}}" PARENT_SCOPE)
  endforeach()
  set(ZV_COLUMNS ${columns} PARENT_SCOPE)
endfunction()

# zv_add_bench_folder(DIR <dir> LIBS ...)
# Every <dir>/bench_<name>.cpp becomes a Google Benchmark program with a
# current OpenGL context (built, never run by CI).
function(zv_add_bench_folder)
  cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
  if(NOT ZV_BUILD_BENCH)
    return()
  endif()
  file(GLOB benches CONFIGURE_DEPENDS ${ARG_DIR}/bench_*.cpp)
  foreach(src ${benches})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src} ${CMAKE_SOURCE_DIR}/bench/BenchGLMain.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark zvglcontext)
    target_compile_definitions(${name} PRIVATE ZV_TESTDATA_DIR="${ZV_TESTDATA_DIR}")
  endforeach()
endfunction()

# zv_add_module_objects(<target> URI <uri> [FILES <glob>...])
# An effect module's classes (every .cpp/.h of the folder but the plug-in
# class) as the object library <target>_objects, which the plug-in and the
# tests link so the tests reach what the plug-in hides; the files matching
# FILES go under qrc:/<uri>/, and the qrc file (empty when none match) is
# returned in <target>_QRC.
function(zv_add_module_objects target)
  cmake_parse_arguments(ARG "" "URI" "FILES" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  list(FILTER sources EXCLUDE REGEX "/TMosarcoPlugin\\.(h|cpp)$")
  add_library(${target}_objects OBJECT ${sources})
  target_include_directories(${target}_objects PUBLIC ${dir})
  target_link_libraries(${target}_objects PUBLIC imagecore Qt5::Qml)
  zv_hide_symbols(${target}_objects)

  set(qrc)
  if(ARG_FILES)
    list(TRANSFORM ARG_FILES PREPEND ${dir}/ OUTPUT_VARIABLE patterns)
    file(GLOB resources CONFIGURE_DEPENDS RELATIVE ${dir} ${patterns})
    if(resources)
      set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}.qrc)
      zv_generate_qrc(${qrc} PREFIX /${ARG_URI} BASE ${dir} FILES ${resources})
    endif()
  endif()
  set(${target}_QRC ${qrc} PARENT_SCOPE)
endfunction()

# The files every stub module shares: its preference loader (beside the test
# layer's module) with the loader's base, and the tests' support header.
set(ZV_STUB_MODULE_DIR ${CMAKE_SOURCE_DIR}/modules/TETestLayer)

# zv_add_stub_module(<target> URI <uri> QML <files>...)
# One stub effect module: its classes in the object library <target>_objects
# (see zv_add_module_objects), its QML files and the shared preference loader
# under "qrc:/<uri>/", the plug-in <target>, and every tests/test_<name>.cpp
# as the program <target>_<name>.
function(zv_add_stub_module target)
  cmake_parse_arguments(ARG "" "URI" "QML" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(modules ${CMAKE_SOURCE_DIR}/modules)

  file(RELATIVE_PATH folder ${modules} ${dir})
  set(aliases)
  foreach(f ${ARG_QML})
    list(APPEND aliases ${f} ${folder}/${f})
  endforeach()
  file(RELATIVE_PATH stubFolder ${modules} ${ZV_STUB_MODULE_DIR})
  list(APPEND aliases TMainPreferrence.qml ${stubFolder}/TMainPreferrence.qml
                      TPreferenceLoaderBase.qml TLightFlare/shared/TPreferenceLoaderBase.qml)
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}.qrc)
  zv_generate_qrc(${qrc} PREFIX /${ARG_URI} BASE ${modules} ALIASES ${aliases})

  zv_add_module_objects(${target} URI ${ARG_URI})
  target_sources(${target}_objects PRIVATE ${qrc})

  zv_add_qml_module(${target} URI ${ARG_URI}
    SOURCES ${ZV_MODULE_PLUGIN_HEADER} ${dir}/TMosarcoPlugin.cpp
    LIBS ${target}_objects imagecore)

  zv_add_gtest_folder(PREFIX ${target} DIR ${dir}/tests LIBS ${target}_objects
    INCLUDES ${CMAKE_SOURCE_DIR}/platform/imagecore/tests ${ZV_STUB_MODULE_DIR}/tests)
endfunction()
