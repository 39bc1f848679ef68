# Authenticode signatures for what Windows users run: the plug-in DLL, the installer and the
# uninstaller it writes. Off unless configured; then, in this order, the DLL in the bundle is
# signed right after it is linked (before anything packs it), the uninstaller through makensis's
# !uninstfinalize and the installer through its !finalize (cmake/Installer.cmake), and each
# signature is also written detached, into the release file
# Jestomat-<version>-win64-signatures.tar.xz.
#
# Signing, with one of two keys:
#   JESTOMAT_SIGN_PKCS12          a PKCS #12 file with the key and its certificate chain, or
#   JESTOMAT_SIGN_PKCS11_MODULE   a PKCS #11 module (a hardware token or a cloud HSM's) with
#   JESTOMAT_SIGN_KEY             the key's pkcs11: URI and
#   JESTOMAT_SIGN_CERTS           the certificate chain in PEM;
#   JESTOMAT_SIGN_PASSWORD_FILE   the file that holds the PIN or password (read by osslsigncode
#                                 only: the build never reads it, so it is nowhere else);
#   JESTOMAT_SIGN_TIMESTAMP_URL   an RFC 3161 time-stamp server (optional).
# Attaching instead (a rebuild of a signed release):
#   JESTOMAT_SIGNATURES           the folder unpacked from a release's signatures file; each
#                                 signature is attached at the step that would have signed, and
#                                 only to exactly the bytes it was made for.
#
# Sets JESTOMAT_SIGNING_MODE ("", sign or attach), JESTOMAT_SIGNING_DEPENDS (what a signing step
# depends on), JESTOMAT_SIGN_SCRIPT and JESTOMAT_SIGNING_CONFIG (the command's arguments),
# JESTOMAT_SIGNATURES_FOLDER and JESTOMAT_SIGNATURES_ARCHIVE (the detached signatures), and
# JESTOMAT_NOTICE_REBUILD (what NOTICE.txt says a build of the source gives).
set(JESTOMAT_SIGN_PKCS12 "" CACHE FILEPATH "PKCS #12 file to sign with")
set(JESTOMAT_SIGN_PKCS11_MODULE "" CACHE FILEPATH "PKCS #11 module that holds the signing key")
set(JESTOMAT_SIGN_KEY "" CACHE STRING "pkcs11: URI of the signing key")
set(JESTOMAT_SIGN_CERTS "" CACHE FILEPATH "Certificate chain in PEM, for a PKCS #11 key")
set(JESTOMAT_SIGN_PASSWORD_FILE "" CACHE FILEPATH "File that holds the key's PIN or password")
set(JESTOMAT_SIGN_TIMESTAMP_URL "" CACHE STRING "RFC 3161 time-stamp server (optional)")
set(JESTOMAT_SIGNATURES "" CACHE PATH "Published signatures to attach instead of signing")

set(_signatures_name "Jestomat-${PROJECT_VERSION}-win64-signatures")
set(JESTOMAT_SIGNATURES_FOLDER "${CMAKE_BINARY_DIR}/signatures/${_signatures_name}")
set(JESTOMAT_SIGNATURES_ARCHIVE "${CMAKE_BINARY_DIR}/${_signatures_name}.tar.xz")
set(JESTOMAT_SIGN_SCRIPT "${PROJECT_SOURCE_DIR}/packaging/signing/sign-file.sh")
set(JESTOMAT_SIGNING_CONFIG "${CMAKE_BINARY_DIR}/signing/signing.conf")
# The files signed, by the names under which they are published or installed.
set(JESTOMAT_SIGNED_NAMES "${JESTOMAT_BUNDLE_NAME}" "Uninstall.exe"
    "Jestomat-${PROJECT_VERSION}-win64-setup.exe")

# jestomat_signing_error(TEXT...): stops the configure step with one message, the pieces of TEXT
# joined.
function(jestomat_signing_error)
    string(CONCAT _text ${ARGN})
    message(FATAL_ERROR "Signing: ${_text}\n(docs/RELEASING.md, \"Signing a release\".)")
endfunction()

# A file that osslsigncode will read: given, there, a file and readable.
function(jestomat_signing_file variable)
    set(_path "${${variable}}")
    if(NOT EXISTS "${_path}")
        jestomat_signing_error("${variable} names ${_path}, which does not exist.")
    elseif(IS_DIRECTORY "${_path}")
        jestomat_signing_error("${variable} names ${_path}, which is a folder, not a file.")
    endif()
    execute_process(COMMAND test -r "${_path}" RESULT_VARIABLE _unreadable)
    if(_unreadable)
        jestomat_signing_error("${variable} names ${_path}, which this user cannot read.")
    endif()
endfunction()

set(_sign_variables JESTOMAT_SIGN_PKCS12 JESTOMAT_SIGN_PKCS11_MODULE JESTOMAT_SIGN_KEY
    JESTOMAT_SIGN_CERTS JESTOMAT_SIGN_PASSWORD_FILE JESTOMAT_SIGN_TIMESTAMP_URL)
