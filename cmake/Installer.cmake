# The Windows installer, Jestomat-<version>-win64-setup.exe, built with NSIS from the staged
# bundle (cmake/Packages.cmake) on every build.
find_program(JESTOMAT_MAKENSIS makensis)
if(NOT JESTOMAT_MAKENSIS)
    message(FATAL_ERROR "makensis not found: run scripts/setup.sh (Debian package nsis)")
endif()

set(JESTOMAT_INSTALLER "${CMAKE_BINARY_DIR}/Jestomat-${PROJECT_VERSION}-win64-setup.exe")
set(_nsis "${PROJECT_SOURCE_DIR}/packaging/installer")
add_custom_command(OUTPUT "${JESTOMAT_INSTALLER}"
    COMMAND ${CMAKE_COMMAND} -E rm -f "${JESTOMAT_CHECKSUMS}"
    COMMAND ${CMAKE_COMMAND} -E env TZ=UTC SOURCE_DATE_EPOCH=${JESTOMAT_SOURCE_DATE_EPOCH}
        "${JESTOMAT_MAKENSIS}" -V2 -INPUTCHARSET UTF8
        "-DVERSION=${PROJECT_VERSION}"
        "-DVERSION_QUAD=${JESTOMAT_VERSION_QUAD}"
        "-DCOPYRIGHT=${JESTOMAT_COPYRIGHT}"
        "-DURL=${JESTOMAT_VENDOR_URL}"
        "-DBUNDLE_FILES=${JESTOMAT_PACKAGE_STAGE}/bundle-files.nsh"
        "-DLICENSE_FILE=${PROJECT_SOURCE_DIR}/LICENSE"
        "-DICON=${JESTOMAT_PACKAGE_STAGE}/Jestomat.vst3/PlugIn.ico"
        "-DWIZARD_BITMAP=${JESTOMAT_PACKAGE_STAGE}/installer/wizard.bmp"
        "-DOUTFILE=${JESTOMAT_INSTALLER}"
        "${_nsis}/Jestomat.nsi"
    DEPENDS
        "${JESTOMAT_PACKAGE_STAMP}"
        "${_nsis}/Jestomat.nsi"
        "${_nsis}/Strings.nsh"
        "${PROJECT_SOURCE_DIR}/LICENSE"
    COMMENT "Building the installer ${JESTOMAT_INSTALLER}"
    VERBATIM)
add_custom_target(installer ALL DEPENDS "${JESTOMAT_INSTALLER}")
add_dependencies(installer package_stage)
