# SPDX-License-Identifier: MIT
# The file formats: the table of them and the writers linked into the programs.
set(GRAFOLIN_WRITERS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/graph_document.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pdf_recorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pdf_writer_module.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_formats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/png_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/straight_runs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ppm_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/svg_path_data.cpp
  ${CMAKE_CURRENT_LIST_DIR}/svg_recorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/value_table_csv.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vector_recorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wav_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xml_text.cpp
)
# The PDF page drawn through cairo, in the module the programs load on their first PDF.
set(GRAFOLIN_PDF_WRITER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/page_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pdf_page_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vector_recorder.cpp
)
