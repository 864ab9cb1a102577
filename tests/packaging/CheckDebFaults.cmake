# Repacks the built .deb with one fault each in its control file and expects the field check to
# name the fault: above all, a library's package by a name that this release does not have.
# Usage: cmake -DCONFIG=<test config> -DDEBS=<folder of the built .deb> -DWORK=<scratch directory> -P CheckDebFaults.cmake
cmake_minimum_required(VERSION 3.25)
include("${CONFIG}")
include("${CMAKE_CURRENT_LIST_DIR}/FaultVerdict.cmake")

file(GLOB deb "${DEBS}/${EXECUTABLE}_${VERSION}_*.deb")
list(LENGTH deb count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one ${EXECUTABLE}_${VERSION}_<arch>.deb in ${DEBS}, found: ${deb}")
endif()
execute_process(COMMAND dpkg-deb --field "${deb}" Depends
                OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# Qt Core's package as this release names it (libqt6core6 on Debian 12, libqt6core6t64 on 13).
if(NOT depends MATCHES "(libqt6core6[a-z0-9]*) \\(")
    message(FATAL_ERROR "the built package depends on no Qt Core package: ${depends}")
endif()
set(qt_core "${CMAKE_MATCH_1}")
if(qt_core STREQUAL "libqt6core6")
    set(other_release "libqt6core6t64")
else()
    set(other_release "libqt6core6")
endif()

# case | text of the control file | what it is replaced with | what the check must report
set(cases
    "intact|||"
    "other_release_name|${qt_core} (|${other_release} (|Depends lacks '${qt_core}"
    "unknown_name|${qt_core} (|libqt6core-gone (|Depends names 'libqt6core-gone', which is not installed here"
    "font_dropped|fonts-wine, ||Depends lacks 'fonts-wine'"
    "stale_version|libc6 (>= |libc6 (>= 1|Depends has 'libc6 (>= 1"
    "no_recommends|Recommends: qt6-wayland\n||Recommends is '', not 'qt6-wayland'"
    "other_section|Section: games|Section: misc|Section is 'misc', not 'games'"
)

set(errors "")
file(REMOVE_RECURSE "${WORK}")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 from)
    list(GET fields 2 to)
    list(GET fields 3 report)

    set(tree "${WORK}/${name}/tree")
    file(MAKE_DIRECTORY "${WORK}/${name}")
    execute_process(COMMAND dpkg-deb --raw-extract "${deb}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
    if(NOT from STREQUAL "")
        file(READ "${tree}/DEBIAN/control" control)
        string(REPLACE "${from}" "${to}" changed "${control}")
        if(changed STREQUAL control)
            message(FATAL_ERROR "${name}: '${from}' is not in the control file: the fault was not made")
        endif()
        file(WRITE "${tree}/DEBIAN/control" "${changed}")
    endif()
    set(broken "${WORK}/${name}/${name}.deb")
    execute_process(COMMAND dpkg-deb --root-owner-group -Znone --build "${tree}" "${broken}"
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND "${CMAKE_COMMAND}" -DCONFIG=${CONFIG} -DDEB=${broken} -DWORK=${WORK}/${name}/check
                            -P "${CMAKE_CURRENT_LIST_DIR}/CheckDebFields.cmake"
                    RESULT_VARIABLE failed ERROR_VARIABLE output OUTPUT_QUIET)
    fault_verdict("${name}" "${report}" "${failed}" "${output}" package errors)
endforeach()

if(errors)
    message(FATAL_ERROR "${errors}")
endif()
