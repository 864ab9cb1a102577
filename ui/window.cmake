# The main window's sources: target_sources(zalvora_ui PRIVATE ...)
