# SPDX-License-Identifier: GPL-3.0-or-later
# The release notes, one place per version (assets/releases.txt): vadelume_read_releases() reads
# them into VADELUME_RELEASES (the versions, newest first) and, for each version V,
# VADELUME_RELEASE_<V>_DATE and VADELUME_RELEASE_<V>_NOTE (its lines, a ";" in them kept as
# VADELUME_SEMICOLON). It stops the build unless the newest is the version being built, so that
# a new version cannot ship the notes of an old one.
#   cmake -DRELEASES=FILE -DVERSION=V -P Releases.cmake    reads FILE as a build of V would, and
#                                                          prints each version's date and note
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()
set(VADELUME_SEMICOLON "<semicolon>")
set(VADELUME_RELEASE_NOTE_WIDTH 76) # Debian's changelog indents it by 4, within 80 columns

function(vadelume_read_releases file version)
    file(READ "${file}" text)
    string(REPLACE ";" "${VADELUME_SEMICOLON}" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(releases)
    set(current)
    set(number 0)
    set(dated "^([0-9]+(\\.[0-9]+)*) ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(line MATCHES "^#")
            continue()
        elseif(line STREQUAL "")
            set(current)
        elseif("${current}" STREQUAL "")
            if(NOT line MATCHES "${dated}")
                message(FATAL_ERROR
                    "${file}:${number}: \"VERSION YYYY-MM-DD\" expected, not \"${line}\"")
            endif()
            set(current ${CMAKE_MATCH_1})
            if(current IN_LIST releases)
                message(FATAL_ERROR "${file}:${number}: ${current} has notes already")
            endif()
            list(APPEND releases ${current})
            set(VADELUME_RELEASE_${current}_DATE ${CMAKE_MATCH_3} PARENT_SCOPE)
            set(note_${current})
        else()
            string(LENGTH "${line}" length)
            if(length GREATER VADELUME_RELEASE_NOTE_WIDTH)
                message(FATAL_ERROR "${file}:${number}: a note's line has ${length} bytes, more "
                    "than ${VADELUME_RELEASE_NOTE_WIDTH}")
            endif()
            list(APPEND note_${current} "${line}")
            set(VADELUME_RELEASE_${current}_NOTE "${note_${current}}" PARENT_SCOPE)
        endif()
    endforeach()
    foreach(release IN LISTS releases)
        if("${note_${release}}" STREQUAL "")
            message(FATAL_ERROR "${file}: ${release} has no note")
        endif()
    endforeach()
    list(GET releases 0 newest)
    if(NOT newest STREQUAL version)
        message(FATAL_ERROR "${file}: the newest notes are for ${newest}, but this is version "
            "${version}: add its notes on top")
    endif()
    set(VADELUME_RELEASES ${releases} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    vadelume_read_releases("${RELEASES}" "${VERSION}")
    foreach(release IN LISTS VADELUME_RELEASES)
        list(JOIN VADELUME_RELEASE_${release}_NOTE " " note)
        string(REPLACE "${VADELUME_SEMICOLON}" ";" note "${note}")
        message("${release} ${VADELUME_RELEASE_${release}_DATE}: ${note}")
    endforeach()
endif()
