# The dialogs' and hyperlink's sources: target_sources(zalvora_ui PRIVATE ...)
