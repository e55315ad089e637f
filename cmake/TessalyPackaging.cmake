# Install rules and the Debian package (cpack -G DEB in the build directory).
#
# Everything the program needs at run time goes together into one program
# directory, laid out as build/bin is, because the program finds its library,
# catalogue, pictures and pages beside its own real path; the command is a
# relative symbolic link to it. The desktop files go where the desktop looks.
set(TESSALY_DESKTOP_ID tessaly)
# The program tells the desktop which menu entry it belongs to.
target_compile_definitions(tessaly_shell PRIVATE TESSALY_DESKTOP_FILE_NAME="${TESSALY_DESKTOP_ID}")
if(WIN32)
    return()
endif()
include(GNUInstallDirs)

set(TESSALY_INSTALL_PROGRAM_DIR lib/tessaly CACHE STRING "Program directory under the install prefix")
set(TESSALY_PACKAGE_NAME tessaly)
set(TESSALY_APPSTREAM_ID com.corvane.tessaly)
set(TESSALY_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR}/../packaging)
set(TESSALY_PACKAGING_BINARY_DIR ${CMAKE_BINARY_DIR}/packaging)
set(TESSALY_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${TESSALY_PACKAGE_NAME})

# The release date is the one of the changelog's newest entry.
file(STRINGS ${TESSALY_PACKAGING_DIR}/changelog TESSALY_CHANGELOG_TRAILERS REGEX "^ -- ")
list(GET TESSALY_CHANGELOG_TRAILERS 0 trailer)
if(NOT trailer MATCHES "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "packaging/changelog: no date in '${trailer}'")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
set(day ${CMAKE_MATCH_1})
foreach(part month day)
    if(${part} LESS 10)
        set(${part} 0${${part}})
    endif()
endforeach()
set(TESSALY_RELEASE_DATE ${CMAKE_MATCH_3}-${month}-${day})

# --- The program directory --------------------------------------------------
# The shipped binaries resolve every symbol at start, so their relocations can
# be read-only (Debian's hardening).
foreach(target TessalyMain Tesscore Spurwell)
    if(TARGET ${target})
        target_link_options(${target} PRIVATE -Wl,-z,relro -Wl,-z,now)
    endif()
endforeach()
# Libraries are data to the loader here (loaded by file name), so no RPATH and
# the usual 0644 of shared objects.
set(TESSALY_LIBRARY_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(TARGETS TessalyMain RUNTIME DESTINATION ${TESSALY_INSTALL_PROGRAM_DIR})
install(TARGETS Tesscore LIBRARY DESTINATION ${TESSALY_INSTALL_PROGRAM_DIR} PERMISSIONS ${TESSALY_LIBRARY_PERMISSIONS})
if(TARGET Spurwell)
    install(TARGETS Spurwell LIBRARY DESTINATION ${TESSALY_INSTALL_PROGRAM_DIR}
        PERMISSIONS ${TESSALY_LIBRARY_PERMISSIONS})
endif()
install(FILES ${TESSALY_SECTION_DB}
    ${TESSALY_PROGRAM_DIR}/404.html ${TESSALY_PROGRAM_DIR}/404Online.html ${TESSALY_PROGRAM_DIR}/loading.gif
    DESTINATION ${TESSALY_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${TESSALY_PROGRAM_DIR}/images ${TESSALY_PROGRAM_DIR}/page DESTINATION ${TESSALY_INSTALL_PROGRAM_DIR})

file(RELATIVE_PATH TESSALY_COMMAND_TARGET /${CMAKE_INSTALL_BINDIR}
    /${TESSALY_INSTALL_PROGRAM_DIR}/TessalyMain)
file(MAKE_DIRECTORY ${TESSALY_PACKAGING_BINARY_DIR})
file(CREATE_LINK ${TESSALY_COMMAND_TARGET} ${TESSALY_PACKAGING_BINARY_DIR}/${TESSALY_PACKAGE_NAME} SYMBOLIC)
install(FILES ${TESSALY_PACKAGING_BINARY_DIR}/${TESSALY_PACKAGE_NAME} DESTINATION ${CMAKE_INSTALL_BINDIR})

# --- Desktop integration ----------------------------------------------------
configure_file(${TESSALY_PACKAGING_DIR}/tessaly.desktop.in
    ${TESSALY_PACKAGING_BINARY_DIR}/${TESSALY_DESKTOP_ID}.desktop @ONLY)
configure_file(${TESSALY_PACKAGING_DIR}/tessaly.metainfo.xml.in
    ${TESSALY_PACKAGING_BINARY_DIR}/${TESSALY_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${TESSALY_PACKAGING_BINARY_DIR}/${TESSALY_DESKTOP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${TESSALY_PACKAGING_BINARY_DIR}/${TESSALY_APPSTREAM_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
# The icon as the interface art draws it for the window.
foreach(size 48 64 128 256)
    install(FILES ${TESSALY_UIART_DIR}/Image/tessaly-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps RENAME ${TESSALY_DESKTOP_ID}.png)
endforeach()
install(FILES ${TESSALY_UIART_DIR}/Image/tessaly.svg
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps RENAME ${TESSALY_DESKTOP_ID}.svg)

# --- Manual page, changelog and copyright ------------------------------------
# Compressed without names or times in the gzip header, as Debian wants them.
function(tessaly_gzip_file SOURCE OUTPUT)
    string(REGEX REPLACE "\\.gz$" "" plain ${OUTPUT})
    add_custom_command(OUTPUT ${OUTPUT}
        COMMAND ${CMAKE_COMMAND} -E copy ${SOURCE} ${plain}
        COMMAND gzip -9nf ${plain}
        DEPENDS ${SOURCE}
        VERBATIM)
endfunction()
configure_file(${TESSALY_PACKAGING_DIR}/tessaly.1.in ${TESSALY_PACKAGING_BINARY_DIR}/man/${TESSALY_PACKAGE_NAME}.1 @ONLY)
tessaly_gzip_file(${TESSALY_PACKAGING_BINARY_DIR}/man/${TESSALY_PACKAGE_NAME}.1
    ${TESSALY_PACKAGING_BINARY_DIR}/${TESSALY_PACKAGE_NAME}.1.gz)
tessaly_gzip_file(${TESSALY_PACKAGING_DIR}/changelog ${TESSALY_PACKAGING_BINARY_DIR}/changelog.gz)
add_custom_target(tessaly_packaging_docs ALL DEPENDS
    ${TESSALY_PACKAGING_BINARY_DIR}/${TESSALY_PACKAGE_NAME}.1.gz ${TESSALY_PACKAGING_BINARY_DIR}/changelog.gz)
install(FILES ${TESSALY_PACKAGING_BINARY_DIR}/${TESSALY_PACKAGE_NAME}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# A version without a Debian revision makes a native package: its changelog is changelog.gz.
install(FILES ${TESSALY_PACKAGING_BINARY_DIR}/changelog.gz ${TESSALY_PACKAGING_DIR}/copyright
    DESTINATION ${TESSALY_DOC_DIR})

# --- The Debian package -----------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TESSALY_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Corvane)
set(CPACK_PACKAGE_CONTACT "Corvane <tessaly@corvane.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "handbook of steel sections")
set(CPACK_PACKAGE_DESCRIPTION
    "Tessaly shows the normative tables of rolled steel profiles of the Chinese
national standards (I-beams, channels, angles, H-beams, cut T-sections, pipes,
bars) and computes the area, the weight per metre and the surface per metre of
welded sections from dimensions typed over a picture of the section.
The user interface is in Simplified Chinese.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TESSALY_COMMUNITY_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program needs without linking it: the SQLite driver of Qt for
# Section.db, a font with the Chinese glyphs, and the opener of web links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt5sql5-sqlite, fonts-wqy-microhei, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qttranslations5-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack adds postinst and postrm scripts that run ldconfig whenever a shared
# library lies anywhere under /usr/lib. The program loads its libraries by full
# path from its private directory, which the linker cache never lists: naming
# scripts that do not exist stops the generated ones, and none is shipped.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${TESSALY_PACKAGING_BINARY_DIR}/no-scripts/postinst ${TESSALY_PACKAGING_BINARY_DIR}/no-scripts/postrm)
include(CPack)
