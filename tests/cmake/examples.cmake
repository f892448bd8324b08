# The C++ examples of README.md and docs/*.md, each made a program that checks what its
# comments say it gives (see examples/extract.py), so the documentation cannot drift from
# the library. An example added to any of these files becomes a test at the next build.
find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_Interpreter_FOUND)
  message(WARNING "Python 3 not found: the documentation's examples are not built")
  return()
endif()

file(GLOB example_docs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md)
set(example_markdown ${PROJECT_SOURCE_DIR}/README.md ${example_docs})
set(example_dir ${CMAKE_CURRENT_BINARY_DIR}/examples)
set(extract ${CMAKE_CURRENT_SOURCE_DIR}/examples/extract.py)
execute_process(
  COMMAND ${Python3_EXECUTABLE} ${extract} ${example_dir} ${example_markdown}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  OUTPUT_VARIABLE example_names
  RESULT_VARIABLE example_status)
if(NOT example_status EQUAL 0)
  message(FATAL_ERROR "The documentation's examples could not be extracted")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${example_markdown} ${extract})

# An example of the UTF-8 API is built as its users build it, with the core's headers alone;
# one that includes a header of the Windows-1251 API, with Sumtext::Sumtext.
foreach(name IN LISTS example_names)
  file(STRINGS ${example_dir}/${name}.cpp compat_includes
       REGEX "#include \"(numerals|ordinals|money|platform|package|sumtext/cp1251_noun)")
  if(compat_includes AND NOT SUMTEXT_COMPAT)
    continue()
  endif()
  add_executable(example_${name} ${example_dir}/${name}.cpp)
  if(compat_includes)
    target_link_libraries(example_${name} PRIVATE Sumtext::Sumtext)
  else()
    target_link_libraries(example_${name} PRIVATE Sumtext::Core)
  endif()
  target_include_directories(example_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/examples)
  # An example may show a value it then leaves alone.
  target_compile_options(example_${name} PRIVATE -Wno-unused-variable -Wno-unused-but-set-variable)
  add_test(NAME Examples.${name} COMMAND example_${name})
endforeach()
