# SPDX-License-Identifier: MIT
# The sources of the platform layer the core stands on and of the graph core, folder by folder:
# what every build of the program draws with (native, cross, web and fuzz).
include(${CMAKE_CURRENT_LIST_DIR}/platform/catalogue/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/platform/extended/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/platform/number_text/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/platform/raster/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/core/sources.cmake)
set(GRAFOLIN_PLATFORM_SOURCES
  ${GRAFOLIN_CATALOGUE_SOURCES}
  ${GRAFOLIN_EXTENDED_SOURCES}
  ${GRAFOLIN_NUMBER_TEXT_SOURCES}
  ${GRAFOLIN_RASTER_SOURCES})
