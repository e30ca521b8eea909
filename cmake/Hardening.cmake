# Everything is built hardened, as Debian builds its own packages: position-independent, stack
# protector and stack clash protection, control-flow protection, _FORTIFY_SOURCE=2 (CMake does
# not read CPPFLAGS), full RELRO and immediate binding. Set for the whole tree, so that the
# objects Qt's tools generate carry the same protection as ours.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(
    -fstack-protector-strong -fstack-clash-protection
    $<$<STREQUAL:${CMAKE_SYSTEM_PROCESSOR},x86_64>:-fcf-protection>
    $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
add_link_options(-Wl,-z,relro -Wl,-z,now)
