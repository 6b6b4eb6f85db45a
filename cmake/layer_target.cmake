# SPDX-License-Identifier: MIT
# The target kelp_layers: the layer rule (cmake/check_layers.cmake), checked
# before anything of src/ is compiled; an include against it stops the build.
file(GLOB_RECURSE KELP_ALL_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp
     ${PROJECT_SOURCE_DIR}/src/*.hpp)
set(KELP_LAYER_STAMP ${CMAKE_BINARY_DIR}/layers.checked)
add_custom_command(
  OUTPUT ${KELP_LAYER_STAMP}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src -DSTAMP=${KELP_LAYER_STAMP}
          -P ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
  DEPENDS ${KELP_ALL_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
  COMMENT "Checking the layer rule")
add_custom_target(kelp_layers DEPENDS ${KELP_LAYER_STAMP})
