# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (cpack -G DEB in the build folder): the installation of VornatInstall.cmake
# under /usr with its library dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
# The component by name: cpack leaves build/install_manifest.txt to `cmake --install` (VornatInstall.cmake).
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};vornat;vornat;/")
set(CPACK_PACKAGE_NAME vornat)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${vornat_maintainer}")  # VornatInstall.cmake
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chemistry workbench for students and teachers")
# The long description as Debian wants it: short lines (lintian's limit is 80 characters).
set(CPACK_PACKAGE_DESCRIPTION "Some twenty chemistry tools behind one main window, in Norwegian
and English: calculators, molar masses, equation balancing,
thermochemistry, electrochemistry and equilibria, the periodic table, a
chemical database with data sheets, spectroscopy, curve fitting and
function plots, ternary diagrams and 3-D molecules. Each user's data and
settings are kept in ~/.local/share/vornat.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt and C++ libraries come from dpkg-shlibdeps; the fonts the program draws its texts in
# are not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Qt's own translations of its dialogs for nynorsk and the desktop languages Qt knows, and
# xdg-open, with which Qt hands the desktop a page to open (the chemical database's web page, the
# notes About opens): without it nothing opens.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# The package is made from a finished build (scripts/check_package.sh after the tests): packing
# builds nothing more.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
