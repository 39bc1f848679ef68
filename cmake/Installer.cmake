# The Windows installer, Jestomat-<version>-win64-setup.exe, built with NSIS from the staged
# bundle (cmake/Packages.cmake) on every build.
find_program(JESTOMAT_MAKENSIS makensis)
if(NOT JESTOMAT_MAKENSIS)
    message(FATAL_ERROR "makensis not found: run scripts/setup.sh (Debian package nsis)")
endif()

set(JESTOMAT_INSTALLER "${CMAKE_BINARY_DIR}/Jestomat-${PROJECT_VERSION}-win64-setup.exe")
set(_nsis "${PROJECT_SOURCE_DIR}/packaging/installer")
# A signed build (cmake/Signing.cmake) signs the uninstaller as makensis writes it into the
# installer, then the installer; makensis stops, and leaves no installer, if either fails.
set(_signing "")
set(_signatures "")
if(JESTOMAT_SIGNING_MODE)
    set(_signing "-DSIGN_SCRIPT=${JESTOMAT_SIGN_SCRIPT}" "-DSIGN_CONFIG=${JESTOMAT_SIGNING_CONFIG}")
    set(_signatures "${JESTOMAT_SIGNATURES_FOLDER}/Uninstall.exe.p7s"
        "${JESTOMAT_SIGNATURES_FOLDER}/Jestomat-${PROJECT_VERSION}-win64-setup.exe.p7s")
endif()
add_custom_command(OUTPUT "${JESTOMAT_INSTALLER}"
    COMMAND ${CMAKE_COMMAND} -E rm -f "${JESTOMAT_CHECKSUMS}" "${JESTOMAT_INSTALLER}"
    COMMAND ${CMAKE_COMMAND} -E env TZ=UTC SOURCE_DATE_EPOCH=${JESTOMAT_SOURCE_DATE_EPOCH}
        "${JESTOMAT_MAKENSIS}" -V2 -INPUTCHARSET UTF8
        "-DVERSION=${PROJECT_VERSION}"
        "-DVERSION_QUAD=${JESTOMAT_VERSION_QUAD}"
        "-DCOPYRIGHT=${JESTOMAT_COPYRIGHT}"
        "-DPUBLISHER=${JESTOMAT_VENDOR}"
        "-DURL=${JESTOMAT_VENDOR_URL}"
        "-DSUBCATEGORIES=${JESTOMAT_SUBCATEGORIES}"
        "-DBUNDLE_NAME=${JESTOMAT_BUNDLE_NAME}"
        "-DBUNDLE_FILES=${JESTOMAT_PACKAGE_STAGE}/bundle-files.nsh"
        "-DLICENSE_FILE=${PROJECT_SOURCE_DIR}/LICENSE"
        "-DICON=${JESTOMAT_PACKAGE_STAGE}/${JESTOMAT_BUNDLE_NAME}/PlugIn.ico"
        "-DWIZARD_BITMAP=${JESTOMAT_PACKAGE_STAGE}/installer/wizard.bmp"
        "-DOUTFILE=${JESTOMAT_INSTALLER}"
        ${_signing}
        "${_nsis}/Jestomat.nsi"
    BYPRODUCTS ${_signatures}
    DEPENDS
        "${JESTOMAT_PACKAGE_STAMP}"
        "${_nsis}/Jestomat.nsi"
        "${_nsis}/Strings.nsh"
        "${PROJECT_SOURCE_DIR}/LICENSE"
        ${JESTOMAT_SIGNING_DEPENDS}
    COMMENT "Building the installer ${JESTOMAT_INSTALLER}"
    VERBATIM)
add_custom_target(installer ALL DEPENDS "${JESTOMAT_INSTALLER}")
add_dependencies(installer package_stage)
