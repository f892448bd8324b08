# Writes a C++ source holding the bytes of each input file and a table of them by name.
#
#   cmake -DINPUTS="a.bmp|b.bmp" -DOUTPUT=embedded_resources.cpp -P embed_resources.cmake
#
# A resource is named after its file without the extension, in capitals. The generated file
# defines svNumerals::detail::EmbeddedResources() (see package/internal/resources.h).
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED OUTPUT)
  message(FATAL_ERROR "embed_resources: OUTPUT is not set")
endif()
string(REPLACE "|" ";" inputs "${INPUTS}")

# Sixteen bytes a line: fifteen with their separators, and the last one's comma.
string(REPEAT "0x[0-9a-f][0-9a-f], " 15 line_of_bytes)
string(APPEND line_of_bytes "0x[0-9a-f][0-9a-f],")

set(arrays "")
set(entries "")
set(count 0)
foreach(input IN LISTS inputs)
  get_filename_component(stem "${input}" NAME_WE)
  string(TOUPPER "${stem}" name)
  string(MAKE_C_IDENTIFIER "${name}" ident)
  file(READ "${input}" hex HEX)
  if(hex STREQUAL "")
    message(FATAL_ERROR "embed_resources: ${input} is empty")
  endif()
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1, " bytes "${hex}")
  string(REGEX REPLACE "(${line_of_bytes}) " "\\1\n    " bytes "${bytes}")
  string(STRIP "${bytes}" bytes)
  string(APPEND arrays "constexpr unsigned char k${ident}[] = {\n    ${bytes}\n};\n\n")
  string(APPEND entries "    SumtextResource{\"${name}\", k${ident}, sizeof k${ident}},\n")
  math(EXPR count "${count} + 1")
endforeach()

file(WRITE "${OUTPUT}" "// Generated from the package's resource files at build time; edit those instead.
#include \"package/internal/resources.h\"

#include <array>

namespace svNumerals::detail {
namespace {

${arrays}constexpr std::array<SumtextResource, ${count}> kResources = {
${entries}};

}  // namespace

std::span<const SumtextResource> EmbeddedResources() noexcept { return kResources; }

}  // namespace svNumerals::detail
")
