# SPDX-License-Identifier: GPL-3.0-or-later
# Everything is built hardened, as Debian builds its own packages. Set for the whole tree, so
# that the objects Qt's tools generate carry the same protection as ours. WebAssembly (the
# game's model for the page) has its own: code apart from data, and return addresses out of the
# program's reach; the ELF and PE protections do not apply there, and its libc has no stack
# protector's guard.
if(EMSCRIPTEN)
    return()
endif()
add_compile_options(-fstack-protector-strong)
if(WIN32)
    # mingw-w64 takes the stack protector's run time (libssp) from the link line. The loader's own
    # protections are asked for by name: relocatable at high-entropy addresses (ASLR) and no code
    # run from data (DEP). The exe is one file, with no timestamp, so that two builds are equal.
    add_link_options(-fstack-protector-strong -static
        -Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat -Wl,--no-insert-timestamp
        $<$<NOT:$<CONFIG:Debug>>:-s>)
else()
    # Position-independent, stack clash and control-flow protection, _FORTIFY_SOURCE=2 (CMake
    # does not read CPPFLAGS), full RELRO and immediate binding.
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_compile_options(-fstack-clash-protection
        $<$<STREQUAL:${CMAKE_SYSTEM_PROCESSOR},x86_64>:-fcf-protection>
        $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
        $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
    add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
