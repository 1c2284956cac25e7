# Runs a fuzz target's replay with TMPDIR set to an empty folder and fails when the run leaves
# anything there. cmake -DTARGET=<program> -DFOLDER=<scratch folder> -P leaves_no_folder.cmake
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER}/corpus ${FOLDER}/tmp)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${FOLDER}/tmp ${TARGET} ${FOLDER}/corpus
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TARGET} ended with ${status}")
endif()
file(GLOB left ${FOLDER}/tmp/*)
if(left)
  message(FATAL_ERROR "${TARGET} left ${left}")
endif()
