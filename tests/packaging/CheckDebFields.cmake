# Checks the control fields of a .deb: its name, version, section, maintainer, what it recommends,
# and its dependencies by the names of the release it is built on.
# Usage: cmake -DCONFIG=<test config> -DDEB=<the .deb> -DWORK=<scratch directory> -P CheckDebFields.cmake
cmake_minimum_required(VERSION 3.25)
include("${CONFIG}")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND dpkg-deb --extract "${DEB}" "${WORK}/root" COMMAND_ERROR_IS_FATAL ANY)

set(errors "")
function(field name out)
    execute_process(COMMAND dpkg-deb --field "${DEB}" "${name}"
                    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# field | value it must have
set(fields
    "Package|${EXECUTABLE}"
    "Version|${VERSION}"
    "Section|games"
    "Maintainer|Zalvora developers <developers@example.org>"
    "Recommends|qt6-wayland"
)
foreach(entry IN LISTS fields)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 name)
    list(GET entry 1 wanted)
    field("${name}" value)
    if(NOT value STREQUAL wanted)
        string(APPEND errors "  ${name} is '${value}', not '${wanted}'\n")
    endif()
endforeach()

# Depends: the packages named by hand, which the program reads or runs at run time, and the
# libraries' packages as this release names them (Debian 13 renamed many for its 64-bit time),
# which dpkg-shlibdeps, run here on the packaged game, gives.
set(by_hand "fonts-wine" "qt6-translations-l10n" "xdg-utils")
file(MAKE_DIRECTORY "${WORK}/shlibdeps/debian")
file(WRITE "${WORK}/shlibdeps/debian/control" "Source: ${EXECUTABLE}\n\nPackage: ${EXECUTABLE}\nArchitecture: any\n")
execute_process(COMMAND dpkg-shlibdeps -O "${WORK}/root/usr/${GAMES_DIR}/${EXECUTABLE}"
                WORKING_DIRECTORY "${WORK}/shlibdeps"
                OUTPUT_VARIABLE shlibs ERROR_VARIABLE shlibs_errors OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE failed)
if(failed OR NOT shlibs MATCHES "^shlibs:Depends=(.+)$")
    message(FATAL_ERROR "dpkg-shlibdeps on the packaged game gave '${shlibs}':\n${shlibs_errors}")
endif()
string(REPLACE ", " ";" from_libraries "${CMAKE_MATCH_1}")
if(NOT from_libraries MATCHES "(^|;)libqt6widgets6")
    string(APPEND errors "  dpkg-shlibdeps names no Qt Widgets package: ${from_libraries}\n")
endif()

field(Depends depends)
string(REPLACE ", " ";" depends "${depends}")
set(wanted ${by_hand} ${from_libraries})
foreach(entry IN LISTS wanted)
    if(NOT entry IN_LIST depends)
        string(APPEND errors "  Depends lacks '${entry}'\n")
    endif()
endforeach()
foreach(entry IN LISTS depends)
    if(NOT entry IN_LIST wanted)
        string(APPEND errors "  Depends has '${entry}', which neither the libraries nor the program need\n")
    endif()
    # Every package the game needs is one of this release: the build machine has it installed.
    string(REGEX REPLACE " .*" "" package "${entry}")
    execute_process(COMMAND dpkg-query -W -f=\${Status} "${package}" OUTPUT_VARIABLE status ERROR_QUIET)
    if(NOT status STREQUAL "install ok installed")
        string(APPEND errors "  Depends names '${package}', which is not installed here\n")
    endif()
endforeach()

if(errors)
    message(FATAL_ERROR "${DEB} has wrong control fields:\n${errors}")
endif()
