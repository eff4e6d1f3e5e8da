# zv_layer_headers(target layer)
#   Gives target the headers of src/<layer> and no others, still included as "<layer>/file.h".
#   The build tree holds one folder per layer with a single link, named after the layer, to
#   src/<layer>; that folder is the target's include directory. A layer sees the headers of the
#   layers it links and no more, so an include of a higher layer fails to compile.
function(zv_layer_headers target layer)
  set(root "${PROJECT_BINARY_DIR}/layers/${layer}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${layer}" "${root}/${layer}" SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()
