# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package of the installed program: `cpack -G DEB` in the build directory
# writes plimbora_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plimbora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Plimbora")
set(CPACK_PACKAGE_CONTACT "Plimbora maintainers <plimbora@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "join-the-dots game for children, in Italian")
set(CPACK_PACKAGE_DESCRIPTION
    "The child clicks the numbered dots in order; each right click draws a line, \
and the outline of an everyday object takes shape. Then the child types the \
object's Italian name, and a right answer shows its picture and leads to \
another of the eleven puzzles. Sound cues accompany every step.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY plimbora)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/plimbora/plimbora")
# The libraries the program links come from dpkg-shlibdeps: Qt (whose libqt6gui6
# also holds the X platform plugin), Qt SVG with its icon and image plugins,
# libcanberra, xcb and the C++ runtime. Named here is what it needs at run time
# without linking it: the sound backend and alert sound behind libcanberra, and
# the font the screens use.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libcanberra-pulse, sound-theme-freedesktop")

include(CPack)
