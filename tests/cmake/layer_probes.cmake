# The layers keep to their order: each probe is a one-line source that includes a header,
# compiled as a layer's own sources are, with that layer's include path, or as a program
# that links Sumtext::Sumtext. A header of a layer above, of the command, of the component
# model from the runtime below it, or of an internal/ folder the layer may not see must not
# be found; the probes marked "found" show that what a layer may use is.
set(probe_dir ${CMAKE_CURRENT_BINARY_DIR}/layer_probes)

# A probe named Layers.<who>_includes_<header>: the object target probe_<id>, built by the
# test, whose one source includes the header and which links what the caller then adds.
function(probe who header expectation out)
  string(MAKE_C_IDENTIFIER "${who}_includes_${header}" id)
  set(source ${probe_dir}/${id}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
  add_library(probe_${id} OBJECT EXCLUDE_FROM_ALL ${source})
  set(test Layers.${who}_includes_${header})
  add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target probe_${id})
  # Probes build in the one build tree, so they take turns.
  set_tests_properties(${test} PROPERTIES RESOURCE_LOCK build_tree)
  if(expectation STREQUAL "not_found")
    string(REPLACE "." "\\." pattern "${header}")
    set_tests_properties(${test} PROPERTIES
      PASS_REGULAR_EXPRESSION "${pattern}'?:? (No such file or directory|file not found)")
  endif()
  set(${out} probe_${id} PARENT_SCOPE)
endfunction()

# As a source of the layer: its include path and the internal headers it may see.
function(layer_probe layer header expectation)
  probe(${layer} ${header} ${expectation} target)
  target_link_libraries(${target} PRIVATE sumtext_${layer})
  get_target_property(internal_roots sumtext_${layer} SUMTEXT_INTERNAL_ROOTS)
  if(internal_roots)
    target_include_directories(${target} PRIVATE ${internal_roots})
  endif()
endfunction()

# As a program that links the library, with both APIs or with the core's alone.
function(consumer_probe header expectation)
  probe(consumer ${header} ${expectation} target)
  target_link_libraries(${target} PRIVATE Sumtext::Sumtext)
endfunction()
function(core_consumer_probe header expectation)
  probe(core_consumer ${header} ${expectation} target)
  target_link_libraries(${target} PRIVATE Sumtext::Core)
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
# The core's sources below the Windows-1251 API stand without it.
layer_probe(core platform/text.h not_found)
layer_probe(core numerals/words.h not_found)
layer_probe(core numerals/nouns.h not_found)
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
layer_probe(ordinals sumtext/internal/date_reader.h found)
layer_probe(numerals sumtext/internal/agreement.h found)
layer_probe(numerals sumtext/internal/date_reader.h not_found)
layer_probe(ordinals sumtext/internal/word_tables.h not_found)
layer_probe(money sumtext/internal/ordinal_words.h not_found)
layer_probe(money sumtext/internal/amount.h found)
layer_probe(platform sumtext/internal/number_mask.h found)
layer_probe(platform sumtext/internal/currency_table.h not_found)
layer_probe(ordinals sumtext/internal/currency_table.h not_found)
layer_probe(ordinals sumtext/internal/convert.h not_found)
# The UTF-8 conversions write with the core's writers, not the Windows-1251 API's.
layer_probe(sumtext ordinals/internal/ordinal_forms.h not_found)
layer_probe(sumtext numerals/internal/word_tables.h not_found)
layer_probe(sumtext sumtext/internal/words_writer.h found)
consumer_probe(numerals/internal/writers.h not_found)
consumer_probe(platform/internal/format_parts.h not_found)
consumer_probe(sumtext/internal/convert.h not_found)
consumer_probe(numerals/words.h found)
# A program of the core sees the core's headers and no others.
core_consumer_probe(sumtext/parse.h found)
core_consumer_probe(numerals/words.h not_found)
core_consumer_probe(platform/text.h not_found)
# The command is a front of the core: a source of it sees the core's headers and the two tables
# of data it lists, and no header of the Windows-1251 API.
function(command_probe header expectation)
  probe(command ${header} ${expectation} target)
  target_link_libraries(${target} PRIVATE Sumtext::Core)
  target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:sumtext_cli,INCLUDE_DIRECTORIES>)
endfunction()
if(TARGET sumtext_cli)
  command_probe(cli/options.h found)
  command_probe(sumtext/internal/noun_table.h found)
  command_probe(sumtext/internal/convert.h not_found)
  command_probe(numerals/words.h not_found)
  command_probe(platform/text.h not_found)
  command_probe(money/currency.h not_found)
endif()
