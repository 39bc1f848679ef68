# Settings shared by the project's own targets (never the SDK's).

function(jestomat_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# A library of project code: source/ is the include root.
function(jestomat_library target)
    add_library(${target} STATIC ${ARGN})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/source)
    jestomat_warnings(${target})
endfunction()

# Release builds make code off the audio path small rather than fast: a host's scan loads the
# whole DLL, and this code runs on the user-interface thread, a call at a time. The audio
# processor keeps the build's optimisation for speed.
function(jestomat_optimise_for_size target)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release,MinSizeRel>:-Os>)
endfunction()

# A folder of the build machine as the build's own Windows programs take it on their command
# line: under Wine through drive Z: with backslashes, else the native form. With FORWARD_SLASHES,
# the same with forward slashes, for programs that read only those (the SDK's moduleinfotool).
function(jestomat_program_path out path)
    cmake_parse_arguments(ARG "FORWARD_SLASHES" "" "" ${ARGN})
    if(CMAKE_CROSSCOMPILING)
        set(_path "Z:${path}")
    else()
        file(TO_NATIVE_PATH "${path}" _path)
    endif()
    if(ARG_FORWARD_SLASHES)
        string(REPLACE "\\" "/" _path "${_path}")
    else()
        string(REPLACE "/" "\\" _path "${_path}")
    endif()
    set(${out} "${_path}" PARENT_SCOPE)
endfunction()
