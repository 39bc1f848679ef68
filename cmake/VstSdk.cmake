# Builds Steinberg's VST 3 SDK, the release that cmake/vst3sdk-pin.txt names, into static
# libraries:
#   vst3sdk          - interfaces, base library and plug-in base classes, with the SDK's own
#                      AudioEffect and class factory
#   vst3sdk_hosting  - the SDK's example host classes (test hosts only)
#   vst3sdk_dllmain  - the SDK's Windows main module, for the plug-in libraries (Windows only)
#   vst3sdk_moduleinfo - the SDK's reader of moduleinfo.json, the one hosts use (tests only)
# VST3_SDK_ROOT names the SDK; the project's scripts find or fetch one (scripts/vst3sdk.sh).
#
# Why the plug-in compiles the SDK's sources here rather than through the SDK's own CMake and its
# smtg_add_vst3plugin: the SDK's CMake builds its libraries with options of its own (-O3, hidden
# visibility, SMTG_RENAME_ASSERT), and with mingw-w64 its "sdk" library and bundle steps need two
# of the SDK's files changed (aligned allocation, and Windows' attrib for the folder icon:
# tools/sdk-sample changes a copy). smtg_add_vst3plugin also adds steps of its own after the link
# (module info, validator, a link into the user's VST3 folder). Here the SDK's sources take the project's options
# like the project's own code: size optimisation, paths mapped out of the binaries so that builds
# give the same bytes, the sanitizers and the fuzzers' compiler in the native builds; and only
# the pieces listed below go in (a test checks which).
#
# Steinberg's programs (the validator, moduleinfotool: tools/sdk-programs) are built the other
# way, by the SDK's own CMake, because their sources and settings are the SDK's and change from
# one release to the next; they never ship. So each build compiles the SDK twice. One build
# cannot serve both: on the SDK's libraries the plug-in's bytes would change, and building the
# programs from these libraries would copy the SDK's lists of their sources into this project.

# The pinned release: JESTOMAT_VST3_SDK_VERSION, and where it comes from, for the notice that the
# packages carry: JESTOMAT_VST3_SDK_URL, JESTOMAT_VST3_SDK_TAG and one line per commit (the
# repository itself is the folder ".").
file(STRINGS "${PROJECT_SOURCE_DIR}/cmake/vst3sdk-pin.txt" _pin REGEX "^(version|url|tag|commit) ")
set(_commit_lines "")
foreach(_line IN LISTS _pin)
    if(_line MATCHES "^(version|url|tag) (.+)$")
        string(TOUPPER "${CMAKE_MATCH_1}" _key)
        set(JESTOMAT_VST3_SDK_${_key} "${CMAKE_MATCH_2}")
    elseif(_line MATCHES "^commit ([^ ]+) ([0-9a-f]+)$")
        set(_folder "${CMAKE_MATCH_1}")
        set(_commit "${CMAKE_MATCH_2}")
        if(_folder STREQUAL ".")
            set(_folder "vst3sdk")
        endif()
        string(LENGTH "${_folder}" _length)
        math(EXPR _padding "16 - ${_length}")
        string(REPEAT " " ${_padding} _spaces)
        list(APPEND _commit_lines "    ${_folder}${_spaces}${_commit}")
    endif()
endforeach()
list(JOIN _commit_lines "\n" JESTOMAT_VST3_SDK_COMMIT_LINES)

set(VST3_SDK_ROOT "" CACHE PATH "Root of Steinberg's VST 3 SDK ${JESTOMAT_VST3_SDK_VERSION}")
if(NOT EXISTS "${VST3_SDK_ROOT}/pluginterfaces/vst/vsttypes.h")
    message(FATAL_ERROR "No VST 3 SDK at VST3_SDK_ROOT='${VST3_SDK_ROOT}'. Give Steinberg's VST 3 "
        "SDK ${JESTOMAT_VST3_SDK_VERSION} with -DVST3_SDK_ROOT=<folder>, or build with "
        "scripts/demo.sh or scripts/test.sh, which take VST3_SDK_ROOT or VST3_SDK_ARCHIVE from "
        "the environment or else clone the SDK.")
endif()

