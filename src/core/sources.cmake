# The graph core: the power routine, the input's checks and the drawing.
set(GRAFOLIN_GRAPH_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Fce.cpp
  ${CMAKE_CURRENT_LIST_DIR}/axis_ticks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/draw_graph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/read_graph_input.cpp
)
