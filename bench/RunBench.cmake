# `make bench`: every benchmark, each against its baseline of the same run, on the offscreen
# platform and, when xvfb-run is there, on an X server (Xvfb). The report goes to the terminal
# and to OUT.
# Run with -DRULES=<bench_rules> -DWINDOW=<bench_window> -DSTARTUP=<bench_startup>
#          -DGAME=<bench_game_start> -DBARE=<bench_bare_dialog> -DOUT=<report.md> -P RunBench.cmake.

cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
cmake_host_system_information(RESULT processor QUERY PROCESSOR_DESCRIPTION)
string(TIMESTAMP when "%Y-%m-%d %H:%M UTC" UTC)
file(READ /proc/loadavg load)
string(REGEX MATCH "^[^ ]+ [^ ]+ [^ ]+" load "${load}")
set(report "# Benchmark run, ${when}\n\n${processor}, ${cores} logical cores; load average at the start ${load}.\n")

find_program(XVFB_RUN xvfb-run)
set(platforms offscreen)
if(XVFB_RUN)
    list(APPEND platforms xcb)
endif()

function(run label)
    message(STATUS "${label}")
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
    message("${output}")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${label} failed:\n${errors}")
    endif()
    set(report "${report}\n## ${label}\n\n```\n${output}```\n" PARENT_SCOPE)
endfunction()

run("The rules engine with a null view" "${RULES}")
foreach(platform ${platforms})
    if(platform STREQUAL offscreen)
        set(ENV{QT_QPA_PLATFORM} offscreen)
        set(prefix "")
        set(name "the offscreen platform")
    else()
        set(ENV{QT_QPA_PLATFORM} xcb)
        set(prefix "${XVFB_RUN}" -a -s "-screen 0 1280x1024x24")
        set(name "Xvfb")
    endif()
    run("One throw against one full repaint, on ${name}" ${prefix} "${WINDOW}")
    run("Start-up and peak memory, on ${name}" ${prefix} "${STARTUP}" "${GAME}" "${BARE}" "${name}")
endforeach()

file(WRITE "${OUT}" "${report}")
message(STATUS "The report is in ${OUT}")
