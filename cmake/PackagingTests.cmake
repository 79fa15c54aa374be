# SPDX-License-Identifier: MIT
# Checks of what gets installed: the launcher entry and the metainfo pass their validators
# when those are present (scripts/install-deps.sh installs them), the package, unpacked, runs,
# and every source file names its licence.

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME desktop_entry_is_valid
           COMMAND ${DESKTOP_FILE_VALIDATE} ${PROJECT_BINARY_DIR}/grafolin.desktop)
  # The validator only warns about some faults, and a warning is still a fault here.
  set_tests_properties(desktop_entry_is_valid
                       PROPERTIES FAIL_REGULAR_EXPRESSION ": (warning|error): ")
endif()

# Every warning and note fails; the pedantic hints are shown. The one hint left is the capital
# in the component's id, which software centres know it by and which stays as it is.
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  add_test(NAME metainfo_is_valid
           COMMAND ${APPSTREAMCLI} validate --no-net --strict --pedantic
                   ${PROJECT_BINARY_DIR}/io.github.grafolin.Grafolin.metainfo.xml)
endif()

find_program(DPKG_DEB dpkg-deb)
if(DPKG_DEB)
  add_test(NAME package_installs_and_renders
           COMMAND ${PROJECT_SOURCE_DIR}/tests/package_test.sh ${CMAKE_CPACK_COMMAND}
                   ${PROJECT_BINARY_DIR})
  set_tests_properties(package_installs_and_renders PROPERTIES TIMEOUT 600)
endif()

# The Czech manual pages tell of the same options as the English ones and format cleanly.
find_program(MAN man)
if(MAN)
  add_test(NAME czech_manual_pages_match
           COMMAND ${PROJECT_SOURCE_DIR}/tests/manual_pages_test.sh ${PROJECT_SOURCE_DIR})
endif()

# Every source file the checkout tracks names its licence in its first lines, files merged in
# from other branches too.
add_test(NAME sources_name_their_licence
         COMMAND ${PROJECT_SOURCE_DIR}/tests/spdx_headers_test.sh ${PROJECT_SOURCE_DIR})
set_tests_properties(sources_name_their_licence PROPERTIES SKIP_RETURN_CODE 77)
