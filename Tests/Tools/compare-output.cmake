# Runs TOOL on SAMPLE, at the default limit and at a limit of 61, and compares what it says and its exit codes with
# EXPECTED.
execute_process(COMMAND ${TOOL} ${SAMPLE} OUTPUT_VARIABLE over60 RESULT_VARIABLE rc60)
execute_process(COMMAND ${TOOL} --limit 61 ${SAMPLE} OUTPUT_VARIABLE over61 RESULT_VARIABLE rc61)
set(actual "${over60}exit ${rc60}\n${over61}exit ${rc61}\n")
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "The check said:\n${actual}\nwhere it should say:\n${expected}")
endif()
