# SPDX-License-Identifier: GPL-3.0-or-later
# Installation as a desktop program: the program in bin/ with its manual page, the shipped data,
# the users' README and the main window's screenshot in share/vornat/, the menu entry, the icon
# theme's icons and the AppStream metadata.
include(GNUInstallDirs)
# Everything installed is the component "vornat". A plain `cmake --install build` (README) lists
# what it installed in build/install_manifest.txt, the list README's removal reads; the package
# (VornatPackage.cmake) and the test's staging install the component by name, which lists its
# files in install_manifest_vornat.txt instead and leaves that list alone.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME vornat)

install(TARGETS vornat RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/dats DESTINATION ${CMAKE_INSTALL_DATADIR}/vornat)
# The notes for users (the program copies them into the data folder; About opens them there).
install(FILES ${PROJECT_SOURCE_DIR}/desktop/user-readme.md DESTINATION ${CMAKE_INSTALL_DATADIR}/vornat
        RENAME README.md)
# The screenshot the test ShellScreenshot.MainWindow makes (committed as desktop/screenshots/).
install(FILES ${PROJECT_SOURCE_DIR}/desktop/screenshots/main-window.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/vornat/screenshots)
# The licence and the credits of the shipped data, in Debian's copyright format.
install(FILES ${PROJECT_SOURCE_DIR}/desktop/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vornat)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/vornat.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/no.vornat.Vornat.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/icons/vornat.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/icons/${size}/vornat.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The package's maintainer, also named in the changelog: Debian's DEBFULLNAME and DEBEMAIL when
# set, else the author of the commit the build is configured from.
set(VORNAT_PACKAGE_MAINTAINER "" CACHE STRING "The maintainer of the Debian package (\"Name <address>\")")
set(vornat_maintainer "${VORNAT_PACKAGE_MAINTAINER}")
if(vornat_maintainer STREQUAL "" AND DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
  set(vornat_maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
endif()
if(vornat_maintainer STREQUAL "")
  execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 "--format=%an <%ae>"
                  OUTPUT_VARIABLE vornat_maintainer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(vornat_maintainer STREQUAL "")
  message(WARNING "No maintainer for the Debian package: set VORNAT_PACKAGE_MAINTAINER, or DEBFULLNAME and DEBEMAIL")
  set(vornat_maintainer "VORNAT developers")
endif()

# The manual page and the changelog, compressed as Debian keeps them (made when installing).
install(CODE "set(VORNAT_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
set(VORNAT_DOC_DIR \"${PROJECT_BINARY_DIR}/desktop\")
set(VORNAT_VERSION \"${PROJECT_VERSION}\")
set(VORNAT_MAINTAINER \"${vornat_maintainer}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/VornatInstallDocs.cmake)
install(FILES ${PROJECT_BINARY_DIR}/desktop/vornat.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/desktop/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vornat)
