# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer (NSIS, in Brazilian Portuguese, from the template in assets/windows) and
# a portable zip of the same files.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-windows)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${PROJECT_NAME})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${PROJECT_NAME})
set(CPACK_NSIS_DISPLAY_NAME ${PROJECT_NAME})
set(CPACK_NSIS_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# Named for the template too, which runs it once more for the uninstaller.
find_program(VADELUME_MAKENSIS makensis REQUIRED)
set(CPACK_NSIS_EXECUTABLE ${VADELUME_MAKENSIS})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# CPACK_STRIP_FILES stays off: the link strips the exe, and stripping it again would give it a
# timestamp.
# The licence page: a word in Portuguese on what the GPL means for the player (a paragraph a
# line, for the page to wrap), then the GPL's text, with Windows' line endings and a byte-order
# mark, which tells NSIS the text is UTF-8.
set(CPACK_NSIS_VADELUME_LICENCE_PAGE ${PROJECT_BINARY_DIR}/installer/licence.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/assets/windows/licence-page.txt ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/assets/windows/licence-page.txt licence_intro)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence_text)
string(ASCII 239 187 191 utf8_bom)
file(CONFIGURE OUTPUT ${CPACK_NSIS_VADELUME_LICENCE_PAGE}
    CONTENT "${utf8_bom}${licence_intro}${licence_text}" @ONLY NEWLINE_STYLE CRLF)
# The installer's own version information.
set(CPACK_NSIS_VADELUME_VERSION_TEXT ${VADELUME_VERSION_TEXT})
set(CPACK_NSIS_VADELUME_COPYRIGHT ${VADELUME_COPYRIGHT})
# Read by the template: the game's own icon on the installer, and its executable's name.
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/assets/Vadelume.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME ${PROJECT_NAME}.exe)
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/assets/windows)

# The game's own pictures on the installer's welcome and finish pages (164 x 314) and in its
# header (150 x 57), as the uncompressed bitmaps NSIS shows, rendered from the pictures' sources:
# the logo, cut to the page's narrower shape, and the icon on the logo's red ground.
find_program(VADELUME_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(VADELUME_IMAGEMAGICK_CONVERT convert REQUIRED)
set(installer_pictures ${PROJECT_BINARY_DIR}/installer)
set(CPACK_NSIS_VADELUME_WELCOME_BITMAP ${installer_pictures}/welcome.bmp)
set(CPACK_NSIS_VADELUME_HEADER_BITMAP ${installer_pictures}/header.bmp)
set(pictures_src ${PROJECT_SOURCE_DIR}/assets/src)
add_custom_command(
    OUTPUT ${CPACK_NSIS_VADELUME_WELCOME_BITMAP} ${CPACK_NSIS_VADELUME_HEADER_BITMAP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${installer_pictures}
    COMMAND ${VADELUME_RSVG_CONVERT} -h 314 ${pictures_src}/logo.svg -o ${installer_pictures}/logo.png
    COMMAND ${VADELUME_IMAGEMAGICK_CONVERT} ${installer_pictures}/logo.png -gravity center
        -crop 164x314+0+0 +repage -background "#2a0407" -alpha remove -alpha off
        -type TrueColor BMP3:${CPACK_NSIS_VADELUME_WELCOME_BITMAP}
    COMMAND ${VADELUME_RSVG_CONVERT} -w 48 -h 48 ${pictures_src}/icon.svg -o ${installer_pictures}/icon.png
    COMMAND ${VADELUME_IMAGEMAGICK_CONVERT} -size 150x57 "radial-gradient:#8c1c1f-#2a0407"
        ${installer_pictures}/icon.png -gravity center -composite -alpha off
        -type TrueColor BMP3:${CPACK_NSIS_VADELUME_HEADER_BITMAP}
    DEPENDS ${pictures_src}/logo.svg ${pictures_src}/icon.svg
    VERBATIM)
add_custom_target(vadelume_installer_pictures ALL
    DEPENDS ${CPACK_NSIS_VADELUME_WELCOME_BITMAP} ${CPACK_NSIS_VADELUME_HEADER_BITMAP})
