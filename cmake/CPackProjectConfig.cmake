# SPDX-License-Identifier: MIT
# Read by cpack before it packs. The archives' times are those of the last commit, so that two
# packages made from one commit are the same to the byte; the caller's SOURCE_DATE_EPOCH wins,
# and outside a git checkout the changelog's date stands in.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C ${CPACK_GRAFOLIN_SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE grafolin_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE grafolin_git_status ERROR_QUIET)
  if(NOT grafolin_git_status EQUAL 0 OR grafolin_epoch STREQUAL "")
    execute_process(COMMAND dpkg-parsechangelog -l ${CPACK_GRAFOLIN_SOURCE_DIR}/data/changelog
                            -STimestamp
                    OUTPUT_VARIABLE grafolin_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${grafolin_epoch})
endif()
