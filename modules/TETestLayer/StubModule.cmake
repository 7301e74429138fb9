# zv_add_stub_module(<target> URI <uri> QML <files>...)
# One stub effect module: its classes (every .cpp/.h of the calling folder
# but the plug-in class) in the object library <target>_objects, which the
# plug-in and the module's tests link, and its QML files under "qrc:/<uri>/".
# Every stub module also carries the shared preference loader of this folder
# with its base.
function(zv_add_stub_module target)
  cmake_parse_arguments(ARG "" "URI" "QML" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})

  set(qrcBody "<RCC>\n  <qresource prefix=\"/${ARG_URI}\">\n")
  foreach(f ${ARG_QML})
    string(APPEND qrcBody "    <file alias=\"${f}\">${dir}/${f}</file>\n")
  endforeach()
  string(APPEND qrcBody "    <file alias=\"TMainPreferrence.qml\">${ZV_STUB_MODULE_DIR}/TMainPreferrence.qml</file>\n")
  string(APPEND qrcBody "    <file alias=\"TPreferenceLoaderBase.qml\">${ZV_PREFERENCE_LOADER_BASE}</file>\n")
  string(APPEND qrcBody "  </qresource>\n</RCC>\n")
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}.qrc)
  if(EXISTS ${qrc})
    file(READ ${qrc} old)
  endif()
  if(NOT "${old}" STREQUAL "${qrcBody}")
    file(WRITE ${qrc} "${qrcBody}")
  endif()

  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  list(FILTER sources EXCLUDE REGEX "/TMosarcoPlugin\\.(h|cpp)$")
  add_library(${target}_objects OBJECT ${sources} ${qrc})
  target_include_directories(${target}_objects PUBLIC ${dir})
  target_link_libraries(${target}_objects PUBLIC imagecore Qt5::Qml)
  zv_hide_symbols(${target}_objects)

  zv_add_qml_module(${target} URI ${ARG_URI}
    SOURCES ${ZV_MODULE_PLUGIN_HEADER} ${dir}/TMosarcoPlugin.cpp
    LIBS ${target}_objects imagecore)

  # Every tests/test_*.cpp is a program that links the module's classes.
  if(ZV_BUILD_TESTS)
    file(GLOB tests CONFIGURE_DEPENDS ${dir}/tests/test_*.cpp)
    foreach(src ${tests})
      get_filename_component(stem ${src} NAME_WE)
      string(REPLACE "test_" "${target}_" name ${stem})
      zv_add_gtest(${name} SOURCES ${src} LIBS ${target}_objects)
      target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform/imagecore/tests
                                 ${ZV_STUB_MODULE_DIR}/tests)
    endforeach()
  endif()
endfunction()

set(ZV_STUB_MODULE_DIR ${CMAKE_CURRENT_LIST_DIR})
# The base of the shared preference loader, which every carrier embeds beside it.
set(ZV_PREFERENCE_LOADER_BASE ${CMAKE_SOURCE_DIR}/modules/TLightFlare/shared/TPreferenceLoaderBase.qml)
