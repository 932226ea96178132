# Holds how a game writes a name to src/names/: no other source reads or writes a colour code
# or an escape. Flags, outside comments, a '^' or '$' character literal, a string literal
# holding a '^' before a letter, a digit or a space (a code, or a text about typing one), and
# "$$". The allowed files are the name check's models of what an engine
# does with the bytes (each copies that engine's own reading) and the tables of the games'
# colours, which give each colour its code.
#   cmake -DSOURCE_DIR=src -P CheckCodesInNames.cmake
cmake_minimum_required(VERSION 3.25)

set(allowed
  check/NameCheck.cpp
  check/NamePath.cpp
  check/NameRules.cpp
  check/Quake3NameCleaner.cpp
  games/GameColours.cpp
  games/ModeCatalog.h
)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
set(errors)
foreach(source IN LISTS sources)
  if(source MATCHES "^names/" OR source IN_LIST allowed)
    continue()
  endif()
  file(READ "${SOURCE_DIR}/${source}" text)
  # A ';' would split CMake's lists, and a '[' ... ']' hold them together.
  string(REGEX REPLACE "[][;]" "," text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "(^|[ \t])//.*$" "" code "${line}")
    if(code MATCHES "'\\^'|'\\$'|\"[^\"\n]*\\^[0-9A-Za-z ]|\"\\$\\$\"")
      string(STRIP "${line}" shown)
      list(APPEND errors "${source}:${number}: ${shown}")
    endif()
  endforeach()
endforeach()

if(errors)
  list(JOIN errors "\n  " listed)
  message(FATAL_ERROR "colour codes or escapes outside src/names/:\n  ${listed}")
endif()
