# `make bench`: every benchmark, each against its baseline of the same run, on the offscreen
# platform and, when Xvfb is there, on an X server (Xvfb), the start-up also on an X server
# that does not reset between programs. The report goes to the terminal and to OUT.
# Start-up runs on each platform twice: without an accessibility bus, and with one (a session bus
# of its own, by dbus-run-session, on which the harness starts the accessibility bus). Both run in
# a private runtime folder, where the buses put their sockets, with nothing of the caller's buses.
# Run with -DRULES=<bench_rules> -DWINDOW=<bench_window> -DSTARTUP=<bench_startup>
#          -DGAME=<bench_game_start> -DBARE=<bench_bare_dialog> -DTEXT=<bench_text_dialog>
#          -DOUT=<report.md> -P RunBench.cmake.

cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
cmake_host_system_information(RESULT processor QUERY PROCESSOR_DESCRIPTION)
string(TIMESTAMP when "%Y-%m-%d %H:%M UTC" UTC)
file(READ /proc/loadavg load)
string(REGEX MATCH "^[^ ]+ [^ ]+ [^ ]+" load "${load}")
set(report "# Benchmark run, ${when}\n\n${processor}, ${cores} logical cores; load average at the start ${load}.\n")

find_program(XVFB Xvfb)
set(ON_XVFB "${CMAKE_CURRENT_LIST_DIR}/../tests/support/RunOnXvfb.sh")
find_program(DBUS_RUN_SESSION dbus-run-session)
set(platforms offscreen)
if(XVFB)
    list(APPEND platforms xvfb xvfb-desktop)
endif()

# The start-up runs' runtime folder, removed at the end, failed or not.
string(RANDOM LENGTH 12 ALPHABET abcdefghijklmnopqrstuvwxyz0123456789 suffix)
set(runtime_dir "/tmp/zalvora-bench-${suffix}")

function(run label)
    message(STATUS "${label}")
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
    message("${output}")
    if(NOT result EQUAL 0)
        file(REMOVE_RECURSE "${runtime_dir}")
        message(FATAL_ERROR "${label} failed:\n${errors}")
    endif()
    set(report "${report}\n## ${label}\n\n```\n${output}```\n" PARENT_SCOPE)
endfunction()

# The start-up harness on a platform, in a mode (plain or bus), after the platform's prefix.
function(run_startup platform name mode)
    set(environment ${CMAKE_COMMAND} -E env)
    foreach(variable DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON)
        list(APPEND environment --unset=${variable})
    endforeach()
    list(APPEND environment XDG_RUNTIME_DIR=${runtime_dir})
    set(harness "${STARTUP}" ${platform} ${mode} "${GAME}" "${BARE}" "${TEXT}")
    if(mode STREQUAL plain)
        set(label "Start-up and peak memory, on ${name}, without an accessibility bus")
    else()
        set(label "Start-up and peak memory, on ${name}, with the accessibility bus")
        if(NOT DBUS_RUN_SESSION)
            set(report "${report}\n## ${label}\n\nNot run: there is no dbus-run-session (Debian's dbus).\n" PARENT_SCOPE)
            return()
        endif()
        set(harness "${DBUS_RUN_SESSION}" -- ${harness})
    endif()
    run("${label}" ${environment} ${ARGN} ${harness})
    set(report "${report}" PARENT_SCOPE)
endfunction()

run("The rules engine with a null view" "${RULES}")
file(MAKE_DIRECTORY "${runtime_dir}")
file(CHMOD "${runtime_dir}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
foreach(platform ${platforms})
    if(platform STREQUAL offscreen)
        set(ENV{QT_QPA_PLATFORM} offscreen)
        set(prefix "")
        set(name "the offscreen platform")
    elseif(platform STREQUAL xvfb)
        set(ENV{QT_QPA_PLATFORM} xcb)
        # Each probe alone on a server of its own making: when its last client leaves, an X server
        # resets itself, and the next probe's connection waits for that, as it does for any
        # program started alone on a fresh display. The start-up figures are set against this.
        set(prefix "${ON_XVFB}" -s "-screen 0 1280x1024x24")
        set(name "Xvfb")
    else()
        set(ENV{QT_QPA_PLATFORM} xcb)
        # As on a desktop, where other clients (the window manager, a panel) keep the server from
        # resetting between two programs: no probe waits for a reset.
        set(prefix "${ON_XVFB}" -s "-screen 0 1280x1024x24 -noreset")
        set(name "Xvfb that does not reset (as on a desktop)")
    endif()
    # The throw is one process, which no reset concerns.
    if(NOT platform STREQUAL xvfb-desktop)
        run("One throw against one full repaint, on ${name}" ${prefix} "${WINDOW}")
    endif()
    # The harness knows the platforms by their targets: both X runs are "xvfb" to it.
    string(REGEX REPLACE "-desktop$" "" targets ${platform})
    foreach(mode plain bus)
        run_startup(${targets} "${name}" ${mode} ${prefix})
    endforeach()
endforeach()
file(REMOVE_RECURSE "${runtime_dir}")

file(WRITE "${OUT}" "${report}")
message(STATUS "The report is in ${OUT}")
