# THIRD-PARTY-NOTICES.txt in the bundle's Resources (so in the zip and the installer alike): the
# third-party code that the plug-in links statically and that NSIS puts into the installer and
# its uninstaller, with the notices its licences ask for. packaging/third-party/notices.sh writes
# it after every link, from the DLL's link map and the Debian packages of the toolchain
# (included by cmake/Bundle.cmake, which sets _resources).
find_program(JESTOMAT_MAKENSIS makensis)
find_program(JESTOMAT_DPKG_QUERY dpkg-query)
if(NOT JESTOMAT_MAKENSIS OR NOT JESTOMAT_DPKG_QUERY)
    message(FATAL_ERROR "makensis or dpkg-query not found: the third-party notice is made from "
        "Debian's packages of the toolchain and NSIS; run scripts/setup.sh on Debian 12")
endif()
# makensis's data folder, where the stubs and plug-ins it packs lie.
execute_process(COMMAND "${JESTOMAT_MAKENSIS}" -HDRINFO
    OUTPUT_VARIABLE _nsis_info ERROR_QUIET)
if(NOT _nsis_info MATCHES "NSISDIR=([^,\n]+)")
    message(FATAL_ERROR "makensis -HDRINFO names no NSISDIR")
endif()
set(JESTOMAT_NSIS_FOLDER "${CMAKE_MATCH_1}")

set(_third_party "${PROJECT_SOURCE_DIR}/packaging/third-party")
set(JESTOMAT_THIRD_PARTY_NOTICES "${_resources}/THIRD-PARTY-NOTICES.txt")
add_custom_command(OUTPUT "${JESTOMAT_THIRD_PARTY_NOTICES}"
    COMMAND sh "${_third_party}/notices.sh" "${JESTOMAT_LINK_MAP}" "${CMAKE_BINARY_DIR}"
        "${CMAKE_OBJDUMP}" "${CMAKE_AR}" "${JESTOMAT_NSIS_FOLDER}" "${PROJECT_VERSION}"
        "${JESTOMAT_THIRD_PARTY_NOTICES}"
    DEPENDS Jestomat "${JESTOMAT_PLUGIN_DLL}" "${_third_party}/notices.sh"
        "${_third_party}/components.sh" "${_third_party}/link-map.awk"
        "${_third_party}/debug-sources.awk" "${_third_party}/dep5.awk"
    COMMENT "Writing the third-party notice from the plug-in's link map"
    VERBATIM)
