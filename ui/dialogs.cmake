# The dialogs' and hyperlink's sources.
target_sources(zalvora_ui PRIVATE
    AboutDlg.cpp
    CardDialog.cpp
    CompInfo.cpp
    HyperLink.cpp
)