set(_given "")
foreach(_variable IN LISTS _sign_variables ITEMS JESTOMAT_SIGNATURES)
    if(NOT "${${_variable}}" STREQUAL "")
        list(APPEND _given ${_variable})
        # The configuration file has one setting a line.
        if("${${_variable}}" MATCHES "[\r\n]")
            jestomat_signing_error("${_variable} holds a line break.")
        endif()
    endif()
endforeach()

set(JESTOMAT_SIGNING_MODE "")
set(_attached "")
if(JESTOMAT_SIGNATURES)
    set(JESTOMAT_SIGNING_MODE attach)
    list(REMOVE_ITEM _given JESTOMAT_SIGNATURES)
    if(_given)
        list(JOIN _given ", " _given)
        jestomat_signing_error("JESTOMAT_SIGNATURES attaches published signatures instead of "
            "signing, and cannot go with a signing key (${_given} set).")
    endif()
    if(NOT IS_DIRECTORY "${JESTOMAT_SIGNATURES}")
        jestomat_signing_error("JESTOMAT_SIGNATURES names ${JESTOMAT_SIGNATURES}, which is not "
            "a folder: unpack ${_signatures_name}.tar.xz and name the folder it gives.")
    endif()
    foreach(_name IN LISTS JESTOMAT_SIGNED_NAMES)
        set(_signature "${JESTOMAT_SIGNATURES}/${_name}.p7s")
        if(NOT EXISTS "${_signature}")
            jestomat_signing_error("JESTOMAT_SIGNATURES (${JESTOMAT_SIGNATURES}) holds no "
                "${_name}.p7s: it names the folder unpacked from ${_signatures_name}.tar.xz, "
                "which holds the signatures of ${JESTOMAT_SIGNED_NAMES}.")
        endif()
        set(_published_signature "${_signature}")
        jestomat_signing_file(_published_signature)
        list(APPEND _attached "${_signature}")
    endforeach()
elseif(_given)
    set(JESTOMAT_SIGNING_MODE sign)
    if(JESTOMAT_SIGN_PKCS12 AND JESTOMAT_SIGN_PKCS11_MODULE)
        jestomat_signing_error("give one key: JESTOMAT_SIGN_PKCS12 or "
            "JESTOMAT_SIGN_PKCS11_MODULE with JESTOMAT_SIGN_KEY, not both.")
    elseif(JESTOMAT_SIGN_PKCS12)
        foreach(_variable JESTOMAT_SIGN_KEY JESTOMAT_SIGN_CERTS)
            if(${_variable})
                jestomat_signing_error("${_variable} goes with a PKCS #11 module; a PKCS #12 "
                    "file (JESTOMAT_SIGN_PKCS12) holds its key and certificates itself.")
            endif()
        endforeach()
    elseif(JESTOMAT_SIGN_PKCS11_MODULE)
        if(NOT JESTOMAT_SIGN_KEY)
            jestomat_signing_error("JESTOMAT_SIGN_PKCS11_MODULE is set but JESTOMAT_SIGN_KEY "
                "is not: name the key in the module with its pkcs11: URI.")
        elseif(NOT JESTOMAT_SIGN_CERTS)
            jestomat_signing_error("a PKCS #11 key needs its certificate chain in PEM: set "
                "JESTOMAT_SIGN_CERTS.")
        endif()
    elseif(JESTOMAT_SIGN_KEY)
        jestomat_signing_error("JESTOMAT_SIGN_KEY is set but JESTOMAT_SIGN_PKCS11_MODULE is "
            "not: name the PKCS #11 module that holds the key.")
    else()
        list(JOIN _given ", " _given)
        jestomat_signing_error("${_given} set, but no key: set JESTOMAT_SIGN_PKCS12, or "
            "JESTOMAT_SIGN_PKCS11_MODULE with JESTOMAT_SIGN_KEY and JESTOMAT_SIGN_CERTS.")
    endif()
    if(JESTOMAT_SIGN_KEY)
        if(NOT JESTOMAT_SIGN_KEY MATCHES "^pkcs11:")
            jestomat_signing_error("JESTOMAT_SIGN_KEY must be a pkcs11: URI (RFC 7512), such "
                "as pkcs11:token=...;object=...;type=private.")
        elseif(JESTOMAT_SIGN_KEY MATCHES "[?;]pin-(value|source)=")
            # The URI is on command lines and in CMakeCache.txt.
            jestomat_signing_error("JESTOMAT_SIGN_KEY must not carry the PIN: put it into the "
                "file that JESTOMAT_SIGN_PASSWORD_FILE names.")
        endif()
    endif()
    if(NOT JESTOMAT_SIGN_PASSWORD_FILE)
        jestomat_signing_error("set JESTOMAT_SIGN_PASSWORD_FILE to the file that holds the "
            "key's PIN or password.")
    endif()
    foreach(_variable JESTOMAT_SIGN_PKCS12 JESTOMAT_SIGN_PKCS11_MODULE JESTOMAT_SIGN_CERTS
            JESTOMAT_SIGN_PASSWORD_FILE)
        if(${_variable})
            jestomat_signing_file(${_variable})
        endif()
    endforeach()
    if(JESTOMAT_SIGN_TIMESTAMP_URL AND NOT JESTOMAT_SIGN_TIMESTAMP_URL MATCHES "^https?://[^ \t]+$")
        jestomat_signing_error("JESTOMAT_SIGN_TIMESTAMP_URL (${JESTOMAT_SIGN_TIMESTAMP_URL}) is "
            "not an http:// or https:// address of an RFC 3161 time-stamp server.")
    endif()
    if(JESTOMAT_SIGN_PKCS11_MODULE)
        # osslsigncode reaches the module through OpenSSL's PKCS #11 engine.
        find_program(JESTOMAT_OPENSSL openssl)
        if(JESTOMAT_OPENSSL)
            execute_process(COMMAND "${JESTOMAT_OPENSSL}" engine -t pkcs11
                RESULT_VARIABLE _no_engine OUTPUT_QUIET ERROR_QUIET)
        endif()
        if(NOT JESTOMAT_OPENSSL OR _no_engine)
            jestomat_signing_error("OpenSSL's PKCS #11 engine is not installed: run "
                "scripts/setup.sh (Debian package libengine-pkcs11-openssl).")
        endif()
    endif()
