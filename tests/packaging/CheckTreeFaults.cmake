# Breaks copies of a good package tree one way each and expects the tree check to name the fault.
# Usage: cmake -DCONFIG=<test config> -DSTAGE=<good package tree> -DWORK=<scratch directory> -P CheckTreeFaults.cmake
cmake_minimum_required(VERSION 3.25)
include("${CONFIG}")
include("${CMAKE_CURRENT_LIST_DIR}/FaultVerdict.cmake")

set(icons "usr/share/icons/hicolor")
set(desktop "usr/share/applications/${APP_ID}.desktop")
set(metainfo "usr/share/metainfo/${APP_ID}.metainfo.xml")
set(game "usr/${GAMES_DIR}/${EXECUTABLE}")
set(doc "usr/share/doc/${EXECUTABLE}")

# case | what the check must report
set(cases
    "intact|"
    "missing_icon|missing: ${icons}/64x64/apps/${APP_ID}.png"
    "icon_of_wrong_size|icon 48x48 is 32x32 pixels"
    "icon_not_png|icon 16x16 is not a PNG picture"
    "stray_file|not expected: usr/lib/libzalvora_game.a"
    "binary_not_executable|${GAMES_DIR}/${EXECUTABLE} is not an executable program"
    "game_in_bin|missing: ${game}"
    "desktop_exec_elsewhere|the desktop entry starts '/usr/bin/${EXECUTABLE}'"
    "desktop_exec_by_path|the desktop entry starts '${EXECUTABLE}', not the installed /${game}"
    "manual_uncompressed|share/man/man6/${EXECUTABLE}.6.gz is not compressed with gzip"
    "no_changelog|missing: ${doc}/changelog.gz"
    "copyright_not_machine_readable|copyright lacks '^Format: "
    "copyright_other_licence|copyright does not hold the licence's text"
    "desktop_icon_elsewhere|the desktop entry shows icon '${EXECUTABLE}'"
    "desktop_not_board_game|lack Game and BoardGame"
    "desktop_no_startup_notify|the desktop entry's StartupNotify is ''"
    "metainfo_no_bugtracker|the metainfo gives no bugtracker address"
    "metainfo_launches_other_entry|the metainfo launches 'org.example.Other.desktop'"
    "metainfo_old_release|the metainfo's release is '1.0'"
)

function(replace_in file from to)
    file(READ "${file}" text)
    string(REPLACE "${from}" "${to}" changed "${text}")
    if(changed STREQUAL text)
        message(FATAL_ERROR "'${from}' is not in ${file}: the fault was not made")
    endif()
    file(WRITE "${file}" "${changed}")
endfunction()

function(make_fault name root)
    if(name STREQUAL "missing_icon")
        file(REMOVE "${root}/${icons}/64x64/apps/${APP_ID}.png")
    elseif(name STREQUAL "icon_of_wrong_size")
        file(COPY_FILE "${root}/${icons}/32x32/apps/${APP_ID}.png" "${root}/${icons}/48x48/apps/${APP_ID}.png")
    elseif(name STREQUAL "icon_not_png")
        file(WRITE "${root}/${icons}/16x16/apps/${APP_ID}.png" "16x16 dollar sign\n")
    elseif(name STREQUAL "stray_file")
        file(WRITE "${root}/usr/lib/libzalvora_game.a" "!<arch>\n")
    elseif(name STREQUAL "binary_not_executable")
        file(CHMOD "${root}/${game}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    elseif(name STREQUAL "game_in_bin")
        file(MAKE_DIRECTORY "${root}/usr/bin")
        file(RENAME "${root}/${game}" "${root}/usr/bin/${EXECUTABLE}")
    elseif(name STREQUAL "desktop_exec_elsewhere")
        replace_in("${root}/${desktop}" "\nExec=/${game}" "\nExec=/usr/bin/${EXECUTABLE}")
    elseif(name STREQUAL "desktop_exec_by_path")
        replace_in("${root}/${desktop}" "\nExec=/${game}" "\nExec=${EXECUTABLE}")
    elseif(name STREQUAL "manual_uncompressed")
        file(WRITE "${root}/usr/share/man/man6/${EXECUTABLE}.6.gz" ".TH ZALVORA 6\n")
    elseif(name STREQUAL "no_changelog")
        file(REMOVE "${root}/${doc}/changelog.gz")
    elseif(name STREQUAL "copyright_not_machine_readable")
        file(COPY_FILE "${LICENSE}" "${root}/${doc}/copyright")
    elseif(name STREQUAL "copyright_other_licence")
        replace_in("${root}/${doc}/copyright" "WITHOUT WARRANTY OF ANY KIND" "WITH A WARRANTY")
    elseif(name STREQUAL "desktop_icon_elsewhere")
        replace_in("${root}/${desktop}" "\nIcon=${APP_ID}" "\nIcon=${EXECUTABLE}")
    elseif(name STREQUAL "desktop_not_board_game")
        replace_in("${root}/${desktop}" "BoardGame;" "Card;")
    elseif(name STREQUAL "desktop_no_startup_notify")
        replace_in("${root}/${desktop}" "\nStartupNotify=true" "")
    elseif(name STREQUAL "metainfo_no_bugtracker")
        replace_in("${root}/${metainfo}" "<url type=\"bugtracker\">" "<url type=\"faq\">")
    elseif(name STREQUAL "metainfo_launches_other_entry")
        replace_in("${root}/${metainfo}" ">${APP_ID}.desktop<" ">org.example.Other.desktop<")
    elseif(name STREQUAL "metainfo_old_release")
        replace_in("${root}/${metainfo}" "<release version=\"${VERSION}\"" "<release version=\"1.0\"")
    elseif(NOT name STREQUAL "intact")
        message(FATAL_ERROR "no fault named ${name}")
    endif()
endfunction()

set(errors "")
file(REMOVE_RECURSE "${WORK}")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(LENGTH fields count)
    set(report "")
    if(count GREATER 1)
        list(GET fields 1 report)
    endif()

    set(root "${WORK}/${name}")
    file(COPY "${STAGE}/usr" DESTINATION "${root}")
    make_fault("${name}" "${root}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -DCONFIG=${CONFIG} -DROOT=${root} -DPACKAGE=ON -P "${CHECKER}"
                    RESULT_VARIABLE failed ERROR_VARIABLE output OUTPUT_QUIET)
    fault_verdict("${name}" "${report}" "${failed}" "${output}" tree errors)
endforeach()

if(errors)
    message(FATAL_ERROR "${errors}")
endif()
