# SPDX-License-Identifier: MIT
# The web page's generator: index.html and style.css from the windows' design (src/design) and the
# page's templates (web/page), and the script of the rules the page shares with the C++ code
# (the fields' order, the Draw's answers), for the web build.
include(${CMAKE_CURRENT_LIST_DIR}/../../src/design/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../src/platform/catalogue/sources.cmake)
# Everything but main(), so that its tests link the same code.
set(GRAFOLIN_PAGE_GENERATOR_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/design_json.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_ids.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_markup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_metadata.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_rules_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_styles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_template.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_escapes.cpp
  ${GRAFOLIN_DESIGN_SOURCES}
  ${GRAFOLIN_CATALOGUE_SOURCES}
)
set(GRAFOLIN_PAGE_GENERATOR_MAIN ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
