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
