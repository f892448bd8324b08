# The version stands in project(VERSION) alone. A header made from it gives the library,
# the package's version resource, the command's --version and the tests the same numbers.
set(SUMTEXT_GENERATED_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include)
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in
  ${SUMTEXT_GENERATED_INCLUDE_DIR}/sumtext/version.h @ONLY)
