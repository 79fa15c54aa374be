# SPDX-License-Identifier: MIT
# The one rule every face writes a file by (POSIX, no Qt): the renderer's -o, the window's save
# and its print to a file.
set(GRAFOLIN_FILES_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/descriptor_buffer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/output_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/output_target.cpp
  ${CMAKE_CURRENT_LIST_DIR}/removed_on_signal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/replacement_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/system_reason.cpp
)
