# ballsort_add_subdirectories(DIR ...): adds the listed folders of the current folder, in order.
# A listed folder without its CMakeLists.txt stops the configure, so no part of the game or of
# its tests can drop out of the build unnoticed.
function(ballsort_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE} lists the folder '${dir}', "
        "but ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt does not exist")
    endif()
    add_subdirectory(${dir})
  endforeach()
endfunction()
