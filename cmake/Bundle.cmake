# Finishes the Jestomat.vst3 bundle after the plug-in is linked: the Resources the hosts read,
# generated from the built plug-in itself, and the folder icon Explorer shows. Then packs it for
# Windows users, as a zip and as an installer (cmake/Installer.cmake).
if(WIN32)
    # moduleinfo.json, written by the SDK's moduleinfotool from the built plug-in and its
    # snapshots, and checked by the same tool before it goes into the bundle: a file that the tool
    # does not accept fails the build.
    set(_resources "${JESTOMAT_BUNDLE_DIR}/Contents/Resources")
    set(_written "${CMAKE_BINARY_DIR}/moduleinfo.json")
    jestomat_program_path(_bundle_arg "${JESTOMAT_BUNDLE_DIR}" FORWARD_SLASHES)
    jestomat_program_path(_written_arg "${_written}" FORWARD_SLASHES)
    add_custom_command(OUTPUT "${_resources}/moduleinfo.json"
        COMMAND ${CMAKE_COMMAND} -E rm -f "${_written}"
        COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} "${JESTOMAT_MODULEINFOTOOL}" -create
            -version "${PROJECT_VERSION}" -path "${_bundle_arg}" -output "${_written_arg}"
        COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} "${JESTOMAT_MODULEINFOTOOL}" -validate
            -path "${_bundle_arg}" -infopath "${_written_arg}"
        COMMAND ${CMAKE_COMMAND} -E echo "moduleinfotool -validate: moduleinfo.json is valid"
        COMMAND ${CMAKE_COMMAND} -E copy "${_written}" "${_resources}/moduleinfo.json"
        DEPENDS Jestomat jestomat_snapshots sdk_programs "${JESTOMAT_MODULEINFOTOOL}"
            "${CMAKE_BINARY_DIR}/tools/snapshot/snapshots.stamp"
        COMMENT "Writing moduleinfo.json with moduleinfotool"
        VERBATIM)

    # The bundle folder's icon: desktop.ini names PlugIn.ico, drawn by tools/bundleicon.
    # The installer's wizard picture comes out of the same run.
    set(_icon "${JESTOMAT_BUNDLE_DIR}/PlugIn.ico")
    set(JESTOMAT_WIZARD_BITMAP "${CMAKE_BINARY_DIR}/installer-wizard.bmp")
    jestomat_program_path(_icon_arg "${_icon}")
    jestomat_program_path(_wizard_arg "${JESTOMAT_WIZARD_BITMAP}")
    add_custom_command(OUTPUT "${_icon}" "${JESTOMAT_WIZARD_BITMAP}"
        COMMAND jestomat_bundle_icon_tool "${_icon_arg}" "${_wizard_arg}"
        DEPENDS jestomat_bundle_icon_tool
        COMMENT "Drawing the bundle's icon"
        VERBATIM)
    add_custom_command(OUTPUT "${JESTOMAT_BUNDLE_DIR}/desktop.ini"
        COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/packaging/desktop.ini"
            "${JESTOMAT_BUNDLE_DIR}/desktop.ini"
        DEPENDS "${PROJECT_SOURCE_DIR}/packaging/desktop.ini"
        VERBATIM)
    add_custom_target(bundle ALL DEPENDS "${_resources}/moduleinfo.json" "${_icon}"
        "${JESTOMAT_WIZARD_BITMAP}" "${JESTOMAT_BUNDLE_DIR}/desktop.ini")

    # What the packages hold: a copy of the bundle and the install note, every file dated from
    # the source (JESTOMAT_SOURCE_DATE_EPOCH), listed in a fixed order.
    configure_file("${PROJECT_SOURCE_DIR}/packaging/INSTALL.txt.in"
        "${CMAKE_BINARY_DIR}/INSTALL.txt" @ONLY NEWLINE_STYLE CRLF)
    set(JESTOMAT_PACKAGE_STAGE "${CMAKE_BINARY_DIR}/package")
    set(JESTOMAT_PACKAGE_STAMP "${CMAKE_BINARY_DIR}/package.stamp")
    add_custom_command(OUTPUT "${JESTOMAT_PACKAGE_STAMP}"
        COMMAND ${CMAKE_COMMAND}
            "-DBUNDLE=${JESTOMAT_BUNDLE_DIR}"
            "-DNOTE=${CMAKE_BINARY_DIR}/INSTALL.txt"
            "-DWIZARD=${JESTOMAT_WIZARD_BITMAP}"
            "-DSTAGE=${JESTOMAT_PACKAGE_STAGE}"
            "-DEPOCH=${JESTOMAT_SOURCE_DATE_EPOCH}"
            -P "${PROJECT_SOURCE_DIR}/cmake/StagePackage.cmake"
        COMMAND ${CMAKE_COMMAND} -E touch "${JESTOMAT_PACKAGE_STAMP}"
        DEPENDS
            "${JESTOMAT_PLUGIN_DLL}"
            "${_resources}/moduleinfo.json"
            "${CMAKE_BINARY_DIR}/tools/snapshot/snapshots.stamp"
            "${_icon}"
            "${JESTOMAT_WIZARD_BITMAP}"
            "${JESTOMAT_BUNDLE_DIR}/desktop.ini"
            "${CMAKE_BINARY_DIR}/INSTALL.txt"
            "${PROJECT_SOURCE_DIR}/cmake/StagePackage.cmake"
        COMMENT "Staging the bundle for packaging"
        VERBATIM)
    # Each generated file has one owning target; the packages depend on these targets so that
    # no rule runs twice in parallel.
    add_custom_target(package_stage DEPENDS "${JESTOMAT_PACKAGE_STAMP}")
    add_dependencies(package_stage bundle jestomat_snapshots)

    # A zip for Windows users: the bundle and how to install it. Info-ZIP without its extra
    # fields (-X) stores each file's modification time only, which the stage has set; the time
    # zone is fixed because zip entries hold local time.
    find_program(JESTOMAT_ZIP_PROGRAM zip)
    if(NOT JESTOMAT_ZIP_PROGRAM)
        message(FATAL_ERROR "zip not found: run scripts/setup.sh (Debian package zip)")
    endif()
    set(JESTOMAT_ZIP "${CMAKE_BINARY_DIR}/Jestomat-${PROJECT_VERSION}-win64.zip")
    add_custom_command(OUTPUT "${JESTOMAT_ZIP}"
        COMMAND ${CMAKE_COMMAND} -E rm -f "${JESTOMAT_ZIP}"
        COMMAND sh -c "TZ=UTC exec \"$0\" -q -X -D -9 \"$1\" -@ <files.txt"
            "${JESTOMAT_ZIP_PROGRAM}" "${JESTOMAT_ZIP}"
        WORKING_DIRECTORY "${JESTOMAT_PACKAGE_STAGE}"
        DEPENDS "${JESTOMAT_PACKAGE_STAMP}"
        COMMENT "Packing ${JESTOMAT_ZIP}"
        VERBATIM)
    add_custom_target(package_zip DEPENDS "${JESTOMAT_ZIP}")
    add_dependencies(package_zip package_stage)

    include(cmake/Installer.cmake)

    # SHA256SUMS, published beside the two packages: `sha256sum -c SHA256SUMS` in the folder of a
    # download tells whether it arrived intact.
    set(JESTOMAT_CHECKSUMS "${CMAKE_BINARY_DIR}/SHA256SUMS")
    get_filename_component(_zip_name "${JESTOMAT_ZIP}" NAME)
    get_filename_component(_installer_name "${JESTOMAT_INSTALLER}" NAME)
    add_custom_command(OUTPUT "${JESTOMAT_CHECKSUMS}"
        COMMAND sh -c "sha256sum \"$0\" \"$1\" >SHA256SUMS.new && mv SHA256SUMS.new SHA256SUMS"
            "${_zip_name}" "${_installer_name}"
        WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
        DEPENDS "${JESTOMAT_ZIP}" "${JESTOMAT_INSTALLER}"
        COMMENT "Listing the packages' checksums in SHA256SUMS"
        VERBATIM)
    add_custom_target(checksums ALL DEPENDS "${JESTOMAT_CHECKSUMS}")
    add_dependencies(checksums package_zip installer)
endif()
