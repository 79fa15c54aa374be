# SPDX-License-Identifier: MIT
# Numbers read from text and written as text: the readers, FloatToStr and what they share.
set(GRAFOLIN_NUMBER_TEXT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/big_uint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decimal_digits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decimal_separator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/float_to_str.cpp
  ${CMAKE_CURRENT_LIST_DIR}/locale_decimal_separator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/real_number_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/whole_number_text.cpp
)
