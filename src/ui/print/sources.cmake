# SPDX-License-Identifier: MIT
# The print module: the printer and its dialog on Qt Print Support, loaded at the first print.
set(GRAFOLIN_PRINT_MODULE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/print_dialog_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printer_print.cpp
)
