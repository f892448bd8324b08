# The library's layers. Each layer is its own target whose include path holds its own
# headers and those of the layers it is allowed to use, and nothing else: a header of a
# layer above, or of the command, is simply not found, so a wrong include fails to build.
#
#   sumtext_layer(ordinals DEPENDS numerals SEES numerals/internal/writers.h)
#       # ordinals/*.cpp may include "numerals/…", "platform/…" and, of numerals' internal
#       # headers, "numerals/internal/writers.h"
#   sumtext_layer(sumtext DEPENDS money ordinals SEES numerals)
#       # sumtext/*.cpp may include every header of numerals/internal/
#   sumtext_layer(export FOLDER sumtext FILES export.h)
#       # a layer made of some of a folder's files; another layer takes the rest (EXCLUDE)
#   sumtext_layer(components INCLUDE_AS platform DEPENDS platform)
#       # components/component.h is included as "platform/component.h", the path its
#       # callers have always used
#   sumtext_combine_layers(Sumtext)            # every layer's objects in the one library
#
# A layer's include root is a directory of the build tree holding, under the folder's name,
# a symbolic link to each of the layer's headers. A folder's internal/ subfolder is never
# among them: its headers are seen by the folder's own layers and by the layers that name the
# folder, or the header, after SEES, through a second root, and by nothing that links
# Sumtext::Sumtext. Every .cpp and .h of the folder belongs to its layer, so files added
# later join it without an edit here.

set(SUMTEXT_LAYER_ROOT ${PROJECT_BINARY_DIR}/layers)

# Files of folder matching the FILES patterns (all when none are given) and none of the
# EXCLUDE patterns.
function(sumtext_layer_files out folder extension)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "FILES;EXCLUDE")
  if(NOT arg_FILES)
    set(arg_FILES "*")
  endif()
  set(found)
  foreach(pattern IN LISTS arg_FILES)
    file(GLOB matched CONFIGURE_DEPENDS ${folder}/${pattern})
    list(FILTER matched INCLUDE REGEX "\\.${extension}$")
    list(APPEND found ${matched})
  endforeach()
  foreach(pattern IN LISTS arg_EXCLUDE)
    file(GLOB matched ${folder}/${pattern})
    if(matched)
      list(REMOVE_ITEM found ${matched})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The root through which a folder's internal/ headers are seen, as include_as/internal/…,
