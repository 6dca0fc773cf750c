# `cpack -G DEB` in the build folder makes aproksymator_VERSION_ARCH.deb from
# what `cmake --install` puts under /usr. It packs what the build made and
# builds nothing itself, so packing after scripts/run.sh (the two programs
# only) does not first build every test and benchmark.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_PACKAGE_NAME aproksymator)
set(CPACK_PACKAGE_VENDOR "Aproksymator developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rough set analysis of a decision table")
set(CPACK_PACKAGE_DESCRIPTION
    "Aproksymator finds which objects of a decision table cannot be told apart on\n\
the chosen attributes and shows the lower and upper approximations of both\n\
decision classes and the positive region. Tables are typed in its window or\n\
loaded from files; the results go to a text report.\n\
.\n\
The package holds the window program (Qt 6, Polish interface) and the\n\
command-line tool aproksymator-cli, which does the same without a window.")
set(CPACK_PACKAGE_CONTACT "Aproksymator developers <maintainers@users.noreply.c-seed-42f4ad46.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link come from dpkg-shlibdeps; what they load at
# run time is named here: Qt's platform plugins (without them the window does
# not open), the Arial-width font the window's fixed places are laid out for,
# and Qt's Polish texts for the standard dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Manual pages are installed plain and shipped compressed, as Debian keeps them.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CompressManualPages.cmake)

include(CPack)
