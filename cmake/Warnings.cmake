# SPDX-License-Identifier: GPL-3.0-or-later
# Every target of ours links vadelume_warnings; Qt's headers come in as system headers.
add_library(vadelume_warnings INTERFACE)
target_compile_options(vadelume_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
    $<$<BOOL:${VADELUME_WARNINGS_AS_ERRORS}>:-Werror>)
