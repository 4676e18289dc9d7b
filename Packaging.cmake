# Installation as a desktop program, and a Debian package whose dependencies dpkg-shlibdeps reads
# off the binary, so that apt brings Qt along.
include(GNUInstallDirs)
install(TARGETS quadrivelmontaxier RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/quadrivelmontaxier.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/quadrivelmontaxier.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quadrivelmontaxier)
set(CPACK_PACKAGE_VENDOR "Quadrivelmontaxier")
set(CPACK_PACKAGE_CONTACT "Quadrivelmontaxier <maintainers@users.noreply.c-seed-0cb14d96.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Rechner für ganze Zahlen zur Basis 2 bis 10")
# Debian wants the long description in lines of less than 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Addiert, subtrahiert, multipliziert und teilt ganze, nicht negative Zahlen
mit bis zu 20 Stellen in jedem Stellenwertsystem von 2 bis 10. Die Zahlen
bleiben Ziffernfolgen und werden nur durch Zählschritte verändert, so dass
auch Ergebnisse mit 40 Stellen exakt herauskommen.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
