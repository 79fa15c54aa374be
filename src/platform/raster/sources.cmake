# SPDX-License-Identifier: MIT
# The picture's raster: its canvas and the built-in font the labels are drawn with.
set(GRAFOLIN_RASTER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/builtin_font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/builtin_font_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/palette.cpp
  ${CMAKE_CURRENT_LIST_DIR}/readable_text_color.cpp
)
