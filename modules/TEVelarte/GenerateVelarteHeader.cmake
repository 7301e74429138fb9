# cmake -DDEF=<VelarteParams.def> -DTEMPLATE=<TVelarte.h.in> -DOUT=<TVelarte.h> -P GenerateVelarteHeader.cmake
#
# moc does not expand macros inside Q_PROPERTY, so the property, getter, signal
# and setter declarations of TVelarte are written out here from the parameter
# table; moc then reads the generated header like any other. A row that does
# not parse stops the build.

file(STRINGS "${DEF}" rows REGEX "^VELARTE_PARAM")
if(NOT rows)
  message(FATAL_ERROR "${DEF}: no parameter rows")
endif()

set(VELARTE_PROPERTIES "")
set(VELARTE_GETTERS "")
set(VELARTE_SIGNALS "")
set(VELARTE_SETTERS "")
foreach(row IN LISTS rows)
  if(NOT row MATCHES "^VELARTE_PARAM\\(([A-Za-z]+), ([a-z_]+), .+\\)$")
    message(FATAL_ERROR "${DEF}: row not understood: ${row}")
  endif()
  set(type "${CMAKE_MATCH_1}")
  set(key "${CMAKE_MATCH_2}")
  string(APPEND VELARTE_PROPERTIES "    Q_PROPERTY(${type} ${key} READ ${key} WRITE set${key} NOTIFY ${key}Changed)\n")
  string(APPEND VELARTE_GETTERS "    ${type} ${key}() const;\n")
  string(APPEND VELARTE_SIGNALS "    void ${key}Changed(${type} value);\n")
  string(APPEND VELARTE_SETTERS "    void set${key}(${type} value);\n")
endforeach()

# Each block takes its own line in the template.
foreach(block VELARTE_PROPERTIES VELARTE_GETTERS VELARTE_SIGNALS VELARTE_SETTERS)
  string(REGEX REPLACE "\n$" "" ${block} "${${block}}")
endforeach()

# configure_file rewrites the header only when its text changes.
configure_file("${TEMPLATE}" "${OUT}" @ONLY)
