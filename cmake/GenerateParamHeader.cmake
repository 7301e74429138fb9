# cmake -DPREFIX=<P> -DDEF=<table.def> -DTEMPLATE=<header.h.in> -DOUT=<header.h> -P GenerateParamHeader.cmake
#
# moc does not expand macros inside Q_PROPERTY, so the property, getter, signal
# and setter declarations of an effect are written out here from its parameter
# table, rows <P>_PARAM(type, key, default); the template takes them as
# @<P>_PROPERTIES@, @<P>_GETTERS@, @<P>_SIGNALS@ and @<P>_SETTERS@. moc then
# reads the generated header like any other. A row that does not parse stops
# the build.
#
# Further row forms for tables that need them:
#   <P>_PARAM_NAMED(type, key, default, setter, argument)  own setter and argument names
#   <P>_PARAM_REF(type, key, default)  signal and setter take the value as const type&
#   <P>_PARAM_STORED(propertyType, storedType, key, default)  a property over a parameter of another type
#   <P>_PARAM_HIDDEN(type, key, default)  a parameter without a property
#   <P>_PARAM_ALIAS(type, property, key)  a property over a parameter of another name
#   <P>_METHOD_ORDER(key, key, ...)  signals and setters in this order, not the rows'

file(STRINGS "${DEF}" rows REGEX "^${PREFIX}_PARAM")
if(NOT rows)
  message(FATAL_ERROR "${DEF}: no parameter rows")
endif()

set(properties "")
set(getters "")
set(keys "")
foreach(row IN LISTS rows)
  set(setter "")
  set(argument value)
  set(argumentType "")
  if(row MATCHES "^${PREFIX}_PARAM\\(([A-Za-z]+), ([A-Za-z0-9_]+), .+\\)$")
    set(type "${CMAKE_MATCH_1}")
    set(key "${CMAKE_MATCH_2}")
  elseif(row MATCHES "^${PREFIX}_PARAM_NAMED\\(([A-Za-z]+), ([A-Za-z0-9_]+), .+, ([A-Za-z0-9_]+), ([A-Za-z0-9_]+)\\)$")
    set(type "${CMAKE_MATCH_1}")
    set(key "${CMAKE_MATCH_2}")
    set(setter "${CMAKE_MATCH_3}")
    set(argument "${CMAKE_MATCH_4}")
  elseif(row MATCHES "^${PREFIX}_PARAM_REF\\(([A-Za-z]+), ([A-Za-z0-9_]+), .+\\)$")
    set(type "${CMAKE_MATCH_1}")
    set(key "${CMAKE_MATCH_2}")
    set(argumentType "const ${type}&")
  elseif(row MATCHES "^${PREFIX}_PARAM_STORED\\(([A-Za-z]+), [A-Za-z:]+, ([A-Za-z0-9_]+), .+\\)$")
    set(type "${CMAKE_MATCH_1}")
    set(key "${CMAKE_MATCH_2}")
  elseif(row MATCHES "^${PREFIX}_PARAM_ALIAS\\(([A-Za-z]+), ([A-Za-z0-9_]+), [A-Za-z0-9_]+\\)$")
    set(type "${CMAKE_MATCH_1}")
    set(key "${CMAKE_MATCH_2}")
  elseif(row MATCHES "^${PREFIX}_PARAM_HIDDEN\\(")
    continue()
  else()
    message(FATAL_ERROR "${DEF}: row not understood: ${row}")
  endif()
  if(NOT setter)
    set(setter "set${key}")
  endif()
  if(NOT argumentType)
    set(argumentType "${type}")
  endif()
  list(APPEND keys ${key})
  string(APPEND properties "    Q_PROPERTY(${type} ${key} READ ${key} WRITE ${setter} NOTIFY ${key}Changed)\n")
  string(APPEND getters "    ${type} ${key}() const;\n")
  set(signal_${key} "    void ${key}Changed(${argumentType} ${argument});\n")
  set(setter_${key} "    void ${setter}(${argumentType} ${argument});\n")
endforeach()

# moc numbers the methods in declaration order.
file(STRINGS "${DEF}" order REGEX "^${PREFIX}_METHOD_ORDER\\(")
if(order)
  string(REGEX REPLACE "^${PREFIX}_METHOD_ORDER\\((.*)\\)$" "\\1" order "${order}")
  string(REPLACE ", " ";" order "${order}")
  set(sortedOrder ${order})
  set(sortedKeys ${keys})
  list(SORT sortedOrder)
  list(SORT sortedKeys)
  if(NOT sortedOrder STREQUAL sortedKeys)
    message(FATAL_ERROR "${DEF}: the method order names other keys than the properties")
  endif()
  set(keys ${order})
endif()
set(signals "")
set(setters "")
foreach(key IN LISTS keys)
  string(APPEND signals "${signal_${key}}")
  string(APPEND setters "${setter_${key}}")
endforeach()

# Each block takes its own line in the template.
foreach(block properties getters signals setters)
  string(REGEX REPLACE "\n$" "" text "${${block}}")
  string(TOUPPER ${block} name)
  set(${PREFIX}_${name} "${text}")
endforeach()

# configure_file rewrites the header only when its text changes.
configure_file("${TEMPLATE}" "${OUT}" @ONLY)
