# SPDX-License-Identifier: MIT
# The package's copyright file, in Debian's machine-readable format, from data/copyright.in
# and the licence texts the repository holds, so that the two never drift apart.

# A licence text as a copyright file's field continues: each line after a space, an empty line
# as " .". The text starts at its "Permission is hereby granted", after the title and notices.
function(grafolin_debian_license_text file out_var)
  file(READ ${file} text)
  string(FIND "${text}" "Permission is hereby granted" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${file} has no permission notice")
  endif()
  string(SUBSTRING "${text}" ${start} -1 text)
  string(STRIP "${text}" text)
  string(REPLACE "\n\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text "${text}")
  set(${out_var} " ${text}" PARENT_SCOPE)
endfunction()

function(grafolin_write_debian_copyright output)
  set(template ${PROJECT_SOURCE_DIR}/data/copyright.in)
  set(mit ${PROJECT_SOURCE_DIR}/LICENSE)
  set(font ${PROJECT_SOURCE_DIR}/data/fonts/DejaVuSans-LICENSE.txt)
  grafolin_debian_license_text(${mit} GRAFOLIN_MIT_LICENSE)
  grafolin_debian_license_text(${font} GRAFOLIN_FONT_LICENSE)
  configure_file(${template} ${output} @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${mit} ${font})
endfunction()
