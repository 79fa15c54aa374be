# SPDX-License-Identifier: MIT
# The sound the window plays: the player, in standard C++, and the output it loads from its
# own module, on Qt Multimedia.
set(GRAFOLIN_SOUND_PLAYER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/sound_player.cpp)
set(GRAFOLIN_SOUND_OUTPUT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/qt_sound_output.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sample_stream.cpp)
