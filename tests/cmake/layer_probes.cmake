# The layers keep to their order: each probe is a one-line source that includes a header,
# compiled as a layer's own sources are, with that layer's include path. A header of a
# layer above, or of the command, must not be found; the last probe shows that the
# layers below are.
set(probe_dir ${CMAKE_CURRENT_BINARY_DIR}/layer_probes)

function(layer_probe layer header expectation)
  string(MAKE_C_IDENTIFIER "${layer}_includes_${header}" name)
  set(source ${probe_dir}/${name}.cpp)
  file(WRITE ${source}.in "#include \"${header}\"\n")
  configure_file(${source}.in ${source} COPYONLY)
  add_library(probe_${name} OBJECT EXCLUDE_FROM_ALL ${source})
  target_link_libraries(probe_${name} PRIVATE sumtext_${layer})
  set(test Layers.${layer}_includes_${header})
  add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target probe_${name})
  # Probes build in the one build tree, so they take turns.
  set_tests_properties(${test} PROPERTIES RESOURCE_LOCK build_tree)
  if(expectation STREQUAL "not_found")
    string(REPLACE "." "\\." pattern "${header}")
    set_tests_properties(${test} PROPERTIES
      PASS_REGULAR_EXPRESSION "${pattern}'?:? (No such file or directory|file not found)")
  endif()
endfunction()

layer_probe(platform numerals/words.h not_found)
layer_probe(platform cli/options.h not_found)
layer_probe(numerals ordinals/ordinals.h not_found)
layer_probe(numerals money/money.h not_found)
layer_probe(numerals cli/options.h not_found)
layer_probe(ordinals money/money.h not_found)
layer_probe(money ordinals/ordinals.h not_found)
layer_probe(money package/package_info.h not_found)
layer_probe(package cli/options.h not_found)
layer_probe(package money/money.h found)
