# tessaly_version_resource(<target> PRODUCT_VERSION a.b.c.d [FILE_VERSION a.b.c.d]
#     [TRANSLATIONS language:codepage ...] [NO_TRANSLATION] [STRING_BLOCK language:codepage]
#     [STRINGS Name=Value ...])
#
# Gives a program or shared library its version resource: the fixed product and
# file version numbers, the translation table (default 0x0804:0x04b0) and the
# string table of one language block (default: the first translation) holding
# FileVersion (default: FILE_VERSION as text) and the given STRINGS.
# On Windows it is a VERSIONINFO resource; elsewhere the same content goes into
# the ELF section ".tessaly.version", which platform/linux/VersionResourceLinux.cpp
# reads back. The .rc text is written on every platform (target property
# TESSALY_VERSION_RC) so that it can be checked with a Windows resource compiler.

function(_tessaly_version_numbers TEXT OUT_MS OUT_LS OUT_RC)
    string(REPLACE "." ";" parts "${TEXT}")
    list(LENGTH parts count)
    if(NOT count EQUAL 4)
        message(FATAL_ERROR "tessaly_version_resource: '${TEXT}' is not a version a.b.c.d")
    endif()
    foreach(part IN LISTS parts)
        if(NOT part MATCHES "^[0-9]+$" OR part GREATER 65535)
            message(FATAL_ERROR "tessaly_version_resource: '${TEXT}' has a part outside 0..65535")
        endif()
    endforeach()
    list(GET parts 0 a)
    list(GET parts 1 b)
    list(GET parts 2 c)
    list(GET parts 3 d)
    math(EXPR ms "(${a} << 16) | ${b}")
    math(EXPR ls "(${c} << 16) | ${d}")
    set(${OUT_MS} ${ms} PARENT_SCOPE)
    set(${OUT_LS} ${ls} PARENT_SCOPE)
    set(${OUT_RC} "${a},${b},${c},${d}" PARENT_SCOPE)
endfunction()

function(_tessaly_language_pair TEXT OUT_LANGUAGE OUT_CODEPAGE)
    if(NOT TEXT MATCHES "^(0x[0-9a-fA-F]+|[0-9]+):(0x[0-9a-fA-F]+|[0-9]+)$")
        message(FATAL_ERROR "tessaly_version_resource: '${TEXT}' is not language:codepage")
    endif()
    math(EXPR language "${CMAKE_MATCH_1}")
    math(EXPR codepage "${CMAKE_MATCH_2}")
    set(${OUT_LANGUAGE} ${language} PARENT_SCOPE)
    set(${OUT_CODEPAGE} ${codepage} PARENT_SCOPE)
endfunction()

# Appends the little-endian bytes of VALUE (WIDTH bytes) to the list BYTES.
function(_tessaly_append_le BYTES VALUE WIDTH)
    set(bytes ${${BYTES}})
    math(EXPR last "${WIDTH} - 1")
    foreach(i RANGE ${last})
        math(EXPR byte "(${VALUE} >> (8 * ${i})) & 0xff" OUTPUT_FORMAT HEXADECIMAL)
        list(APPEND bytes ${byte})
    endforeach()
    set(${BYTES} ${bytes} PARENT_SCOPE)
endfunction()

function(_tessaly_utf8_bytes TEXT OUT_BYTES OUT_LENGTH)
    string(HEX "${TEXT}" hex)
    string(LENGTH "${hex}" length)
    math(EXPR length "${length} / 2")
    string(REGEX REPLACE "(..)" "0x\\1;" bytes "${hex}")
    set(${OUT_BYTES} ${bytes} PARENT_SCOPE)
    set(${OUT_LENGTH} ${length} PARENT_SCOPE)
endfunction()

