# SPDX-License-Identifier: MIT
# The lookup of the user's texts in the catalogue, which each face fills in its own way.
set(GRAFOLIN_CATALOGUE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/catalogue.cpp
)
# gettext's catalogue for the window and the renderer, found beside the program.
set(GRAFOLIN_GETTEXT_CATALOGUE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/gettext_catalogue.cpp
)
