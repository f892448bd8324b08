# The Python package and the PostgreSQL extension as suites of this build's tests, labelled
# `python` and `postgres` (ctest -L python). Each is skipped, with the reason in its output,
# where its tools are missing; a sanitized library cannot be loaded into an interpreter or a
# server that is not built with the sanitizer, so those builds skip them too.
set(fronts_dir ${CMAKE_CURRENT_SOURCE_DIR}/fronts)
if(SUMTEXT_SANITIZE)
  set(fronts_skip "the library is built with -fsanitize=${SUMTEXT_SANITIZE}")
elseif(CMAKE_CROSSCOMPILING)
  set(fronts_skip "the library is built for ${CMAKE_SYSTEM_PROCESSOR}")
else()
  set(fronts_skip "")
endif()
if(fronts_skip)
  message(STATUS "Python.Tests and Postgres.Regression will be skipped: ${fronts_skip}")
endif()

set(python_skip "${fronts_skip}")
if(SUMTEXT_STATIC AND NOT python_skip)
  set(python_skip "the library is static, and the Python package links the shared one")
endif()

add_test(NAME Python.Tests
  COMMAND bash ${fronts_dir}/python.sh ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/python $<TARGET_FILE_DIR:Sumtext>
          ${CMAKE_CURRENT_BINARY_DIR}/parity_test "${python_skip}")
add_test(NAME Postgres.Regression
  COMMAND bash ${fronts_dir}/postgres.sh ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/postgres "${fronts_skip}")
set_tests_properties(Python.Tests PROPERTIES LABELS python SKIP_RETURN_CODE 77)
set_tests_properties(Postgres.Regression PROPERTIES LABELS postgres SKIP_RETURN_CODE 77)
