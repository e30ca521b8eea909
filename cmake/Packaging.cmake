# SPDX-License-Identifier: GPL-3.0-or-later
# The game's packages, made with `cpack` in the build folder: a .deb on Linux, an installer and a
# portable zip on Windows.
set(CPACK_PACKAGE_VENDOR "${VADELUME_VENDOR}")
set(CPACK_PACKAGE_CONTACT "${VADELUME_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "jogo de adivinhação por oráculo")
# CPack keeps only three parts of the project's version unless told otherwise.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/PackagingWindows.cmake)
else()
    include(${CMAKE_CURRENT_LIST_DIR}/PackagingDebian.cmake)
endif()
include(CPack)
