# SPDX-License-Identifier: GPL-3.0-or-later
# Run when installing (VornatInstall.cmake sets VORNAT_SOURCE_DIR, VORNAT_DOC_DIR, VORNAT_VERSION
# and VORNAT_MAINTAINER): the manual page and a Debian changelog, compressed as Debian keeps
# them. The changelog is one entry for the commit installed, dated by SOURCE_DATE_EPOCH or else
# by the commit, so two installations of one commit are the same byte for byte (gzip -n stores
# no name or time).
file(MAKE_DIRECTORY ${VORNAT_DOC_DIR})
execute_process(COMMAND gzip -9n -c ${VORNAT_SOURCE_DIR}/desktop/vornat.1
                OUTPUT_FILE ${VORNAT_DOC_DIR}/vornat.1.gz COMMAND_ERROR_IS_FATAL ANY)

set(commit "")
execute_process(COMMAND git -C ${VORNAT_SOURCE_DIR} log -1 --format=%H:%ct
                OUTPUT_VARIABLE head OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
if(NOT failed AND head MATCHES "^([0-9a-f]+):([0-9]+)$")
  string(SUBSTRING ${CMAKE_MATCH_1} 0 12 hash)
  set(commit " (commit ${hash})")
  if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(ENV{SOURCE_DATE_EPOCH} ${CMAKE_MATCH_2})
  endif()
endif()
# string(TIMESTAMP) takes SOURCE_DATE_EPOCH when it is set.
string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${VORNAT_DOC_DIR}/changelog "vornat (${VORNAT_VERSION}) unstable; urgency=medium

  * Version ${VORNAT_VERSION}${commit}.

 -- ${VORNAT_MAINTAINER}  ${date}
")
execute_process(COMMAND gzip -9n -c ${VORNAT_DOC_DIR}/changelog
                OUTPUT_FILE ${VORNAT_DOC_DIR}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
