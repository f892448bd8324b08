# The library's layers. Each source folder is its own target whose include path holds that
# folder and the folders it is allowed to use, and nothing else: a header of a layer above,
# or of the command, is simply not found, so a wrong include fails to build.
#
#   sumtext_layer(ordinals DEPENDS numerals)   # ordinals/*.cpp may include "numerals/…", "platform/…"
#   sumtext_combine_layers(Sumtext)            # every layer's objects in the one library
#
# A layer's include root is a directory of the build tree that holds one symbolic link, named
# after the folder, to the folder itself; every .cpp and .h of the folder belongs to the
# layer, so files added later join it without an edit here.

set(SUMTEXT_LAYER_ROOT ${PROJECT_BINARY_DIR}/layers)

function(sumtext_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS")
  set(folder ${PROJECT_SOURCE_DIR}/${name})
  if(NOT IS_DIRECTORY ${folder})
    return()
  endif()
  set(target sumtext_${name})
  set(root ${SUMTEXT_LAYER_ROOT}/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)

  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
  set(deps)
  foreach(dep IN LISTS arg_DEPENDS)
    if(TARGET sumtext_${dep})
      list(APPEND deps sumtext_${dep})
    endif()
  endforeach()

  if(sources)
    # Internal to libSumtext: link Sumtext::Sumtext, never a layer.
    add_library(${target} OBJECT ${sources} ${headers})
    set_target_properties(${target} PROPERTIES
      CXX_VISIBILITY_PRESET hidden
      VISIBILITY_INLINES_HIDDEN ON
      POSITION_INDEPENDENT_CODE ON)
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
    target_link_libraries(${target} PUBLIC ${deps})
    if(SUMTEXT_STATIC)
      target_compile_definitions(${target} PUBLIC SUMTEXT_STATIC)
    endif()
    set_property(GLOBAL APPEND PROPERTY SUMTEXT_OBJECT_LAYERS ${target})
  else()
    # Headers alone: the layer still has its place in the order.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${root}>)
    target_link_libraries(${target} INTERFACE ${deps})
  endif()
  set_property(GLOBAL APPEND PROPERTY SUMTEXT_LAYERS ${name})
endfunction()

# The objects of every layer, in the order the layers were declared.
function(sumtext_combine_layers target)
  get_property(layers GLOBAL PROPERTY SUMTEXT_OBJECT_LAYERS)
  foreach(layer IN LISTS layers)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${layer}>)
  endforeach()
endfunction()
