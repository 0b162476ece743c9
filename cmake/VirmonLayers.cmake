# Each library of src/ is reachable only from the libraries that link it.
#
# Headers are included by their path under src/ ("analysis/model.h"). Instead of putting
# src/ itself on the include path, which would let any folder include any other, each
# library gets an include root of its own in the build tree that holds nothing but a link
# to its folder (build/include/virmon_analysis/analysis -> src/analysis). The root is a
# PUBLIC include directory of the library, so a folder sees the headers of exactly the
# libraries it links, and an include of a higher layer is "No such file or directory".

# virmon_include_root(<target> <folder> [FILES <file>...])
#   <folder> is the path under src/ the headers are spelled with ("design/concrete").
#   Without FILES the whole folder is linked; with FILES only those files of the current
#   source folder are (the shared part of a folder whose subfolders are libraries of their
#   own).
function(virmon_include_root target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "FILES")
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  if(arg_FILES)
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(f IN LISTS arg_FILES)
      file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${f} ${root}/${folder}/${f} SYMBOLIC)
    endforeach()
  else()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