# One spelling of the SDK's path for every source taken from it.
get_filename_component(_sdk "${VST3_SDK_ROOT}" REALPATH)
set(JESTOMAT_SDK_DIR "${_sdk}")

# The classes report the SDK's version, so the build takes the pinned release only.
file(STRINGS "${_sdk}/pluginterfaces/vst/vsttypes.h" _version_line
    REGEX "#define[ \t]+kVstVersionString")
string(REGEX MATCH "\"VST ([0-9.]+)\"" _ "${_version_line}")
if(NOT CMAKE_MATCH_1 STREQUAL JESTOMAT_VST3_SDK_VERSION)
    message(FATAL_ERROR "The VST 3 SDK at ${_sdk} is version '${CMAKE_MATCH_1}'; Jestomat builds "
        "on ${JESTOMAT_VST3_SDK_VERSION} (cmake/vst3sdk-pin.txt).")
endif()
message(STATUS "VST 3 SDK ${JESTOMAT_VST3_SDK_VERSION}: ${_sdk}")
if(WIN32)
    # Wherever the SDK lies, the binaries read the same.
    add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${_sdk}/=vst3sdk/>")
endif()

file(GLOB _sdk_sources RELATIVE "${_sdk}"
    "${_sdk}/pluginterfaces/base/*.cpp"
    "${_sdk}/base/source/*.cpp"
    "${_sdk}/base/thread/source/flock.cpp"
    "${_sdk}/public.sdk/source/common/*.cpp"
    "${_sdk}/public.sdk/source/vst/*.cpp")
# The SDK carries pieces for other platforms and for VSTGUI, which this build leaves out.
# (Matched within the SDK, so that the folders above it play no part.)
list(FILTER _sdk_sources EXCLUDE REGEX "(vstgui|_mac|_linux|vstsinglecomponenteffect)")
list(APPEND _sdk_sources public.sdk/source/main/pluginfactory.cpp)
list(TRANSFORM _sdk_sources PREPEND "${_sdk}/")

set(_sdk_hosting_sources
    "${_sdk}/public.sdk/source/vst/hosting/hostclasses.cpp"
    "${_sdk}/public.sdk/source/vst/hosting/pluginterfacesupport.cpp"
    "${_sdk}/public.sdk/source/vst/utility/stringconvert.cpp")

function(jestomat_sdk_definitions target)
    target_compile_definitions(${target} PUBLIC
        $<IF:$<CONFIG:Debug>,DEVELOPMENT=1,RELEASE=1>)
    if(WIN32)
        target_compile_definitions(${target} PUBLIC UNICODE _UNICODE NOMINMAX)
    endif()
endfunction()

add_library(vst3sdk STATIC ${_sdk_sources})
target_include_directories(vst3sdk SYSTEM PUBLIC "${_sdk}")
target_compile_options(vst3sdk PRIVATE -w)
jestomat_optimise_for_size(vst3sdk)
jestomat_sdk_definitions(vst3sdk)
if(NOT WIN32)
    set_target_properties(vst3sdk PROPERTIES POSITION_INDEPENDENT_CODE ON)
    find_package(Threads REQUIRED)
    target_link_libraries(vst3sdk PUBLIC Threads::Threads ${CMAKE_DL_LIBS})
endif()

add_library(vst3sdk_hosting STATIC ${_sdk_hosting_sources})
target_link_libraries(vst3sdk_hosting PUBLIC vst3sdk)
target_compile_options(vst3sdk_hosting PRIVATE -w)

add_library(vst3sdk_moduleinfo STATIC EXCLUDE_FROM_ALL
    "${_sdk}/public.sdk/source/vst/moduleinfo/moduleinfoparser.cpp")
target_link_libraries(vst3sdk_moduleinfo PUBLIC vst3sdk)
target_compile_options(vst3sdk_moduleinfo PRIVATE -w)

# The Windows main module goes into the plug-in library itself: it holds the DLL entry point.
if(WIN32)
    add_library(vst3sdk_dllmain OBJECT "${_sdk}/public.sdk/source/main/dllmain.cpp")
    target_link_libraries(vst3sdk_dllmain PUBLIC vst3sdk)
    target_compile_options(vst3sdk_dllmain PRIVATE -w)
    jestomat_optimise_for_size(vst3sdk_dllmain)
endif()
