# SPDX-License-Identifier: MIT
# The program's own modules, loaded the first time a run needs them (POSIX's dynamic loader).
set(GRAFOLIN_MODULES_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/program_module.cpp)
