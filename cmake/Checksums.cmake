# Script mode: writes the list of checksums published beside the packages, in the form that
# `sha256sum -c` reads, for the zip, the installer, the source package when the build made one,
# and the signatures when the build is signed (SIGNATURES is empty otherwise):
#   cmake -DOUTPUT=.../SHA256SUMS -DZIP=... -DINSTALLER=... -DSOURCE_PACKAGE=... -DSIGNATURES=...
#         -P Checksums.cmake
# The list is written whole under another name and then renamed, so that it never names a
# package it does not describe.
get_filename_component(_list_dir "${OUTPUT}" DIRECTORY)
set(_list "")
foreach(_package IN ITEMS "${ZIP}" "${INSTALLER}" "${SOURCE_PACKAGE}" "${SIGNATURES}")
    if(_package STREQUAL "" OR (_package STREQUAL "${SOURCE_PACKAGE}" AND NOT EXISTS "${_package}"))
        continue()
    endif()
    get_filename_component(_dir "${_package}" DIRECTORY)
    if(NOT _dir STREQUAL _list_dir)
        message(FATAL_ERROR "${_package} is not beside ${OUTPUT}")
    endif()
    file(SHA256 "${_package}" _sha256)
    get_filename_component(_name "${_package}" NAME)
    string(APPEND _list "${_sha256}  ${_name}\n")
endforeach()
file(WRITE "${OUTPUT}.new" "${_list}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
