# SPDX-License-Identifier: GPL-3.0-or-later
# The version lives in project(); the text form the game shows is derived here:
# 1.0.0.1 becomes "1.00.0001" (major, minor in two digits, build in four).
function(vadelume_pad out value width)
    string(LENGTH "${value}" length)
    math(EXPR missing "${width} - ${length}")
    set(padded "${value}")
    if(missing GREATER 0)
        string(REPEAT "0" ${missing} zeros)
        set(padded "${zeros}${value}")
    endif()
    set(${out} "${padded}" PARENT_SCOPE)
endfunction()

vadelume_pad(_minor "${PROJECT_VERSION_MINOR}" 2)
vadelume_pad(_build "${PROJECT_VERSION_TWEAK}" 4)
set(VADELUME_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${_minor}.${_build}")
