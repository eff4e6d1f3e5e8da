# Installs the program with its desktop entry, icon, metainfo and licence into the standard places
# under the prefix, and describes the Debian package that `cpack -G DEB` builds from them.
include(GNUInstallDirs)

set(ZV_PACKAGE_NAME chain-pendulum)
set(ZV_PACKAGING_SOURCE_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(ZV_PACKAGING_BINARY_DIR ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS chain-pendulum RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

configure_file(${ZV_PACKAGING_SOURCE_DIR}/app.desktop.in
               ${ZV_PACKAGING_BINARY_DIR}/${ZV_APP_ID}.desktop @ONLY)
configure_file(${ZV_PACKAGING_SOURCE_DIR}/app.metainfo.xml.in
               ${ZV_PACKAGING_BINARY_DIR}/${ZV_APP_ID}.metainfo.xml @ONLY)
install(FILES ${ZV_PACKAGING_BINARY_DIR}/${ZV_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZV_PACKAGING_BINARY_DIR}/${ZV_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${ZV_PACKAGING_SOURCE_DIR}/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${ZV_APP_ID}.svg)
# Fixed sizes for menus and docks that do not draw SVG, where Debian's SVG converter is at hand.
find_program(ZV_RSVG_CONVERT rsvg-convert)
set(ZV_ICON_PNG_SIZES)
if(ZV_RSVG_CONVERT)
  set(ZV_ICON_PNG_SIZES 16 22 24 32 48 64 128 256)
  set(pngs)
  foreach(size IN LISTS ZV_ICON_PNG_SIZES)
    set(png_dir ${ZV_PACKAGING_BINARY_DIR}/icons/${size}x${size})
    set(png ${png_dir}/${ZV_APP_ID}.png)
    # Ninja makes an output's folder itself, Makefiles do not.
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
      COMMAND ${ZV_RSVG_CONVERT} --width=${size} --height=${size} --output=${png}
              ${ZV_PACKAGING_SOURCE_DIR}/icon.svg
      DEPENDS ${ZV_PACKAGING_SOURCE_DIR}/icon.svg
      COMMENT "Drawing the ${size}x${size} icon"
      VERBATIM)
    list(APPEND pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(zv_icon_png ALL DEPENDS ${pngs})
else()
  message(STATUS "rsvg-convert not found: the icon is installed as SVG only")
endif()

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${ZV_PACKAGE_NAME})

# The Debian package: the install rules above under /usr. Its dependencies are what
# dpkg-shlibdeps finds for the libraries the program links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ZV_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "${ZV_PROGRAM_NAME} developers")
set(CPACK_PACKAGE_CONTACT "${ZV_PROGRAM_NAME} developers <chain-pendulum@zv.org>")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "A chain of 1 to 128 equal point masses hangs from an anchor that a driver\n"
  "shakes sideways, in a fluid that damps it. The program integrates the chain's\n"
  "small-deflection equations in real time and draws the chain as it moves; the\n"
  "chain's starting shape is set with the mouse. An analysis view shows the\n"
  "normal modes, the energies and the energy per mode.\n"
  "\n"
  "It is meant for learning and teaching oscillations, normal modes, resonance\n"
  "and numerical integration.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (standard buttons, dialogs) in the user's language; without them they stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
include(CPack)
