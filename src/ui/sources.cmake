# SPDX-License-Identifier: MIT
# The two windows on Qt, built from their design (src/design).
set(GRAFOLIN_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Unit1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Unit2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form_builder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graph_player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_explorer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_printer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_save_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_saver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/print_module.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_writers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/value_table_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vector_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_file_write.cpp
  ${CMAKE_CURRENT_LIST_DIR}/write_failure_text.cpp
)
