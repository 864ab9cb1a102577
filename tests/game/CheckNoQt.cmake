# Fails unless the given executable is dynamically linked and loads no Qt library.
# Run as: cmake -DEXECUTABLE=<file> -P CheckNoQt.cmake
if(NOT EXISTS "${EXECUTABLE}")
    message(FATAL_ERROR "no executable to inspect: '${EXECUTABLE}'")
endif()
execute_process(COMMAND ldd "${EXECUTABLE}"
    OUTPUT_VARIABLE libraries ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "ldd could not list the libraries of ${EXECUTABLE}: ${errors}")
endif()
# Without the C++ library in the list, ldd did not see the real dependencies.
if(NOT libraries MATCHES "libstdc\\+\\+")
    message(FATAL_ERROR "ldd listed no C++ library for ${EXECUTABLE}:\n${libraries}")
endif()
if(libraries MATCHES "libQt[0-9]*[A-Za-z]*")
    message(FATAL_ERROR "${EXECUTABLE} loads ${CMAKE_MATCH_0}:\n${libraries}")
endif()
message(STATUS "${EXECUTABLE} loads no Qt library")
