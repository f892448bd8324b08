# The layers keep to their order: each probe is a one-line source that includes a header,
# compiled as a layer's own sources are, with that layer's include path, or as a program
# that links Sumtext::Sumtext. A header of a layer above, of the command, of the component
# model from the runtime below it, or of an internal/ folder the layer may not see must not
# be found; the probes marked "found" show that what a layer may use is.
set(probe_dir ${CMAKE_CURRENT_BINARY_DIR}/layer_probes)

function(probe_test name target header expectation)
  set(test Layers.${name})
  add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target ${target})
  # Probes build in the one build tree, so they take turns.
  set_tests_properties(${test} PROPERTIES RESOURCE_LOCK build_tree)
  if(expectation STREQUAL "not_found")
    string(REPLACE "." "\\." pattern "${header}")
    set_tests_properties(${test} PROPERTIES
      PASS_REGULAR_EXPRESSION "${pattern}'?:? (No such file or directory|file not found)")
  endif()
endfunction()

function(probe_source out name header)
  set(source ${probe_dir}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
  set(${out} ${source} PARENT_SCOPE)
endfunction()

function(layer_probe layer header expectation)
  string(MAKE_C_IDENTIFIER "${layer}_includes_${header}" id)
  probe_source(source ${id} ${header})
  set(target probe_${id})
  add_library(${target} OBJECT EXCLUDE_FROM_ALL ${source})
  target_link_libraries(${target} PRIVATE sumtext_${layer})
  get_target_property(internal_roots sumtext_${layer} SUMTEXT_INTERNAL_ROOTS)
  if(internal_roots)
    target_include_directories(${target} PRIVATE ${internal_roots})
  endif()
  probe_test(${layer}_includes_${header} ${target} ${header} ${expectation})
endfunction()

function(consumer_probe header expectation)
  string(MAKE_C_IDENTIFIER "consumer_includes_${header}" id)
  probe_source(source ${id} ${header})
  add_library(probe_${id} OBJECT EXCLUDE_FROM_ALL ${source})
  target_link_libraries(probe_${id} PRIVATE Sumtext::Sumtext)
  probe_test(consumer_includes_${header} probe_${id} ${header} ${expectation})
endfunction()

# Layers above.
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
# The runtime does not reach the component model; the component model stands on the runtime.
layer_probe(platform platform/component.h not_found)
layer_probe(platform platform/properties.h not_found)
layer_probe(components platform/format.h found)
# Internal folders: seen by their own folder and by the layers that may use them, by no one
# else, and not by programs that link the library.
layer_probe(ordinals numerals/internal/writers.h found)
layer_probe(money numerals/internal/writers.h found)
layer_probe(ordinals numerals/internal/word_tables.h not_found)
layer_probe(money numerals/internal/agreement.h not_found)
layer_probe(package numerals/internal/writers.h not_found)
layer_probe(package money/internal/currency_nouns.h not_found)
layer_probe(numerals platform/internal/format_parts.h not_found)
layer_probe(money ordinals/internal/ordinal_forms.h not_found)
consumer_probe(numerals/internal/writers.h not_found)
consumer_probe(platform/internal/format_parts.h not_found)
consumer_probe(sumtext/internal/convert.h not_found)
consumer_probe(numerals/words.h found)
