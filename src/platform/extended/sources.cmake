# SPDX-License-Identifier: MIT
# The 80-bit extended reals on their two engines, and the faults they raise.
set(GRAFOLIN_EXTENDED_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/float80.cpp
  ${CMAKE_CURRENT_LIST_DIR}/float_fault.cpp
  ${CMAKE_CURRENT_LIST_DIR}/soft_extended.cpp
  ${CMAKE_CURRENT_LIST_DIR}/x87_extended.cpp
)
