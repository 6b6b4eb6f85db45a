# SPDX-License-Identifier: MIT
# The program for a web page, built with emscripten:
#   emcmake cmake -S . -B build-web -DKELP_HOST_BUILD=build && cmake --build build-web
# gives build-web/index.html, kelp.js and kelp.wasm, to be served side by
# side. No SDL: the display is the web backend's canvas. The font table and
# the program's own Kelp.ICN come from the native build in KELP_HOST_BUILD,
# whose tools make them.
set(KELP_HOST_BUILD "" CACHE PATH "A native build folder that has made the font table and Kelp.ICN")
get_filename_component(KELP_HOST ${KELP_HOST_BUILD} ABSOLUTE BASE_DIR ${CMAKE_BINARY_DIR}/..)
set(KELP_FONT_TABLE ${KELP_HOST}/generated/font_table.cpp)
set(KELP_HOST_ICONS ${KELP_HOST}/Kelp.ICN)
if(NOT EXISTS ${KELP_FONT_TABLE} OR NOT EXISTS ${KELP_HOST_ICONS})
  message(FATAL_ERROR "KELP_HOST_BUILD (${KELP_HOST}) must be a native build folder that has "
                      "made generated/font_table.cpp and Kelp.ICN")
endif()

# The program's code without the window, the headless backend (which writes
# PNG files) and icntool.
file(GLOB_RECURSE KELP_WEB_SOURCES CONFIGURE_DEPENDS src/*.cpp)
list(FILTER KELP_WEB_SOURCES EXCLUDE REGEX "/src/main\\.cpp$")
list(FILTER KELP_WEB_SOURCES EXCLUDE REGEX "/src/platform/backend/sdl/")
list(FILTER KELP_WEB_SOURCES EXCLUDE REGEX "/src/platform/backend/(headless_backend|png_writer)\\.cpp$")
list(FILTER KELP_WEB_SOURCES EXCLUDE REGEX "/src/icntool/")
configure_file(src/platform/version.hpp.in ${CMAKE_BINARY_DIR}/generated/platform/version.hpp
               @ONLY)

set(KELP_WEB_DIR ${PROJECT_SOURCE_DIR}/src/platform/backend/web)
add_executable(kelp ${KELP_WEB_SOURCES} ${KELP_FONT_TABLE})
set_target_properties(kelp PROPERTIES SUFFIX .js)
target_include_directories(kelp PRIVATE src ${CMAKE_BINARY_DIR}/generated)
# The program leaves through exceptions (ProgramExit).
target_compile_options(kelp PRIVATE -fexceptions)
# Asyncify turns the program's polling waits into yields to the page;
# the program's own waits (kelp_web_wait) and its fsync (which writes the
# stored folder through) are the places it yields.
set(KELP_WEB_EXPORTS _main _kelp_web_motion _kelp_web_button _kelp_web_key _kelp_web_key_name)
string(REPLACE ";" "," KELP_WEB_EXPORTS "${KELP_WEB_EXPORTS}")
target_link_options(kelp PRIVATE
  -fexceptions
  -sASYNCIFY -sASYNCIFY_IMPORTS=[kelp_web_wait] -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH -sENVIRONMENT=web
  -sFORCE_FILESYSTEM -lidbfs.js
  -sEXPORTED_FUNCTIONS=[${KELP_WEB_EXPORTS}] -sEXPORTED_RUNTIME_METHODS=[FS]
  "SHELL:--js-library ${KELP_WEB_DIR}/web_library.js"
  "SHELL:--pre-js ${KELP_WEB_DIR}/web_storage.js"
  "SHELL:--embed-file ${KELP_HOST_ICONS}@/usr/share/kelp/Kelp.ICN")
set_property(TARGET kelp APPEND PROPERTY LINK_DEPENDS
  ${KELP_WEB_DIR}/web_library.js ${KELP_WEB_DIR}/web_storage.js ${KELP_HOST_ICONS})

# The page beside the program.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${KELP_WEB_DIR}/page/index.html ${CMAKE_BINARY_DIR}/index.html
  DEPENDS ${KELP_WEB_DIR}/page/index.html
  COMMENT "Copying the page")
add_custom_target(kelp_page ALL DEPENDS ${CMAKE_BINARY_DIR}/index.html)

include(cmake/layer_target.cmake)
add_dependencies(kelp kelp_layers)
