# Fails when libSumtext exports an internal symbol: anything of a detail namespace or of an
# anonymous namespace of the library's own code. Also fails when the public entry points
# are missing, so that an empty symbol table cannot pass.
#
#   cmake -DNM=nm -DLIBRARY=libSumtext.so -DCOMPAT=ON -P exported_symbols.cmake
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

# The core's entry points always; the Windows-1251 API's where it is built (COMPAT), and none
# of its names where it is not.
set(public_names "sumtext::cardinal_to(" "sumtext::money[abi:cxx11](" " sumtext_cardinal")
if(COMPAT)
  list(APPEND public_names "svNumerals::TCustomWord::Num2Word(" "svNumerals::TOrdWord::Num2Ord"
       "svNumerals::TRurWord::Rur2Word" "platform::Utf8ToAnsi" "typeinfo for platform::EConvertError" " Register"
       " SumtextGetVersionInfo")
elseif(symbols MATCHES "(svNumerals|platform)::")
  message(FATAL_ERROR "The core alone exports a name of the Windows-1251 API: ${CMAKE_MATCH_0}")
endif()
foreach(public IN LISTS public_names)
  string(FIND "${symbols}" "${public}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "'${public}' is not exported")
  endif()
endforeach()
