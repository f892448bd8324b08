# Fails when libSumtext exports an internal symbol: anything of a detail namespace or of an
# anonymous namespace of the library's own code. Also fails when the public entry points
# are missing, so that an empty symbol table cannot pass.
#
#   cmake -DNM=nm -DLIBRARY=libSumtext.so -P exported_symbols.cmake
execute_process(COMMAND ${NM} -D -C --defined-only ${LIBRARY}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${LIBRARY}: ${errors}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")

set(internal)
foreach(line IN LISTS lines)
  if(line MATCHES "(svNumerals|platform|sumtext)::([A-Za-z_0-9]+::)*detail::" OR
     line MATCHES "(svNumerals|platform|sumtext)::([A-Za-z_0-9]+::)*\\(anonymous namespace\\)" OR
     line MATCHES "_internal::")
    list(APPEND internal "${line}")
  endif()
endforeach()
if(internal)
  list(LENGTH internal count)
  list(JOIN internal "\n  " shown)
  message(FATAL_ERROR "${count} internal symbols are exported:\n  ${shown}")
endif()

foreach(public IN ITEMS
    "svNumerals::TCustomWord::Num2Word(" "svNumerals::TOrdWord::Num2Ord" "svNumerals::TRurWord::Rur2Word"
    "platform::Utf8ToAnsi" "typeinfo for platform::EConvertError" " Register" " SumtextGetVersionInfo")
  string(FIND "${symbols}" "${public}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "'${public}' is not exported")
  endif()
endforeach()
