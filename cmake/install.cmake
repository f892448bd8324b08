# Installation and the package files: the library, its public headers, a CMake package
# (find_package(Sumtext) gives Sumtext::Core, the UTF-8 core alone, and Sumtext::Sumtext, the
# core with the Windows-1251 API) and the pkg-config modules sumtext and sumtext-compat. Everything is found relative to where it was installed,
# so a tree installed with `cmake --install build --prefix P` can be moved as a whole.
include(CMakePackageConfigHelpers)

set(SUMTEXT_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Sumtext)

install(TARGETS Sumtext SumtextCore EXPORT SumtextTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)

# The public headers are every header of the core's sumtext/ (not its internal/), the
# umbrella header of the Windows-1251 API, package/Sumtext.h, and every header they include,
# followed from file to file. Headers of internal/ folders stay in the source tree, and a
# public header that includes one stops the configuration.
# The source file of an include name: "platform/component.h" is components/component.h, as
# the layers' INCLUDE_AS say; empty when no layer's folder holds it.
function(sumtext_header_file out name)
  set(${out} "" PARENT_SCOPE)
  string(REGEX MATCH "^[^/]+" first "${name}")
  string(REGEX REPLACE "^[^/]+/" "" rest "${name}")
  get_property(includes GLOBAL PROPERTY SUMTEXT_LAYER_INCLUDES)
  foreach(pair IN LISTS includes)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 include_as)
    list(GET pair 1 folder)
    if(include_as STREQUAL first AND EXISTS ${PROJECT_SOURCE_DIR}/${folder}/${rest})
      set(${out} ${PROJECT_SOURCE_DIR}/${folder}/${rest} PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# The include names of the public headers, each followed from file to file.
function(sumtext_public_headers out)
  file(GLOB core_headers RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/sumtext/*.h)
  set(pending ${core_headers})
  if(SUMTEXT_COMPAT)
    list(APPEND pending package/Sumtext.h)
  else()
    list(REMOVE_ITEM pending ${SUMTEXT_COMPAT_BRIDGES})
  endif()
  get_property(includes GLOBAL PROPERTY SUMTEXT_LAYER_INCLUDES)
  string(REGEX REPLACE "=[^;]*" "" prefixes "${includes}")
  list(REMOVE_DUPLICATES prefixes)
  list(JOIN prefixes "|" layer_names)
  set(found)
  set(files)
  while(pending)
    list(POP_FRONT pending name)
    if(name IN_LIST found)
      continue()
    endif()
    list(APPEND found ${name})
    sumtext_header_file(header ${name})
    list(APPEND files ${header})
    file(STRINGS ${header} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${layer_names})/[^\">]+[\">]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]+)[\">].*$" "\\1" included "${line}")
      if(included MATCHES "/internal/")
        message(FATAL_ERROR "The public header ${name} includes the internal header ${included}")
      endif()
      sumtext_header_file(included_file ${included})
      if(included_file)
        list(APPEND pending ${included})
      endif()
    endforeach()
  endwhile()
  # A change to any of them may change the list.
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Two include roots: include/ holds the core's headers as <sumtext/…> and nothing else, and
# include/sumtext-compat/ the Windows-1251 API's under the paths its callers have always
# used ("numerals/words.h", "platform/text.h"), seen only by those who ask for that API.
# SUMTEXT_COMPAT_BRIDGES, headers of the core's folder that serve the Windows-1251 API,
# install with that API.
sumtext_public_headers(public_headers)
foreach(name IN LISTS public_headers)
  sumtext_header_file(header ${name})
  get_filename_component(dir ${name} DIRECTORY)
  if(dir STREQUAL "sumtext" AND NOT name IN_LIST SUMTEXT_COMPAT_BRIDGES)
    set(destination ${CMAKE_INSTALL_INCLUDEDIR}/sumtext)
  else()
    set(destination ${CMAKE_INSTALL_INCLUDEDIR}/sumtext-compat/${dir})
  endif()
  install(FILES ${header} DESTINATION ${destination} COMPONENT development)
endforeach()
install(FILES ${SUMTEXT_GENERATED_INCLUDE_DIR}/sumtext/version.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/sumtext COMPONENT development)

install(EXPORT SumtextTargets
  NAMESPACE Sumtext::
  DESTINATION ${SUMTEXT_CMAKE_DIR}
  COMPONENT development)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/SumtextConfig.cmake.in
  ${PROJECT_BINARY_DIR}/SumtextConfig.cmake
  INSTALL_DESTINATION ${SUMTEXT_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/SumtextConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/SumtextConfig.cmake ${PROJECT_BINARY_DIR}/SumtextConfigVersion.cmake
  DESTINATION ${SUMTEXT_CMAKE_DIR} COMPONENT development)

# pkg-config: the prefix is found from the .pc file's own place.
set(SUMTEXT_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
set(SUMTEXT_PC_PREFIX "\${pcfiledir}")
string(REPLACE "/" ";" pc_dir_parts "${SUMTEXT_PC_DIR}")
foreach(part IN LISTS pc_dir_parts)
  string(APPEND SUMTEXT_PC_PREFIX "/..")
endforeach()
set(SUMTEXT_PC_CFLAGS "")
if(SUMTEXT_STATIC)
  set(SUMTEXT_PC_CFLAGS " -DSUMTEXT_STATIC")
endif()
set(pc_modules sumtext)
if(SUMTEXT_COMPAT)
  list(APPEND pc_modules sumtext-compat)
endif()
foreach(module IN LISTS pc_modules)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${module}.pc.in ${PROJECT_BINARY_DIR}/${module}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${module}.pc DESTINATION ${SUMTEXT_PC_DIR} COMPONENT development)
endforeach()
