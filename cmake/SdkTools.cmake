# Steinberg's own programs and sample plug-in, built from the same SDK with the project's cross
# compiler, each a project of its own in a folder of the build (the SDK's CMake expects to be the
# top project):
#   sdk_programs  the validator, moduleinfotool and editorhost (tools/sdk-programs); moduleinfotool
#                 writes and checks the bundle's moduleinfo.json, the tests run the validator on
#                 the bundle and open its editor in editorhost
#   sdk_sample    the sample plug-in again-sample-accurate (tools/sdk-sample), the scan
#                 benchmark's baseline; built on demand: cmake --build build --target sdk_sample
include(ExternalProject)

# jestomat_sdk_project(NAME SOURCE_FOLDER BINARY_FOLDER [ExternalProject_Add options...])
function(jestomat_sdk_project name source binary)
    ExternalProject_Add(${name}
        SOURCE_DIR "${PROJECT_SOURCE_DIR}/${source}"
        BINARY_DIR "${binary}"
        CMAKE_ARGS
            "-DVST3_SDK_ROOT=${JESTOMAT_SDK_DIR}"
            "-DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake"
            -DCMAKE_BUILD_TYPE=Release
        INSTALL_COMMAND ""
        # Its own build decides what is out of date.
        BUILD_ALWAYS TRUE
        # The SDK's build talks a lot; its logs are shown when it fails.
        LOG_CONFIGURE TRUE
        LOG_BUILD TRUE
        LOG_OUTPUT_ON_FAILURE TRUE
        ${ARGN})
endfunction()

set(_programs "${CMAKE_BINARY_DIR}/sdk-programs")
set(JESTOMAT_MODULEINFOTOOL "${_programs}/bin/moduleinfotool.exe")
set(JESTOMAT_VALIDATOR "${_programs}/bin/validator.exe")
set(JESTOMAT_EDITORHOST "${_programs}/bin/editorhost.exe")
jestomat_sdk_project(sdk_programs tools/sdk-programs "${_programs}"
    BUILD_BYPRODUCTS "${JESTOMAT_MODULEINFOTOOL}" "${JESTOMAT_VALIDATOR}" "${JESTOMAT_EDITORHOST}")

jestomat_sdk_project(sdk_sample tools/sdk-sample "${CMAKE_BINARY_DIR}/sdk-sample"
    EXCLUDE_FROM_ALL TRUE)
