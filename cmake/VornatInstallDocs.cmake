# SPDX-License-Identifier: GPL-3.0-or-later
# Run when installing (VornatInstall.cmake sets VORNAT_SOURCE_DIR, VORNAT_DOC_DIR, VORNAT_VERSION
# and VORNAT_MAINTAINER): the manual page and a Debian changelog, compressed as Debian keeps
# them. The changelog is one entry for the commit installed; it and the manual page are dated by
# SOURCE_DATE_EPOCH or else by the commit, so two installations of one commit are the same byte
# for byte (gzip -n stores no name or time).
cmake_policy(VERSION 3.25)  # "@NAME@" in a quoted text stays as written
file(MAKE_DIRECTORY ${VORNAT_DOC_DIR})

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
string(TIMESTAMP day "%Y-%m-%d" UTC)

# The manual page with its date and version (the source holds @VORNAT_DATE@ and @VORNAT_VERSION@).
file(READ ${VORNAT_SOURCE_DIR}/desktop/vornat.1 page)
string(REPLACE "@VORNAT_DATE@" "${day}" page "${page}")
string(REPLACE "@VORNAT_VERSION@" "${VORNAT_VERSION}" page "${page}")
file(WRITE ${VORNAT_DOC_DIR}/vornat.1 "${page}")
execute_process(COMMAND gzip -9n -c ${VORNAT_DOC_DIR}/vornat.1
                OUTPUT_FILE ${VORNAT_DOC_DIR}/vornat.1.gz COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${VORNAT_DOC_DIR}/changelog "vornat (${VORNAT_VERSION}) unstable; urgency=medium

  * Version ${VORNAT_VERSION}${commit}.

 -- ${VORNAT_MAINTAINER}  ${date}
")
execute_process(COMMAND gzip -9n -c ${VORNAT_DOC_DIR}/changelog
                OUTPUT_FILE ${VORNAT_DOC_DIR}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
