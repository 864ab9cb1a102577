# The shell, registry and launcher that the hyperlink opens its target with.
target_sources(zalvora_platform PRIVATE
    Shell.cpp
    ShellCommandLine.cpp
    ShellDesktop.cpp
    ShellDesktopEntry.cpp
)
