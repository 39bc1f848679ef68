# Native (non-Windows) builds of the portable code: processor, voice, jokes, controller and the
# SDK beneath them, for runs under the sanitizers and for the fuzzers. The plug-in DLL, the editor
# and the Windows-only tests are not part of such a build.
#
#   cmake -S . -B build-native-asan -DCMAKE_CXX_COMPILER=clang++ -DJESTOMAT_SANITIZE=address,undefined
#   cmake -S . -B build-native-tsan -DCMAKE_CXX_COMPILER=clang++ -DJESTOMAT_SANITIZE=thread
#   ... -DJESTOMAT_FUZZ=ON   (clang only) adds the libFuzzer targets of fuzz/

set(JESTOMAT_SANITIZE "" CACHE STRING
    "Sanitizers for every target, as -fsanitize= takes them (address,undefined or thread)")
option(JESTOMAT_FUZZ "Build the libFuzzer targets in fuzz/ (clang)" OFF)

if(JESTOMAT_SANITIZE)
    # Applies to the SDK and GoogleTest too: a race or overflow inside them is still ours to see.
    add_compile_options(-fsanitize=${JESTOMAT_SANITIZE} -fno-omit-frame-pointer -g)
    add_link_options(-fsanitize=${JESTOMAT_SANITIZE})
    if(JESTOMAT_SANITIZE MATCHES "undefined")
        # Every report ends the program with a failure instead of scrolling past.
        add_compile_options(-fno-sanitize-recover=all)
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            # clang counts this one as undefined behaviour already; GCC needs it named.
            add_compile_options(-fsanitize=float-cast-overflow)
            add_link_options(-fsanitize=float-cast-overflow)
        endif()
    endif()
endif()

if(JESTOMAT_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "JESTOMAT_FUZZ needs clang (libFuzzer): -DCMAKE_CXX_COMPILER=clang++")
    endif()
    # Coverage feedback for the fuzzers from all code; only the fuzz targets link libFuzzer.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
