# Reading the desktop's application entries and their command lines: the outside input of the
# shell, in a library of its own so that the fuzzing build takes it alone.
add_library(zalvora_desktop_entries STATIC
    ${CMAKE_CURRENT_LIST_DIR}/ShellCommandLine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShellDesktopEntry.cpp
)
target_include_directories(zalvora_desktop_entries PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(zalvora_desktop_entries PUBLIC Qt6::Core)
