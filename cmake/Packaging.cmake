# What `cmake --install` puts where, and the Debian package CPack makes of it.

include(GNUInstallDirs)

set(GRAFOLIN_DATA_DIR ${PROJECT_SOURCE_DIR}/data)

install(TARGETS grafolin grafolin-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${GRAFOLIN_DATA_DIR}/grafolin.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${GRAFOLIN_DATA_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${GRAFOLIN_DATA_DIR}/io.github.grafolin.Grafolin.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The manual pages go in gzipped, the way distributions ship them.
set(GRAFOLIN_MAN_PAGES)
foreach(page grafolin.1 grafolin-render.1)
  set(GRAFOLIN_MAN_PAGE ${PROJECT_BINARY_DIR}/${page})
  add_custom_command(OUTPUT ${GRAFOLIN_MAN_PAGE}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${GRAFOLIN_DATA_DIR}/${page} ${GRAFOLIN_MAN_PAGE}
    COMMAND gzip -9nf ${GRAFOLIN_MAN_PAGE}
    DEPENDS ${GRAFOLIN_DATA_DIR}/${page} VERBATIM)
  list(APPEND GRAFOLIN_MAN_PAGES ${GRAFOLIN_MAN_PAGE}.gz)
endforeach()
add_custom_target(grafolin_man_page ALL DEPENDS ${GRAFOLIN_MAN_PAGES})
install(FILES ${GRAFOLIN_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The picture's built-in glyphs are rasterised from DejaVu Sans, whose licence travels with them.
install(FILES ${GRAFOLIN_DATA_DIR}/fonts/DejaVuSans-LICENSE.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/grafolin)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME grafolin)
set(CPACK_PACKAGE_CONTACT
    "Grafolin maintainers <maintainers@users.noreply.c-seed-35f5bee9.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draws graphs of the power function y = a*x^n")
set(CPACK_PACKAGE_DESCRIPTION [[
Grafolin draws the graph of y = a*x^n for a whole exponent n and a non-zero real
a over an x range symmetric about zero, in a window or, with grafolin-render,
into PNG, PPM and SVG files from the command line.]])
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
# dpkg-shlibdeps finds the Qt, libpng and C++ libraries. The fonts are asked for by family name
# only (DejaVu Sans for the labels of SVG pictures, Liberation Sans for the window), so they are
# named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