function(tessaly_version_resource TARGET)
    cmake_parse_arguments(ARG "NO_TRANSLATION" "PRODUCT_VERSION;FILE_VERSION;STRING_BLOCK" "TRANSLATIONS;STRINGS"
        ${ARGN})
    if(NOT ARG_PRODUCT_VERSION)
        message(FATAL_ERROR "tessaly_version_resource: PRODUCT_VERSION is required")
    endif()
    if(NOT ARG_FILE_VERSION)
        set(ARG_FILE_VERSION ${ARG_PRODUCT_VERSION})
    endif()
    if(NOT ARG_TRANSLATIONS AND NOT ARG_NO_TRANSLATION)
        set(ARG_TRANSLATIONS 0x0804:0x04b0)
    endif()
    if(NOT ARG_STRING_BLOCK)
        if(ARG_TRANSLATIONS)
            list(GET ARG_TRANSLATIONS 0 ARG_STRING_BLOCK)
        else()
            set(ARG_STRING_BLOCK 0x0804:0x04b0)
        endif()
    endif()
    set(strings ${ARG_STRINGS})
    list(FILTER strings INCLUDE REGEX "^FileVersion=")
    if(NOT strings)
        list(PREPEND ARG_STRINGS "FileVersion=${ARG_FILE_VERSION}")
    endif()

    _tessaly_version_numbers(${ARG_PRODUCT_VERSION} product_ms product_ls product_rc)
    _tessaly_version_numbers(${ARG_FILE_VERSION} file_ms file_ls file_rc)
    _tessaly_language_pair(${ARG_STRING_BLOCK} block_language block_codepage)
    math(EXPR block_text "(${block_language} << 16) | ${block_codepage}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${block_text}" 2 -1 block_text)
    string(LENGTH "${block_text}" block_length)
    math(EXPR padding "8 - ${block_length}")
    if(padding GREATER 0)
        string(REPEAT "0" ${padding} zeros)
        set(block_text "${zeros}${block_text}")
    endif()

    # Section bytes (see VersionResourceLinux.cpp) and .rc text side by side.
    set(bytes 0x54 0x45 0x53 0x53 0x56 0x45 0x52 0x31)
    foreach(number ${file_ms} ${file_ls} ${product_ms} ${product_ls})
        _tessaly_append_le(bytes ${number} 4)
    endforeach()
    list(LENGTH ARG_TRANSLATIONS translation_count)
    list(LENGTH ARG_STRINGS string_count)
    _tessaly_append_le(bytes ${translation_count} 2)
    _tessaly_append_le(bytes ${string_count} 2)
    set(rc_translations "")
    foreach(pair IN LISTS ARG_TRANSLATIONS)
        _tessaly_language_pair(${pair} language codepage)
        _tessaly_append_le(bytes ${language} 2)
        _tessaly_append_le(bytes ${codepage} 2)
        math(EXPR language_hex "${language}" OUTPUT_FORMAT HEXADECIMAL)
        math(EXPR codepage_hex "${codepage}" OUTPUT_FORMAT HEXADECIMAL)
        string(APPEND rc_translations ", ${language_hex}, ${codepage_hex}")
    endforeach()
    set(rc_strings "")
    foreach(entry IN LISTS ARG_STRINGS)
        string(FIND "${entry}" "=" split)
        if(split LESS 1)
            message(FATAL_ERROR "tessaly_version_resource: '${entry}' is not Name=Value")
        endif()
        string(SUBSTRING "${entry}" 0 ${split} name)
        math(EXPR value_start "${split} + 1")
        string(SUBSTRING "${entry}" ${value_start} -1 value)
        _tessaly_utf8_bytes("${name}" name_bytes name_length)
        _tessaly_utf8_bytes("${value}" value_bytes value_length)
        _tessaly_append_le(bytes ${block_language} 2)
        _tessaly_append_le(bytes ${block_codepage} 2)
        _tessaly_append_le(bytes ${name_length} 2)
        _tessaly_append_le(bytes ${value_length} 2)
        list(APPEND bytes ${name_bytes} ${value_bytes})
        string(REPLACE "\"" "\"\"" rc_value "${value}")
        string(APPEND rc_strings "            VALUE \"${name}\", \"${rc_value}\\0\"\n")
    endforeach()

    set(rc_file ${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_version.rc)
    set(rc_varfileinfo "")
    if(rc_translations)
        string(SUBSTRING "${rc_translations}" 2 -1 rc_translations)
        set(rc_varfileinfo "    BLOCK \"VarFileInfo\"\n    BEGIN\n        VALUE \"Translation\", ${rc_translations}\n    END\n")
    endif()
    file(CONFIGURE OUTPUT ${rc_file} CONTENT
"#pragma code_page(65001)
#include <winver.h>

1 VERSIONINFO
FILEVERSION ${file_rc}
PRODUCTVERSION ${product_rc}
BEGIN
    BLOCK \"StringFileInfo\"
    BEGIN
        BLOCK \"${block_text}\"
        BEGIN
${rc_strings}        END
    END
${rc_varfileinfo}END
" @ONLY)
    set_property(TARGET ${TARGET} PROPERTY TESSALY_VERSION_RC ${rc_file})

    if(WIN32)
        target_sources(${TARGET} PRIVATE ${rc_file})
    else()
        list(JOIN bytes ", " byte_text)
        set(source_file ${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_version.cpp)
        file(CONFIGURE OUTPUT ${source_file} CONTENT
"// Version resource of ${TARGET}, written by tessaly_version_resource().
__attribute__((section(\".tessaly.version\"), used)) static const unsigned char kVersionResource[] = {
    ${byte_text}
};
" @ONLY)
        target_sources(${TARGET} PRIVATE ${source_file})
    endif()
endfunction()
