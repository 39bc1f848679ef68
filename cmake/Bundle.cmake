# Finishes the Jestomat.vst3 bundle after the plug-in is linked: the Resources the hosts read,
# generated from the built plug-in itself.
if(WIN32)
    set(_resources "${JESTOMAT_BUNDLE_DIR}/Contents/Resources")
    add_custom_command(OUTPUT "${_resources}/moduleinfo.json"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${_resources}"
        COMMAND moduleinfo "${JESTOMAT_BUNDLE_DIR}"
        DEPENDS Jestomat moduleinfo jestomat_snapshots
        COMMENT "Writing moduleinfo.json"
        VERBATIM)
    add_custom_target(bundle ALL DEPENDS "${_resources}/moduleinfo.json")

    # A zip for Windows users: the bundle and how to install it.
    set(_zip "${CMAKE_BINARY_DIR}/Jestomat-${PROJECT_VERSION}-win64.zip")
    configure_file("${PROJECT_SOURCE_DIR}/packaging/INSTALL.txt.in"
        "${CMAKE_BINARY_DIR}/INSTALL.txt" @ONLY NEWLINE_STYLE CRLF)
    add_custom_command(OUTPUT "${_zip}"
        COMMAND ${CMAKE_COMMAND} -E tar cf "${_zip}" --format=zip Jestomat.vst3 INSTALL.txt
        WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
        DEPENDS bundle "${CMAKE_BINARY_DIR}/INSTALL.txt"
        COMMENT "Packing ${_zip}"
        VERBATIM)
    add_custom_target(package_zip DEPENDS "${_zip}")
endif()
