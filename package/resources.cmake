# The package's resources: every package/*.bmp goes into the library as a byte array, named
# after its file in capitals (package/tword.bmp is the resource "TWORD"). The bytes are
# turned into C++ at build time, so editing a picture rebuilds only that one source.
file(GLOB SUMTEXT_RESOURCE_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.bmp)
set(SUMTEXT_RESOURCES_CPP ${CMAKE_CURRENT_BINARY_DIR}/package/embedded_resources.cpp)
# The list goes to the script as one argument, its items separated by '|'.
string(REPLACE ";" "|" sumtext_resource_arg "${SUMTEXT_RESOURCE_FILES}")
add_custom_command(
  OUTPUT ${SUMTEXT_RESOURCES_CPP}
  COMMAND ${CMAKE_COMMAND} "-DINPUTS=${sumtext_resource_arg}" "-DOUTPUT=${SUMTEXT_RESOURCES_CPP}"
          -P ${CMAKE_CURRENT_LIST_DIR}/embed_resources.cmake
  DEPENDS ${SUMTEXT_RESOURCE_FILES} ${CMAKE_CURRENT_LIST_DIR}/embed_resources.cmake
  COMMENT "Embedding the package resources"
  VERBATIM)
target_sources(sumtext_package PRIVATE ${SUMTEXT_RESOURCES_CPP})
