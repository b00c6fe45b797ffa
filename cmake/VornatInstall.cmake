# SPDX-License-Identifier: GPL-3.0-or-later
# Installation as a desktop program: the program in bin/, the shipped data and the README in
# share/vornat/, the menu entry, the icon theme's icons and the AppStream metadata.
include(GNUInstallDirs)

# AppStream wants the screenshot as a web address; the image is made by the test
# ShellScreenshot.MainWindow (build/desktop/main-window.png, committed as desktop/screenshots/).
set(VORNAT_SCREENSHOT_URL "https://example.org/vornat/screenshots/main-window.png"
    CACHE STRING "Web address of the main window's screenshot for the AppStream metadata")
configure_file(${PROJECT_SOURCE_DIR}/desktop/no.vornat.Vornat.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/desktop/no.vornat.Vornat.metainfo.xml @ONLY)

install(TARGETS vornat RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/dats DESTINATION ${CMAKE_INSTALL_DATADIR}/vornat)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/vornat)
# The licence and the credits of the shipped data, in Debian's copyright format.
install(FILES ${PROJECT_SOURCE_DIR}/desktop/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vornat)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/vornat.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/desktop/no.vornat.Vornat.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/icons/vornat.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/icons/${size}/vornat.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
