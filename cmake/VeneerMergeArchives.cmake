# Runs ar with an MRI script (cmake -DAR=... -DSCRIPT=... -P this file): a build step cannot redirect
# standard input portably, execute_process can.
execute_process(COMMAND ${AR} -M INPUT_FILE ${SCRIPT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ar -M ${SCRIPT} failed: ${status}")
endif()
