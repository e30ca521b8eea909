# SPDX-License-Identifier: GPL-3.0-or-later
# The site, in build-web/site/ (the target `site`, built with the game): our page around Qt's
# loader, the game's .js and .wasm with their precompressed copies, the icon, the Readme and the
# licence. cmake/WebSite.cmake puts it together once the game is linked.
# Debian's emcc fails in its HTML minifier at -O1 and above; the page is ours anyway.
target_link_options(Vadelume PRIVATE -sMINIFY_HTML=0)

find_program(VADELUME_BROTLI brotli REQUIRED)
find_program(VADELUME_GZIP gzip REQUIRED)
set(site ${PROJECT_BINARY_DIR}/site)
# The page's own line: the executable's description keeps its fixed spelling, a page spells right.
set(page_description "Jogo de adivinhação por oráculo.")
set(web ${PROJECT_SOURCE_DIR}/web)
set(site_sources ${web}/index.html.in ${web}/pagina.css ${web}/pagina.js
    ${PROJECT_SOURCE_DIR}/assets/icon-32.png ${PROJECT_SOURCE_DIR}/LICENSE
    ${CMAKE_CURRENT_LIST_DIR}/WebSite.cmake)
add_custom_command(OUTPUT ${site}/index.html
    COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DWEB=${web} -DGAME=$<TARGET_FILE_DIR:Vadelume>
        -DASSETS=${PROJECT_SOURCE_DIR}/assets -DREADME=${VADELUME_PLAYERS_README}
        -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE -DBROTLI=${VADELUME_BROTLI} -DGZIP=${VADELUME_GZIP}
        -DPROJECT_NAME=${PROJECT_NAME} -DPROJECT_VERSION=${PROJECT_VERSION}
        "-DPAGE_DESCRIPTION=${page_description}"
        -P ${CMAKE_CURRENT_LIST_DIR}/WebSite.cmake
    DEPENDS Vadelume ${site_sources} ${VADELUME_PLAYERS_README}
    VERBATIM)
add_custom_target(site ALL DEPENDS ${site}/index.html)
