# SPDX-License-Identifier: MIT
# What `cmake --install` puts where, and the Debian package CPack makes of it.

include(GNUInstallDirs)
# The folders cmake --install and cpack make are rwxr-xr-x whatever the umask, as Debian wants
# them and as a package that repeats to the byte needs.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(GRAFOLIN_DATA_DIR ${PROJECT_SOURCE_DIR}/data)

install(TARGETS grafolin grafolin-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/grafolin.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${GRAFOLIN_DATA_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PROJECT_BINARY_DIR}/io.github.grafolin.Grafolin.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The manual pages go in gzipped, the way distributions ship them: the English ones in man1,
# their Czech translations (data/cs/) in cs/man1, where man finds them under a Czech locale.
set(GRAFOLIN_MAN_PAGES)
foreach(language_folder "" cs/)
  set(GRAFOLIN_LANGUAGE_MAN_PAGES)
  foreach(page grafolin.1 grafolin-render.1)
    set(GRAFOLIN_MAN_PAGE ${PROJECT_BINARY_DIR}/man/${language_folder}${page})
    add_custom_command(OUTPUT ${GRAFOLIN_MAN_PAGE}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${GRAFOLIN_DATA_DIR}/${language_folder}${page}
              ${GRAFOLIN_MAN_PAGE}
      COMMAND gzip -9nf ${GRAFOLIN_MAN_PAGE}
      DEPENDS ${GRAFOLIN_DATA_DIR}/${language_folder}${page} VERBATIM)
    list(APPEND GRAFOLIN_LANGUAGE_MAN_PAGES ${GRAFOLIN_MAN_PAGE}.gz)
  endforeach()
  install(FILES ${GRAFOLIN_LANGUAGE_MAN_PAGES}
          DESTINATION ${CMAKE_INSTALL_MANDIR}/${language_folder}man1)
  list(APPEND GRAFOLIN_MAN_PAGES ${GRAFOLIN_LANGUAGE_MAN_PAGES})
endforeach()
add_custom_target(grafolin_man_page ALL DEPENDS ${GRAFOLIN_MAN_PAGES})
# The package's documents: the copyright file in Debian's machine-readable format, with our
# licence and that of DejaVu Sans, whose glyphs the picture's built-in font holds; the changelog
# gzipped without a name or time, so that it is the same in every build; and the reasons for
# lintian's informational tags we keep.
include(${CMAKE_CURRENT_LIST_DIR}/DebianCopyright.cmake)
grafolin_write_debian_copyright(${PROJECT_BINARY_DIR}/copyright)
set(GRAFOLIN_CHANGELOG ${PROJECT_BINARY_DIR}/changelog)
add_custom_command(OUTPUT ${GRAFOLIN_CHANGELOG}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${GRAFOLIN_DATA_DIR}/changelog ${GRAFOLIN_CHANGELOG}
  COMMAND gzip -9nf ${GRAFOLIN_CHANGELOG}
  DEPENDS ${GRAFOLIN_DATA_DIR}/changelog VERBATIM)
add_custom_target(grafolin_changelog ALL DEPENDS ${GRAFOLIN_CHANGELOG}.gz)
install(FILES ${PROJECT_BINARY_DIR}/copyright ${GRAFOLIN_CHANGELOG}.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/grafolin)
install(FILES ${GRAFOLIN_DATA_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME grafolin)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME grafolin)
set(CPACK_PACKAGE_CONTACT
    "Grafolin maintainers <maintainers@users.noreply.c-seed-35f5bee9.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draws graphs of the power function y = a*x^n")
# Lines of at most 79 characters, as Debian's package descriptions want them.
set(CPACK_PACKAGE_DESCRIPTION [[
Grafolin draws the graph of y = a*x^n for a whole exponent n and a non-zero
real a over an x range symmetric about zero, in a window or, with
grafolin-render, into PNG, PPM, SVG and PDF files from the command line.]])
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
# The archives' times from the last commit (cmake/CPackProjectConfig.cmake), and lintian on
# the result: no error and no warning.
set(CPACK_GRAFOLIN_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackProjectConfig.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/LintPackage.cmake)
# dpkg-shlibdeps finds the Qt, libpng, cairo and C++ libraries (cairo's through the PDF writer's
# module). The fonts are not linked, so they are named here: DejaVu Sans for the labels of SVG
# and PDF pictures (the PDF writer opens its file, fonts-dejavu-core's), Liberation Sans for
# the window.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation2")
# Qt's own translations give its dialogs (save, the overwrite question) the window's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
include(CPack)
