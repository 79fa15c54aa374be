# SPDX-License-Identifier: MIT
# The windows' design as standard C++ tables, without Qt: what the windows are built from and
# the web page is generated from.
set(GRAFOLIN_DESIGN_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/form1_design.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form2_design.cpp
)
