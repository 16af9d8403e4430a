# What `cmake --install` puts under the prefix, and the Debian package made of
# it with `cpack -G DEB`. The desktop entry and the AppStream metadata carry
# the reverse-domain id of the build settings; the PNG icons and the manual
# page are made at build time, the icons from our own SVG and the page from
# the program's own help texts.
set(_marrowvale_install ${CMAKE_BINARY_DIR}/install)

install(TARGETS marrowvale RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

configure_file(${PROJECT_SOURCE_DIR}/resources/marrowvale.desktop.in
               ${_marrowvale_install}/${MARROWVALE_APP_ID}.desktop COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/marrowvale.metainfo.xml.in
               ${_marrowvale_install}/${MARROWVALE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${_marrowvale_install}/${MARROWVALE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_marrowvale_install}/${MARROWVALE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(_marrowvale_svg ${PROJECT_SOURCE_DIR}/resources/marrowvale.svg)
install(FILES ${_marrowvale_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(MARROWVALE_ICON_SIZES 16 22 24 32 48 64 128 256)
set(_marrowvale_generated)
foreach(size IN LISTS MARROWVALE_ICON_SIZES)
    set(png ${_marrowvale_install}/icons/${size}x${size}/marrowvale.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${_marrowvale_install}/icons/${size}x${size}
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${_marrowvale_svg}
        DEPENDS ${_marrowvale_svg}
        VERBATIM)
    list(APPEND _marrowvale_generated ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# gzip -n keeps no name or time in the file, so the page is the same in every build.
set(_marrowvale_man ${_marrowvale_install}/man/marrowvale.1)
add_custom_command(OUTPUT ${_marrowvale_man}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_marrowvale_install}/man
    COMMAND marrowvale_man_page ${_marrowvale_man} ${MARROWVALE_RELEASE_DATE}
    COMMAND gzip -9nf ${_marrowvale_man}
    DEPENDS marrowvale_man_page
    VERBATIM)
list(APPEND _marrowvale_generated ${_marrowvale_man}.gz)
install(FILES ${_marrowvale_man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
add_custom_target(marrowvale_desktop_files ALL DEPENDS ${_marrowvale_generated})

# The licence's full text, for installs outside Debian; the package points to
# Debian's copy in its copyright file instead.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT licence)

# What only the Debian package carries: its copyright file and changelog.
execute_process(COMMAND date -u -R -d "${MARROWVALE_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE MARROWVALE_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
string(SUBSTRING "${MARROWVALE_RELEASE_DATE}" 0 4 MARROWVALE_RELEASE_YEAR)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${_marrowvale_install}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${_marrowvale_install}/changelog
               @ONLY)
add_custom_command(OUTPUT ${_marrowvale_install}/changelog.gz
    COMMAND gzip -9nkf ${_marrowvale_install}/changelog
    DEPENDS ${_marrowvale_install}/changelog
    VERBATIM)
add_custom_target(marrowvale_debian_files ALL DEPENDS ${_marrowvale_install}/changelog.gz)
install(FILES ${_marrowvale_install}/copyright ${_marrowvale_install}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME}
        COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "Marrowvale developers")
set(CPACK_PACKAGE_CONTACT ${MARROWVALE_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL "https://${MARROWVALE_WEBSITE_DOMAIN}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "download manager driving aria2, with queues and schedules")
set(CPACK_PACKAGE_DESCRIPTION
    "Marrowvale keeps a list of downloads and hands them to the aria2 engine,\n"
    "which it starts and drives itself. It shows the downloads live in a table,\n"
    "runs categories as queues with start and end times, speed limits and a\n"
    "pause between items, and takes links from a browser extension, the command\n"
    "line or a text file. Its video finder downloads the streams of a video page\n"
    "and joins them with ffmpeg.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
# cpack packs what the build made; it would otherwise build every test first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR DEB)
# One package of the program and the Debian files, without the licence text.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS aria2)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ffmpeg, yt-dlp")
include(CPack)
