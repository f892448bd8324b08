# Installation and the package files: the library, its public headers under
# include/sumtext/, a CMake package (find_package(Sumtext) gives Sumtext::Sumtext) and
# a pkg-config file (sumtext.pc). Everything is found relative to where it was installed,
# so a tree installed with `cmake --install build --prefix P` can be moved as a whole.
include(CMakePackageConfigHelpers)

set(SUMTEXT_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Sumtext)

install(TARGETS Sumtext EXPORT SumtextTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)

# The public headers are those the umbrella headers reach: package/Sumtext.h, the UTF-8
# front sumtext/sumtext.h and its C twin sumtext/sumtext_c.h, and every header they include,
# followed from file to file. Internal headers that no public one includes stay in the
# source tree.
function(sumtext_public_headers out)
  set(pending)
  foreach(umbrella package/Sumtext.h sumtext/sumtext.h sumtext/sumtext_c.h)
    list(APPEND pending ${PROJECT_SOURCE_DIR}/${umbrella})
  endforeach()
  get_property(layers GLOBAL PROPERTY SUMTEXT_LAYERS)
  list(JOIN layers "|" layer_names)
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
      if(EXISTS ${PROJECT_SOURCE_DIR}/${name})
        list(APPEND pending ${PROJECT_SOURCE_DIR}/${name})
      endif()
    endforeach()
  endwhile()
  # A change to any of them may change the list.
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${found})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# include/sumtext/ is both the root the library's headers include each other from
# ("numerals/words.h") and the home of the UTF-8 front (<sumtext/sumtext.h>, with
# include/ on the path), so the front's folder is the prefix folder itself.
sumtext_public_headers(public_headers)
foreach(header IN LISTS public_headers)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
  get_filename_component(dir ${relative} DIRECTORY)
  if(dir STREQUAL "sumtext")
    set(dir "")
  endif()
  install(FILES ${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/sumtext/${dir} COMPONENT development)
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
configure_file(${CMAKE_CURRENT_LIST_DIR}/sumtext.pc.in ${PROJECT_BINARY_DIR}/sumtext.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/sumtext.pc DESTINATION ${SUMTEXT_PC_DIR} COMPONENT development)
