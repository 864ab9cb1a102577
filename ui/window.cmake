# The main window's sources: target_sources(zalvora_ui PRIVATE ...)
target_sources(zalvora_ui PRIVATE
    ZalvoraDlg.cpp
    ZalvoraDlgBoard.cpp
    ZalvoraDlgKeys.cpp
    ZalvoraDlgLayout.cpp
    ZalvoraDlgView.cpp
    Announcer.cpp
)