endif()

if(NOT JESTOMAT_SIGNING_MODE)
    # An earlier signed configuration of this build folder leaves nothing behind.
    file(REMOVE_RECURSE "${CMAKE_BINARY_DIR}/signing" "${CMAKE_BINARY_DIR}/signatures")
    file(REMOVE "${JESTOMAT_SIGNATURES_ARCHIVE}")
    set(JESTOMAT_SIGNING_DEPENDS "")
    string(CONCAT JESTOMAT_NOTICE_REBUILD "It holds the project's files at the commit these\n"
        "files were built from, and building it gives these very files.")
    return()
endif()

find_program(JESTOMAT_OSSLSIGNCODE osslsigncode)
if(NOT JESTOMAT_OSSLSIGNCODE)
    jestomat_signing_error("osslsigncode not found: run scripts/setup.sh (Debian package "
        "osslsigncode).")
endif()
# The signing steps run these paths through a shell (makensis's !finalize): nothing in them may
# end a quoted word or expand.
foreach(_path IN ITEMS "${JESTOMAT_SIGN_SCRIPT}" "${JESTOMAT_SIGNING_CONFIG}")
    if(_path MATCHES "[\"$`\\\\]")
        jestomat_signing_error("the path ${_path} holds a quote, a dollar sign, a backquote or a "
            "backslash, which the signing commands cannot pass on safely; build elsewhere.")
    endif()
endforeach()

# One setting a line, read by packaging/signing/sign-file.sh; paths and the key's URI, never
# the PIN or password. Rewritten only when it changes, and every signed file depends on it.
set(_config "mode=${JESTOMAT_SIGNING_MODE}\nosslsigncode=${JESTOMAT_OSSLSIGNCODE}\n")
string(APPEND _config "description=${PROJECT_NAME}\nurl=${JESTOMAT_VENDOR_URL}\n")
# Each JESTOMAT_SIGN_<NAME> as <name>=value.
foreach(_variable IN LISTS _sign_variables)
    string(REPLACE "JESTOMAT_SIGN_" "" _key "${_variable}")
    string(TOLOWER "${_key}" _key)
    string(APPEND _config "${_key}=${${_variable}}\n")
endforeach()
string(APPEND _config "signatures_in=${JESTOMAT_SIGNATURES}\n")
string(APPEND _config "signatures_out=${JESTOMAT_SIGNATURES_FOLDER}\n")
file(WRITE "${JESTOMAT_SIGNING_CONFIG}.new" "${_config}")
configure_file("${JESTOMAT_SIGNING_CONFIG}.new" "${JESTOMAT_SIGNING_CONFIG}" COPYONLY)
file(REMOVE "${JESTOMAT_SIGNING_CONFIG}.new")
set(JESTOMAT_SIGNING_DEPENDS "${JESTOMAT_SIGNING_CONFIG}" "${JESTOMAT_SIGN_SCRIPT}" ${_attached})

# A signed build cannot be made again from the source alone, only with its signatures.
string(CONCAT JESTOMAT_NOTICE_REBUILD "It holds the project's files at the commit these\n"
    "files were built from. The plug-in, the installer and the uninstaller it writes carry\n"
    "Authenticode signatures, which only the holder of the signing key can make: building the\n"
    "source gives these files without them, and building it with the signatures published\n"
    "beside it, ${_signatures_name}.tar.xz, gives these very files.")

# jestomat_signing_command(OUT NAME FILE): the command that signs FILE, published as NAME.
function(jestomat_signing_command out name file)
    set(${out} sh "${JESTOMAT_SIGN_SCRIPT}" "${JESTOMAT_SIGNING_CONFIG}" "${name}" "${file}"
        PARENT_SCOPE)
endfunction()
