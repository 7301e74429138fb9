# cmake -DPREFIX=<P> -DDEF=<table.def> -DTEMPLATE=<header.h.in> -DOUT=<header.h> -P GenerateParamHeader.cmake
#
# moc does not expand macros inside Q_PROPERTY, so the property, getter, signal
# and setter declarations of an effect are written out here from its parameter
# table, rows <P>_PARAM(type, key, default); the template takes them as
# @<P>_PROPERTIES@, @<P>_GETTERS@, @<P>_SIGNALS@ and @<P>_SETTERS@. moc then
# reads the generated header like any other. A row that does not parse stops
# the build.

file(STRINGS "${DEF}" rows REGEX "^${PREFIX}_PARAM")
if(NOT rows)
  message(FATAL_ERROR "${DEF}: no parameter rows")
endif()

set(properties "")
set(getters "")
set(signals "")
set(setters "")
foreach(row IN LISTS rows)
  if(NOT row MATCHES "^${PREFIX}_PARAM\\(([A-Za-z]+), ([A-Za-z0-9_]+), .+\\)$")
    message(FATAL_ERROR "${DEF}: row not understood: ${row}")
  endif()
  set(type "${CMAKE_MATCH_1}")
  set(key "${CMAKE_MATCH_2}")
  string(APPEND properties "    Q_PROPERTY(${type} ${key} READ ${key} WRITE set${key} NOTIFY ${key}Changed)\n")
  string(APPEND getters "    ${type} ${key}() const;\n")
  string(APPEND signals "    void ${key}Changed(${type} value);\n")
  string(APPEND setters "    void set${key}(${type} value);\n")
endforeach()

# Each block takes its own line in the template.
foreach(block properties getters signals setters)
  string(REGEX REPLACE "\n$" "" text "${${block}}")
  string(TOUPPER ${block} name)
  set(${PREFIX}_${name} "${text}")
endforeach()

# configure_file rewrites the header only when its text changes.
configure_file("${TEMPLATE}" "${OUT}" @ONLY)
