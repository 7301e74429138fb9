# Element classes expanded from their parameter tables.
#
# nlf_expand_element(<class> [BASE <base>]) writes <class>.h from
# NLFElement.h.in on GLightFlareEleNode or the given base (moc reads
# the property lines that GenerateParamHeader.cmake writes out) and
# <class>.cpp from NLFElement.cpp.in, from the table <class>Params.def of this
# folder or of the generated folder: NLF_SET(key, value) rows set a base
# parameter in the constructor, NLF_PARAM(type, key, default) rows are the
# class's own parameters with their properties (NLF_PARAM_NAMED(type, key,
# default, setter, argument) names the setter and the signal argument;
# NLF_PARAM_HIDDEN(type, key, default) is a parameter without a property). The
# constructor writes "className" first unless the table holds NLF_UNNAMED(),
# leaving the name to finalizeTNodeClass. The class's worker <class>Worker.h is
# written by hand or generated.
# The sources go to NLF_GENERATED_SOURCES.
#
# nlf_expand_star_burst_family() writes the seven star-burst tables from
# the columns of GStarBurstFamily.def (each signal's argument named after its
# property), expands each class and writes the six
# preset workers from GStarBurstPresetWorker.h.in / .cpp.in (the developer
# node's worker GStarBurst12Worker is written by hand).
#
# nlf_expand_v2_node_classes() expands the second-generation classes of
# V2NodeClasses.def: each V2_NODE row into <class>.h and <class>.cpp from
# V2Node.h.in and V2Node.cpp.in with its table (this folder's, or the one
# shared with the layer library in modules/FlareRender/params/), each V2_RENDERER_WORKER row
# into the worker pair from V2RendererWorker.h.in and V2RendererWorker.cpp.in.
#
# nlf_expand_v2_star_burst_family() writes the seven second-generation
# star-burst tables from the columns of V2StarBurstFamily.def and expands
# each class with a worker drawing with V2RenderStarBurst.
set(NLF_GENERATED_DIR ${CMAKE_CURRENT_BINARY_DIR}/generated)
set(NLF_GENERATED_SOURCES)

function(nlf_expand_element class)
  cmake_parse_arguments(ARG "" "BASE" "" ${ARGN})
  set(NLF_BASE GLightFlareEleNode)
  if(ARG_BASE)
    set(NLF_BASE ${ARG_BASE})
  endif()
  set(table ${NLF_DIR}/${class}Params.def)
  if(NOT EXISTS ${table})
    set(table ${NLF_GENERATED_DIR}/${class}Params.def)
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table} ${NLF_DIR}/NLFElement.cpp.in)
  zv_generate_param_header(${NLF_GENERATED_DIR}/${class}.h PREFIX NLF DEF ${table}
    TEMPLATE ${NLF_DIR}/NLFElement.h.in VARS NLF_CLASS=${class} NLF_BASE=${NLF_BASE})
  set(NLF_CLASS ${class})
  file(STRINGS ${table} unnamed REGEX "^NLF_UNNAMED\\(\\)")
  if(unnamed)
    set(NLF_CLASS_NAME_WRITE "")
  else()
    set(NLF_CLASS_NAME_WRITE "    setParamValue(QStringLiteral(\"className\"), QStringLiteral(\"${class}\"));")
  endif()
  configure_file(${NLF_DIR}/NLFElement.cpp.in ${NLF_GENERATED_DIR}/${class}.cpp @ONLY)
  set(sources ${NLF_GENERATED_DIR}/${class}.h ${NLF_GENERATED_DIR}/${class}.cpp)
  set(NLF_GENERATED_SOURCES ${NLF_GENERATED_SOURCES} ${sources} PARENT_SCOPE)
endfunction()

# The line of an older-framework star burst's table for one column: COMMON
# rows set a value ("-" leaves it), PARAM rows are float parameters.
function(nlf_star_burst_line out kind column key)
  list(GET ARGN ${column} value)
  if(kind STREQUAL "COMMON" AND NOT value STREQUAL "-")
    set(${out} "NLF_SET(${key}, ${value})\n" PARENT_SCOPE)
  elseif(kind STREQUAL "PARAM")
    set(${out} "NLF_PARAM_NAMED(float, ${key}, float(${value}), set${key}, ${key})\n" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

function(nlf_expand_star_burst_family)
  set(family ${NLF_DIR}/GStarBurstFamily.def)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${NLF_DIR}/GStarBurstPresetWorker.h.in ${NLF_DIR}/GStarBurstPresetWorker.cpp.in)
  zv_column_table(${family} ROW NLF_SB_ LINE nlf_star_burst_line LISTS CLASSES)
  set(i 0)
  foreach(class ${CLASSES})
    file(CONFIGURE OUTPUT ${NLF_GENERATED_DIR}/${class}Params.def
         CONTENT "// Generated from GStarBurstFamily.def: the parameters of ${class}.\n${ZV_COLUMN_${i}}" @ONLY)
    nlf_expand_element(${class})
    if(NOT class STREQUAL "GStarBurst12")
      set(NLF_CLASS ${class})
      configure_file(${NLF_DIR}/GStarBurstPresetWorker.h.in ${NLF_GENERATED_DIR}/${class}Worker.h @ONLY)
      configure_file(${NLF_DIR}/GStarBurstPresetWorker.cpp.in ${NLF_GENERATED_DIR}/${class}Worker.cpp @ONLY)
      list(APPEND NLF_GENERATED_SOURCES ${NLF_GENERATED_DIR}/${class}Worker.h ${NLF_GENERATED_DIR}/${class}Worker.cpp)
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
  set(NLF_GENERATED_SOURCES ${NLF_GENERATED_SOURCES} PARENT_SCOPE)
