# The game installed like any desktop program: the program, its desktop entry, icons, AppStream
# metadata and manual page under the GNU directories (`make install`), and a Debian package of
# the same files (`make package`).
include(GNUInstallDirs)

set(ZDZ_APP_ID org.ziduzezov.Ziduzezov)
set(ZDZ_ICON_SIZES 16 22 24 32 48 64 128 256)
# The sizes built into the program for its window, as task bars and window switchers show it
# where they do not take the icon of the desktop entry; as raw pixels, which cost 0.2 million
# instructions at start-up where decoding PNGs costs millions.
set(ZDZ_WINDOW_ICON_SIZES 16 32 48 64)
set(ZDZ_DATA ${CMAKE_CURRENT_SOURCE_DIR}/data)

# The PNG icons, rendered from the SVG at build time, and some of the same pictures built into
# the program for its window, uncompressed.
find_package(Qt6 REQUIRED COMPONENTS Svg)
add_executable(render_icon data/icons/render_icon.cpp)
target_link_libraries(render_icon PRIVATE Qt6::Svg Qt6::Gui)
set(icon_svg ${ZDZ_DATA}/icons/${ZDZ_APP_ID}.svg)
set(icon_arguments)
set(icon_pngs)
set(window_icon_pixels)
foreach(size ${ZDZ_ICON_SIZES})
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}.png)
  list(APPEND icon_arguments ${size} ${png})
  list(APPEND icon_pngs ${png})
  if(size IN_LIST ZDZ_WINDOW_ICON_SIZES)
    set(pixels ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}.rgba)
    list(APPEND icon_arguments ${size} ${pixels})
    list(APPEND window_icon_pixels ${pixels})
    set_source_files_properties(${pixels} PROPERTIES QT_RESOURCE_ALIAS ${size}.rgba)
  endif()
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${ZDZ_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_pngs} ${window_icon_pixels}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons
  COMMAND render_icon ${icon_svg} ${icon_arguments}
  DEPENDS render_icon ${icon_svg}
  COMMENT "Rendering the application icon"
  VERBATIM)
qt_add_resources(table window_icon PREFIX /icons OPTIONS -no-compress FILES ${window_icon_pixels})
list(JOIN ZDZ_WINDOW_ICON_SIZES "," icon_size_list)
set_property(SOURCE src/table/platform/desktop_identity.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  ZIDUZEZOV_APPLICATION_ID="${ZDZ_APP_ID}"
  ZIDUZEZOV_VERSION="${PROJECT_VERSION}"
  ZIDUZEZOV_WINDOW_ICON_SIZES=${icon_size_list})

# The manual page, with this version, compressed as Debian installs manual pages.
configure_file(${ZDZ_DATA}/ziduzezov.6.in ${CMAKE_CURRENT_BINARY_DIR}/man/ziduzezov.6 @ONLY)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/man/ziduzezov.6.gz
  COMMAND gzip -9 -n -k -f ziduzezov.6
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/man
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/man/ziduzezov.6
  VERBATIM)
add_custom_target(manual_page ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/man/ziduzezov.6.gz)

install(TARGETS ziduzezov RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ZDZ_DATA}/${ZDZ_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZDZ_DATA}/${ZDZ_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/ziduzezov.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The Debian package: the files above under /usr, stripped, its dependencies found by
# dpkg-shlibdeps from the libraries the program links, and Qt's Wayland platform plugin, which
# the program loads only when the session is Wayland, so no library names it.
set(ZDZ_PACKAGE_MAINTAINER "The Ziduzezov developers <developers@ziduzezov.org>"
  CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ziduzezov)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "seventeen games of patience on one card table")
# The summary is the first line of the package's description; CPack indents the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
Ziduzezov is a collection of patience card games for the desktop: Sol dealing
three, two or one cards, Sol Double, FreeCell with four or three cells,
Napoleon easy and normal, Four dealing three or two cards, Spider with four,
two or one suits, Easthaven, Grape, Pyramid 13 and Pyramid +1 -1.

Every deal is reproducible from its game number, undo and redo go through the
whole game, and the table is kept when the window closes.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZDZ_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Besides the libraries: Qt's own texts (its dialogs' buttons) in the player's language.
list(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
# The card decks the desktops share, offered under Settings > Cards when installed.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "kdegames-card-data-kf5, gnome-cards-data")
# Qt's Wayland platform plugin, which the program loads only when the session is Wayland.
list(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS qt6-wayland)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
list(JOIN CPACK_DEBIAN_PACKAGE_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
include(CPack)
