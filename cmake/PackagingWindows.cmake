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
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# CPACK_STRIP_FILES stays off: the link strips the exe, and stripping it again would give it a
# timestamp.
# The licence page shows the GPL's text (NSIS gives the page itself in Portuguese).
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# Read by the template: the game's own icon on the installer, and its executable's name.
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/assets/Vadelume.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME ${PROJECT_NAME}.exe)
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/assets/windows)
