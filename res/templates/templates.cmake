# The dialog templates' sources: target_sources(zalvora_res PRIVATE ...)
