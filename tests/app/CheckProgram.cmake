# Runs the built zalvora as a user would, without a display and with one: --help and --version
# answer without a window, a display that cannot be opened is reported in one line with status 1,
# and the game starts where a display answers or none is needed.
# Usage: cmake -DPROGRAM=<zalvora> -DVERSION=<x.y.z.w> -DON_XVFB=<RunOnXvfb.sh> -DTIMEOUT=<timeout>
#        -DQT_PLUGINS=<Qt's plugin folder> -DWORK=<scratch> -P CheckProgram.cmake
cmake_minimum_required(VERSION 3.25)

# Every run starts from an environment without a display or a platform of its own.
set(clean --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=WAYLAND_SOCKET --unset=XDG_SESSION_TYPE
          --unset=QT_QPA_PLATFORM)

# An X display number that no server holds: neither its socket nor its lock file exists.
set(silent 173)
while(EXISTS "/tmp/.X11-unix/X${silent}" OR EXISTS "/tmp/.X${silent}-lock")
    math(EXPR silent "${silent} + 1")
endwhile()
set(silent ":${silent}")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

set(errors "")
# run(<name> <exit code> <stdout> <stderr> <command...>): the output must be exactly as given.
function(run name code out err)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${clean} ${ARGN}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors_seen TIMEOUT 60)
    set(wrong "")
    if(NOT result STREQUAL "${code}")
        string(APPEND wrong "    exit status ${result}, not ${code}\n")
    endif()
    if(NOT output STREQUAL out)
        string(APPEND wrong "    stdout:\n${output}    not:\n${out}")
    endif()
    if(NOT errors_seen STREQUAL err)
        string(APPEND wrong "    stderr:\n${errors_seen}    not:\n${err}")
    endif()
    if(wrong)
        string(APPEND errors "  ${name}:\n${wrong}")
        set(errors "${errors}" PARENT_SCOPE)
    endif()
endfunction()
# still_running(<name> <command...>): the game is still up after a few seconds (timeout ends it
# with 124) and has not said that it found no display.
function(still_running name)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${clean} ${ARGN}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 60)
    if(NOT result STREQUAL "124" OR output MATCHES "no display could be opened")
        string(APPEND errors "  ${name}: ended with ${result} before it was stopped:\n${output}\n")
        set(errors "${errors}" PARENT_SCOPE)
    endif()
endfunction()

# --help and --version, with no display at all: a window would have failed.
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${clean} "${PROGRAM}" --help
                RESULT_VARIABLE result OUTPUT_VARIABLE usage ERROR_VARIABLE usage_errors)
if(NOT result EQUAL 0 OR NOT usage_errors STREQUAL "" OR NOT usage MATCHES "^Usage: zalvora \\[options\\]\n"
   OR NOT usage MATCHES "--version")
    string(APPEND errors "  --help: exit status ${result}\n${usage}${usage_errors}")
endif()
run("-h after Qt's options is --help" 0 "${usage}" "" "${PROGRAM}" -style windows -h)
set(version "Компьютерная зальвора 1.0\nzalvora ${VERSION}\n")
run("--version" 0 "${version}" "" "${PROGRAM}" --version)
run("--version with Qt's options" 0 "${version}" "" "${PROGRAM}" -platform offscreen --version)

# No display: one line on stderr, status 1.
set(prefix "zalvora: no display could be opened: ")
run("DISPLAY not set" 1 "" "${prefix}no X display is given (DISPLAY is not set)\n" "${PROGRAM}")
run("DISPLAY that does not answer" 1 "" "${prefix}X display \"${silent}\" does not answer\n"
    DISPLAY=${silent} "${PROGRAM}")
run("-display that does not answer" 1 "" "${prefix}X display \"${silent}\" does not answer\n"
    DISPLAY=:0 "${PROGRAM}" -display ${silent})
# Without Qt's Wayland plugin (the package qt6-wayland) the line says so instead of trying it.
# Whether it is there is the package's state, not a file's name, which Qt's versions change.
execute_process(COMMAND dpkg-query -W -f=\${db:Status-Status} qt6-wayland OUTPUT_VARIABLE wayland_status ERROR_QUIET)
if(wayland_status STREQUAL "installed")
    set(wayland_tried "Wayland display \"${WORK}/wayland-none\" does not answer")
else()
    set(wayland_tried "Qt's Wayland plugin \"wayland\" is missing (it comes with the package qt6-wayland)")
endif()
run("Wayland and X that do not answer" 1 "" "${prefix}${wayland_tried}; X display \"${silent}\" does not answer\n"
    WAYLAND_DISPLAY=${WORK}/wayland-none DISPLAY=${silent} "${PROGRAM}")
run("a Qt option's value is not --help" 1 "" "${prefix}no X display is given (DISPLAY is not set)\n"
    "${PROGRAM}" -title --help)

# Where a display answers, or none is needed, the game starts.
still_running("offscreen platform" QT_QPA_PLATFORM=offscreen "${TIMEOUT}" 3 "${PROGRAM}")
still_running("X falling back to offscreen" DISPLAY=${silent} "${TIMEOUT}" 3 "${PROGRAM}" -platform [[xcb\;offscreen]])
still_running("Xvfb" "${ON_XVFB}" -s "-screen 0 1024x768x24" "${TIMEOUT}" 4 "${PROGRAM}")

if(errors)
    message(FATAL_ERROR "zalvora did not behave:\n${errors}")
endif()
