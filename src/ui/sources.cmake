# SPDX-License-Identifier: MIT
# The windows' design as standard C++ tables: what the windows are built from and the web page
# is generated from.
set(GRAFOLIN_WINDOW_DESIGN_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/form1_design.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form2_design.cpp
)
# The two windows on Qt, built from their design.
set(GRAFOLIN_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Unit1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Unit2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form_builder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_printer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_save_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/print_dialog_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_saver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_writers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vector_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/write_failure_text.cpp
  ${GRAFOLIN_WINDOW_DESIGN_SOURCES}
)
