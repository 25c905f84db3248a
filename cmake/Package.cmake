# The Debian package: `cpack -G DEB` in the build folder makes kvfedit_<version>_<arch>.deb
# from the install rules, under /usr. The shared-library dependencies come from
# dpkg-shlibdeps (package dpkg-dev, which also needs `file`), so that they name the Qt 6
# libraries the program links against, at the versions it was built with.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "kvfedit")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The KVF Editor developers")
set(CPACK_PACKAGE_CONTACT "The KVF Editor developers <${KVF_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for data-entry dialog layouts (KVF masks)")
set(CPACK_PACKAGE_DESCRIPTION
    "KVF Editor lays out data-entry dialogs (masks) of labels, edit fields and\n"
    "group-box frames on a raster, and stores each mask as a KVF file: plain text\n"
    "in a subset of the Windows resource-script DIALOG statement.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "devel")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KVF_WEB_SITE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its window-system plugins at run time, so no library dependency names them; without
# them the editor cannot open a window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Opening the About box's links, keeping the desktop-file database current, and Qt's own texts
# (the standard buttons, the file dialog) in the user's language; the editor's own translations
# are in the program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "xdg-utils, desktop-file-utils, shared-mime-info, hicolor-icon-theme, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${CMAKE_CURRENT_SOURCE_DIR}/resources/install/deb/triggers")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