endfunction()

# One V2_NODE row: the class from its table (a path).
function(nlf_expand_v2_node NLF_CLASS NLF_BASE nodeKind NLF_TABLE)
  set(NLF_FINALIZED 0)
  set(NLF_FACTORIES 1)
  if(nodeKind STREQUAL "registered")
    set(NLF_FINALIZED 1)
  elseif(nodeKind STREQUAL "abstract")
    set(NLF_FACTORIES 0)
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${NLF_TABLE})
  zv_generate_param_header(${NLF_GENERATED_DIR}/${NLF_CLASS}.h PREFIX NLF DEF ${NLF_TABLE}
    TEMPLATE ${NLF_DIR}/V2Node.h.in VARS NLF_CLASS=${NLF_CLASS} NLF_BASE=${NLF_BASE} NLF_FACTORIES=${NLF_FACTORIES})
  configure_file(${NLF_DIR}/V2Node.cpp.in ${NLF_GENERATED_DIR}/${NLF_CLASS}.cpp @ONLY)
  set(NLF_GENERATED_SOURCES ${NLF_GENERATED_SOURCES} ${NLF_GENERATED_DIR}/${NLF_CLASS}.h
      ${NLF_GENERATED_DIR}/${NLF_CLASS}.cpp PARENT_SCOPE)
endfunction()

# One V2_RENDERER_WORKER row.
function(nlf_expand_v2_renderer_worker NLF_CLASS NLF_WORKER_BASE NLF_RENDERER NLF_LIMIT)
  configure_file(${NLF_DIR}/V2RendererWorker.h.in ${NLF_GENERATED_DIR}/${NLF_CLASS}Worker.h @ONLY)
  configure_file(${NLF_DIR}/V2RendererWorker.cpp.in ${NLF_GENERATED_DIR}/${NLF_CLASS}Worker.cpp @ONLY)
  set(NLF_GENERATED_SOURCES ${NLF_GENERATED_SOURCES} ${NLF_GENERATED_DIR}/${NLF_CLASS}Worker.h
      ${NLF_GENERATED_DIR}/${NLF_CLASS}Worker.cpp PARENT_SCOPE)
endfunction()

function(nlf_expand_v2_node_classes)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${NLF_DIR}/V2NodeClasses.def
               ${NLF_DIR}/V2Node.cpp.in ${NLF_DIR}/V2RendererWorker.h.in ${NLF_DIR}/V2RendererWorker.cpp.in)
  file(STRINGS ${NLF_DIR}/V2NodeClasses.def rows REGEX "^V2_")
  foreach(row ${rows})
    if(NOT row MATCHES "^(V2_NODE|V2_RENDERER_WORKER)\\((.*)\\)$")
      message(FATAL_ERROR "V2NodeClasses.def: row not understood: ${row}")
    endif()
    set(kind ${CMAKE_MATCH_1})
    string(REPLACE ", " ";" cells "${CMAKE_MATCH_2}")
    if(kind STREQUAL "V2_NODE")
      list(GET cells 3 table)
      list(REMOVE_AT cells 3)
      set(path ${NLF_DIR}/${table})
      if(NOT EXISTS ${path})
        flarerender_param_table(${table} NLF ${NLF_GENERATED_DIR} path)
      endif()
      if(NOT path)
        message(FATAL_ERROR "V2NodeClasses.def: no table ${table} here or in modules/FlareRender/params/")
      endif()
      nlf_expand_v2_node(${cells} ${path})
    else()
      nlf_expand_v2_renderer_worker(${cells})
    endif()
  endforeach()
  set(NLF_GENERATED_SOURCES ${NLF_GENERATED_SOURCES} PARENT_SCOPE)
endfunction()

# The line of a node star burst's table for one column: HIDDEN rows (type,
# key) are hidden parameters ("-" leaves one out), PARAM rows floats.
function(nlf_v2_star_burst_line out kind column)
  if(kind STREQUAL "HIDDEN")
    list(POP_FRONT ARGN type key)
    list(GET ARGN ${column} value)
    if(NOT value STREQUAL "-")
      set(${out} "NLF_PARAM_HIDDEN(${type}, ${key}, ${value})\n" PARENT_SCOPE)
      return()
    endif()
  elseif(kind STREQUAL "PARAM")
    list(POP_FRONT ARGN key)
    list(GET ARGN ${column} value)
    set(${out} "NLF_PARAM(float, ${key}, float(${value}))\n" PARENT_SCOPE)
    return()
  endif()
  set(${out} "" PARENT_SCOPE)
endfunction()

function(nlf_expand_v2_star_burst_family)
  zv_column_table(${NLF_DIR}/V2StarBurstFamily.def ROW V2SB_ LINE nlf_v2_star_burst_line
                  LISTS CLASSES BASES BUDGETS)
  set(i 0)
  foreach(class ${CLASSES})
    list(GET BASES ${i} base)
    list(GET BUDGETS ${i} budget)
    set(table ${NLF_GENERATED_DIR}/${class}Params.def)
    file(CONFIGURE OUTPUT ${table}
         CONTENT "// Generated from V2StarBurstFamily.def: the parameters of ${class}.\n${ZV_COLUMN_${i}}" @ONLY)
    nlf_expand_v2_node(${class} ${base} registered ${table})
    nlf_expand_v2_renderer_worker(${class} ${base}Worker V2RenderStarBurst ${budget})
    math(EXPR i "${i} + 1")
  endforeach()
  set(NLF_GENERATED_SOURCES ${NLF_GENERATED_SOURCES} PARENT_SCOPE)
endfunction()
