# Warnings and strict Qt defines shared by every target of the project.
add_library(tessaly_options INTERFACE)
target_compile_options(tessaly_options INTERFACE
    -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual
    $<$<BOOL:${TESSALY_WERROR}>:-Werror>)
target_compile_definitions(tessaly_options INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_USE_QSTRINGBUILDER
    QT_DISABLE_DEPRECATED_BEFORE=0x050F00)
