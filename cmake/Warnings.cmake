# Every target of ours links vadelume_warnings; Qt's headers come in as system headers.
add_library(vadelume_warnings INTERFACE)
target_compile_options(vadelume_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
    $<$<BOOL:${VADELUME_WARNINGS_AS_ERRORS}>:-Werror>)

if(VADELUME_SANITIZE)
    target_compile_options(vadelume_warnings INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(vadelume_warnings INTERFACE -fsanitize=address,undefined)
endif()
