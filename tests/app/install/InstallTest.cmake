# Installs BUILD_DIR under WORK_DIR/prefix and checks that the installed programs find the
# installed resources by their own location, with no option naming them.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/elsewhere" "${WORK_DIR}/home")
set(prefix "${WORK_DIR}/prefix")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
  OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

foreach(file IN ITEMS bin/ballsort bin/ballsort-cli share/ballsort/resources/levels.json
    share/ballsort/resources/tr.json share/applications/ballsort.desktop
    share/icons/hicolor/16x16/apps/ballsort.png share/icons/hicolor/256x256/apps/ballsort.png)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# The installed players' data goes to the work folder, never to the real home.
set(env "${CMAKE_COMMAND}" -E env --unset=BALLSORT_RESOURCES "HOME=${WORK_DIR}/home"
  "XDG_DATA_HOME=${WORK_DIR}/home")

# The game itself draws a level's board from the installed sprites and fonts.
execute_process(COMMAND ${env} "${prefix}/bin/ballsort" --level 3 --screenshot "${WORK_DIR}/shot.png" --frames 30
  WORKING_DIRECTORY "${WORK_DIR}/elsewhere" OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT EXISTS "${WORK_DIR}/shot.png")
  message(FATAL_ERROR "installed ballsort failed (${rc}): ${out}${err}")
endif()

# A catalogue of one recipe, unlike the source tree's: the tool reads it only if it looks beside itself.
file(WRITE "${prefix}/share/ballsort/resources/levels.json"
  "[{\"colors\": 7, \"emptyTubes\": 3, \"randSeed\": 4242, \"bestMoveCount\": 99}]\n")
execute_process(COMMAND ${env} "${prefix}/bin/ballsort-cli" level 0 WORKING_DIRECTORY "${WORK_DIR}/elsewhere"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "colors 7, emptyTubes 3")
  message(FATAL_ERROR "installed ballsort-cli did not read the installed catalogue (${rc}): ${out}${err}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
