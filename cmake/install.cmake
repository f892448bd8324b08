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
function(sumtext_public_headers out)
  file(GLOB pending ${PROJECT_SOURCE_DIR}/sumtext/*.h)
  list(APPEND pending ${PROJECT_SOURCE_DIR}/package/Sumtext.h)
  get_property(folders GLOBAL PROPERTY SUMTEXT_LAYER_FOLDERS)
  list(REMOVE_DUPLICATES folders)
  list(JOIN folders "|" layer_names)
  set(found)
  while(pending)
    list(POP_FRONT pending header)
    if(header IN_LIST found)
      continue()
    endif()
    list(APPEND found ${header})
    file(STRINGS ${header} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${layer_names})/[^\">]+[\">]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]+)[\">].*$" "\\1" name "${line}")
      if(name MATCHES "/internal/")
        file(RELATIVE_PATH includer ${PROJECT_SOURCE_DIR} ${header})
        message(FATAL_ERROR "The public header ${includer} includes the internal header ${name}")
      endif()
      if(EXISTS ${PROJECT_SOURCE_DIR}/${name})
        list(APPEND pending ${PROJECT_SOURCE_DIR}/${name})
      endif()
    endforeach()
  endwhile()
  # A change to any of them may change the list.
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${found})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Two include roots: include/ holds the core's headers as <sumtext/…> and nothing else, and
# include/sumtext-compat/ the Windows-1251 API's under the paths its callers have always
# used ("numerals/words.h", "platform/text.h"), seen only by those who ask for that API.
# SUMTEXT_COMPAT_BRIDGES, headers of the core's folder that serve the Windows-1251 API,
# install with that API.
sumtext_public_headers(public_headers)
foreach(header IN LISTS public_headers)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
  get_filename_component(dir ${relative} DIRECTORY)
  if(dir STREQUAL "sumtext" AND NOT relative IN_LIST SUMTEXT_COMPAT_BRIDGES)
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
foreach(module sumtext sumtext-compat)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${module}.pc.in ${PROJECT_BINARY_DIR}/${module}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${module}.pc DESTINATION ${SUMTEXT_PC_DIR} COMPONENT development)
endforeach()
