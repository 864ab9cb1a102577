# Builds the .deb with CPack and checks its control fields and the tree it installs.
# Usage: cmake -DCONFIG=<test config> -DWORK=<scratch directory> -P CheckDebPackage.cmake
cmake_minimum_required(VERSION 3.25)
include("${CONFIG}")

file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CPACK_COMMAND}" --config "${CPACK_CONFIG}" -G DEB -B "${WORK}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
    message(FATAL_ERROR "cpack -G DEB failed:\n${output}")
endif()
file(GLOB debs "${WORK}/${EXECUTABLE}_${VERSION}_*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
    file(GLOB found "${WORK}/*.deb")
    message(FATAL_ERROR "expected one ${EXECUTABLE}_${VERSION}_<arch>.deb, found: ${found}")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -DCONFIG=${CONFIG} -DDEB=${debs} -DWORK=${WORK}/fields
                        -P "${CMAKE_CURRENT_LIST_DIR}/CheckDebFields.cmake"
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "the control fields of ${debs} are wrong")
endif()

# The package installs the same tree as `cmake --install --prefix /usr`.
execute_process(COMMAND dpkg-deb --extract "${debs}" "${WORK}/root" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${CMAKE_COMMAND}" -DCONFIG=${CONFIG} -DROOT=${WORK}/root -P "${CHECKER}"
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "the tree in ${debs} is wrong")
endif()
