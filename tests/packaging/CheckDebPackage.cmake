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
    message(FATAL_ERROR "expected one ${EXECUTABLE}_${VERSION}_<arch>.deb, found: ${debs}")
endif()

set(errors "")
function(field name out)
    execute_process(COMMAND dpkg-deb --field "${debs}" "${name}"
                    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# field | value it must have
set(fields
    "Package|${EXECUTABLE}"
    "Version|${VERSION}"
    "Section|games"
    "Maintainer|Zalvora developers <developers@example.org>"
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

# The run-time packages named by hand, and the libraries found from the binary.
field(Depends depends)
foreach(package fonts-wine qt6-translations-l10n xdg-utils libqt6widgets6 libqt6gui6 libqt6core6 libc6)
    if(NOT depends MATCHES "(^|, )${package}( |,|$)")
        string(APPEND errors "  Depends lacks ${package}: ${depends}\n")
    endif()
endforeach()

if(errors)
    message(FATAL_ERROR "${debs} has wrong control fields:\n${errors}")
endif()

# The package installs the same tree as `cmake --install --prefix /usr`.
execute_process(COMMAND dpkg-deb --extract "${debs}" "${WORK}/root" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${CMAKE_COMMAND}" -DCONFIG=${CONFIG} -DROOT=${WORK}/root -P "${CHECKER}"
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "the tree in ${debs} is wrong")
endif()
