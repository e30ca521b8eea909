# SPDX-License-Identifier: GPL-3.0-or-later
# The sanitized builds instrument the whole tree, and any report stops the program.
if(VADELUME_SANITIZE AND VADELUME_SANITIZE_THREAD)
    message(FATAL_ERROR "AddressSanitizer and ThreadSanitizer need builds of their own")
endif()
if(VADELUME_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(VADELUME_SANITIZE_THREAD)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
