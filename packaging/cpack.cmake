# The Debian package, built by CPack from the install tree (tools/package.sh), and its debug
# symbols in a package of their own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kaznel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kaznel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "graphs of quadratic functions drawn from points on a grid")
# Lines of at most 79 characters: the package shows each with a space before it, and Debian
# wants at most 80.
set(CPACK_PACKAGE_DESCRIPTION
  "A teaching tool for the graphs of quadratic functions: pupils click points on a
grid from -10 to 10, and the program derives y = a(x - p)^2 + q, draws the
parabola in its own colour and writes its formula in school notation. Formula
lists are saved and loaded as Shift-JIS files; lesson units load with one
click, and a school can add its own in /usr/local/share/kaznel.
The program's texts are Japanese.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The package's own revision of the program's version, as changelog.Debian.gz names it.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kaznel developers <kaznel@kaznel.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KAZNEL_HOMEPAGE})
# xz keeps no time stamp, so equal trees give equal packages.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# CPack splits the debug information off the unstripped program into kaznel-dbgsym (a
# .ddeb) and strips the program itself.
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
# The libraries the program links come from dpkg-shlibdeps; the fonts its windows are laid
# out for are named here, and Qt's Japanese texts for its standard dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-ipafont-gothic, fonts-ipafont-mincho, qt6-translations-l10n")
include(CPack)
