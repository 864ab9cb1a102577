# The shell, registry and launcher that the hyperlink opens its target with.
target_sources(zalvora_platform PRIVATE
    Shell.cpp
    ShellDesktop.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/desktop-entries.cmake)
target_link_libraries(zalvora_platform PUBLIC zalvora_desktop_entries)
