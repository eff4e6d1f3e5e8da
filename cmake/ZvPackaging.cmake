# Installs the program with its desktop entry, icon, metainfo and licence into the standard places
# under the prefix.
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
    set(png ${ZV_PACKAGING_BINARY_DIR}/icons/${size}x${size}/${ZV_APP_ID}.png)
    add_custom_command(
      OUTPUT ${png}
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
