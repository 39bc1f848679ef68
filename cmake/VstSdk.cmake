# Builds the VST 3 SDK into static libraries:
#   vst3sdk          - interfaces, base library and plug-in base classes
#   vst3sdk_hosting  - the SDK's example host classes (test hosts only)
# The SDK's own AudioEffect, CPluginFactory and Windows main module are used when the SDK at
# VST3_SDK_ROOT ships them; otherwise the stand-ins under sdk-completion/ take their place.

set(JESTOMAT_DEBIAN_VST3_SDK
    /usr/share/juce/modules/juce_audio_processors/format_types/VST3_SDK)
set(VST3_SDK_ROOT "${JESTOMAT_DEBIAN_VST3_SDK}" CACHE PATH "Root of the VST 3 SDK to build against")

if(NOT EXISTS "${VST3_SDK_ROOT}/pluginterfaces/base/funknown.h")
    message(FATAL_ERROR "No VST 3 SDK at VST3_SDK_ROOT='${VST3_SDK_ROOT}'")
endif()

# One spelling of the SDK's path for every source taken from it.
get_filename_component(_sdk "${VST3_SDK_ROOT}" REALPATH)
set(JESTOMAT_SDK_DIR "${_sdk}")
set(_completion "${PROJECT_SOURCE_DIR}/sdk-completion")

file(GLOB _sdk_sources RELATIVE "${_sdk}"
    "${_sdk}/pluginterfaces/base/*.cpp"
    "${_sdk}/base/source/*.cpp"
    "${_sdk}/base/thread/source/flock.cpp"
    "${_sdk}/public.sdk/source/common/*.cpp"
    "${_sdk}/public.sdk/source/vst/*.cpp")
# A full SDK carries pieces for other platforms and for VSTGUI, and its main-module pieces are
# chosen below; keep them out of the base library. (Matched within the SDK, so that the folders
# above it play no part.)
list(FILTER _sdk_sources EXCLUDE REGEX
    "(vstgui|_mac|_linux|threadchecker_linux|vstsinglecomponenteffect|vstaudioeffect|^public.sdk/source/main/)")
list(TRANSFORM _sdk_sources PREPEND "${_sdk}/")

set(_sdk_pieces
    public.sdk/source/vst/vstaudioeffect.cpp
    public.sdk/source/main/pluginfactory.cpp
    public.sdk/source/main/dllmain.cpp)
set(JESTOMAT_SDK_HAS_MAIN_PIECES TRUE)
foreach(_piece IN LISTS _sdk_pieces)
    if(NOT EXISTS "${_sdk}/${_piece}")
        set(JESTOMAT_SDK_HAS_MAIN_PIECES FALSE)
    endif()
endforeach()

# The SDK's header folder always comes after the stand-ins' folder, so a header that both have
# resolves to the stand-in only when the stand-ins are in use.
set(_sdk_includes "${_sdk}")
if(JESTOMAT_SDK_HAS_MAIN_PIECES)
    message(STATUS "VST 3 SDK: ${_sdk} (with its own main module, factory and AudioEffect)")
    set(_main_pieces "${_sdk}/public.sdk/source/vst/vstaudioeffect.cpp"
                     "${_sdk}/public.sdk/source/main/pluginfactory.cpp")
    set(_dll_main "${_sdk}/public.sdk/source/main/dllmain.cpp")
else()
    message(STATUS "VST 3 SDK: ${_sdk} (completed by sdk-completion/)")
    list(PREPEND _sdk_includes "${_completion}")
    set(_main_pieces "${_completion}/public.sdk/source/vst/vstaudioeffect.cpp"
                     "${_completion}/public.sdk/source/main/pluginfactory.cpp")
    set(_dll_main "${_completion}/public.sdk/source/main/dllmain.cpp")
endif()

# Some copies do not define the view interface IDs anywhere; add them when none of the sources do.
set(_view_iids_defined FALSE)
foreach(_src IN LISTS _sdk_sources _main_pieces)
    file(STRINGS "${_src}" _hits REGEX "DEF_CLASS_IID *\\( *IPlugView *\\)")
    if(_hits)
        set(_view_iids_defined TRUE)
    endif()
endforeach()
if(NOT _view_iids_defined)
    list(APPEND _main_pieces "${_completion}/public.sdk/source/common/viewiids.cpp")
endif()

set(_sdk_hosting_sources
    "${_sdk}/public.sdk/source/vst/hosting/hostclasses.cpp"
    "${_sdk}/public.sdk/source/vst/hosting/pluginterfacesupport.cpp")
# Newer SDKs convert the host's strings with a utility of their own.
if(EXISTS "${_sdk}/public.sdk/source/vst/utility/stringconvert.cpp")
    list(APPEND _sdk_hosting_sources "${_sdk}/public.sdk/source/vst/utility/stringconvert.cpp")
endif()

function(jestomat_sdk_definitions target)
    target_compile_definitions(${target} PUBLIC
        $<IF:$<CONFIG:Debug>,DEVELOPMENT=1,RELEASE=1>)
    if(WIN32)
        target_compile_definitions(${target} PUBLIC UNICODE _UNICODE NOMINMAX)
    endif()
endfunction()

add_library(vst3sdk STATIC ${_sdk_sources} ${_main_pieces})
target_include_directories(vst3sdk SYSTEM PUBLIC ${_sdk_includes})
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

# The Windows main module goes into the plug-in library itself: it holds the DLL entry point.
if(WIN32)
    add_library(vst3sdk_dllmain OBJECT ${_dll_main})
    target_link_libraries(vst3sdk_dllmain PUBLIC vst3sdk)
    target_compile_options(vst3sdk_dllmain PRIVATE -w)
    jestomat_optimise_for_size(vst3sdk_dllmain)
endif()
