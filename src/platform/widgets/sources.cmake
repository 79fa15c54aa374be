# SPDX-License-Identifier: MIT
# The platform's windows, boxes and application object, on Qt Widgets.
set(GRAFOLIN_WIDGETS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/accessibility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_boxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/push_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_bridge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_field.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_fit.cpp
)
