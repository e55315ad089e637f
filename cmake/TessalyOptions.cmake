# Warnings and strict Qt defines shared by every target of the project.
add_library(tessaly_options INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(tessaly_options INTERFACE -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual)
    if(TESSALY_WERROR)
        target_compile_options(tessaly_options INTERFACE -Werror)
    endif()
elseif(MSVC)
    # The sources are UTF-8 without a byte order mark.
    target_compile_options(tessaly_options INTERFACE /W4 /permissive- /utf-8)
    if(TESSALY_WERROR)
        target_compile_options(tessaly_options INTERFACE /WX)
    endif()
endif()
target_compile_definitions(tessaly_options INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_USE_QSTRINGBUILDER
    QT_DISABLE_DEPRECATED_BEFORE=0x050F00)

# Address and undefined-behaviour sanitizers over every target (scripts/test
# builds the suite so with clang in a directory of its own). Any report stops
# the process, so it fails its test.
option(TESSALY_SANITIZE "Build everything with -fsanitize=address,undefined" OFF)
if(TESSALY_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
# The libFuzzer targets of the test suite (tests/fuzz), for that same build.
option(TESSALY_FUZZ "Build the libFuzzer targets of the test suite (clang only)" OFF)
if(TESSALY_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TESSALY_FUZZ needs clang (libFuzzer): configure with CMAKE_CXX_COMPILER=clang++")
endif()
