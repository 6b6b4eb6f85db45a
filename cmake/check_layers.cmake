# SPDX-License-Identifier: MIT
# The layer rule: each folder of src/ may include its own headers and those
# of the folders listed for it, nothing else. Run at every build; an upward or
# sideways include stops the build with the file, the line and the rule.
#
#   cmake -DSOURCE_DIR=<src> -DSTAMP=<file> -P check_layers.cmake

cmake_minimum_required(VERSION 3.25)

set(allowed_platform "platform")
set(allowed_icn      "icn;platform")
set(allowed_iconlib  "iconlib;icn;platform")
set(allowed_ui       "ui;iconlib;icn;platform")
set(allowed_editor   "editor;ui;iconlib;icn;platform")
set(allowed_icons    "icons;editor;ui;iconlib;icn;platform")
set(allowed_palette  "palette;ui;iconlib;icn;platform")
set(allowed_shell    "shell;palette;icons;editor;ui;iconlib;icn;platform")
set(allowed_sdl      "sdl;platform")
set(allowed_web      "web;platform")
set(allowed_main     "shell;sdl;web;platform")
set(allowed_icntool  "icntool;palette;iconlib;icn;platform")

# The layer a path under src/ belongs to. The SDL and the web backends are
# layers of their own: only the entry points (main.cpp for the window,
# web_main.cpp for the web page) may use them.
function(layer_of path out)
  if(path MATCHES "^platform/backend/sdl/")
    set(${out} sdl PARENT_SCOPE)
  elseif(path MATCHES "^platform/backend/web/")
    set(${out} web PARENT_SCOPE)
  elseif(path STREQUAL "main.cpp" OR path STREQUAL "web_main.cpp")
    set(${out} main PARENT_SCOPE)
  elseif(path MATCHES "^([a-z]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.hpp)
set(faults "")
foreach(source IN LISTS sources)
  layer_of(${source} from)
  if(NOT DEFINED allowed_${from})
    string(APPEND faults "\n  ${source}: folder '${from}' has no place in the layer rule")
    continue()
  endif()
  # Quoted includes are project headers; an angle-bracket include is one
  # when it names a file under src/ (src/ is on the include path).
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+[\"<]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+[\"<]([^\">]+)[\">].*" "\\1" header "${line}")
    if(line MATCHES "include[ \t]+<" AND NOT EXISTS ${SOURCE_DIR}/${header})
      continue()
    endif()
    layer_of(${header} to)
    if(NOT to IN_LIST allowed_${from})
      string(APPEND faults "\n  ${source} includes ${header}: ${from} may use only ${allowed_${from}}")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes against the layer rule:${faults}")
endif()
file(TOUCH ${STAMP})
