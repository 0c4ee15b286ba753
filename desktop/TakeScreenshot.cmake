# cmake -DPROGRAM=veyrune -DSTART=WINDOW -DSCRIPT=input.txt -DFORM=NAME -DOUT=picture.png -DWORK=folder
#       -P TakeScreenshot.cmake
# Plays the input script in the headless runner from the start window and keeps the picture of the
# window FORM as it stands when the script ends.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${WORK}/config XDG_DATA_HOME=${WORK}/data
          ${PROGRAM} --headless --start ${START} --input ${SCRIPT} --screenshots ${WORK}/shots
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --headless --input ${SCRIPT} failed (${status})")
endif()
if(NOT EXISTS ${WORK}/shots/${FORM}.png)
  message(FATAL_ERROR "${SCRIPT}: the run ended with no window ${FORM} shown")
endif()
get_filename_component(folder ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
file(COPY_FILE ${WORK}/shots/${FORM}.png ${OUT})
