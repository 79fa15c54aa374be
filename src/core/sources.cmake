# SPDX-License-Identifier: MIT
# The graph core: the power routine, the input's checks, the drawing, the values read off a graph,
# its sound, and the commands that every face runs them through.
set(GRAFOLIN_GRAPH_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Fce.cpp
  ${CMAKE_CURRENT_LIST_DIR}/axis_ticks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_line_fields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/draw_graph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/explore_point.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graph_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graph_description.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graph_session.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graph_sound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graph_values.cpp
  ${CMAKE_CURRENT_LIST_DIR}/read_graph_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_synthesis.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_tables.cpp
)
