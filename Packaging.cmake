# SPDX-License-Identifier: GPL-3.0-or-later
# Installation as a desktop program, and a Debian package whose dependencies dpkg-shlibdeps reads
# off the binary, so that apt brings Qt along; a source tarball besides.
include(GNUInstallDirs)

# The day this version was released: the AppStream release, the manual page and the Debian
# changelog entry carry it, as they carry PROJECT_VERSION.
set(QUADRIVELMONTAXIER_RELEASE_DATE 2026-12-22)

set(CPACK_PACKAGE_NAME quadrivelmontaxier)
set(CPACK_PACKAGE_VENDOR "Quadrivelmontaxier")
set(CPACK_PACKAGE_CONTACT "Quadrivelmontaxier <maintainers@users.noreply.c-seed-0cb14d96.example>")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)

install(TARGETS quadrivelmontaxier RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/quadrivelmontaxier.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# One picture everywhere: the SVG, and the PNGs rendered from it (scripts/icons.sh), which the
# window has compiled in as well.
set(icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES data/quadrivelmontaxier.svg DESTINATION ${icon_theme}/scalable/apps)
foreach(size IN LISTS icon_sizes)
  install(FILES data/icons/${size}/quadrivelmontaxier.png DESTINATION ${icon_theme}/${size}/apps)
endforeach()

set(metainfo ${PROJECT_BINARY_DIR}/data/org.quadrivelmontaxier.Quadrivelmontaxier.metainfo.xml)
configure_file(data/org.quadrivelmontaxier.Quadrivelmontaxier.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the Debian changelog go compressed as Debian wants them: gzip -9n, without
# name and time stamp, so that the same sources give the same package.
execute_process(COMMAND date --utc --rfc-email --date ${QUADRIVELMONTAXIER_RELEASE_DATE}
                OUTPUT_VARIABLE release_date_rfc2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(compressed)
foreach(page IN ITEMS quadrivelmontaxier.1 changelog.Debian)
  configure_file(data/${page}.in ${PROJECT_BINARY_DIR}/data/${page} @ONLY)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/data/${page}.gz
                     COMMAND gzip -9nf --keep ${PROJECT_BINARY_DIR}/data/${page}
                     DEPENDS ${PROJECT_BINARY_DIR}/data/${page} VERBATIM)
  list(APPEND compressed ${PROJECT_BINARY_DIR}/data/${page}.gz)
endforeach()
add_custom_target(compressed_documents ALL DEPENDS ${compressed})
install(FILES ${PROJECT_BINARY_DIR}/data/quadrivelmontaxier.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(documents ${CMAKE_INSTALL_DATADIR}/doc/quadrivelmontaxier)
configure_file(data/copyright.in ${PROJECT_BINARY_DIR}/data/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/data/copyright DESTINATION ${documents})
# What only the Debian package needs stays out of a plain "cmake --install".
install(FILES ${PROJECT_BINARY_DIR}/data/changelog.Debian.gz DESTINATION ${documents}
        COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES data/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME quadrivelmontaxier COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exact calculator for whole numbers in bases 2 to 10")
# Debian wants the long description in lines of less than 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Adds, subtracts, multiplies and divides whole, non-negative numbers of up
to 20 digits in any place-value system from base 2 to base 10, in one small
window (in German). The numbers stay strings of digits and change only by
counting steps, so that results of up to 40 digits come out exactly and a
quotient comes with its remainder.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries that dpkg-shlibdeps finds: Qt's German translations, which the German window
# loads for Qt's own texts (context menus and the like); and, recommended, the desktop's font and
# theme through GTK's settings, and the plugin for Wayland sessions, both loaded by Qt at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-gtk-platformtheme, qt6-wayland")
set(CPACK_STRIP_FILES ON)
# Everything a plain install gives, and the Debian component on top.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};quadrivelmontaxier;ALL;/"
                                 "${PROJECT_BINARY_DIR};quadrivelmontaxier;debian;/")
# Folders as Debian wants them whatever the umask of the one who builds.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The source tarball: everything but what git and the builds leave in the tree.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME quadrivelmontaxier-${PROJECT_VERSION})
# CPack writes every value into its configuration file as it stands here, so each pattern is a
# plain regular expression.
set(CPACK_VERBATIM_VARIABLES ON)
# Anchored at the source folder, whose path may hold characters that a regular expression reads.
string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" source_root "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES
    "^${source_root}/\\.git(/|$)"  # the repository, or the file of a worktree
    "^${source_root}/\\.cache/"    # clangd's index
    "^${source_root}/build[^/]*/"  # build folders
    "/compile_commands\\.json$"
    "/__pycache__/"
    "~$"
    "\\.swp$")
include(CPack)
