# Makes the .deb of this build with the package's own debian/rules, as dpkg-buildpackage's binary
# step does once the build is done, and checks its control fields and the tree it installs.
# Usage: cmake -DCONFIG=<test config> -DWORK=<scratch directory> -P CheckDebPackage.cmake
cmake_minimum_required(VERSION 3.25)
include("${CONFIG}")

# debhelper works in a tree's debian/ folder and writes the package beside the tree: a copy of
# the folder in the scratch directory keeps the sources untouched (they may be mounted
# read-only). Its build stamp names the package as built, so that dh goes straight to the binary
# steps and never configures this build anew.
file(REMOVE_RECURSE "${WORK}")
set(tree "${WORK}/source")
file(MAKE_DIRECTORY "${tree}")
file(COPY "${SOURCE_DIR}/debian" DESTINATION "${tree}"
     PATTERN ".debhelper" EXCLUDE PATTERN "${EXECUTABLE}" EXCLUDE PATTERN "tmp" EXCLUDE)
file(WRITE "${tree}/debian/debhelper-build-stamp" "${EXECUTABLE}\n")
# The package's control file says no root is needed; dpkg-buildpackage passes that on, the
# rules file run alone is told it here.
execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_RULES_REQUIRES_ROOT=no LC_ALL=C.UTF-8
                        debian/rules binary BUILD_DIR=${BUILD_DIR}
                WORKING_DIRECTORY "${tree}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
    message(FATAL_ERROR "debian/rules binary failed:\n${output}")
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

# The package installs the tree of `cmake --install --prefix /usr` with Debian's documents.
execute_process(COMMAND dpkg-deb --extract "${debs}" "${WORK}/root" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${CMAKE_COMMAND}" -DCONFIG=${CONFIG} -DROOT=${WORK}/root -DPACKAGE=ON -P "${CHECKER}"
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "the tree in ${debs} is wrong")
endif()
