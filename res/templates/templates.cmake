# The dialog templates' sources: target_sources(zalvora_res PRIVATE ...)
target_sources(zalvora_res PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AboutBoxTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CardTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CompInfoTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DialogTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowTemplate.cpp
)
