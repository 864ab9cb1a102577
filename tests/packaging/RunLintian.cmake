# Runs lintian on the .deb that CheckDebPackage.cmake built: it fails on any error or warning, and
# prints every tag, the informational ones too.
# Usage: cmake -DCONFIG=<test config> -DWORK=<its scratch directory> -DLINTIAN=<lintian> -P RunLintian.cmake
cmake_minimum_required(VERSION 3.25)
include("${CONFIG}")

file(GLOB debs "${WORK}/${EXECUTABLE}_${VERSION}_*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one ${EXECUTABLE}_${VERSION}_<arch>.deb in ${WORK}, found: ${debs}")
endif()
execute_process(COMMAND "${LINTIAN}" --fail-on error,warning --display-info "${debs}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(failed)
    message(FATAL_ERROR "lintian finds errors or warnings in ${debs}")
endif()