# made once per folder.
function(sumtext_internal_root out folder_name include_as)
  set(root ${SUMTEXT_LAYER_ROOT}/internal/${folder_name})
  set(folder ${PROJECT_SOURCE_DIR}/${folder_name}/internal)
  if(IS_DIRECTORY ${folder} AND NOT EXISTS ${root}/${include_as}/internal)
    file(MAKE_DIRECTORY ${root}/${include_as})
    file(CREATE_LINK ${folder} ${root}/${include_as}/internal SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

function(sumtext_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;INCLUDE_AS" "DEPENDS;SEES;FILES;EXCLUDE")
  if(NOT arg_FOLDER)
    set(arg_FOLDER ${name})
  endif()
  if(NOT arg_INCLUDE_AS)
    set(arg_INCLUDE_AS ${arg_FOLDER})
  endif()
  set(folder ${PROJECT_SOURCE_DIR}/${arg_FOLDER})
  if(NOT IS_DIRECTORY ${folder})
    return()
  endif()
  set(target sumtext_${name})
  sumtext_layer_files(sources ${folder} cpp FILES ${arg_FILES} EXCLUDE ${arg_EXCLUDE})
  sumtext_layer_files(headers ${folder} h FILES ${arg_FILES} EXCLUDE ${arg_EXCLUDE})
  file(GLOB internal_headers CONFIGURE_DEPENDS ${folder}/internal/*.h)

  # The public root: a link to each header, made anew so that a header moved or removed
  # since the last configuration is gone from it.
  set(root ${SUMTEXT_LAYER_ROOT}/${name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${arg_INCLUDE_AS})
  foreach(header IN LISTS headers)
    get_filename_component(file_name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${arg_INCLUDE_AS}/${file_name} SYMBOLIC)
  endforeach()

  set(deps)
  foreach(dep IN LISTS arg_DEPENDS)
    if(TARGET sumtext_${dep})
      list(APPEND deps sumtext_${dep})
    endif()
  endforeach()
  # The folder's own internals, and those it may see: a folder's whole internal/, or single
  # internal headers through a root of the layer's own.
  set(internal_roots)
  set(seen_files)
  sumtext_internal_root(internal_root ${arg_FOLDER} ${arg_INCLUDE_AS})
  list(APPEND internal_roots ${internal_root})
  foreach(seen IN LISTS arg_SEES)
    if(seen MATCHES "/")
      list(APPEND seen_files ${seen})
    else()
      sumtext_internal_root(internal_root ${seen} ${seen})
      list(APPEND internal_roots ${internal_root})
    endif()
  endforeach()
  if(seen_files)
    set(files_root ${SUMTEXT_LAYER_ROOT}/seen/${name})
    file(REMOVE_RECURSE ${files_root})
    foreach(seen IN LISTS seen_files)
      get_filename_component(seen_dir ${files_root}/${seen} DIRECTORY)
      file(MAKE_DIRECTORY ${seen_dir})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${seen} ${files_root}/${seen} SYMBOLIC)
    endforeach()
    list(APPEND internal_roots ${files_root})
  endif()

  if(sources)
    # Internal to libSumtext: link Sumtext::Sumtext, never a layer.
    add_library(${target} OBJECT ${sources} ${headers} ${internal_headers})
    set_target_properties(${target} PROPERTIES
      CXX_VISIBILITY_PRESET hidden
      VISIBILITY_INLINES_HIDDEN ON
      POSITION_INDEPENDENT_CODE ON)
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
    target_include_directories(${target} PRIVATE ${internal_roots})
    target_compile_definitions(${target} PRIVATE SUMTEXT_BUILDING)
    target_link_libraries(${target} PUBLIC ${deps})
    if(SUMTEXT_STATIC)
      target_compile_definitions(${target} PUBLIC SUMTEXT_STATIC)
    endif()
    set_property(GLOBAL APPEND PROPERTY SUMTEXT_OBJECT_LAYERS ${target})
    set_target_properties(${target} PROPERTIES SUMTEXT_INTERNAL_ROOTS "${internal_roots}")
  else()
    # Headers alone: the layer still has its place in the order.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${root}>)
    target_link_libraries(${target} INTERFACE ${deps})
  endif()
  set_property(GLOBAL APPEND PROPERTY SUMTEXT_LAYERS ${name})
  set_property(GLOBAL APPEND PROPERTY SUMTEXT_LAYER_FOLDERS ${arg_FOLDER})
  # How an include path's first folder maps to the source folder: "platform=components".
  set_property(GLOBAL APPEND PROPERTY SUMTEXT_LAYER_INCLUDES "${arg_INCLUDE_AS}=${arg_FOLDER}")
  set_property(GLOBAL APPEND PROPERTY SUMTEXT_PUBLIC_ROOTS ${root})
endfunction()

# The objects of every layer, in the order the layers were declared, and the public roots
# of every layer as the library's include path in the build tree.
function(sumtext_combine_layers target)
  get_property(layers GLOBAL PROPERTY SUMTEXT_OBJECT_LAYERS)
  foreach(layer IN LISTS layers)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${layer}>)
  endforeach()
  get_property(roots GLOBAL PROPERTY SUMTEXT_PUBLIC_ROOTS)
  foreach(root IN LISTS roots)
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
  endforeach()
endfunction()

# Headers that must stand on the given layers alone: each is compiled on its own with only
# those layers' include path, so a header that reaches a layer left out fails the build.
#
#   sumtext_header_check(core LAYERS platform numerals HEADERS numerals/cardinal.h)
function(sumtext_header_check name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LAYERS;HEADERS")
  set(dir ${PROJECT_BINARY_DIR}/header_checks/${name})
  set(sources)
  foreach(header IN LISTS arg_HEADERS)
    string(MAKE_C_IDENTIFIER "${header}" stem)
    set(source ${dir}/${stem}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
    list(APPEND sources ${source})
  endforeach()
  set(roots)
  foreach(layer IN LISTS arg_LAYERS)
    list(APPEND roots ${SUMTEXT_LAYER_ROOT}/${layer})
  endforeach()
  add_library(sumtext_header_check_${name} OBJECT ${sources})
  target_compile_features(sumtext_header_check_${name} PRIVATE cxx_std_20)
  target_include_directories(sumtext_header_check_${name} PRIVATE ${roots})
endfunction()
