# One place for the strictness every target shares.
add_library(marrowvale_compiler_options INTERFACE)
target_compile_features(marrowvale_compiler_options INTERFACE cxx_std_17)
target_compile_options(marrowvale_compiler_options INTERFACE
    -Wall -Wextra -Wold-style-cast -Woverloaded-virtual)
target_compile_definitions(marrowvale_compiler_options INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_USE_QSTRINGBUILDER
    QT_DISABLE_DEPRECATED_BEFORE=0x050F00)

# A second build folder for the sanitizers (clang or gcc): every report ends
# the process, so a test run fails on it.
option(MARROWVALE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(MARROWVALE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    target_compile_options(marrowvale_compiler_options INTERFACE ${sanitizers})
    target_link_options(marrowvale_compiler_options INTERFACE ${sanitizers})
endif()

# libFuzzer targets (clang only): every library gets the fuzzer's coverage
# hooks, the targets under fuzz/ its main.
option(MARROWVALE_BUILD_FUZZERS "Build the libFuzzer targets in fuzz/ (clang)" OFF)
if(MARROWVALE_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "The fuzz targets need clang: -DCMAKE_CXX_COMPILER=clang++")
    endif()
    target_compile_options(marrowvale_compiler_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
