# SPDX-License-Identifier: GPL-3.0-or-later
# The sanitized build instruments the whole tree, and any report stops the program.
if(VADELUME_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
