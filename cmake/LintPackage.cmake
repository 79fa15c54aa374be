# SPDX-License-Identifier: MIT
# Run by cpack after it has made the package: lintian, Debian's package checker, must find no
# error and no warning. The informational tags we keep have their reasons in
# data/lintian-overrides, which the package carries.
find_program(GRAFOLIN_LINTIAN lintian)
if(NOT GRAFOLIN_LINTIAN)
  message(FATAL_ERROR "lintian is needed to check the package: scripts/install-deps.sh installs it")
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND ${GRAFOLIN_LINTIAN} --fail-on error,warning --info ${package}
                  RESULT_VARIABLE lintian_status)
  if(NOT lintian_status EQUAL 0)
    message(FATAL_ERROR "lintian finds faults in ${package} (above)")
  endif()
endforeach()
