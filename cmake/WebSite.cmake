# SPDX-License-Identifier: GPL-3.0-or-later
# Run as a script (cmake -P) by the target `site`: puts the site together in SITE from the
# game's build folder GAME, the page's sources in WEB and the Readme and licence.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
file(COPY ${GAME}/Vadelume.js ${GAME}/Vadelume.wasm ${GAME}/qtloader.js
    ${WEB}/pagina.css ${WEB}/pagina.js DESTINATION ${SITE})
file(COPY_FILE ${ASSETS}/icon-32.png ${SITE}/favicon.png)
file(COPY_FILE ${README} ${SITE}/README.txt)
file(COPY_FILE ${LICENSE} ${SITE}/LICENSE.txt)
# The page shows the download's progress against the .wasm's own size.
file(SIZE ${SITE}/Vadelume.wasm VADELUME_WASM_BYTES)
configure_file(${WEB}/index.html.in ${SITE}/index.html @ONLY)
# A server that has the copies sends the smaller one the browser accepts; the .js is compressed
# too, as most of what else there is to fetch. A 4 MB window packs the .wasm about 9 KB tighter
# than brotli's own choice of 16 MB.
foreach(name Vadelume.wasm Vadelume.js)
    execute_process(COMMAND ${BROTLI} --best --lgwin=22 --keep --force ${SITE}/${name}
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${GZIP} --best --keep --force --no-name ${SITE}/${name}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
