# Installs the build into an empty staging directory, as a package build does.
# Usage: cmake -DCONFIG=<test config> -DSTAGE=<directory> -P StageInstall.cmake
cmake_minimum_required(VERSION 3.25)
include("${CONFIG}")

# Files left from an earlier run would hide one that is no longer installed.
file(REMOVE_RECURSE "${STAGE}")
set(ENV{DESTDIR} "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cmake --install of ${BUILD_DIR} failed")
endif()
