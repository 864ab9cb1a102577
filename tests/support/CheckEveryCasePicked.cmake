# Fails if the test program has a case that none of the patterns picks, or no case at all.
# Run as: cmake -DPROGRAM=<file> -DPICKED=<pattern>:<pattern>... -P CheckEveryCasePicked.cmake
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE every COMMAND_ERROR_IS_FATAL ANY)
if(NOT every MATCHES "\n  [A-Za-z]")
    message(FATAL_ERROR "${PROGRAM} lists no case:\n${every}")
endif()
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests "--gtest_filter=-${PICKED}"
                OUTPUT_VARIABLE left COMMAND_ERROR_IS_FATAL ANY)
if(left MATCHES "\n  [A-Za-z]")
    message(FATAL_ERROR "nothing picks these cases of ${PROGRAM}:\n${left}")
endif()
message(STATUS "every case of ${PROGRAM} is picked")
